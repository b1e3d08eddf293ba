/*
 * Puts new objects on the current page, built from a kind's defaults, a file, a text preset or the
 * clipboard. The usual path settles the file or the typed answers first, then InserirObjeto takes
 * the undo snapshot, creates the object and makes it current, and a last step reads its fields,
 * changes them and stores them. New memos go the other way: the object comes first, and is deleted
 * again when its editor yields no file. The routines share Modelo, whose current page and current
 * object they use and change, and return the new object's name, empty when nothing was inserted.
 */
#include "editor/mInserir.h"

#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjcampos.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "core/presentation/mObjativo.h"
#include "editor/dialogs/mMemoedt.h"
#include "editor/dialogs/mRichedt.h"
#include "editor/mArqfunc.h"
#include "editor/mEdicao.h"
#include "platform/ansi.h"
#include "platform/durablefile.h"
#include "platform/media.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "support/VexRichEdit.h"
#include "support/fArquivoDeControle.h"
#include "support/fExpfilesel.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>

namespace editor {

namespace {

// Top left corner of the objects that PreencherObjeto fills; several pictures inserted together
// therefore lie on top of each other.
constexpr QPoint LugarDoNovoObjeto(10, 10);
constexpr QSize TamanhoDoMemo(250, 150);
constexpr QSize TamanhoDoTextoFormatado(320, 240);
constexpr QSize TamanhoDoDocumento(320, 240);
constexpr int LadoDoShape = 150;
constexpr int LadoMinimoDaPanoramica = 32;

const QString TituloDoErro = QStringLiteral("Error");
const QString ErroDeArquivo = QStringLiteral("Error al abrir el archivo especificado.");
const QString SemNomeLivre =
    QStringLiteral("El número máximo de objetos de este tipo fue alcanzado.");

void Erro(const QString& texto) { ExibirMensagem(TituloDoErro, texto, TTipoDeMensagem::Erro); }

QString Tipo(TTipoDeObjeto tipo) { return QLatin1String(NomesDosTiposDeObjeto[tipo]); }
QString Padrao(TTipoDeObjeto tipo) { return PropriedadesPadraoDoTipo(tipo); }

// A blank name is answered before it is resolved, and a folder does not count as a file.
bool ArquivoExiste(const QString& arquivo) {
    return !arquivo.trimmed().isEmpty() && QFileInfo(paths::resolve(arquivo)).isFile();
}

QString PastaDeDados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }

// Where the files the editor makes for a project go: its data folder, or
// the projects folder while there is none.
QString PastaDosArquivosNovos() {
    const QString dados = PastaDeDados();
    return !dados.isEmpty() && QFileInfo(paths::resolve(dados)).isDir()
               ? dados
               : PastasDoPrograma.PastaDeProjetos;
}

QSize TamanhoDaPagina() { return {Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina}; }

// The auto-size preference: new objects are measured against the page instead of taking fixed
// sizes.
bool Proporcional(const TEstadoDoEditor& estado) {
    return estado.PreferenciasDoEditor.AutoDimensionarObjetos;
}

// With auto-size on, the given size is ignored and the memo takes half the page each way: 1024 by
// 768 gives 512 by 384.
QSize TamanhoDoMemoNaPagina(const TEstadoDoEditor& estado, QSize tamanho) {
    const QSize pagina = TamanhoDaPagina();
    return Proporcional(estado) ? QSize(pagina.width() / 2, pagina.height() / 2) : tamanho;
}

// The given file, or the one the author picks; the pickers start where
// the last choice was made.
QString EscolherArquivo(const QString& arquivo, int filtro, bool varios) {
    // An existing file skips the dialog; a blank or missing one leads to the question.
    if (ArquivoExiste(arquivo)) return arquivo;
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Archivo"), SeletorAbrir, varios, 0,
        TextoDoFiltroDeArquivo(filtro), QString(), PastasDoPrograma.UltimaPastaUsada);
    // Several choices arrive as one text joined by semicolons. The first one's folder is
    // remembered, but the whole text is returned, so a caller that allows several must split it.
    const QString primeiro = escolhido.section(u';', 0, 0);
    if (!primeiro.isEmpty()) PastasDoPrograma.UltimaPastaUsada = paths::folderOf(primeiro);
    return escolhido;
}

// Writes the copy of the file and the place and size into the new object.
bool PreencherObjeto(const QString& nome, const QString& arquivo, QSize tamanho,
                     const std::function<void(TCamposDoObjeto&)>& mais = {}) {
    std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    // An object that cannot be read is left with the fields it was created with.
    if (!campos) return false;
    // Fields 0 to 4 are the file, left, top, width and height in the kinds filled here. The extra
    // step runs after them and before the single write, so it may still override them.
    campos->Definir(0, arquivo);
    campos->Definir(1, QString::number(LugarDoNovoObjeto.x()));
    campos->Definir(2, QString::number(LugarDoNovoObjeto.y()));
    campos->Definir(3, QString::number(tamanho.width()));
    campos->Definir(4, QString::number(tamanho.height()));
    if (mais) mais(*campos);
    return GravarObjeto(Modelo.Vista.PaginaAtual, nome, *campos);
}

