#include "editor/mArqfunc.h"

#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "editor/mDiagnostico.h"
#include "editor/mEdicao.h"
#include "editor/mPaginaDeEdicao.h"
#include "editor/publish/mExportpag.h"
#include "platform/durablefile.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "platform/sysfolders.h"
#include "support/fExpfilesel.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace editor {
namespace {

const QString SecaoRecentes = QStringLiteral("Projetos Recentes");
const QString FiltroDeProjetos = QStringLiteral("Proyectos de Vextrona (*.vxp)|*.vxp");

constexpr int LarguraDaMiniatura = 150;
constexpr int AlturaDaMiniatura = 114;
constexpr int QualidadeDaMiniatura = 50;
constexpr int TamanhoDaLegendaRecente = 50;

TEstrutPropPrj& Projeto() { return Modelo.Documento.PropriedadesDoProjeto; }

bool ArquivoExiste(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo(paths::resolve(caminho)).isFile();
}

// A blank new project has its page line and nothing else.
void CriarPrimeiraPagina() {
    CriarNovoObjeto(QStringLiteral("slide"), QLatin1String(CamposDaPaginaNova));
}

// Paths given on the command line may be relative to where the editor was
// started; the project's folders must not be.
QString CaminhoCompleto(const QString& arquivo) {
    return paths::resolve(
        QDir::cleanPath(QDir::current().absoluteFilePath(paths::normalize(arquivo))));
}

void AdotarPastaDoProjeto(const QString& arquivo) {
    TEstrutPropPrj& projeto = Projeto();
    projeto.PastaDoProjeto = paths::folderOf(arquivo);
    projeto.PastaBase = projeto.PastaDoProjeto;
    // A folder that could not be made shows when the first file is copied in.
    (void)CriarPastaDeDados(projeto.PastaDoProjeto);
}

// Loads a file into the blank project that stands ready. A refused or
// failed load leaves that blank project as it is.
bool CarregarNoProjetoNovo(TEstadoDoEditor& estado, const QString& arquivo, TRecentes recentes) {
    bool carregou = false;
    if (!RemoverEspacosDosLados(arquivo).isEmpty()) {
        const QString caminho = CaminhoCompleto(arquivo);
        carregou = CaminhoAceito(caminho) && CarregarProjeto(caminho);
        if (carregou) {
            MarcarProjetoComoSalvo(estado);
            Projeto().ArquivoDoProjeto = caminho;
            AdotarPastaDoProjeto(caminho);
            if (recentes == TRecentes::Adicionar)
                AdicionarProjetoRecente(estado.ArquivoIni, caminho);
        }
    }
    GuardarEstadoParaDesfazer();
    return carregou;
}

// --- saving -----------------------------------------------------------------------

// The save dialog's answer; empty when cancelled or refused.
QString PerguntarNomeParaSalvar() {
    const QString atual = Projeto().ArquivoDoProjeto;
    const QString pastaAtual = paths::folderOf(atual);
    const bool pastaExiste = !pastaAtual.isEmpty() && QFileInfo(paths::resolve(pastaAtual)).isDir();
    const QString pasta =
        pastaExiste && !VerificarProjetoModelo() ? pastaAtual : PastasDoPrograma.PastaDeProjetos;
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Guardar Archivo Como"), SeletorSalvar, false, 0, FiltroDeProjetos,
        pasta + paths::fileName(atual), PastasDoPrograma.PastaDeProjetos);
    if (escolhido.isEmpty()) return QString();
    const QString arquivo = SemBrancosNoNome(escolhido);
    if (!CaminhoAceito(arquivo)) return QString();
    return ConfirmarSubstituicao(arquivo) ? arquivo : QString();
}

// The file as it was before this save, beside it as "name.bak". It is a
// copy, and the save replaces the file only once it is whole, so a failed
// save never leaves the project without its file. False, with the copy's
// name, when a file there was not copied: the save then stops, so the
// previous version is never left in neither file.
bool GuardarCopiaDeSeguranca(const QString& arquivo, QString& copia) {
    QFile atual(paths::resolve(arquivo));
    copia = paths::changeExtension(atual.fileName(), QStringLiteral(".bak"));
    if (!QFileInfo(atual).isFile()) return true;
    if (!atual.open(QIODevice::ReadOnly)) return false;
    const QByteArray conteudo = atual.readAll();
    return atual.error() == QFileDevice::NoError && platform::writeFile(copia, conteudo);
}

