#include "support/fImg_fx.h"

#include "platform/clock.h"
#include "platform/pump.h"
#include "platform/rtl.h"
#include "support/fImg_blocos.h"
#include "support/fImg_curvas.h"
#include "support/fImg_formas.h"
#include "support/fImg_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

TEstadoDasTransicoes& EstadoDasTransicoes() {
    static TEstadoDasTransicoes estado;
    return estado;
}

const TTabelaDeTransicoes& RotinasDeTransicao() {
    static const TTabelaDeTransicoes tabela = [] {
        TTabelaDeTransicoes montada{};
        for (std::span<const TLinhaDeTransicao> familia :
             {TransicoesDeBlocos(), TransicoesDeCurvasEBarras(), TransicoesDePixels(),
              TransicoesDeFormas()})
            for (const TLinhaDeTransicao& linha : familia) montada[linha.Efeito - 1] = linha.Rotina;
        return montada;
    }();
    return tabela;
}

namespace {

constexpr int UltimoNumeroDeEfeito = 2 * NumeroDeRotinasDeTransicao;

struct TVelocidade {
    uint16_t IntervaloMs;
    uint16_t Incremento;
};
constexpr TVelocidade Velocidades[] = {{80, 1}, {60, 2}, {40, 4}, {20, 6}, {10, 8}, {1, 10}};
constexpr int VelocidadeInicial = 2;

// The wait between steps is slept in slices, so the window still answers
// keys within a slice however slow the speed.
constexpr int FatiaDeEsperaMs = 10;

// What a run plays, fixed when it starts: a page asked for while this one
// comes in sets the choice of the next run, never the direction or the
// routine of the running one.
struct TExecucao {
    int Efeito;
    bool Reversa;
    int IntervaloMs;
    int Incremento;
};

// The page size picture with `imagem` at its top-left corner; where it does
// not reach, the page is white. A picture of the page already is shared, not
// copied.
QImage QuadroSobreBranco(QSize tamanho, const QImage& imagem) {
    if (imagem.size() == tamanho && imagem.format() == QImage::Format_RGB32) return imagem;
    QImage quadro(tamanho, QImage::Format_RGB32);
    quadro.fill(Qt::white);
    QPainter pintor(&quadro);
    pintor.drawImage(0, 0, imagem);
    return quadro;
}

// Ends a run however it leaves it, an exception from the step event included.
struct TEncerramento {
    TEncerramento() = default;
    TEncerramento(const TEncerramento&) = delete;
    TEncerramento& operator=(const TEncerramento&) = delete;
    ~TEncerramento() {
        TEstadoDasTransicoes& Estado = EstadoDasTransicoes();
        Estado.TransicaoEmAndamento = false;
        Estado.ImagemDeOrigemDaTransicao = QImage();
        Estado.ImagemDeDestinoDaTransicao = QImage();
        if (Estado.FinalizacaoAdiada) FinalizarTransicoes();
    }
};

void PrepararTransicao(const TControleDeImagem& imagem, const TExecucao& execucao) {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    estado.TransicaoEmAndamento = true;
    estado.InterromperTransicao = false;
    estado.ProgressoDaTransicao = execucao.Reversa ? 100 : 0;
    QImage atual = QuadroSobreBranco(imagem.Imagem.size(), imagem.Imagem);
    QImage nova = QuadroSobreBranco(imagem.Imagem.size(), *estado.ImagemNovaDaTransicao);
    if (execucao.Reversa) std::swap(atual, nova);
    estado.ImagemDeOrigemDaTransicao = atual;
    estado.ImagemDeDestinoDaTransicao = nova;
}

// The frame starts as the picture each step starts from, copied into the
// frame's own pixels when they are of its size and held by nobody else.
void ComecarQuadro(QImage& quadro, const QImage& origem) {
    if (quadro.size() != origem.size() || quadro.format() != origem.format() ||
        !quadro.isDetached()) {
        quadro = origem.copy();
        return;
    }
    std::memcpy(quadro.bits(), origem.constBits(), size_t(origem.sizeInBytes()));
}

int ProgressoSeguinte(int progresso, const TExecucao& execucao) {
    if (execucao.Reversa)
        return progresso > execucao.Incremento ? progresso - execucao.Incremento : 0;
    return progresso + execucao.Incremento < 100 ? progresso + execucao.Incremento : 100;
}

void DesenharPassoDaTransicao(const TExecucao& execucao) {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    QImage& exibicao = *estado.ImagemDeExibicaoDaTransicao;
    const QImage& origem = estado.ImagemDeOrigemDaTransicao;
    const QImage& destino = estado.ImagemDeDestinoDaTransicao;
    const int p = estado.ProgressoDaTransicao;
    if (execucao.Efeito == 0) {
        exibicao = origem;
        estado.InterromperTransicao = true;
        return;
    }
    if (p == 0) {
        exibicao = origem;
        return;
    }
    const TRotinaDeTransicao rotina = RotinasDeTransicao()[execucao.Efeito - 1];
    if (!rotina) {
        // A routine not built yet puts the new picture up at once.
        exibicao = execucao.Reversa ? origem : destino;
        estado.InterromperTransicao = true;
        return;
    }
    ComecarQuadro(exibicao, origem);
    const auto [sw, sh] = TamanhoEscalado(destino.width(), destino.height(), p);
    rotina(exibicao, destino, destino.width(), destino.height(), sw, sh, p);
}

void Mostrar(TControleDeImagem& imagem, const QImage& quadro) {
    if (quadro.isNull()) return;
    imagem.Imagem = quadro;
    if (imagem.Atualizar) imagem.Atualizar();
}

void AguardarIntervalo(int64_t inicioMs, int intervaloMs) {
    platform::processMessages();
    for (;;) {
        // Unsigned, so that a wrap of the tick counter does no harm.
        const uint32_t passado = uint32_t(platform::clock().tickMs() - inicioMs);
        if (passado > uint32_t(intervaloMs)) return;
        platform::clock().sleepMs(
            int(std::min<uint32_t>(intervaloMs + 1 - passado, FatiaDeEsperaMs)));
        platform::processMessages();
    }
}

void ExecutarPassosDaTransicao(TControleDeImagem& imagem, const TExecucao& execucao) {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    bool terminou = false;
    while (!terminou) {
        const int64_t inicioMs = platform::clock().tickMs();
        estado.ProgressoDaTransicao = ProgressoSeguinte(estado.ProgressoDaTransicao, execucao);
        DesenharPassoDaTransicao(execucao);
        Mostrar(imagem, *estado.ImagemDeExibicaoDaTransicao);
        // The frame on show is the control's too: the next is drawn in the
        // other one.
        std::swap(*estado.ImagemDeExibicaoDaTransicao, estado.QuadroSeguinteDaTransicao);
        // A copy: the handler may assign another event while it runs.
        if (const TEventoDeTransicao evento = estado.EventoPassoDeTransicao) evento(imagem);
        terminou = estado.ProgressoDaTransicao == (execucao.Reversa ? 0 : 100) ||
                   estado.InterromperTransicao;
        AguardarIntervalo(inicioMs, execucao.IntervaloMs);
    }
}

}  // namespace