// A media object of the kind: its default fields, the file copied into
// the data folder, the place and size.
QString InserirMidia(TEstadoDoEditor& estado, TTipoDeObjeto tipo, const QString& arquivo,
                     QSize tamanho) {
    const QString nome = InserirObjeto(estado, Tipo(tipo), Padrao(tipo));
    // Leaving before the copy is made keeps a page without a free name from putting an unused file
    // in the data folder.
    if (nome.isEmpty()) return nome;
    PreencherObjeto(nome, CopiarArquivoParaPasta(arquivo, PastaDeDados()), tamanho);
    return nome;
}

bool PaginaContem(const QString& tipo) {
    // A page index out of range gives an empty entry, which contains no kind.
    return Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual)
        .contains(tipo, Qt::CaseInsensitive);
}

// A kind the page may hold once: false, with the message when the author
// asked for it (no file given), when the page has one already.
bool CabeNaPagina(const QString& tipo, const QString& arquivo) {
    if (!PaginaContem(tipo)) return true;
    if (arquivo.trimmed().isEmpty())
        Erro(QStringLiteral("Sólo es posible insertar un %1 por página.").arg(tipo));
    return false;
}

QString CorDoCantoInferiorDireito(const QImage& figura) {
    // The picture must not be null, or there is no corner to read; both paths that lead here test
    // it beforehand.
    const QColor cor = figura.pixelColor(figura.width() - 1, figura.height() - 1);
    // Red goes into the lowest byte and blue into the third: pure red gives 255, pure blue
    // 16711680.
    return ConverterCorEmTexto(uint32_t(cor.red() | cor.green() << 8 | cor.blue() << 16));
}

// A picture whose corner is not the transparent colour would lose pixels
// of its own to the transparency: it is switched off.
void AjustarTransparencia(TCamposDoObjeto& campos, const QImage& figura) {
    // The colours are compared as text, without regard to case, so FF and ff are the same.
    if (CorDoCantoInferiorDireito(figura).compare(campos.Campo(CampoImage::CorTransparente),
                                                  Qt::CaseInsensitive) != 0)
        campos.Definir(CampoImage::Transparente, QStringLiteral("0"));
}

// --- text presets ---------------------------------------------------------------------

enum class TFonteDoTexto { Perguntado, Data1, Data2, Variavel };
enum class TAcaoDoTexto { Nenhuma, IrParaPagina, Retornar, IrParaUrl };

// One text preset: its look, where its text comes from and what a click on it does.
struct TPredefinicao {
    int Tamanho;
    int Estilo;
    int TamanhoDaSombra;
    bool Destaque;
    TFonteDoTexto Fonte;
    const char* Proposta;  // nullptr: the default text
    TAcaoDoTexto Acao;
    bool Marcador;  // a bullet and a blank before the text
};

// The row order is part of the interface, because InserirObjTexto counts presets from 1: number 5
// is the page jump, 7 the web address, 8 and 9 the dates. A row inserted in the middle would shift
// the meaning of the numbers after it.
constexpr TPredefinicao Predefinicoes[] = {
    {40, 1, 2, false, TFonteDoTexto::Perguntado, nullptr, TAcaoDoTexto::Nenhuma, false},
    {30, 1, 2, false, TFonteDoTexto::Perguntado, nullptr, TAcaoDoTexto::Nenhuma, false},
    {26, 1, 2, false, TFonteDoTexto::Perguntado, nullptr, TAcaoDoTexto::Nenhuma, false},
    {14, 0, 1, false, TFonteDoTexto::Perguntado, nullptr, TAcaoDoTexto::Nenhuma, false},
    {14, 1, 1, true, TFonteDoTexto::Perguntado, nullptr, TAcaoDoTexto::IrParaPagina, true},
    {14, 1, 1, true, TFonteDoTexto::Perguntado, "Menu", TAcaoDoTexto::Retornar, true},
    {10, 3, 1, true, TFonteDoTexto::Perguntado, "http://www.example.com", TAcaoDoTexto::IrParaUrl,
     false},
    {14, 0, 1, false, TFonteDoTexto::Data1, nullptr, TAcaoDoTexto::Nenhuma, false},
    {14, 0, 1, false, TFonteDoTexto::Data2, nullptr, TAcaoDoTexto::Nenhuma, false},
    {14, 0, 1, false, TFonteDoTexto::Variavel, nullptr, TAcaoDoTexto::Nenhuma, false},
};

