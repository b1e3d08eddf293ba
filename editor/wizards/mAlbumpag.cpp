/*
 * Builds a photo album inside the open project: for each picture that exists it adds a page,
 * places the photo centred, then the optional titles and a strip of navigation buttons. CriarAlbum
 * drives the loop, and the helpers work on the shared Modelo, reading the page size, data folder
 * and current page from it. Objects start from a preset string of fields and are then changed by
 * field index. The button scripts are written once before the first page, because all pages point
 * to the same files, and their paths travel to the buttons in TAcoesDosBotoes.
 */
#include "editor/wizards/mAlbumpag.h"

#include "core/kinds/mObjbutton.h"
#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/presentation/mObjativo.h"
#include "editor/mEdicao.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace editor {
namespace {

// Field values parted by bars, in the order the object kind stores them. The insert functions
// overwrite chosen positions afterwards, so adding or dropping a bar here would shift every later
// field.
constexpr char CamposDaImagem[] =
    "|10|10|150|150|0|1|FFFFFF|0|FFFFFF||10|FFFFB7|0|0|3|000000|0||0|1||||";
constexpr char CamposDoTexto[] =
    "Teclee su texto aquí|10|10|Tahoma|10|0|0|000000|0|2|C0C0C0||10|FFFFB7|0|FF0000|1||||";
constexpr char CamposDoBotao[] =
    "|10|10|50|50|1|FFFFFF|OK|Tahoma|10|1|0000FF|1|1|FFFFFF||10|FFFFB7|1|1||||";
// Positions in CamposDoBotao counted from zero: 15 is the empty place before the second 10, and 20
// and 21 are the first two of the empty places at the end.
constexpr int CampoDaDicaDoBotao = 15;
constexpr int CampoDoCliqueDoBotao = 20;
constexpr int CampoDaEntradaDoBotao = 21;
constexpr int MargemPx = 10;
// Must equal the number of entries in BotoesDoAlbum, since BotoesDoEstilo indexes that list up to
// this count and the print script hides and shows as many buttons.
constexpr int BotoesNoAlbum = 7;

const char* const MensagemSemNome = "El número máximo de objetos de este tipo fue alcanzado.";
const QString SomDoClique = QStringLiteral("clicar03.wav");
const QString SomDaEntrada = QStringLiteral("entrar03.wav");

// With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Arredondar(double valor) { return int(std::nearbyint(valor)); }

QSize TamanhoDaPagina() {
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    return {projeto.Largura, projeto.Altura};
}

QString PastaDeDados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }

// Paths in the settings may hold macros and stray blanks, so they pass through here before being
// tested, measured or copied.
QString Expandido(const QString& arquivo) {
    QString expandido = arquivo.trimmed();
    ExpandirMacros(expandido, true);
    return expandido;
}

// Takes a path whose macros are already expanded; a folder or an empty path counts as missing.
bool Existe(const QString& arquivo) {
    return !arquivo.isEmpty() && QFileInfo(paths::resolve(arquivo)).isFile();
}

QString CopiarParaDados(const QString& arquivo) {
    return CopiarArquivoParaPasta(Expandido(arquivo), PastaDeDados());
}

void AvisarSemNome() {
    ExibirMensagem(QStringLiteral("Error"), QString::fromUtf8(MensagemSemNome),
                   TTipoDeMensagem::Erro);
}

// The fields given, then the object's own fields changed by index.
QString CriarObjetoComCampos(const QString& tipo, const QString& preset,
                             const std::function<void()>& definir) {
    // The order matters: the object must exist before its fields are loaded, and definir changes
    // the loaded fields, which reach the object only when written back. An empty name tells the
    // caller that one of these steps failed.
    const QString nome = CriarNovoObjeto(tipo, preset);
    if (nome.isEmpty() || !LerCamposDoObjeto(nome)) return {};
    definir();
    if (!GravarCamposDoObjeto(nome)) return {};
    return nome;
}