void AvisarFalhaAoGravar(const QString& arquivo) {
    ExibirMensagem(QStringLiteral("Error"),
                   QStringLiteral("No se pudo guardar el archivo %1.\rEl proyecto no fue "
                                  "guardado: compruebe que haya espacio en el disco y que la "
                                  "carpeta y el archivo admitan cambios.")
                       .arg(paths::normalize(arquivo)),
                   TTipoDeMensagem::Erro);
}

// The picture the open dialog shows of the project; the project is saved
// without it, and the user hears so.
void GravarMiniatura(const QString& arquivo) {
    if (ExportarImagemDaPagina(arquivo, LarguraDaMiniatura, AlturaDaMiniatura, QualidadeDaMiniatura,
                               TMarcadores::Com))
        return;
    ExibirMensagem(QStringLiteral("Atención"),
                   QStringLiteral("El proyecto fue guardado, pero no se pudo grabar su "
                                  "miniatura %1.")
                       .arg(paths::normalize(arquivo)),
                   TTipoDeMensagem::Aviso);
}

// Media paths follow the project to the data folder of its new name.
void ApontarParaPastaDeDados(const QString& antiga, const QString& nova) {
    if (antiga.isEmpty()) return;
    QStringList linhas = Modelo.Documento.ListaDePropriedades;
    for (QString& linha : linhas) linha.replace(antiga, nova, Qt::CaseInsensitive);
    Modelo.Documento.ListaDePropriedades = std::move(linhas);
}

// The project itself is saved: the user hears which of its media stayed
// behind in the old data folder, to copy them by hand.
void AvisarArquivosNaoCopiados(const QStringList& nomes, const QString& antiga,
                               const QString& nova) {
    ExibirMensagem(QStringLiteral("Atención"),
                   QStringLiteral("El proyecto fue guardado, pero estos archivos de su carpeta "
                                  "de datos no se pudieron copiar a %1:\r%2\rSiguen en %3.")
                       .arg(paths::normalize(nova), nomes.join(u'\r'), paths::normalize(antiga)),
                   TTipoDeMensagem::Aviso);
}

// The files of the old data folder that the new one lacks are copied
// there; the old folder stays. The project is then read back from its new
// file, on the page it was on.
void TrazerPastaDeDados(const QString& antiga) {
    const QString origem = paths::resolve(antiga);
    if (antiga.isEmpty() || !QFileInfo(origem).isDir()) return;
    const QString nova = paths::resolve(Projeto().PastaDeDados);
    QStringList naoCopiados;
    {
        platform::BusyCursor ampulheta;
        const QFileInfoList arquivos = QDir(origem).entryInfoList(QDir::Files | QDir::Hidden |
                                                                  QDir::System | QDir::NoSymLinks);
        for (const QFileInfo& arquivo : arquivos) {
            platform::processMessages();
            if (!QFileInfo::exists(paths::join(nova, arquivo.fileName())) &&
                !CopiarArquivo(arquivo.filePath(), paths::withTrailingSeparator(nova)))
                naoCopiados.append(arquivo.fileName());
        }
    }
    if (!naoCopiados.isEmpty()) AvisarArquivosNaoCopiados(naoCopiados, origem, nova);
    const int pagina = Modelo.Vista.PaginaAtual;
    // The file was written a moment ago; were it unreadable, the project
    // in memory stays as it was.
    (void)CarregarProjeto(Projeto().ArquivoDoProjeto);
    Modelo.Vista.PaginaAtual = pagina;
}

// Writes the project under the name its record holds; when that name is
// new, the media move with it. A failed write puts the name and the lines
// back as they were.
bool GravarProjeto(const QString& arquivoAnterior) {
    TEstrutPropPrj& projeto = Projeto();
    const QString arquivo = projeto.ArquivoDoProjeto;
    const QString pastaDeDadosAntiga = projeto.PastaDeDados;
    const TTabelaDeObjetos linhasAnteriores = Modelo.Documento.ListaDePropriedades;
    const bool mudouDeNome = arquivo != arquivoAnterior;
    if (mudouDeNome)
        ApontarParaPastaDeDados(pastaDeDadosAntiga,
                                PastaDeDadosDoEditor(paths::folderOf(arquivo), arquivo));
    if (!SalvarProjeto(arquivo, paths::folderOf(arquivo))) {
        projeto.ArquivoDoProjeto = arquivoAnterior;
        Modelo.Documento.ListaDePropriedades = linhasAnteriores;
        return false;
    }
    AdotarPastaDoProjeto(arquivo);
    if (mudouDeNome) TrazerPastaDeDados(pastaDeDadosAntiga);
    return true;
}

// --- the recent list ----------------------------------------------------------------