void InicializarTransicoes() {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    if (!estado.ImagemNovaDaTransicao) estado.ImagemNovaDaTransicao.emplace();
    if (!estado.ImagemDeExibicaoDaTransicao) estado.ImagemDeExibicaoDaTransicao.emplace();
    estado.FinalizacaoAdiada = false;
    estado.EfeitoDeTransicao = 1;
    estado.TransicaoReversa = false;
    estado.ContadorSequencialDeTransicao = 0;
    DefinirVelocidadeDaTransicao(VelocidadeInicial);
    estado.EventoPassoDeTransicao = nullptr;
    if (!estado.TransicaoEmAndamento) {
        estado.ProgressoDaTransicao = 0;
        estado.InterromperTransicao = false;
    }
}

void FinalizarTransicoes() {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    if (estado.TransicaoEmAndamento) {
        // The running step still draws into them.
        estado.FinalizacaoAdiada = true;
        return;
    }
    estado.FinalizacaoAdiada = false;
    estado.ImagemNovaDaTransicao.reset();
    estado.ImagemDeExibicaoDaTransicao.reset();
    estado.QuadroSeguinteDaTransicao = QImage();
}

void ReservarQuadrosDaTransicao(QSize tamanho) {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    if (!estado.ImagemDeExibicaoDaTransicao || tamanho.isEmpty()) return;
    for (QImage* quadro :
         {&*estado.ImagemDeExibicaoDaTransicao, &estado.QuadroSeguinteDaTransicao}) {
        if (quadro->size() == tamanho && quadro->format() == QImage::Format_RGB32) continue;
        *quadro = QImage(tamanho, QImage::Format_RGB32);
        quadro->fill(Qt::white);
    }
}

void DefinirEfeitoDeTransicao(int numero) {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    if (numero == -1) {
        uint16_t& contador = estado.ContadorSequencialDeTransicao;
        contador = contador >= UltimoNumeroDeEfeito ? 0 : contador + 1;
        numero = contador;
    } else if (numero < -1) {
        numero = rtl::random(UltimoNumeroDeEfeito + 1);
    }
    SelecionarEfeitoDeTransicao(numero);
}

void SelecionarEfeitoDeTransicao(int numero) {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    if (numero < 0 || numero > UltimoNumeroDeEfeito) numero = 0;
    estado.TransicaoReversa = numero > NumeroDeRotinasDeTransicao;
    estado.EfeitoDeTransicao =
        estado.TransicaoReversa ? numero - NumeroDeRotinasDeTransicao : numero;
}

void DefinirVelocidadeDaTransicao(int velocidade) {
    if (velocidade < 0 || velocidade >= int(std::size(Velocidades))) return;
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    estado.IntervaloDaTransicao = Velocidades[velocidade].IntervaloMs;
    estado.IncrementoDaTransicao = Velocidades[velocidade].Incremento;
}

void ExecutarTransicao(TControleDeImagem& imagem, bool desenharImagemFinal) {
    TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    if (estado.TransicaoEmAndamento) return;
    if (!estado.ImagemNovaDaTransicao || !estado.ImagemDeExibicaoDaTransicao) return;
    if (imagem.Imagem.isNull()) return;
    estado.DesenharImagemFinal = desenharImagemFinal;
    const TExecucao execucao{estado.EfeitoDeTransicao, estado.TransicaoReversa,
                             estado.IntervaloDaTransicao, estado.IncrementoDaTransicao};
    const TEncerramento encerramento;
    PrepararTransicao(imagem, execucao);
    ExecutarPassosDaTransicao(imagem, execucao);
    if (estado.DesenharImagemFinal)
        Mostrar(imagem, execucao.Reversa ? estado.ImagemDeOrigemDaTransicao
                                         : estado.ImagemDeDestinoDaTransicao);
}