bool InserirPagina(const TConfigDoAlbum& config, int estiloDoPapel, int indice,
                   TEstadoDoEditor& estado) {
    // No snapshot is kept per page, otherwise undoing an album of ten pictures would take ten
    // steps.
    const bool feita = config.InserirAntes ? InserirNovaPagina(estado, TSnapshot::NaoGuardar)
                                           : AdicionarNovaPagina(estado, TSnapshot::NaoGuardar);
    if (!feita) return false;
    namespace C = CampoSlide;
    // Read only after the page was added, because the new page is then the current one and its
    // fields are the ones to change.
    const int pagina = Modelo.Vista.PaginaAtual;
    TCamposDoObjeto campos = LerObjeto(pagina, NomeDaPagina).value_or(TCamposDoObjeto());
    campos.Definir(C::CorInicial, config.CorInicial);
    campos.Definir(C::CorFinal, config.CorFinal);
    campos.Definir(C::EstiloDoGradiente, QString::number(config.Gradiente));
    campos.Definir(C::PapelDeParede, CopiarParaDados(config.PapelDeParede));
    campos.Definir(C::EstiloDoPapel, QString::number(estiloDoPapel));
    campos.Definir(C::Transicao, QString::number(config.Transicao));
    campos.Definir(C::Velocidade, QString::number(config.Velocidade));
    // With Avanco at 0 the stored duration is 0 whatever DuracaoMs holds; any other choice stores
    // the milliseconds.
    campos.Definir(C::Duracao, QString::number(config.Avanco == 0 ? 0 : config.DuracaoMs));
    campos.Definir(C::Navegacao, QStringLiteral("3"));
    // Tested against the picture's index and not the loop's count, so the music lands on the first
    // picture's page even when pages are created last to first.
    if (indice == 0 && !config.Musica.trimmed().isEmpty()) {
        campos.Definir(C::PrimeiroCanal, CopiarParaDados(config.Musica));
        campos.Definir(C::PrimeiroCanal + 1, QStringLiteral("1"));
    }
    return GravarObjeto(pagina, NomeDaPagina, campos);
}

// The photo box of the page, kept for the photo title below it.
bool InserirImagem(const TConfigDoAlbum& config, const QString& arquivo, QRect& caixa) {
    // Measured before anything is created; a file that can't be read as an image ends here with
    // false, and caixa is left untouched.
    const QSize foto = ObterTamanhoDaImagem(Expandido(arquivo));
    if (foto.width() < 0) return false;
    const QSize pagina = TamanhoDaPagina();
    const QSize tamanho = CalcularTamanhoDaFoto(foto, pagina);
    // Centres the box: on an 800 by 600 page a 640 by 480 photo gets its corner at 80, 60.
    caixa = QRect(
        QPoint((pagina.width() - tamanho.width()) / 2, (pagina.height() - tamanho.height()) / 2),
        tamanho);
    namespace C = CampoImage;
    const QString nome = CriarObjetoComCampos(QStringLiteral("image"), CamposDaImagem, [&] {
        DefinirCampoDoObjeto(C::Arquivo, CopiarParaDados(arquivo));
        DefinirCampoDoObjeto(C::Esquerda, QString::number(caixa.left()));
        DefinirCampoDoObjeto(C::Topo, QString::number(caixa.top()));
        DefinirCampoDoObjeto(C::Largura, QString::number(caixa.width()));
        DefinirCampoDoObjeto(C::Altura, QString::number(caixa.height()));
        // Effect 0 means none and stays 0; the others are stored four higher, so choice 1 becomes
        // 5.
        DefinirCampoDoObjeto(C::Efeito, QString::number(config.Efeito > 0 ? config.Efeito + 4 : 0));
        DefinirCampoDoObjeto(C::Transparente, QStringLiteral("0"));
        DefinirCampoDoObjeto(C::MascaraAlfa, CopiarParaDados(config.MascaraAlfa));
    });
    if (nome.isEmpty()) return false;
    Modelo.Vista.ObjetoSelecionado = nome;
    return true;
}

// What differs between the album title and the photo title; the remaining look is fixed in
// InserirTexto. Estilo and TamanhoDaSombra are field values already in text form.
struct TTitulo {
    QPoint Posicao;
    QString Texto;
    int Tamanho;
    const char* Estilo;
    const char* TamanhoDaSombra;
};