QStringList LerRecentes(const QString& arquivoIni) {
    const platform::IniFile ini(arquivoIni);
    QStringList recentes;
    for (int n = 0; n < ProjetosRecentes; ++n)
        recentes.append(ini.readString(SecaoRecentes, QString::number(n), QString()));
    return recentes;
}

void GravarRecentes(const QString& arquivoIni, const QStringList& recentes) {
    platform::IniFile ini(arquivoIni);
    // The list of recent projects is a convenience: a failed write loses nothing.
    bool gravou = true;
    for (int n = 0; n < ProjetosRecentes; ++n)
        gravou = ini.writeString(SecaoRecentes, QString::number(n), recentes.value(n)) && gravou;
    if (!gravou)
        qCWarning(DiagnosticoDoEditor) << "The recent projects were not written to" << arquivoIni;
}

bool EmBranco(const QString& texto) { return RemoverEspacosDosLados(texto).isEmpty(); }

// The editor works on its own projects: their data folder lies beside the
// project file, the page keeps its size, and Esc and every warning reach the
// author whatever the project says.
constexpr TRegrasDoPrograma RegrasDoEditor{
    .PastaDeDados = TRegraDaPastaDeDados::DoEditor,
    .AjustarPaginaATela = false,
    .AvisosConformeOProjeto = false,
    .EscConformeOProjeto = false,
    .TituloDoSaltoDePagina = "Ir a Página",
};

}  // namespace

// The folders are the user's and stay as they are, or the file would land
// in a folder that does not exist.
QString SemBrancosNoNome(const QString& arquivo) {
    return paths::folderOf(arquivo) + paths::fileName(arquivo).replace(u' ', u'_');
}

bool ConfirmarSubstituicao(const QString& arquivo) {
    return !ArquivoExiste(arquivo) ||
           ExibirMensagem(
               QStringLiteral("Advirtiendo"),
               QStringLiteral("El archivo actual ya existe. ¿Usted quiere reemplazarlo?"),
               TTipoDeMensagem::AvisoSimNaoCancelar) == TRespostaDaMensagem::Sim;
}

bool CaminhoAceito(const QString& arquivo) {
    const QString pastaDeDados = PastaDeDadosDoEditor(paths::folderOf(arquivo), arquivo);
    if (arquivo.size() <= TamanhoMaximoDoCaminho && pastaDeDados.size() <= TamanhoMaximoDoCaminho)
        return true;
    ExibirMensagem(QStringLiteral("Error"),
                   QStringLiteral("La ruta del proyecto es demasiado larga: con su carpeta de "
                                  "datos no puede pasar de %1 caracteres.\r%2")
                       .arg(TamanhoMaximoDoCaminho)
                       .arg(arquivo),
                   TTipoDeMensagem::Erro);
    return false;
}

bool IniciarEditor(TEstadoDoEditor& estado, const QStringList& parametros) {
    if (!CriarObjetosGlobais(ResolverPastasDoSistema)) {
        ExibirMensagem(QStringLiteral("Error"),
                       QStringLiteral("No existen recursos para ejecutar Vextrona."),
                       TTipoDeMensagem::Erro);
        return false;
    }
    RegrasDoPrograma = RegrasDoEditor;
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
    estado.ArquivoIni = platform::configFolder() + QStringLiteral("vextrona.ini");
    InicializarPaletaDeCores();
    DefinirLegendasDosBotoes(QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar"),
                             QStringLiteral("&Sí"), QStringLiteral("&No"),
                             QStringLiteral("&Repetir"));
    DefinirLegendasDoSeletorDeArquivos(LegendasDoSistema());
    PastasDoPrograma.UltimaPastaUsada.clear();  // no picker used yet this run
    CriarNovoProjeto(estado, TPergunta::NaoPerguntar);
    AbrirProjetoDaLinhaDeComando(estado, parametros);
    CarregarPreferencias(estado.ArquivoIni, estado.PreferenciasDoEditor);
    return true;
}

void FinalizarEditor(TEstadoDoEditor& estado) {
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
    LiberarObjetosGlobais();
}

QString EscolherPastaExistente(const QString& pasta, const QString& fallback) {
    const QString real = paths::resolve(pasta);
    return QFileInfo(real).isDir() ? paths::withTrailingSeparator(real) : fallback;
}

// The program folder is not the user's to write in once the product is
// installed: projects go to a folder of the documents, made when missing.
QString PastaDeProjetosDoUsuario() {
    const QString documentos = platform::systemFolder(platform::SystemFolder::Documents);
    const QString pasta = documentos + QStringLiteral("Vextrona/");
    return QDir().mkpath(pasta) ? pasta : documentos;
}