const QString TituloDoTexto = QStringLiteral("Insertar Texto");

// The typed answer; nothing when cancelled or blank.
std::optional<QString> Perguntar(const QString& pergunta, QString proposta) {
    // The dialog writes the answer over the proposal, which is a copy for that reason. The answer
    // is returned as typed, blanks around it included, so callers that need it bare trim it.
    bool ok = false;
    SolicitarValor(TituloDoTexto, pergunta, proposta, ok);
    if (!ok || proposta.trimmed().isEmpty()) return std::nullopt;
    return proposta;
}

// The text a preset shows; nothing when the author gave none.
std::optional<QString> TextoDaPredefinicao(const TPredefinicao& p) {
    switch (p.Fonte) {
        case TFonteDoTexto::Data1:
            // The name must match the variable that PrepararDataNaPagina assigns for the same
            // format, or the text would show something else.
            return QStringLiteral(":[var_Data1]");
        case TFonteDoTexto::Data2:
            return QStringLiteral(":[var_Data2]");
        case TFonteDoTexto::Variavel: {
            const std::optional<QString> variavel = Perguntar(
                QStringLiteral("Mostrar el contenido de la siguiente variable"), QString());
            if (!variavel) return std::nullopt;
            // An answer of total becomes :[total], the same form as the two date texts.
            return QStringLiteral(":[") + variavel->trimmed() + u']';
        }
        case TFonteDoTexto::Perguntado:
            break;
    }
    // Without a proposal of its own the preset offers the default text of the texto kind.
    const QString proposta = p.Proposta ? QString::fromUtf8(p.Proposta)
                                        : CamposDoTipo(TipoTexto)[CampoTexto::Texto].Padrao;
    return Perguntar(QStringLiteral("¿Qué mensaje usted quiere insertar?"), proposta);
}

// The page a menu item jumps to, 1 up to the page count, as typed; nothing
// (after the message for a number out of range) otherwise.
std::optional<int> PaginaDoItem() {
    const int paginas = int(Modelo.Documento.ListaDePaginas.size());
    const std::optional<QString> resposta = Perguntar(
        QStringLiteral("¿Qué página usted quiere ir ( 1 - %1 ) ?").arg(paginas), QString());
    if (!resposta) return std::nullopt;
    bool numero = false;
    const int pagina = resposta->trimmed().toInt(&numero);
    // With 12 pages, 1 and 12 pass while 0, 13 and abc get the message. A cancelled or blank
    // answer has already left above without one.
    if (numero && pagina >= 1 && pagina <= paginas) return pagina;
    Erro(QStringLiteral("La página debe ser un número de 1 a %1.").arg(paginas));
    return std::nullopt;
}

// A web address as the statement may carry it: every character that could
// end the statement's text (a double quote among them) percent-encoded.
std::optional<QString> EnderecoDoTexto(const QString& texto) {
    // fromUserInput completes what people leave out: a bare host name gets the http scheme.
    const QUrl url = QUrl::fromUserInput(texto.trimmed());
    // Mail and file addresses normally carry no host, so the host is required only of the other
    // schemes.
    const bool valido = url.isValid() && !url.scheme().isEmpty() &&
                        (url.scheme() == QLatin1String("mailto") ||
                         url.scheme() == QLatin1String("file") || !url.host().isEmpty());
    if (valido) return url.toString(QUrl::FullyEncoded);
    Erro(QStringLiteral("La dirección de Internet no es válida: %1").arg(texto));
    return std::nullopt;
}

// A clip-art sound copied into the data folder; its name there.
QString SomDoClipart(const QString& nome) {
    const QString copia = CopiarArquivoParaPasta(
        PastasDoPrograma.PastaDeClipart + QStringLiteral("wave/") + nome, PastaDeDados());
    // Just the file name is kept, because TocarSom puts datadir() in front of it. When no copy was
    // made the original name stands in, so the statement still names a sound.
    return paths::fileName(copia.isEmpty() ? nome : copia);
}

QString TocarSom(const QString& nome) {
    return QStringLiteral("SoundPlay(datadir() & \"%1\", 1, 2)").arg(nome);
}