// The result of the creation is dropped, so a title that can't be created doesn't stop the album.
void InserirTexto(const TTitulo& titulo) {
    namespace C = CampoTexto;
    CriarObjetoComCampos(QStringLiteral("texto"), QString::fromUtf8(CamposDoTexto), [&] {
        // The title is typed by the user, and a field separator in it would shift the fields after
        // it.
        DefinirCampoDoObjeto(C::Texto, SemSeparadorDeCampos(titulo.Texto));
        DefinirCampoDoObjeto(C::Esquerda, QString::number(titulo.Posicao.x()));
        DefinirCampoDoObjeto(C::Topo, QString::number(titulo.Posicao.y()));
        DefinirCampoDoObjeto(C::Fonte, QStringLiteral("Tahoma"));
        DefinirCampoDoObjeto(C::Tamanho, QString::number(titulo.Tamanho));
        DefinirCampoDoObjeto(C::Estilo, QLatin1String(titulo.Estilo));
        DefinirCampoDoObjeto(C::Cor, QStringLiteral("FFFFFF"));
        DefinirCampoDoObjeto(C::Sombra, QStringLiteral("1"));
        DefinirCampoDoObjeto(C::TamanhoDaSombra, QLatin1String(titulo.TamanhoDaSombra));
        DefinirCampoDoObjeto(C::CorDaSombra, QStringLiteral("0000FF"));
    });
}

QStringList LinhasDaImpressao() {
    QStringList linhas;
    // The number is padded to four digits, so the loop names button0001 to button0007.
    for (int i = 1; i <= BotoesNoAlbum; ++i)
        linhas.append(QStringLiteral("ObjHide(\"button%1\", 0)").arg(i, 4, 10, QChar(u'0')));
    // The screen is redrawn after hiding so that the buttons are gone before printing, and again
    // after they are shown.
    linhas.append(QStringLiteral("Refresh()"));
    linhas.append(QStringLiteral("PrintPage(2)"));
    for (int i = 1; i <= BotoesNoAlbum; ++i)
        linhas.append(QStringLiteral("ObjShow(\"button%1\", 0)").arg(i, 4, 10, QChar(u'0')));
    linhas.append(QStringLiteral("Refresh()"));
    return linhas;
}

// The seven buttons in the order they are laid out.
const QList<TBotaoDeNavegacao>& BotoesDoAlbum() {
    // The position in this list ties each figure to its script: ScriptsDosBotoes writes in this
    // order and BotoesDoEstilo picks the path by the same index. InserirBotoes lays out from the
    // far edge, so the first entry ends up rightmost or lowest.
    static const QList<TBotaoDeNavegacao> botoes = {
        {QStringLiteral("exit.bmp"), {QStringLiteral("Exit()")}},
        {QStringLiteral("print.bmp"), LinhasDaImpressao()},
        {QStringLiteral("pagenext.bmp"), {QStringLiteral("GotoNextPage()")}},
        {QStringLiteral("pageprev.bmp"), {QStringLiteral("GotoPreviousPage()")}},
        {QStringLiteral("pagelast.bmp"), {QStringLiteral("GotoLastPage()")}},
        {QStringLiteral("pagefirst.bmp"), {QStringLiteral("GotoFirstPage()")}},
        {QStringLiteral("goto.bmp"),
         {QStringLiteral("tp = TotalPage()"),
          QStringLiteral("p = InputBox(\"Ir a Página\", \"¿Qué página usted quiere ir ( 1 - \" & "
                         "tp & \" ) ?\", \"\")"),
          QStringLiteral("If (p >= 1) && (p <= tp)"), QStringLiteral("     GotoPage(p)"),
          QStringLiteral("EndIf")}},
    };
    return botoes;
}

// Falls back to the projects folder while the data folder doesn't exist on disk.
QString PastaDosScripts() {
    const QString dados = PastaDeDados();
    return QFileInfo(paths::resolve(dados)).isDir() ? dados : PastasDoPrograma.PastaDeProjetos;
}

// Only the last extension is replaced: prefix "a_" with "exit.bmp" gives "a_exit.vxs".
QString NomeDoScript(const QString& prefixo, const QString& figura) {
    return prefixo + QFileInfo(figura).completeBaseName() + QStringLiteral(".vxs");
}

// Only the file name goes into the script; the folder is resolved by datadir() when the script
// runs, so the sound has to lie in the data folder.
QString LinhaDoSom(const QString& som) {
    return QStringLiteral("SoundPlay(datadir() & \"%1\", 1, 2)").arg(paths::fileName(som));
}

// A data-folder sound that a script can play by its name.
bool SomTocavel(const QString& som) {
    // A quote or line break in the file name would end the string literal in the script line
    // early.
    static const QRegularExpression quebra(QStringLiteral("[\"\r\n]"));
    return Existe(som) && som.startsWith(PastaDeDados()) && !paths::fileName(som).contains(quebra);
}

