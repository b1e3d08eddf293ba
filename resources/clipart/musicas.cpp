// A few tunes of our own for the pages' music channel, written as Standard
// MIDI files (format 0, one track) for General MIDI instruments.

#include "clipart.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

// This value is also written in the file header, so note lengths and the header always agree.
constexpr int TiquesPorSeminima = 480;
constexpr int TiquesPorColcheia = TiquesPorSeminima / 2;

// One voice: its channel, General MIDI programme, loudness and notes. A
// note is written "E5/2" (name, octave, length in eighths), a chord
// "C4+E4+G4/8", a rest "-/4".
struct TVoz {
    // Combined by OR into the status byte, so it must stay within 0 to 15.
    int Canal;
    int Programa;
    // Sent as the note-on velocity: 1 to 127, as MIDI reads a velocity of 0 as a note off.
    int Volume;
    const char* Notas;
};

struct TMusica {
    const char* Nome;
    int Bpm;  // quarter notes a minute
    int TemposPorCompasso;
    std::vector<TVoz> Vozes;
};

// Each voice counts its own time from tick 0, so the voices of a tune must add up to the same
// number of eighths to end together: 64 in the two 4/4 tunes, 48 in the waltz.
const TMusica Musicas[] = {
    {"paseo.mid",
     104,
     4,
     {
         {0, 0, 96,
          "E5/2 G5/2 C6/2 G5/2 A5/3 G5/1 E5/4 F5/2 A5/2 C6/2 A5/2 G5/3 F5/1 D5/4 "
          "E5/2 G5/2 C6/2 E6/2 D6/2 C6/2 A5/4 B5/2 D6/2 G5/2 B5/2 C6/8"},
         {1, 32, 100, "C3/4 G2/4 A2/4 E2/4 F2/4 C3/4 G2/4 D3/4 C3/4 G2/4 F2/4 C3/4 G2/4 D3/4 C3/8"},
         {2, 48, 60,
          "C4+E4+G4/8 A3+C4+E4/8 F3+A3+C4/8 G3+B3+D4/8 C4+E4+G4/8 F3+A3+C4/8 "
          "G3+B3+D4/8 C4+E4+G4/8"},
     }},
    {"vals.mid",
     150,
     3,
     {
         {0, 73, 92,
          "D5/2 G5/2 B5/2 A5/2 G5/2 D5/2 F#5/2 A5/2 D6/2 C6/4 A5/2 "
          "E5/2 G5/2 C6/2 B5/2 A5/2 F#5/2 G5/4 B5/2 G5/6"},
         {1, 0, 70,
          "G2/2 B3+D4/2 B3+D4/2 G2/2 B3+D4/2 B3+D4/2 D3/2 A3+C4+F#4/2 A3+C4+F#4/2 "
          "D3/2 A3+C4+F#4/2 A3+C4+F#4/2 C3/2 C4+E4+G4/2 C4+E4+G4/2 D3/2 A3+C4+F#4/2 "
          "A3+C4+F#4/2 G2/2 B3+D4/2 B3+D4/2 G2/6"},
     }},
    {"calma.mid",
     72,
     4,
     {
         {0, 89, 64,
          "A3+C4+E4/8 F3+A3+C4/8 C4+E4+G4/8 G3+B3+D4/8 A3+C4+E4/8 F3+A3+C4/8 "
          "G3+B3+D4/8 A3+C4+E4/8"},
         {1, 46, 84,
          "A3/1 E4/1 A4/1 C5/1 E5/1 C5/1 A4/1 E4/1 F3/1 C4/1 F4/1 A4/1 C5/1 A4/1 F4/1 C4/1 "
          "C4/1 G4/1 C5/1 E5/1 G5/1 E5/1 C5/1 G4/1 G3/1 D4/1 G4/1 B4/1 D5/1 B4/1 G4/1 D4/1 "
          "A3/1 E4/1 A4/1 C5/1 E5/1 C5/1 A4/1 E4/1 F3/1 C4/1 F4/1 A4/1 C5/1 A4/1 F4/1 C4/1 "
          "G3/1 D4/1 G4/1 B4/1 D5/1 B4/1 G4/1 D4/1 A3/8"},
     }},
};