// The date presets fill their variable when the page is entered.
void PrepararDataNaPagina(int formato, const QString& nome) {
    // The date text shows a variable, so something has to give it a value: the page's own entry
    // action, kept in the slide object.
    std::optional<TCamposDoObjeto> pagina =
        LerObjeto(Modelo.Vista.PaginaAtual, QStringLiteral("slide"));
    if (!pagina) return;
    // The assignment comes before the redraw, or the object would be drawn with the variable's
    // previous value. Format 1 gives var_Data1 = Date(1).
    const QStringList linhas = {
        QStringLiteral("var_Data%1 = Date(%1)").arg(formato),
        QStringLiteral("ObjRedraw(\"%1\")").arg(nome),
    };
    const QString acao = pagina->Campo(CampoSlide::AcaoAoEntrar);
    if (ArquivoExiste(acao)) {
        // Each line goes in at position 0, ahead of the earlier ones, so walking backwards leaves
        // the assignment above the redraw and both above the statements the page already had.
        for (auto linha = linhas.crbegin(); linha != linhas.crend(); ++linha)
            InserirLinhaNoArquivoDeAcao(acao, *linha, 0);
        // The slide already names this file, so its fields need no rewriting.
        return;
    }
    // A page without an action file gets a new one, and its name has to be stored in the slide for
    // the page to use it.
    pagina->Definir(CampoSlide::AcaoAoEntrar,
                    GravarArquivoDeAcao(QString(), linhas.join(QStringLiteral("\r\n")), true));
    (void)GravarObjeto(Modelo.Vista.PaginaAtual, QStringLiteral("slide"), *pagina);
}

// The texto fields the presets set besides those every painter reads.
namespace CampoDoPreset {
// Positions in the texto field list; they must follow that list if its order changes.
enum : int { Destaque = 14, AcaoAoClicar = 17, AcaoAoEntrar = 18 };
}

// --- clipboard ----------------------------------------------------------------------

// The first characters of a text, never half of a character that takes two
// code units.
QString Inicio(const QString& texto, int tamanho) {
    if (texto.size() <= tamanho) return texto;
    // With a limit of 5 and a character in units 4 and 5 (counted from 0), the cut moves back to 4
    // and drops it whole. The limit must be at least 1, since the unit before the cut is read.
    if (texto[tamanho - 1].isHighSurrogate()) --tamanho;
    return texto.left(tamanho);
}

QString ColarTextoSimples(TEstadoDoEditor& estado, const QString& texto) {
    // Trailing blanks go first, so they do not use up the length limit. The field separator is
    // taken out because the text becomes one field among others.
    const QString limpo =
        SemSeparadorDeCampos(Inicio(RemoverEspacosADireita(texto), TamanhoMaximoDoTexto));
    // Text with nothing left creates no object and takes no undo snapshot.
    if (limpo.isEmpty()) return QString();
    const QString nome = InserirObjeto(estado, Tipo(TipoTexto), Padrao(TipoTexto));
    if (nome.isEmpty()) return nome;
    std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    // The object exists by now, so its name is returned even if its text stays the default.
    if (!campos) return nome;
    campos->Definir(CampoTexto::Texto, limpo);
    (void)GravarObjeto(Modelo.Vista.PaginaAtual, nome, *campos);
    return nome;
}

// The pasted text lives in a file of its own under a generated name. The object refers to that
// file directly, with no copy into the data folder as for a chosen file.
QString ColarTextoFormatado(TEstadoDoEditor& estado) {
    const QString arquivo =
        GerarNomeDeArquivoProprio(TArquivoProprio::Rtf, PastaDosArquivosNovos());
    TPVexCustomRichEdit rtfTemp;
    rtfTemp.setMaxLength(0);
    // The control reads the clipboard itself, which keeps the formatting that the plain text path
    // drops.
    rtfTemp.paste();
    static_cast<void>(rtfTemp.Lines().SaveToFile(arquivo));
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(arquivo);
    const QString nome = InserirObjeto(estado, Tipo(TipoRtf), Padrao(TipoRtf));
    if (!nome.isEmpty())
        PreencherObjeto(nome, arquivo, TamanhoDoMemoNaPagina(estado, TamanhoDoTextoFormatado));
    return nome;
}

QString ColarFigura(TEstadoDoEditor& estado, const QImage& figura) {
    const QString arquivo =
        GerarNomeDeArquivoProprio(TArquivoProprio::Imagem, PastaDosArquivosNovos());
    // JPEG has no alpha channel, so the picture is brought to a format without one before it is
    // written.
    static_cast<void>(
        platform::writeImage(arquivo, figura.convertToFormat(QImage::Format_RGB32), "JPEG", 100));
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(arquivo);
    const QString nome = InserirObjeto(estado, Tipo(TipoImage), Padrao(TipoImage));
    if (!nome.isEmpty())
        PreencherObjeto(nome, arquivo, TamanhoProporcional(estado, figura.size()),
                        [&](TCamposDoObjeto& campos) { AjustarTransparencia(campos, figura); });
    return nome;
}

}  // namespace