// The button scripts as they would be written, by file name; the enter
// script, when there is one, last.
QList<std::pair<QString, QString>> ScriptsDosBotoes(const TScriptsDosBotoes& botoes) {
    const QString prefixo = PrefixoDoProjeto() + u'_';
    const QStringList clique = SomTocavel(botoes.SomDoClique)
                                   ? QStringList{LinhaDoSom(botoes.SomDoClique)}
                                   : QStringList();
    QList<std::pair<QString, QString>> scripts;
    // The click sound's line, when there is one, comes ahead of the button's own lines, so it is
    // issued before a page change or exit.
    for (const TBotaoDeNavegacao& botao : botoes.Botoes)
        scripts.append({NomeDoScript(prefixo + botoes.Prefixo, botao.Figura),
                        (clique + botao.Linhas).join(u"\r\n")});
    if (SomTocavel(botoes.SomDaEntrada))
        scripts.append({prefixo + botoes.NomeDaEntrada, LinhaDoSom(botoes.SomDaEntrada)});
    return scripts;
}

// A script file that exists with other lines than the album writes.
bool ScriptAlterado(const QString& pasta, const std::pair<QString, QString>& script) {
    const QString arquivo = pasta + script.first;
    if (!Existe(arquivo)) return false;
    QStringList linhas;
    // A file that exists but can't be read counts as altered, so it is not replaced without
    // asking. The comparison is by lines, not by raw bytes.
    return !ansi::readTextFile(paths::resolve(arquivo), linhas) ||
           linhas != ansi::splitLines(script.second);
}

// Writes the scripts; the author's edited ones stay unless the author
// agrees to replace them. Gives each script's path in order.
QStringList GravarScripts(const QList<std::pair<QString, QString>>& scripts,
                          const QString& pergunta) {
    const QString pasta = PastaDosScripts();
    bool alterados = false;
    // Checked over all scripts before any is written, so the question appears at most once and
    // only when some file differs.
    for (const auto& script : scripts) alterados = alterados || ScriptAlterado(pasta, script);
    const bool substituir =
        !alterados || ExibirMensagem(QStringLiteral("Atención"), pergunta,
                                     TTipoDeMensagem::PerguntaSimNao) == TRespostaDaMensagem::Sim;
    QStringList caminhos;
    for (const auto& script : scripts) {
        // After a "no", scripts already on disk are kept and only the missing ones are written.
        // Either way one path is appended per script, which keeps the list aligned with the
        // buttons.
        caminhos.append(substituir || !Existe(pasta + script.first)
                            ? GravarArquivoDeAcao(script.first, script.second, false)
                            : pasta + script.first);
    }
    return caminhos;
}

// Returns the new button's name, or an empty one after warning the user.
QString CriarBotao(const TBotaoParaInserir& botao, const QRect& area, const QString& entrada) {
    const QString& figura = botao.Figura;
    namespace C = CampoButton;
    const QString nome = CriarObjetoComCampos(QStringLiteral("button"), CamposDoBotao, [&] {
        DefinirCampoDoObjeto(C::Arquivo, CopiarParaDados(figura));
        DefinirCampoDoObjeto(C::Esquerda, QString::number(area.left()));
        DefinirCampoDoObjeto(C::Topo, QString::number(area.top()));
        DefinirCampoDoObjeto(C::Largura, QString::number(area.width()));
        DefinirCampoDoObjeto(C::Altura, QString::number(area.height()));
        DefinirCampoDoObjeto(C::Texto, QString());
        DefinirCampoDoObjeto(CampoDaDicaDoBotao, SemSeparadorDeCampos(botao.Dica));
        DefinirCampoDoObjeto(CampoDoCliqueDoBotao, botao.Clique);
        DefinirCampoDoObjeto(CampoDaEntradaDoBotao, entrada);
        // Figures whose file name begins with "bt", such as those of button styles 3 and 4, have
        // the preset's transparency turned off.
        if (QFileInfo(figura).fileName().startsWith(u"bt", Qt::CaseInsensitive))
            DefinirCampoDoObjeto(C::Transparente, QStringLiteral("0"));
    });
    if (nome.isEmpty()) AvisarSemNome();
    return nome;
}