// MIDI note number of a name such as "F#5" (C4 is 60).
int NumeroDaNota(const QString& nome) {
    // Semitones above C, indexed by letter. Octaves change at C, which is why A and B hold the
    // highest values. The name must begin with a capital A to G.
    static const int Graus[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    int nota = Graus[nome.at(0).toLatin1() - 'A'];
    qsizetype i = 1;
    if (nome.at(i) == u'#') ++nota, ++i;
    if (nome.at(i) == u'b') --nota, ++i;
    // "F#5" gives 5 + 1 + 12 * 6 = 78.
    return nota + 12 * (nome.mid(i).toInt() + 1);
}

QByteArray Bytes(std::initializer_list<int> valores) {
    QByteArray bytes;
    for (const int valor : valores) bytes.append(char(valor));
    return bytes;
}

// Tique is absolute, counted from the start of the tune; Trilha turns it into a distance. Bytes
// holds a whole message, status byte first, which the sort there relies on.
struct TEvento {
    int Tique;
    QByteArray Bytes;
};

void AcrescentarVoz(std::vector<TEvento>& eventos, const TVoz& voz) {
    // Queued ahead of the voice's notes, so the stable sort keeps the instrument change before a
    // note at tick 0.
    eventos.push_back({0, Bytes({0xC0 | voz.Canal, voz.Programa})});
    int tique = 0;
    const QStringList notas = QString::fromLatin1(voz.Notas).split(u' ', Qt::SkipEmptyParts);
    for (const QString& nota : notas) {
        const QStringList partes = nota.split(u'/');
        // "E5/2" at tick 0 ends at 480: its note on goes to tick 0 and its note off to 468. The
        // notes of a chord share both ticks, and a rest only moves the time forward.
        const int fim = tique + partes.at(1).toInt() * TiquesPorColcheia;
        if (partes.at(0) != u'-')
            for (const QString& nome : partes.at(0).split(u'+')) {
                const int numero = NumeroDaNota(nome);
                eventos.push_back({tique, Bytes({0x90 | voz.Canal, numero, voz.Volume})});
                // Released a little early, so repeated notes are heard apart.
                eventos.push_back({fim - 12, Bytes({0x80 | voz.Canal, numero, 0})});
            }
        tique = fim;
    }
}

// MIDI's variable-length number: seven bits a byte, highest group first, the top bit set on all
// but the last byte. 480 becomes 83 60 in hex, and 0 still gives one byte.
QByteArray Comprimento(uint32_t valor) {
    QByteArray bytes(1, char(valor & 0x7F));
    while (valor >>= 7) bytes.prepend(char(0x80 | (valor & 0x7F)));
    return bytes;
}

// Writes the lowest bytes of valor, most significant first: 480 in two bytes is 01 E0.
QByteArray Grande(uint32_t valor, int bytes) {
    QByteArray dados;
    for (int i = bytes - 1; i >= 0; --i) dados.append(char((valor >> (8 * i)) & 0xFF));
    return dados;
}

QByteArray Trilha(const TMusica& musica) {
    std::vector<TEvento> eventos;
    // Tempo is stored as microseconds per quarter note, 576923 for 104 a minute. It has three
    // bytes, so Bpm must be at least 4.
    eventos.push_back({0, QByteArray("\xFF\x51\x03", 3) + Grande(60000000 / musica.Bpm, 3)});
    // The 2 is a power of two, making the beat a quarter note; 24 is the MIDI clocks per click and
    // 8 the thirty-second notes per quarter.
    eventos.push_back(
        {0, QByteArray("\xFF\x58\x04", 3) + Bytes({musica.TemposPorCompasso, 2, 24, 8})});
    for (const TVoz& voz : musica.Vozes) AcrescentarVoz(eventos, voz);
    // At the same tick a note ends before the next one starts.
    std::stable_sort(eventos.begin(), eventos.end(), [](const TEvento& a, const TEvento& b) {
        if (a.Tique != b.Tique) return a.Tique < b.Tique;
        // The mask drops the channel, so this holds across voices. Two note offs compare as equal,
        // which keeps the ordering valid for the sort.
        return (uchar(a.Bytes.at(0)) & 0xF0) == 0x80 && (uchar(b.Bytes.at(0)) & 0xF0) != 0x80;
    });
    QByteArray trilha;
    int ultimo = 0;
    for (const TEvento& evento : eventos) {
        // Each event stores its distance from the one before; the list must be sorted first, or
        // the unsigned difference would wrap.
        trilha += Comprimento(uint32_t(evento.Tique - ultimo)) + evento.Bytes;
        ultimo = evento.Tique;
    }
    // The track ends a quarter note after the last release. The explicit length is needed because
    // the literal contains a zero byte.
    trilha += Comprimento(TiquesPorSeminima) + QByteArray("\xFF\x2F\x00", 3);
    return trilha;
}

QByteArray Smf(const TMusica& musica) {
    // Built first because the chunk header states its exact length in bytes.
    const QByteArray trilha = Trilha(musica);
    return QByteArray("MThd") + Grande(6, 4) + Grande(0, 2) + Grande(1, 2) +
           Grande(TiquesPorSeminima, 2) + QByteArray("MTrk") + Grande(uint32_t(trilha.size()), 4) +
           trilha;
}

}  // namespace

bool GravarMusicas(const QString& pasta) {
    bool gravou = true;
    for (const TMusica& musica : Musicas) {
        QFile arquivo(pasta + QLatin1String(musica.Nome));
        // A failed open skips the write, and flush brings out errors that buffering would
        // otherwise hide until the file closes.
        gravou &=
            arquivo.open(QIODevice::WriteOnly) && arquivo.write(Smf(musica)) > 0 && arquivo.flush();
    }
    return gravou;
}
