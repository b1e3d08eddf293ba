#include "core/presentation/mObjservComandos.h"

#include "core/presentation/mObjservArquivos.h"
#include "core/presentation/mObjservControles.h"
#include "core/presentation/mObjservInternet.h"
#include "core/presentation/mObjservObjetos.h"
#include "core/presentation/mObjservShell.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"
#include "support/fStrlib.h"

#include <QRect>

namespace {

using A = QStringList;

int N(const A& a, int i) { return ConverterTextoEmInteiro(a.value(i)); }
QString T(const A& a, int i) { return a.value(i); }

// Function values enter the expression as they are written in it.
QString Texto(const QString& texto) { return QLatin1Char('"') + texto + QLatin1Char('"'); }
QString Numero(int numero) { return QString::number(numero); }
QString Logico(bool verdade) { return Numero(verdade ? 1 : 0); }

template <int Operacao>
void ListBox(const A& a) {
    ExecutarComandoDoListBox(T(a, 0), T(a, 1), N(a, 2), Operacao);
}
template <int Operacao>
void ListBoxPorNumero(const A& a) {
    ExecutarComandoDoListBox(T(a, 0), QString(), N(a, 1), Operacao);
}
template <int Operacao>
void ListBoxPorArquivo(const A& a) {
    ExecutarComandoDoListBox(T(a, 0), T(a, 1), 0, Operacao);
}
// The letter case of the listing commands counts from 1.
template <int Operacao>
void ListBoxListagem(const A& a) {
    ExecutarComandoDoListBox(T(a, 0), T(a, 1), N(a, 2) - 1, Operacao);
}
template <int Operacao>
void ListBoxSemArgumentos(const A& a) {
    ExecutarComandoDoListBox(T(a, 0), QString(), 0, Operacao);
}
template <int Modo>
void Visibilidade(const A& a) {
    DefinirVisibilidadeDoObjeto(T(a, 0), N(a, 1), Modo);
}
template <int Operacao>
void Flash(const A& a) {
    ExecutarComandoDoFlash(T(a, 0), QString(), QString(), Operacao);
}
template <int Operacao>
void Memo(const A& a) {
    ExecutarComandoDoMemo(T(a, 0), T(a, 1), Operacao);
}
template <int Direcao>
void Criptografar(const A& a) {
    CriptografarArquivoTexto(T(a, 0), Direcao);
}

// A count or search of a name that is no list box of the page ends the action.
QString InfoDaLista(const QString& nome, const QString& texto, int numero, int consulta) {
    QString resultado;
    if (!ObterInfoDoListBox(nome, texto, numero, resultado, consulta))
        throw EErroDoScript("no existe la lista");
    return resultado;
}

// The text queries of a list give an empty text for a name that is no list
// box of the page.
QString TextoDaLista(const QString& nome, int numero, int consulta) {
    QString resultado;
    if (!ObterInfoDoListBox(nome, QString(), numero, resultado, consulta)) resultado.clear();
    return Texto(resultado);
}

QString SelecionarArquivoDoScript(const A& a, int modo) {
    QString arquivo;
    SelecionarArquivo(T(a, 0), T(a, 1), T(a, 2), modo, arquivo);
    return Texto(arquivo);
}

struct TComandoDeServico {
    const char* Nome;
    TTrabalhoDoComando Trabalho;
};

const TComandoDeServico Comandos[] = {
    {"Explore", [](const A& a) { AbrirArquivoOuPasta(T(a, 0)); }},
    {"GotoURL", [](const A& a) { ExecutarArquivo(T(a, 0)); }},
    {"FileExec", [](const A& a) { ExecutarArquivoComParametros(T(a, 0), T(a, 1)); }},
    {"ObjSetValue", [](const A& a) { DefinirTextoDoControle(T(a, 0), T(a, 1)); }},
    {"ObjMove", [](const A& a) { MoverObjeto(T(a, 0), N(a, 1), N(a, 2)); }},
    {"ObjShow", Visibilidade<1>},
    {"ObjHide", Visibilidade<0>},
    {"ObjInvert", Visibilidade<2>},
    {"SelColorBox", [](const A& a) { SelecionarCor(T(a, 0)); }},
    {"ObjSetProperty",
     [](const A& a) { DefinirCampoDoObjeto(T(a, 0), T(a, 3), N(a, 1), N(a, 2)); }},
    {"FileInsLine", [](const A& a) { InserirOuExcluirLinhaDoArquivo(T(a, 0), N(a, 1), 1); }},
    {"FileDelLine", [](const A& a) { InserirOuExcluirLinhaDoArquivo(T(a, 0), N(a, 1), 0); }},
    {"FileWrite", [](const A& a) { GravarLinhaNoArquivo(T(a, 0), T(a, 1), N(a, 2)); }},
    {"FilePrint", [](const A& a) { ImprimirArquivoTexto(T(a, 0), T(a, 1)); }},
    {"FlashPlay", Flash<FlashTocar>},
    {"FlashStop", Flash<FlashParar>},
    {"FlashRewind", Flash<FlashVoltar>},
    {"FlashSetVar",
     [](const A& a) { ExecutarComandoDoFlash(T(a, 0), T(a, 1), T(a, 2), FlashVariavel); }},
    {"MemoClear", Memo<MemoLimpar>},
    {"MemoLoad", Memo<MemoCarregar>},
    {"MemoSave", Memo<MemoSalvar>},
    {"ListBoxClear", ListBoxSemArgumentos<ListaLimpar>},
    {"ListBoxLoad", ListBoxPorArquivo<ListaCarregar>},
    {"ListBoxSave", ListBoxPorArquivo<ListaSalvar>},
    {"ListBoxAddItem", ListBox<ListaInserir>},
    {"ListBoxDelItem", ListBoxPorNumero<ListaExcluir>},
    {"ListBoxSetItem", ListBox<ListaSubstituir>},
    {"ListBoxSetIndex", ListBoxPorNumero<ListaSelecionar>},
    {"ListBoxFileNames", ListBoxListagem<ListaArquivos>},
    {"ListBoxDirNames", ListBoxListagem<ListaPastas>},
    {"ListBoxDelSelected", ListBoxSemArgumentos<ListaExcluirSelecionados>},
    {"SendMailConfig",
     [](const A& a) { ConfigurarEnvioDeEmail(T(a, 0), T(a, 1), T(a, 2), N(a, 3), N(a, 4)); }},
    {"GotoMail", [](const A& a) { AbrirNovoEmail(T(a, 0), T(a, 1), T(a, 2)); }},
    {"SetWallPaper", [](const A& a) { DefinirPapelDeParede(T(a, 0), N(a, 1)); }},
    {"SavePage", [](const A& a) { SalvarImagemDaPagina(T(a, 0)); }},
    {"DBFileWriteValue",
     [](const A& a) { GravarValorNoArquivoDat(T(a, 0), T(a, 1), T(a, 2), T(a, 3)); }},
    {"DBFileDelSection", [](const A& a) { ExcluirSecaoDoArquivoDat(T(a, 0), T(a, 1)); }},
    {"DBFileDelItem", [](const A& a) { ExcluirChaveDoArquivoDat(T(a, 0), T(a, 1), T(a, 2)); }},
    {"FileEncrypt", Criptografar<1>},
    {"FileDecrypt", Criptografar<0>},
    {"GifPlay",
     [](const A& a) {
         DefinirAnimacaoDoGif(T(a, 0), false);
         DefinirAnimacaoDoGif(T(a, 0), true);
     }},
    {"GifStop", [](const A& a) { DefinirAnimacaoDoGif(T(a, 0), false); }},
    {"LoadVars",
     [](const A& a) {
         QStringList escalares = Interpretador.ListaDeVariaveis.Linhas();
         QStringList vetores = Interpretador.ListaDeVetores.Linhas();
         CarregarVariaveis(T(a, 0), escalares, vetores);
         Interpretador.ListaDeVariaveis.DefinirLinhas(escalares);
         Interpretador.ListaDeVetores.DefinirLinhas(vetores);
     }},
    {"SaveVars",
     [](const A& a) {
         SalvarVariaveis(T(a, 0), Interpretador.ListaDeVariaveis.Linhas(),
                         Interpretador.ListaDeVetores.Linhas());
     }},
};

struct TFuncaoDeServico {
    const char* Nome;
    TTrabalhoDaFuncao Trabalho;
};

const TFuncaoDeServico Funcoes[] = {
    {"SelDirBox",
     [](const A& a) {
         QString pasta;
         SelecionarPasta(T(a, 0), T(a, 1), pasta);
         return Texto(pasta);
     }},
    {"FileOpenBox", [](const A& a) { return SelecionarArquivoDoScript(a, 0); }},
    {"FileSaveBox", [](const A& a) { return SelecionarArquivoDoScript(a, 1); }},
    {"FindString", [](const A& a) { return Numero(ProcurarTextoNasPaginas(T(a, 0), N(a, 1))); }},
    {"FileLen", [](const A& a) { return Numero(ContarLinhasDoArquivo(T(a, 0))); }},
    {"FileRead",
     [](const A& a) {
         QString linha;
         LerLinhaDoArquivo(T(a, 0), N(a, 1), linha);
         return Texto(linha);
     }},
    {"FileFindLine", [](const A& a) { return Numero(ProcurarLinhaNoArquivo(T(a, 0), T(a, 1))); }},
    {"DBFileFindSection",
     [](const A& a) { return Numero(ContarChavesDoArquivoDat(T(a, 0), T(a, 1))); }},
    {"DBFileReadValue",
     [](const A& a) {
         QString valor;
         LerValorDoArquivoDat(T(a, 0), T(a, 1), T(a, 2), valor);
         return Texto(valor);
     }},
    {"DBFileReadItem",
     [](const A& a) {
         QString chave;
         LerChaveDoArquivoDat(T(a, 0), T(a, 1), N(a, 2), chave);
         return Texto(chave);
     }},
    {"FileDownload", [](const A& a) { return Logico(BaixarArquivoDaInternet(T(a, 0), T(a, 1))); }},
    {"FileUpload",
     [](const A& a) {
         return Logico(EnviarArquivoPorFTP(T(a, 0), T(a, 1), T(a, 2), T(a, 3), T(a, 4)));
     }},
    {"SendMail",
     [](const A& a) { return Logico(EnviarEmail(T(a, 0), T(a, 1), T(a, 2), T(a, 3), T(a, 4))); }},
    {"ObjGetValue",
     [](const A& a) {
         QString texto;
         ObterTextoDoControle(T(a, 0), texto);
         return Texto(texto);
     }},
    {"ObjGetProperty",
     [](const A& a) {
         QString valor;
         ObterCampoDoObjeto(T(a, 0), N(a, 1), valor);
         return Texto(valor);
     }},
    {"ObjTestCollision",
     [](const A& a) {
         const int x = N(a, 1), y = N(a, 2);
         const QRect retangulo(QPoint(x, y), QPoint(x + N(a, 3), y + N(a, 4)));
         return Logico(VerificarColisaoDoObjeto(T(a, 0), retangulo));
     }},
    {"FlashGetVar",
     [](const A& a) {
         QString valor;
         ObterVariavelDoFlash(T(a, 0), T(a, 1), valor);
         return Texto(valor);
     }},
    {"ListBoxLen", [](const A& a) { return InfoDaLista(T(a, 0), QString(), 0, ListaContagem); }},
    {"ListBoxGetItem", [](const A& a) { return TextoDaLista(T(a, 0), N(a, 1), ListaItem); }},
    {"ListBoxSelected",
     [](const A& a) { return TextoDaLista(T(a, 0), N(a, 1), ListaSelecionados); }},
    {"ListBoxFindItem",
     [](const A& a) {
         return InfoDaLista(T(a, 0), T(a, 1), 0, N(a, 2) == 1 ? ListaIgual : ListaContem);
     }},
};

}  // namespace

void LigarComandosDosServicos() {
    for (const TComandoDeServico& comando : Comandos)
        LigarTrabalhoDoComando(comando.Nome, comando.Trabalho);
    for (const TFuncaoDeServico& funcao : Funcoes)
        LigarTrabalhoDaFuncao(funcao.Nome, funcao.Trabalho);
}