// Scales a size by the page's share of the screen, so an object covers the same part of the page
// as it would of the screen. On a 1920 by 1080 screen a 960 by 540 page turns 400 by 300 into 200
// by 150.
QSize TamanhoProporcional(const TEstadoDoEditor& estado, QSize tamanho) {
    const QSize tela = platform::screen().size();
    // Screen measures of zero would be divisors below; the size then stays as given.
    if (!Proporcional(estado) || tela.width() <= 0 || tela.height() <= 0) return tamanho;
    const QSize pagina = TamanhoDaPagina();
    // Halves round to the even number in the default rounding mode: 200.5 becomes 200.
    return {int(std::nearbyint(double(tamanho.width()) * pagina.width() / tela.width())),
            int(std::nearbyint(double(tamanho.height()) * pagina.height() / tela.height()))};
}

// A panorama shows a part of its picture, so its window is half the scaled size, at most the page.
// With auto-size off, a 4000 by 600 picture on a 1024 by 768 page gets 1024 by 300.
QSize TamanhoDaPanoramica(const TEstadoDoEditor& estado, QSize figura) {
    const QSize tamanho = TamanhoProporcional(estado, figura);
    const QSize pagina = TamanhoDaPagina();
    const auto lado = [](int medida, int maximo) {
        // The minimum is applied last, so it wins over the page limit too: a side of 40 is halved
        // to 20 and raised to 32.
        return std::max(std::min(medida / 2, maximo), LadoMinimoDaPanoramica);
    };
    return {lado(tamanho.width(), pagina.width()), lado(tamanho.height(), pagina.height())};
}

QString InserirObjeto(TEstadoDoEditor& estado, const QString& tipo, const QString& campos) {
    // Must come before the creation: an undo brings back the copy taken here, and a later one
    // would already contain the object.
    RegistrarAlteracao(estado);
    const QString nome = CriarNovoObjeto(tipo, campos);
    // An empty name means the kind has no free name left; the current object then stays what it
    // was.
    if (nome.isEmpty())
        Erro(SemNomeLivre);
    else
        Modelo.Vista.ObjetoSelecionado = nome;
    return nome;
}

QString InserirObjetoPadrao(TEstadoDoEditor& estado, TTipoDeObjeto tipo) {
    return InserirObjeto(estado, Tipo(tipo), Padrao(tipo));
}

QString InserirObjTexto(TEstadoDoEditor& estado, int preset) {
    // Preset numbers start at 1; 0 and numbers past the table give a plain text object without any
    // question.
    if (preset <= 0 || preset > int(std::size(Predefinicoes)))
        return InserirObjetoPadrao(estado, TipoTexto);
    const TPredefinicao& p = Predefinicoes[preset - 1];
    // All questions come before the object is created, so cancelling one of them leaves the page
    // and the undo snapshot untouched.
    std::optional<QString> texto = TextoDaPredefinicao(p);
    if (!texto) return QString();
    std::optional<int> pagina;
    std::optional<QString> endereco;
    // The assignment inside the condition asks for the page only when the preset jumps to one, and
    // leaves when no valid number came back.
    if (p.Acao == TAcaoDoTexto::IrParaPagina && !(pagina = PaginaDoItem())) return QString();
    if (p.Acao == TAcaoDoTexto::IrParaUrl && !(endereco = EnderecoDoTexto(*texto)))
        return QString();
    if (p.Marcador) texto = QChar(0x2022) + (u' ' + *texto);

    const QString nome = InserirObjetoPadrao(estado, TipoTexto);
    std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (nome.isEmpty() || !campos) return nome;
    // Typed text may hold the character that separates fields; left in, it would shift the fields
    // after it.
    campos->Definir(CampoTexto::Texto, SemSeparadorDeCampos(*texto));
    campos->Definir(CampoTexto::Fonte, QStringLiteral("Tahoma"));
    campos->Definir(CampoTexto::Tamanho, QString::number(p.Tamanho));
    campos->Definir(CampoTexto::Estilo, QString::number(p.Estilo));
    campos->Definir(CampoTexto::Cor, QStringLiteral("0000FF"));
    campos->Definir(CampoTexto::Sombra, QStringLiteral("1"));
    campos->Definir(CampoTexto::TamanhoDaSombra, QString::number(p.TamanhoDaSombra));
    campos->Definir(CampoTexto::CorDaSombra, QStringLiteral("00FFFF"));
    campos->Definir(CampoDoPreset::Destaque,
                    p.Destaque ? QStringLiteral("1") : QStringLiteral("0"));
    // A preset that acts gets two action files: one plays a sound on entering, the other a sound
    // followed by the move itself.
    if (p.Acao != TAcaoDoTexto::Nenhuma) {
        const QString entrar = SomDoClipart(QStringLiteral("entrar03.wav"));
        const QString clicar = SomDoClipart(QStringLiteral("clicar03.wav"));
        // The page and the address can be read without a test here, since their presets returned
        // above when they were missing.
        QString destino;
        if (p.Acao == TAcaoDoTexto::IrParaPagina)
            destino = QStringLiteral("JumpToPage(%1)").arg(*pagina);
        else if (p.Acao == TAcaoDoTexto::Retornar)
            destino = QStringLiteral("ReturnToPage()");
        else
            destino = QStringLiteral("GotoURL(\"%1\")").arg(*endereco);
        campos->Definir(CampoDoPreset::AcaoAoEntrar,
                        GravarArquivoDeAcao(QString(), TocarSom(entrar), true));
        // The sound statement stands first, so it starts before the page is left. For page 3 the
        // second line is JumpToPage(3).
        campos->Definir(CampoDoPreset::AcaoAoClicar,
                        GravarArquivoDeAcao(QString(), TocarSom(clicar) + "\r\n" + destino, true));
    }
    (void)GravarObjeto(Modelo.Vista.PaginaAtual, nome, *campos);
    // Comes last because the page's action redraws the object by name, and the name is known only
    // after the creation.
    if (p.Fonte == TFonteDoTexto::Data1) PrepararDataNaPagina(1, nome);
    if (p.Fonte == TFonteDoTexto::Data2) PrepararDataNaPagina(2, nome);
    return nome;
}

