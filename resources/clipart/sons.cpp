// Short sounds for buttons and pages, synthesised sample by sample and
// written as 16-bit mono PCM WAV files.

#include "clipart.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int Taxa = 22050;  // samples per second
constexpr double DoisPi = 2 * std::numbers::pi;

// A sound as a function of the time in seconds, giving -1 .. 1.
using TOnda = std::function<double(double)>;

// The same noise on every run, so the files do not change from build to build.
class TRuido {
public:
    double Proximo() {
        estado_ = estado_ * 1664525u + 1013904223u;
        return double(estado_ >> 8) / double(1u << 23) - 1;
    }

private:
    uint32_t estado_ = 12345u;
};

// Rises over the attack, then dies away exponentially.
double Envelope(double t, double ataque, double queda) {
    return (t < ataque ? t / ataque : 1.0) * std::exp(-t / queda);
}

double Seno(double frequencia, double t) { return std::sin(DoisPi * frequencia * t); }

// A tone whose pitch glides from one frequency to another over the length.
TOnda Deslize(double de, double para, double duracao, double queda) {
    return [=](double t) {
        // The phase is the integral of the gliding frequency.
        const double fase = DoisPi * (de * t + (para - de) * t * t / (2 * duracao));
        return std::sin(fase) * Envelope(t, 0.004, queda);
    };
}

// Notes one after another, each a soft sine with an octave above.
TOnda Arpejo(std::vector<double> notas, double passo, double queda) {
    return [=](double t) {
        double soma = 0;
        for (size_t i = 0; i < notas.size(); ++i) {
            const double u = t - double(i) * passo;
            if (u < 0) break;
            soma +=
                (0.8 * Seno(notas[i], u) + 0.2 * Seno(2 * notas[i], u)) * Envelope(u, 0.005, queda);
        }
        return 0.45 * soma;
    };
}

// A struck bell: partials that are not whole multiples, the higher ones
// dying sooner.
TOnda Sino(double fundamental) {
    return [=](double t) {
        constexpr double Parciais[][3] = {{1.0, 0.6, 1.1},
                                          {2.0, 0.3, 0.7},
                                          {2.76, 0.25, 0.5},
                                          {5.4, 0.15, 0.25},
                                          {8.93, 0.08, 0.12}};
        double soma = 0;
        for (const auto& p : Parciais)
            soma += p[1] * Seno(fundamental * p[0], t) * Envelope(t, 0.002, p[2]);
        return 0.7 * soma;
    };
}

// Noise through a one-pole low-pass filter, shaped by the envelope given.
TOnda RuidoFiltrado(double corte, std::function<double(double)> envelope) {
    auto ruido = std::make_shared<TRuido>();
    auto anterior = std::make_shared<double>(0);
    const double k = 1 - std::exp(-DoisPi * corte / Taxa);
    return [=](double t) {
        *anterior += k * (ruido->Proximo() - *anterior);
        return *anterior * envelope(t);
    };
}

// A click: a short high tone on a burst of noise.
TOnda Clique(double frequencia, double queda) {
    auto ruido = std::make_shared<TRuido>();
    return [=](double t) {
        return (0.7 * Seno(frequencia, t) + 0.5 * ruido->Proximo() * std::exp(-t / 0.003)) *
               Envelope(t, 0.001, queda);
    };
}

TOnda Zumbido(double frequencia, double pulso) {
    return [=](double t) {
        const double fase = std::fmod(t, pulso) / pulso;
        const double quadrada = std::sin(DoisPi * frequencia * t) > 0 ? 0.5 : -0.5;
        return quadrada * (fase < 0.7 ? 1.0 : 0.0) * Envelope(t, 0.005, 0.5);
    };
}

struct TSom {
    const char* Nome;
    double Segundos;
    TOnda Onda;
};

std::vector<TSom> Sons() {
    return {
        {"entrar01.wav", 0.18, Arpejo({880, 1318.5}, 0.06, 0.05)},
        {"entrar02.wav", 0.12, Deslize(420, 980, 0.12, 0.04)},
        {"entrar03.wav", 0.09, Deslize(660, 990, 0.09, 0.03)},
        {"clicar01.wav", 0.06, Clique(520, 0.012)},
        {"clicar02.wav", 0.08, Deslize(900, 300, 0.08, 0.02)},
        {"clicar03.wav", 0.05, Clique(1600, 0.008)},
        {"campana.wav", 1.6, Sino(660)},
        {"exito.wav", 0.8, Arpejo({523.25, 659.25, 783.99, 1046.5}, 0.09, 0.18)},
        {"error.wav", 0.45, Zumbido(160, 0.15)},
        {"pasar.wav", 0.5,
         RuidoFiltrado(1800,
                       [](double t) {
                           return 0.9 * std::sin(std::numbers::pi * t / 0.5) *
                                  std::sin(std::numbers::pi * t / 0.5);
                       })},
    };
}

void Acrescentar16(QByteArray& dados, uint16_t valor) {
    dados.append(char(valor & 0xFF)).append(char(valor >> 8));
}
void Acrescentar32(QByteArray& dados, uint32_t valor) {
    Acrescentar16(dados, uint16_t(valor & 0xFFFF));
    Acrescentar16(dados, uint16_t(valor >> 16));
}

// RIFF "WAVE" with a "fmt " chunk of plain PCM and the "data" chunk.
QByteArray Wav(const std::vector<int16_t>& amostras) {
    const uint32_t bytes = uint32_t(amostras.size() * 2);
    QByteArray wav("RIFF");
    Acrescentar32(wav, 36 + bytes);
    wav.append("WAVEfmt ");
    Acrescentar32(wav, 16);
    Acrescentar16(wav, 1);  // PCM
    Acrescentar16(wav, 1);  // mono
    Acrescentar32(wav, Taxa);
    Acrescentar32(wav, Taxa * 2);  // bytes per second
    Acrescentar16(wav, 2);         // bytes per sample frame
    Acrescentar16(wav, 16);        // bits per sample
    wav.append("data");
    Acrescentar32(wav, bytes);
    for (const int16_t amostra : amostras) Acrescentar16(wav, uint16_t(amostra));
    return wav;
}

std::vector<int16_t> Amostras(const TSom& som) {
    const int total = int(som.Segundos * Taxa);
    std::vector<int16_t> amostras(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) {
        // The last few milliseconds fade out, so no sound ends on a click.
        const double fim = std::min(1.0, double(total - i) / (0.004 * Taxa));
        const double v = std::clamp(som.Onda(double(i) / Taxa) * fim, -1.0, 1.0);
        amostras[size_t(i)] = int16_t(std::lround(v * 30000));
    }
    return amostras;
}

}  // namespace

bool GravarSons(const QString& pasta) {
    bool gravou = true;
    for (const TSom& som : Sons()) {
        QFile arquivo(pasta + QLatin1String(som.Nome));
        gravou &= arquivo.open(QIODevice::WriteOnly) && arquivo.write(Wav(Amostras(som))) > 0 &&
                  arquivo.flush();
    }
    return gravou;
}
