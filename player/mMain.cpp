#include "player/mMain.h"

#include "core/mDescritor.h"
#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "core/presentation/mPlaymain.h"
#include "platform/paths.h"
#include "platform/pump.h"
#include "platform/screen.h"
#include "player/mDiagnostico.h"
#include "player/mInicio.h"
#include "support/fCompresslib.h"
#include "support/fExpfilesel.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

namespace player {

TLigacoesDoPlayer LigacoesDoPlayer{ExecutarApresentacao};

namespace {

// The player presents projects made elsewhere: their data folder is the
// shared "%data%", the page fits a smaller screen, and the project decides
// whether Esc ends it and whether the font-size warning shows.
constexpr TRegrasDoPrograma RegrasDoPlayer{
    .PastaDeDados = TRegraDaPastaDeDados::DoPlayer,
    .AjustarPaginaATela = true,
    .AvisosConformeOProjeto = true,
    .EscConformeOProjeto = true,
    .TituloDoSaltoDePagina = "Ir A Página",
    .RotuloDaPesquisa = "Teclee el &texto lo que usted quiere encontrar en esta presentación",
};

constexpr const char* SemPrivilegio =
    "Usted necesita privilegio de Administrador para abrir este proyecto.";

// Extraction failures that leave no project worth presenting: a partly
// written data folder must not run as if it were whole.
struct TFalhaDaExtracao {
    int Resultado;
    const char* Mensagem;
};
constexpr char ExecutavelDanificado[] = "El archivo ejecutable está dañado.";
constexpr TFalhaDaExtracao FalhasDaExtracao[] = {
    {ResultadoDoPacote::FalhaNasEntradas, ExecutavelDanificado},
    {ResultadoDoPacote::ArquivoInvalido, ExecutavelDanificado},
    {ResultadoDoPacote::PastaInacessivel, SemPrivilegio},
};

QString TextoDeUso() {
    return QStringLiteral(
        "Quillor lo permite ejecutar su proyecto desarrollado en el Vextrona.\r\r"
        "Sintaxis:\r"
        "   quillor suproyecto.vxp [opciones]\r\r"
        "Opciones:\r"
        "   -s=1   no mostra el mensaje de error si suproyecto no es encontrado");
}

void ExibirErro(const QString& texto) {
    ExibirMensagem(QStringLiteral("Error"), texto, TTipoDeMensagem::Erro);
}

// The system separates lines with CR, which a label does not break at.
QString TextoDoRotulo(QString texto) {
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return texto.replace(u'\r', u'\n');
}

void DefinirTituloDoAplicativo(const QString& titulo) {
    QCoreApplication::setApplicationName(titulo);
}

}  // namespace

TfrmMain::TfrmMain(const QString& executavel, const QStringList& parametros, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      executavel_(executavel),
      parametros_(parametros) {
    setObjectName(QStringLiteral("frmMain"));
    setFixedSize(291, 123);
    bevAguarde = new QFrame(this);
    bevAguarde->setObjectName(QStringLiteral("bevAguarde"));
    bevAguarde->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevAguarde->setGeometry(5, 5, 281, 91);
    lblAguarde = new QLabel(this);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->setGeometry(10, 10, 271, 81);
    lblAguarde->setAlignment(Qt::AlignCenter);
    lblAguarde->setWordWrap(true);
    lblAguarde->setTextFormat(Qt::PlainText);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(5, 100, 281, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
}

void TfrmMain::FormCreate() {
    if (!CriarObjetosGlobais(ResolverPastasDoSistema)) {
        ExibirErro(QStringLiteral("No existen recursos para ejecutar Vextrona."));
        LiberarObjetosGlobais();
        return;
    }
    InicializarProjetoAAbrir();
    InicializarPaletaDeCores();
    DefinirLegendasDosBotoes(QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar"),
                             QStringLiteral("&Sí"), QStringLiteral("&No"),
                             QStringLiteral("&Repetir"));
    DefinirLegendasDoSeletorDeArquivos(LegendasDoSistema());
    RegrasDoPrograma = RegrasDoPlayer;
    const QString textoDeEspera = PrepararTextoDeEspera(executavel_);
    // Resolved again as the player starts; a failure was already reported
    // when the model was created.
    static_cast<void>(InicializarPastasDoSistema());
    Modelo.Documento.PropriedadesDoProjeto.ModoProtetorDeTela =
        VerificarProtetorDeTela(executavel_);
    if (EscolherModoDeInicio(executavel_, parametros_) == TModoDeInicio::AplicativoPublicado)
        ExecutarAplicativoPublicado(textoDeEspera);
    else
        ExecutarArquivoDoProjeto();
    LiberarObjetosGlobais();
}

void TfrmMain::ExecutarAplicativoPublicado(const QString& textoDeEspera) {
    // A private folder (mode 0700) under a name nobody can guess, hidden by
    // its leading dot; it goes with everything in it when the run ends. Under
    // the launcher it lies in the launcher's private folder, which goes too
    // when the program is told to end.
    const QString pastaTemporaria =
        PastaTemporariaPrivada.isEmpty() ? PastaTemporaria : PastaTemporariaPrivada;
    QTemporaryDir extracao(pastaTemporaria + QStringLiteral(".~quillor-XXXXXX"));
    extracao.setAutoRemove(false);
    const QString pastaDeExtracao =
        extracao.isValid() ? paths::withTrailingSeparator(extracao.path()) : QString();
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.PastaDoProjeto = paths::folderOf(executavel_);
    projeto.PastaBase = pastaDeExtracao;
    DefinirTituloDoAplicativo(ObterTituloDoAplicativo(executavel_));
    RestaurarBKP(pastaDeExtracao, textoDeEspera);
    if (!pastaDeExtracao.isEmpty() && QFileInfo::exists(pastaDeExtracao))
        ExcluirPasta(pastaDeExtracao);
}

void TfrmMain::ExecutarArquivoDoProjeto() {
    OcultarJanelaDeEspera();
    const QString caminho = ObterCaminhoDoProjeto(executavel_, parametros_);
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.PastaDoProjeto = paths::folderOf(caminho);
    projeto.PastaBase = projeto.PastaDoProjeto;
    DefinirTituloDoAplicativo(ObterTituloDoAplicativo(caminho));
    ApresentarProjeto(caminho);
}

void TfrmMain::ApresentarProjeto(const QString& caminho) {
    if (!QFileInfo(paths::resolve(caminho)).isFile()) {
        falhou_ = true;
        if (ObterOpcaoDaLinhaDeComando(parametros_, QStringLiteral("-s=")) != QLatin1String("1"))
            ExibirErro(
                QStringLiteral("La presentación %1 no fue hallada.").arg(paths::fileName(caminho)));
        return;
    }
    const QString pastaAnterior = QDir::currentPath();
    if (CarregarProjeto(caminho)) {
        TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
        projeto.ArquivoDoProjeto = caminho;
        // Without its data folder the project still shows what it can.
        static_cast<void>(CriarPastaDeDados(paths::folderOf(caminho)));
        QDir::setCurrent(projeto.PastaDoProjeto);
        if (LigacoesDoPlayer.ExecutarApresentacao) LigacoesDoPlayer.ExecutarApresentacao();
    } else {
        falhou_ = true;
    }
    QDir::setCurrent(pastaAnterior);
}

void TfrmMain::RestaurarBKP(const QString& pastaDeExtracao, const QString& textoDeEspera) {
    if (!textoDeEspera.isEmpty())
        MostrarJanelaDeEspera(ObterTituloDoAplicativo(executavel_), textoDeEspera);
    const QString pastaDeDados =
        pastaDeExtracao.isEmpty() ? QString() : pastaDeExtracao + QStringLiteral("%data%/");
    if (pastaDeDados.isEmpty() || !QDir().mkdir(pastaDeDados)) {
        ExibirErro(QString::fromUtf8(SemPrivilegio));
        return;
    }
    if (!ExtrairProjeto(pastaDeDados)) return;
    OcultarJanelaDeEspera();
    const QString arquivoDoDescritor =
        paths::resolve(pastaDeDados + QLatin1String(NomeDoDescritorDeInicio));
    TDescritorDeInicio descritor;
    const bool lido = LerDescritorDeInicio(arquivoDoDescritor, descritor);
    QFile::remove(arquivoDoDescritor);
    if (!lido || !CopiarArquivo(pastaDeDados + descritor.ArquivoDoProjeto, pastaDeExtracao)) {
        // A program whose archive holds no start or no project it names is
        // damaged: the recipient is told so rather than left with nothing.
        qCWarning(DiagnosticoDoPlayer) << "The published project's start descriptor"
                                       << arquivoDoDescritor << "or its project cannot be read";
        ExibirErro(QString::fromUtf8(ExecutavelDanificado));
        return;
    }
    if (!VerificarMarcaDoDescritor(descritor)) {
        ExibirErro(QStringLiteral("Proyecto ejecutable inválido."));
        return;
    }
    const QString titulo = ObterTituloDoAplicativo(descritor.ArquivoDoProjeto);
    setWindowTitle(QLatin1Char(' ') + titulo);
    DefinirTituloDoAplicativo(titulo);
    ApresentarProjeto(paths::resolve(pastaDeExtracao + descritor.ArquivoDoProjeto));
}

bool TfrmMain::ExtrairProjeto(const QString& pastaDeDados) {
    const int resultado = ExtrairPacoteDoArquivo(
        executavel_, pastaDeDados,
        [this](int posicao, int maximo) {
            ProgressBar1->setMaximum(maximo);
            ProgressBar1->setValue(posicao);
        },
        FormaDoPacote::Anexado, ModoDeNome::SomenteNome);
    if (resultado == ResultadoDoPacote::SemPacote) {
        ExibirMensagem(QStringLiteral("Quillor"), TextoDeUso(), TTipoDeMensagem::Informacao);
        return false;
    }
    for (const TFalhaDaExtracao& falha : FalhasDaExtracao) {
        if (falha.Resultado != resultado) continue;
        ExibirErro(QString::fromUtf8(falha.Mensagem));
        return false;
    }
    return true;
}

void TfrmMain::MostrarJanelaDeEspera(const QString& titulo, const QString& textoDeEspera) {
    setWindowTitle(QLatin1Char(' ') + titulo);
    lblAguarde->setText(TextoDoRotulo(textoDeEspera));
    const QSize tela = platform::screen().size();
    move((tela.width() - width()) / 2, (tela.height() - height()) / 2);
    show();
    platform::processMessages();
}

// Nothing of the wait window stays on the screen while a project is
// presented.
void TfrmMain::OcultarJanelaDeEspera() { hide(); }

int ExecutarPlayer(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quillor"));
    // Started by the launcher of a one-file publication, the player presents
    // the published file and extracts it into the launcher's private folder.
    // Programs the project starts do not inherit the variables.
    const QString publicado = qEnvironmentVariable(VariavelDoArquivoPublicado);
    const QString extracao = qEnvironmentVariable(VariavelDaPastaDeExtracao);
    qunsetenv(VariavelDoArquivoPublicado);
    qunsetenv(VariavelDaPastaDeExtracao);
    TfrmMain janela(publicado.isEmpty() ? QCoreApplication::applicationFilePath() : publicado,
                    QCoreApplication::arguments().mid(1));
    if (!extracao.isEmpty()) janela.PastaTemporariaPrivada = paths::withTrailingSeparator(extracao);
    janela.FormCreate();
    return janela.CodigoDeSaida();
}

}  // namespace player