QString InserirObjShape(TEstadoDoEditor& estado) {
    const QString nome = InserirObjetoPadrao(estado, TipoShape);
    std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (nome.isEmpty() || !campos) return nome;
    // A new shape is square: a third of the page height, 256 for 768, or the fixed side when
    // auto-size is off.
    const int lado = Proporcional(estado) ? Modelo.Vista.AlturaDaPagina / 3 : LadoDoShape;
    campos->Definir(3, QString::number(lado));
    campos->Definir(4, QString::number(lado));
    (void)GravarObjeto(Modelo.Vista.PaginaAtual, nome, *campos);
    return nome;
}

namespace {

// The kind of memo to create together with the number of the file filter its picker shows.
struct TMemoDeArquivo {
    TTipoDeObjeto Tipo;
    int Filtro;
};

// A memo's file must be one the memo can read before it becomes the memo's.
QString InserirMemoDeArquivo(TEstadoDoEditor& estado, const QString& arquivo,
                             const TMemoDeArquivo& memo) {
    const QString escolhido = EscolherArquivo(arquivo, memo.Filtro, false);
    if (escolhido.isEmpty()) return QString();
    // Tested while nothing exists yet, so a refused file leaves the page and the snapshot alone.
    if (!ArquivoCabeNoControle(escolhido)) {
        Erro(ErroDoArquivoDeControle(escolhido));
        return QString();
    }
    return InserirMidia(estado, memo.Tipo, escolhido, TamanhoDoMemoNaPagina(estado, TamanhoDoMemo));
}

}  // namespace

QString InserirObjMemo(TEstadoDoEditor& estado) {
    const TRespostaDaMensagem resposta =
        ExibirMensagem(QStringLiteral("Nuevo Memo"),
                       QStringLiteral("Crear lo nuevo memo de ...\r\r» un documento nuevo (botón "
                                      "Sí)\r» un documento existente (botón No)"),
                       TTipoDeMensagem::AvisoSimNaoCancelar);
    if (resposta == TRespostaDaMensagem::Sim) return InserirObjMemoNovo(estado);
    if (resposta == TRespostaDaMensagem::Nao) return InserirObjMemoDeArquivo(estado, QString());
    // Neither yes nor no: nothing has been created at this point.
    return QString();
}

QString InserirObjMemoNovo(TEstadoDoEditor& estado) {
    // The object has to exist before the editor opens, because the default text attributes are set
    // by its name.
    const QString nome = InserirObjetoPadrao(estado, TipoMemo);
    if (nome.isEmpty()) return nome;
    DefinirAtributosTextoPadrao(nome);
    ExibirEditorTexto(estado, QStringLiteral("Nuevo Memo"));
    const QString& arquivo = DefsDoEditorDeTexto.TextoOuArquivo;
    // The editor leaves its result in the shared settings. As long as that still contains the new
    // memo's placeholder name, no file was saved and the memo is dropped below.
    if (!arquivo.contains(QLatin1String(ArquivoDoMemoNovo), Qt::CaseInsensitive)) {
        PreencherObjeto(nome, arquivo, TamanhoDoMemoNaPagina(estado, TamanhoDoMemo));
        return nome;
    }
    // No snapshot here: the one taken before the memo was created is the state to go back to, and
    // a new one would bring the deleted memo back on undo.
    ExcluirObjeto(estado, nome, TSnapshot::NaoGuardar);
    // The deleted memo was the current object, so the page takes its place. Callers receive slide
    // in this case, not an empty name.
    Modelo.Vista.ObjetoSelecionado = QStringLiteral("slide");
    return Modelo.Vista.ObjetoSelecionado;
}

