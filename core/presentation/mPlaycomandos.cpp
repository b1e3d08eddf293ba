#include "core/presentation/mPlaycomandos.h"

#include "core/kinds/mObjvideo.h"
#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "core/presentation/mPlaypesq.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"
#include "platform/clock.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <QStringList>
#include <algorithm>

namespace {

TfrmPlayMain* Janela() { return dynamic_cast<TfrmPlayMain*>(Apresentacao.JanelaDeApresentacao); }

int Numero(const QStringList& a, int i) { return ConverterTextoEmInteiro(a.value(i)); }

// The page loop prepares and shows the current page again instead of
// moving on by itself.
void PedirExibicaoDaPagina() {
    Apresentacao.NavegacaoSolicitada = true;
    Apresentacao.PrepararPaginaPendente = true;
}

void Sair(bool paraOPrincipal) {
    SolicitarParada();
    Apresentacao.SaidaSolicitada = true;
    if (TfrmPlayMain* janela = Janela()) janela->SairDoProjeto(paraOPrincipal);
}

template <void (TfrmPlayMain::*Metodo)()>
void NaJanela(const QStringList&) {
    if (TfrmPlayMain* janela = Janela()) (janela->*Metodo)();
}
template <int Operacao>
void Video(const QStringList&) {
    if (TfrmPlayMain* janela = Janela()) janela->ControlarVideo(Operacao);
}
template <int Operacao>
void Browser(const QStringList& a) {
    if (TfrmPlayMain* janela = Janela()) janela->ControlarBrowser(Operacao, a.value(0));
}
template <bool Pausar>
void Som(const QStringList& a) {
    if (TfrmPlayMain* janela = Janela()) janela->PararSom(Numero(a, 0), Pausar);
}

struct TComandoDaJanela {
    const char* Nome;
    TTrabalhoDoComando Trabalho;
};

const TComandoDaJanela ComandosDaJanela[] = {
    {"Exit", [](const QStringList&) { Sair(false); }},
    {"ExitToMain", [](const QStringList&) { Sair(true); }},
    {"ExitAndTerminate",
     [](const QStringList&) {
         SolicitarParada();
         Apresentacao.SaidaSolicitada = true;
         if (TfrmPlayMain* janela = Janela()) janela->EncerrarApresentacao();
     }},
    {"GotoProject",
     [](const QStringList& a) {
         const QString caminho = CompletarCaminhoDoArquivo(
             a.value(0), Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto);
         if (TfrmPlayMain* janela = Janela()) janela->SaltarParaOutroProjeto(caminho, Numero(a, 1));
         SolicitarParada();
     }},
    {"Stop",
     [](const QStringList&) {
         SolicitarParada();
         PedirExibicaoDaPagina();
     }},
    {"RefreshPage", [](const QStringList&) { PedirExibicaoDaPagina(); }},
    {"FindBox",
     [](const QStringList&) {
         if (ExibirCaixaDePesquisa())
             PedirExibicaoDaPagina();
         else
             SolicitarParada();
     }},
    {"Refresh", NaJanela<&TfrmPlayMain::AtualizarPagina>},
    {"ClearVars", [](const QStringList&) { LimparVariaveis(); }},
    {"ClearKey",
     [](const QStringList&) { Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 0; }},
    {"Minimize",
     [](const QStringList&) {
         if (TfrmPlayMain* janela = Janela()) janela->showMinimized();
     }},
    {"MouseClick", [](const QStringList&) { SimularCliqueDoMouse(1); }},
    {"MouseSetPos",
     [](const QStringList& a) {
         constexpr int AtrasoDoPassoMs = 20;
         TfrmPlayMain* janela = Janela();
         (void)MoverCursorDoMouse(janela, Numero(a, 0), Numero(a, 1), Numero(a, 2),
                                  AtrasoDoPassoMs);
     }},
    // The window does not react meanwhile: no message is pumped.
    {"Pause", [](const QStringList& a) { platform::clock().sleepMs(std::max(Numero(a, 0), 0)); }},
    {"SoundPlay",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela())
             janela->TocarSom(a.value(0), Numero(a, 1), Numero(a, 2));
     }},
    {"SoundStop", Som<false>},
    {"SoundPause", Som<true>},
    {"VideoPlay", Video<MidiaTocar>},
    {"VideoPause", Video<MidiaPausar>},
    {"VideoStop", Video<MidiaVoltarEParar>},
    {"VideoPrev", Video<MidiaRecuar>},
    {"VideoNext", Video<MidiaAvancar>},
    {"BrowserGoto", Browser<0>},
    {"BrowserBack", Browser<1>},
    {"BrowserForward", Browser<2>},
    {"BrowserStop", Browser<3>},
    {"BrowserRefresh", Browser<4>},
    {"BrowserHome", Browser<5>},
    {"BrowserSearch", Browser<6>},
    {"BrowserPrint", Browser<7>},
    {"PrintPage",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela()) janela->ImprimirPagina(Numero(a, 0));
     }},
    {"ObjRedraw",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela()) janela->RedesenharObjeto(a.value(0));
     }},
    {"ObjAnimate",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela())
             janela->AnimarObjeto(a.value(0), Numero(a, 1), Numero(a, 2), Numero(a, 3),
                                  Numero(a, 4), Numero(a, 5), Numero(a, 6));
     }},
    {"ObjTypeWriter",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela()) janela->DatilografarObjeto(a.value(0), Numero(a, 1));
     }},
};

}  // namespace

void LigarComandosDaJanela() {
    for (const TComandoDaJanela& comando : ComandosDaJanela)
        LigarTrabalhoDoComando(comando.Nome, comando.Trabalho);
}