void DefinirPastasPadrao() {
    TPastasDoPrograma& pastas = PastasDoPrograma;
    pastas.PastaDoPrograma = paths::withTrailingSeparator(QCoreApplication::applicationDirPath());
    pastas.PastaDeProjetos = PastaDeProjetosDoUsuario();
    pastas.PastaDeClipart = EscolherPastaExistente(
        pastas.PastaDoPrograma + QStringLiteral("clipart/"), pastas.PastaDoPrograma);
    // The first picker of a run starts among the clip-art; then the pickers
    // go on where the user last was, through new projects too.
    if (pastas.UltimaPastaUsada.isEmpty()) pastas.UltimaPastaUsada = pastas.PastaDeClipart;
}

void ZerarDefsBotoes(TBotoesDefsEstrut& botoes) { botoes = {}; }

bool VerificarProjetoNovo() {
    return Projeto().ArquivoDoProjeto == QLatin1String(NomeDoProjetoNovo);
}

bool VerificarProjetoModelo() {
    return paths::extension(Projeto().ArquivoDoProjeto)
               .compare(QLatin1String(".vxt"), Qt::CaseInsensitive) == 0;
}

bool CriarNovoProjeto(TEstadoDoEditor& estado, TPergunta pergunta) {
    if (pergunta == TPergunta::Perguntar &&
        PerguntarSalvarProjeto(estado) == TRespostaDaMensagem::Cancelar)
        return false;
    InicializarNovoProjeto();
    ZerarDefsBotoes(estado.BotoesDefs);
    DefinirPastasPadrao();
    CriarPrimeiraPagina();
    estado.Arrasto = {};
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
    MarcarProjetoComoSalvo(estado);
    Projeto().ArquivoDoProjeto = QLatin1String(NomeDoProjetoNovo);
    Projeto().ModoProtetorDeTela = false;
    GuardarEstadoParaDesfazer();
    return true;
}

bool AbrirProjeto(TEstadoDoEditor& estado) {
    if (PerguntarSalvarProjeto(estado) == TRespostaDaMensagem::Cancelar) return false;
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Abrir Proyecto"), SeletorAbrir, false, 0, FiltroDeProjetos,
        Projeto().ArquivoDoProjeto, PastasDoPrograma.PastaDeProjetos);
    if (escolhido.isEmpty()) return false;
    CriarNovoProjeto(estado, TPergunta::NaoPerguntar);
    CarregarNoProjetoNovo(estado, escolhido, TRecentes::Adicionar);
    return true;
}

bool AbrirProjetoDaLinhaDeComando(TEstadoDoEditor& estado, const QStringList& parametros) {
    if (parametros.isEmpty()) return false;
    QString arquivo;
    for (const QString& parametro : parametros) arquivo += parametro + u' ';
    const bool carregou =
        CarregarNoProjetoNovo(estado, RemoverEspacosDosLados(arquivo), TRecentes::Adicionar);
    PreencherTabelasDePropriedades();
    return carregou;
}

bool AbrirProjetoRecente(TEstadoDoEditor& estado, int entrada) {
    const QString arquivo = LerProjetoRecente(estado.ArquivoIni, entrada);
    if (PerguntarSalvarProjeto(estado) == TRespostaDaMensagem::Cancelar) return false;
    CriarNovoProjeto(estado, TPergunta::NaoPerguntar);
    CarregarNoProjetoNovo(estado, arquivo, TRecentes::Manter);
    return true;
}

bool SalvarProjetoAtual(TEstadoDoEditor& estado, TSalvamento salvamento, TRecentes recentes) {
    TEstrutPropPrj& projeto = Projeto();
    const QString arquivoAnterior = projeto.ArquivoDoProjeto;
    if (salvamento == TSalvamento::SalvarComo || VerificarProjetoNovo() ||
        VerificarProjetoModelo()) {
        const QString escolhido = PerguntarNomeParaSalvar();
        if (escolhido.isEmpty()) return false;
        projeto.ArquivoDoProjeto = escolhido;
    }
    QString copia;
    if (salvamento == TSalvamento::Salvar &&
        !GuardarCopiaDeSeguranca(projeto.ArquivoDoProjeto, copia)) {
        projeto.ArquivoDoProjeto = arquivoAnterior;
        AvisarFalhaAoGravar(copia);
        return false;
    }
    const QString gravado = projeto.ArquivoDoProjeto;
    const bool gravou = GravarProjeto(arquivoAnterior);
    if (gravou) {
        MarcarProjetoComoSalvo(estado);
        if (recentes == TRecentes::Adicionar)
            AdicionarProjetoRecente(estado.ArquivoIni, projeto.ArquivoDoProjeto);
    } else {
        // The project stays marked modified, so closing still asks.
        AvisarFalhaAoGravar(gravado);
    }
    // A blank project that was never written has no folder to put it in.
    if (gravou && estado.PreferenciasDoEditor.SalvarMiniaturaProjeto && !VerificarProjetoNovo())
        GravarMiniatura(paths::changeExtension(projeto.ArquivoDoProjeto, QStringLiteral(".jpg")));
    // A save under a new name moved the data folder the stored paths name,
    // so the last edit can no longer be undone; a plain save keeps it.
    if (projeto.ArquivoDoProjeto != arquivoAnterior) GuardarEstadoParaDesfazer();
    return gravou;
}