QString InserirObjMemoDeArquivo(TEstadoDoEditor& estado, const QString& arquivo) {
    return InserirMemoDeArquivo(estado, arquivo, {TipoMemo, 3});
}

QString InserirObjMemoRtfDeArquivo(TEstadoDoEditor& estado, const QString& arquivo) {
    return InserirMemoDeArquivo(estado, arquivo, {TipoRtf, 9});
}

QString InserirObjImagem(TEstadoDoEditor& estado, const QString& arquivos, TTipoDeFigura tipo) {
    const TTipoDeObjeto tipoDoObjeto = tipo == TTipoDeFigura::Panoramica ? TipoPan
                                       : tipo == TTipoDeFigura::Gif      ? TipoGif
                                                                         : TipoImage;
    const QString escolhidos = EscolherArquivo(arquivos, tipo == TTipoDeFigura::Gif ? 15 : 1, true);
    // Skipping empty parts turns a cancelled choice into an empty list and ignores a stray
    // semicolon at the end.
    const QStringList lista = escolhidos.split(u';', Qt::SkipEmptyParts);
    if (lista.isEmpty()) return QString();
    // One snapshot for the whole list, which is why the loop calls CriarNovoObjeto and not
    // InserirObjeto: a snapshot per picture would let an undo remove just the last one.
    RegistrarAlteracao(estado);
    QString ultimo;
    for (const QString& arquivo : lista) {
        const QImage figura(paths::resolve(arquivo));
        // The first picture that cannot be read ends the loop, but those before it stay. With a
        // good, a bad and another good file, the first is inserted and its name returned.
        if (figura.isNull()) {
            Erro(ErroDeArquivo);
            break;
        }
        const QSize tamanho = tipoDoObjeto == TipoPan ? TamanhoDaPanoramica(estado, figura.size())
                                                      : TamanhoProporcional(estado, figura.size());
        const QString nome = CriarNovoObjeto(Tipo(tipoDoObjeto), Padrao(tipoDoObjeto));
        if (nome.isEmpty()) {
            Erro(SemNomeLivre);
            break;
        }
        Modelo.Vista.ObjetoSelecionado = nome;
        PreencherObjeto(nome, CopiarArquivoParaPasta(arquivo, PastaDeDados()), tamanho,
                        [&](TCamposDoObjeto& campos) {
                            // The transparency fields are those of the image kind, so the other
                            // two kinds are left alone.
                            if (tipoDoObjeto == TipoImage) AjustarTransparencia(campos, figura);
                        });
        ultimo = nome;
    }
    return ultimo;
}

QString InserirObjFilme(TEstadoDoEditor& estado, const QString& arquivo) {
    const QString tipo = Tipo(TipoVideo);
    // Asked before the picker opens, so the author does not choose a film the page cannot take.
    if (!CabeNaPagina(tipo, arquivo)) return QString();
    const QString escolhido = EscolherArquivo(arquivo, 4, false);
    if (escolhido.isEmpty()) return QString();
    QSize tamanho;
    {
        // The player is opened just to measure the film. The block ends its life, and that of the
        // busy cursor, before a message or the insertion follows.
        platform::BusyCursor ampulheta;
        const std::unique_ptr<platform::MediaPlayer> midia = platform::createMediaPlayer();
        if (midia->open(escolhido)) tamanho = midia->videoSize();
    }
    // A size never set is -1 by -1, so a file that did not open is caught here along with one that
    // has no picture.
    if (!tamanho.isValid() || tamanho.isEmpty()) {
        Erro(ErroDeArquivo);
        return QString();
    }
    // One pixel comes off each measure before the scaling: with auto-size off, a 640 by 480 film
    // is inserted as 639 by 479.
    return InserirMidia(estado, TipoVideo, escolhido,
                        TamanhoProporcional(estado, tamanho - QSize(1, 1)));
}

// A document has no measured size, so both kinds start from the fixed one, scaled to the page.
// Whatever is not Flash becomes a viewer object.
QString InserirObjFlash(TEstadoDoEditor& estado, const QString& arquivo, TTipoDeDocumento tipo) {
    const bool flash = tipo == TTipoDeDocumento::Flash;
    const QString escolhido = EscolherArquivo(arquivo, flash ? 12 : 16, false);
    if (escolhido.isEmpty()) return QString();
    return InserirMidia(estado, flash ? TipoFlash : TipoViewer, escolhido,
                        TamanhoProporcional(estado, TamanhoDoDocumento));
}