// The album's buttons in the style chosen.
QList<TBotaoParaInserir> BotoesDoEstilo(int estilo, const TAcoesDosBotoes& acoes) {
    // Style 1 turns "exit.bmp" into "btn/bz_p1_exit.bmp" under the clipart folder.
    const QString pasta = PastasDoPrograma.PastaDeClipart + QStringLiteral("btn/");
    QList<TBotaoParaInserir> botoes;
    for (int b = 0; b < BotoesNoAlbum; ++b)
        botoes.append({pasta + PrefixoDoEstiloDeBotao(estilo) + BotoesDoAlbum()[b].Figura,
                       acoes.Cliques.value(b), QString()});
    return botoes;
}

}  // namespace

// Gives -1 by -1 for an empty path or an unreadable image; callers test for a negative width.
QSize ObterTamanhoDaImagem(const QString& arquivo) {
    if (arquivo.trimmed().isEmpty()) return {-1, -1};
    QImageReader leitor(paths::resolve(arquivo));
    // The size usually comes from the header without decoding the picture; formats that don't
    // report it there are decoded in full below.
    const QSize tamanho = leitor.size();
    if (tamanho.isValid() && !tamanho.isEmpty()) return tamanho;
    const QImage imagem = leitor.read();
    return imagem.isNull() ? QSize(-1, -1) : imagem.size();
}

// Only the photo's orientation counts, not its proportions. On an 800 by 600 page an upright photo
// gets 360 by 480, using the page's sides swapped, while a wide or square one gets 640 by 480.
QSize CalcularTamanhoDaFoto(QSize foto, QSize pagina) {
    if (foto.width() < foto.height())
        return {Arredondar(pagina.height() * 0.6), Arredondar(pagina.width() * 0.6)};
    return {Arredondar(pagina.width() * 0.8), Arredondar(pagina.height() * 0.8)};
}

// The small test comes first and needs just one short side. For an 800 by 600 page, 400 by 500
// gives 2, 700 by 500 gives 1 and 500 by 400 gives 0. An absent wallpaper, measured as -1 by -1,
// gives 2.
int EstiloDoPapelDoAlbum(QSize papel, QSize pagina) {
    if (papel.width() <= pagina.width() / 2 || papel.height() <= pagina.height() / 2) return 2;
    if (papel.width() > 0.75 * pagina.width() && papel.height() > 0.75 * pagina.height()) return 1;
    return 0;
}

// The base size is meant for a page 800 wide and scales with the width: base 20 on a 1024 page is
// 25.6, rounded to 26. Limits of 4 and 250 apply to very narrow or wide pages.
int TamanhoDoTitulo(int larguraDaPagina, int tamanhoBase) {
    return LimitarValor(Arredondar(larguraDaPagina * tamanhoBase / 800.0), 4, 250);
}

// The style is the index into the table, so reordering it would change what saved settings mean.
// Zero and values outside 1 to 5 give no prefix.
QString PrefixoDoEstiloDeBotao(int estilo) {
    static const std::array<const char*, 6> prefixos = {"",       "bz_p1_", "bz_p2_",
                                                        "bt_p1_", "bt_p2_", "bz_p3_"};
    return estilo > 0 && estilo < int(prefixos.size()) ? QLatin1String(prefixos[estilo])
                                                       : QString();
}

TAcoesDosBotoes GravarAcoesDosBotoes(const TScriptsDosBotoes& botoes) {
    const QStringList caminhos = GravarScripts(ScriptsDosBotoes(botoes), botoes.Pergunta);
    TAcoesDosBotoes acoes;
    // The click scripts come first, one per button, and the enter script follows. With seven
    // buttons they are 0 to 6 and the enter script is 7; when there is none, value() gives an
    // empty path.
    acoes.Cliques = caminhos.mid(0, botoes.Botoes.size());
    acoes.Entrada = caminhos.value(botoes.Botoes.size());
    return acoes;
}

// The scripts are named after the plain figures, without the style's prefix, so albums with
// different button styles in one project use the same files.
TAcoesDosBotoes PrepararAcoesDosBotoes() {
    const QString sons = PastasDoPrograma.PastaDeClipart + QStringLiteral("wave/");
    TScriptsDosBotoes scripts;
    scripts.Botoes = BotoesDoAlbum();
    // The sounds are copied first because SomTocavel accepts only files that are in the data
    // folder.
    scripts.SomDoClique = CopiarArquivoParaPasta(sons + SomDoClique, PastaDeDados());
    scripts.SomDaEntrada = CopiarArquivoParaPasta(sons + SomDaEntrada, PastaDeDados());
    scripts.NomeDaEntrada = QStringLiteral("sound.vxs");
    scripts.Pergunta = QStringLiteral(
        "Los scripts de los botones de un álbum anterior fueron modificados. ¿Usted quiere "
        "reemplazarlos?");
    return GravarAcoesDosBotoes(scripts);
}