bool GarantirProjetoSalvo(TEstadoDoEditor& estado, bool salvarExistente) {
    if (!VerificarProjetoNovo() && ArquivoExiste(Projeto().ArquivoDoProjeto))
        return !salvarExistente ||
               SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar);
    if (VerificarProjetoNovo() &&
        ExibirMensagem(
            QStringLiteral("Atención"),
            QStringLiteral("El proyecto actual no fue ahorrado. ¿Usted quiere salvarlo ahora?"),
            TTipoDeMensagem::PerguntaSimNao) != TRespostaDaMensagem::Sim)
        return false;
    return SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar);
}

std::optional<TRespostaDaMensagem> PerguntarSalvarProjeto(TEstadoDoEditor& estado) {
    if (!estado.ProjetoModificado) return std::nullopt;
    const TRespostaDaMensagem resposta =
        ExibirMensagem(QStringLiteral("Atención"),
                       QStringLiteral("El archivo actual fue modificado. ¿Usted quiere salvarlo?"),
                       TTipoDeMensagem::PerguntaSimNaoCancelar);
    if (resposta == TRespostaDaMensagem::Sim &&
        !SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar))
        return TRespostaDaMensagem::Cancelar;
    return resposta;
}

void AdicionarProjetoRecente(const QString& arquivoIni, const QString& caminho) {
    if (ProcurarProjetoRecente(arquivoIni, caminho)) return;
    QStringList recentes = LerRecentes(arquivoIni);
    recentes.prepend(caminho);
    GravarRecentes(arquivoIni, recentes);
}

bool ProcurarProjetoRecente(const QString& arquivoIni, const QString& caminho) {
    return LerRecentes(arquivoIni).contains(caminho, Qt::CaseInsensitive);
}

QString LerProjetoRecente(const QString& arquivoIni, int entrada) {
    return LerRecentes(arquivoIni).value(entrada);
}

void VerificarProjetosRecentes(const QString& arquivoIni) {
    QStringList recentes = LerRecentes(arquivoIni);
    bool mudou = false;
    for (int n = 0; n < recentes.size() && !EmBranco(recentes[n]);) {
        if (ArquivoExiste(recentes[n])) {
            ++n;
            continue;
        }
        recentes.removeAt(n);
        recentes.append(QString());
        mudou = true;
    }
    if (mudou) GravarRecentes(arquivoIni, recentes);
}

void LimparProjetosRecentes(const QString& arquivoIni) { GravarRecentes(arquivoIni, {}); }

bool DefinirLegendaProjetoRecente(QAction& item, const QString& arquivoIni, int entrada) {
    const QString arquivo = LerProjetoRecente(arquivoIni, entrada);
    if (EmBranco(arquivo)) return false;
    // An "&" of the name is doubled so that it shows instead of marking
    // the item's accelerator.
    const QString nome = paths::fileName(arquivo).left(TamanhoDaLegendaRecente);
    item.setText(QStringLiteral("&%1  %2").arg(entrada).arg(QString(nome).replace(u'&', "&&")));
    return true;
}

bool ExportarImagemDaPagina(const QString& arquivo, int largura, int altura, int qualidadeJpeg,
                            TMarcadores marcadores) {
    platform::BusyCursor ampulheta;
    DesenharPaginaDeEdicao(marcadores == TMarcadores::Sem, false);
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        pintor.drawImage(QRect(0, 0, largura, altura), Modelo.Vista.ImagemDaPagina);
    }
    const QString extensao = paths::extension(arquivo).toLower();
    const bool jpeg = extensao == QLatin1String(".jpg") || extensao == QLatin1String(".jpeg");
    const QString destino =
        jpeg ? arquivo : paths::changeExtension(arquivo, QStringLiteral(".bmp"));
    return platform::writeImage(destino, imagem, jpeg ? "JPG" : "BMP", jpeg ? qualidadeJpeg : -1);
}

}  // namespace editor