QString InserirObjBrowser(TEstadoDoEditor& estado, const QString& arquivo) {
    if (!CabeNaPagina(Tipo(TipoBrowser), arquivo)) return QString();
    const QString nome = InserirObjetoPadrao(estado, TipoBrowser);
    // Unlike the media kinds, a browser is inserted without a file too and then keeps its default
    // fields.
    if (nome.isEmpty() || !ArquivoExiste(arquivo)) return nome;
    std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!campos) return nome;
    // Only the first field changes: the browser keeps its default place and size, and the file
    // stays where it is.
    campos->Definir(0, arquivo);
    (void)GravarObjeto(Modelo.Vista.PaginaAtual, nome, *campos);
    return nome;
}

// Creates no object: the sound becomes a field of the page itself, and the current object does not
// change.
void InserirSomDaPagina(TEstadoDoEditor& estado, const QString& arquivo) {
    std::optional<TCamposDoObjeto> pagina =
        LerObjeto(Modelo.Vista.PaginaAtual, QStringLiteral("slide"));
    // Leaves before the snapshot, so a page that cannot be read is not marked as changed.
    if (!pagina) return;
    RegistrarAlteracao(estado);
    const QString copia = CopiarArquivoParaPasta(arquivo, PastaDeDados());
    const QString extensao = paths::extension(arquivo).toLower();
    // The extension is already in lower case, so .MID counts as music, while .wav goes two fields
    // further on.
    const bool musica =
        !extensao.isEmpty() && QStringLiteral(".mid;.midi;.rmi").split(u';').contains(extensao);
    // Channel 1 plays music, channel 2 sounds; each has a file and a mode.
    pagina->Definir(CampoSlide::PrimeiroCanal + (musica ? 0 : 2), copia);
    (void)GravarObjeto(Modelo.Vista.PaginaAtual, QStringLiteral("slide"), *pagina);
}

QString ColarDaAreaDeTransferencia(TEstadoDoEditor& estado) {
    // Comes before the clipboard is looked at, so without a saved project no further question is
    // asked.
    if (!GarantirProjetoSalvo(estado, false)) return QString();
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    if (!dados) return QString();
    // Text is tested first, so a clipboard that offers both text and a picture is pasted as text.
    if (dados->hasText()) {
        const TRespostaDaMensagem resposta = ExibirMensagem(
            QStringLiteral("Pegar Texto"),
            QStringLiteral("Importar el texto del portapapeles...\r\r» como un texto simples "
                           "[botón Sí]\r» como un texto formateado [botón No]"),
            TTipoDeMensagem::AvisoSimNaoCancelar);
        if (resposta == TRespostaDaMensagem::Sim) return ColarTextoSimples(estado, dados->text());
        if (resposta == TRespostaDaMensagem::Nao) return ColarTextoFormatado(estado);
        return QString();
    }
    if (!dados->hasImage()) return QString();
    const QImage figura = qvariant_cast<QImage>(dados->imageData());
    // A clipboard may announce a picture and still deliver none that converts; that case gets the
    // message below.
    if (!figura.isNull()) return ColarFigura(estado, figura);
    Erro(QStringLiteral("No fue posible pegar la imagen del portapapeles."));
    return QString();
}

namespace {

QString InserirObjMemoRtfNovo(TEstadoDoEditor& estado) {
    const QString nome = InserirObjetoPadrao(estado, TipoRtf);
    if (nome.isEmpty()) return nome;
    const QString arquivo = ExibirEditorRTF(estado, QString(), nome, TModoDoEditorRtf::MemoRtf);
    // This editor returns the file it saved; an empty name means there is none, and the object
    // goes again.
    if (!arquivo.isEmpty()) {
        PreencherObjeto(nome, arquivo, TamanhoDoMemoNaPagina(estado, TamanhoDoMemo));
        return nome;
    }
    // As with the plain memo, the snapshot from before the creation is kept as the undo state.
    static_cast<void>(ExcluirObjeto(estado, nome, TSnapshot::NaoGuardar));
    Modelo.Vista.ObjetoSelecionado = QStringLiteral("slide");
    return Modelo.Vista.ObjetoSelecionado;
}

}  // namespace

QString InserirObjMemoRtf(TEstadoDoEditor& estado) {
    const TRespostaDaMensagem resposta =
        ExibirMensagem(QStringLiteral("Nuevo Memo-RTF"),
                       QStringLiteral("Crear lo nuevo memo de ...\r\r» un documento nuevo (botón "
                                      "Sí)\r» un documento existente (botón No)"),
                       TTipoDeMensagem::AvisoSimNaoCancelar);
    if (resposta == TRespostaDaMensagem::Sim) return InserirObjMemoRtfNovo(estado);
    if (resposta == TRespostaDaMensagem::Nao) return InserirObjMemoRtfDeArquivo(estado, QString());
    return QString();
}

}  // namespace editor