TBotoesInseridos InserirBotoes(const QList<TBotaoParaInserir>& botoes, int posicao,
                               const QString& entrada) {
    const QSize pagina = TamanhoDaPagina();
    // Positions 0 and 1 are rows at the top and bottom; 2 is a column on the left and anything
    // above it one on the right.
    const bool emLinha = posicao <= 1;
    // The edge where the next button must end, moving backwards. On a page 800 wide with 50 pixel
    // figures it starts at 790, the first button begins at 740, and the next one must end at 730.
    int borda = emLinha ? pagina.width() - MargemPx : pagina.height() - MargemPx;
    TBotoesInseridos inseridos;
    for (const TBotaoParaInserir& botao : botoes) {
        const QSize tamanho = ObterTamanhoDaImagem(botao.Figura);
        if (tamanho.width() < 0) {
            // An unreadable figure is skipped without leaving a gap, and the caller learns of it
            // through this flag.
            inseridos.TodasAsFiguras = false;
            continue;
        }
        const int inicio = borda - (emLinha ? tamanho.width() : tamanho.height());
        // No room is left before the page's edge, so the remaining buttons are not inserted.
        if (inicio < 0) break;
        QPoint canto;
        if (emLinha)
            canto = {inicio,
                     posicao == 0 ? MargemPx : pagina.height() - tamanho.height() - MargemPx};
        else
            canto = {posicao == 2 ? MargemPx : pagina.width() - tamanho.width() - MargemPx, inicio};
        const QString nome = CriarBotao(botao, QRect(canto, tamanho), entrada);
        if (!nome.isEmpty()) inseridos.Nomes.append(nome);
        borda = inicio - MargemPx;
    }
    return inseridos;
}

// Returns how many pages were added, which can be fewer than the pictures. A page is counted
// before its photo is placed, so one whose photo failed is included.
int CriarAlbum(TEstadoDoEditor& estado, const TConfigDoAlbum& config,
               const std::function<void(int)>& progresso) {
    platform::BusyCursor ampulheta;
    const QSize pagina = TamanhoDaPagina();
    const int estiloDoPapel =
        EstiloDoPapelDoAlbum(ObterTamanhoDaImagem(Expandido(config.PapelDeParede)), pagina);
    const int quantidade = int(config.Imagens.size());
    // The scripts are shared by every page: written, and asked about, once.
    const TAcoesDosBotoes acoes =
        config.EstiloDosBotoes > 0 && quantidade > 0 ? PrepararAcoesDosBotoes() : TAcoesDosBotoes();
    int feitas = 0;
    for (int c = 0; c < quantidade; ++c) {
        // Lets pending events run so that the window repaints between pages.
        platform::processMessages();
        if (progresso) progresso(c);
        // Pages inserted before the current one pile up in front of each other, so the pictures
        // are taken in reverse: with three, the order is 2, 1, 0 and the album still reads 0, 1,
        // 2.
        const int indice = config.InserirAntes ? quantidade - 1 - c : c;
        const QString arquivo = config.Imagens[indice];
        // A picture that no longer exists gets no page, and the loop goes on; a failed page or
        // photo ends the album, keeping the pages made so far.
        if (!Existe(Expandido(arquivo))) continue;
        if (!InserirPagina(config, estiloDoPapel, indice, estado)) break;
        ++feitas;
        QRect caixa;
        if (!InserirImagem(config, arquivo, caixa)) {
            AvisarSemNome();
            break;
        }
        if (config.TituloDoAlbum)
            InserirTexto({{10, 5},
                          config.TextoDoTituloDoAlbum,
                          TamanhoDoTitulo(pagina.width(), TamanhoDoTituloDoAlbum),
                          "1",
                          "2"});
        if (config.TituloDaFoto)
            InserirTexto({{caixa.left(), caixa.top() + caixa.height() + 5},
                          config.Titulos.value(indice),
                          TamanhoDoTitulo(pagina.width(), TamanhoDoTituloDaFoto),
                          "0",
                          "1"});
        if (config.EstiloDosBotoes > 0)
            InserirBotoes(BotoesDoEstilo(config.EstiloDosBotoes, acoes), config.PosicaoDosBotoes,
                          acoes.Entrada);
    }
    return feitas;
}

}  // namespace editor
