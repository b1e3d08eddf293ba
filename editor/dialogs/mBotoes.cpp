/*
 * Offers a grid of ready-made navigation buttons and puts the checked ones on the current page
 * with their click scripts. ExibirBotoesPersonalizados opens the form with the choices kept in the
 * editor's state, reads them back through Escolhas, copies the sound, stores the result and passes
 * it to InserirBotoesPersonalizados. That function writes the scripts first, because each button
 * is inserted with the click action the writing gives back. The table in Botoes ties it all
 * together: its index is also the index of the check buttons and of the stored flags.
 */
#include "editor/dialogs/mBotoes.h"

#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mFiltroDeTexto.h"
#include "editor/wizards/mAlbumpag.h"
#include "platform/paths.h"
#include "support/fExpfilesel.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <span>

namespace editor {

namespace {

constexpr char Titulo[] = "Botones Personalizados";
constexpr int FiltroDeSons = 11;
// Five columns turn the fifteen buttons into three rows; with 4 pixels between cells the grid ends
// at x 286 and y 174, just inside the 300 pixel width and above the style combo at y 184. More
// buttons or larger cells mean moving the controls below.
constexpr int ColunasDeBotoes = 5;
constexpr int LadoDoBotaoPx = 52;
// These numbers go to PrefixoDoEstiloDeBotao and differ from the combo's indexes, where square is
// 0 and round is 1; FiguraDoBotaoPersonalizado translates between the two.
constexpr int EstiloQuadrado = 3;  // the album's square and round picture styles
constexpr int EstiloRedondo = 1;

// A button in the order of the defaults record: its picture, its hint and
// the lines its click script runs.
struct TBotaoPersonalizado {
    const char* Figura;
    const char* Dica;
    QStringList Linhas;
};

// Built once, at the first call, and shared from then on. The order is part of the stored choices:
// flag 3 of the defaults means the fourth entry, "pageprev.bmp", so moving an entry changes which
// button an old choice selects. A table with too few entries would still compile and leave null
// picture and hint pointers at its end, so it has to grow together with
// QuantidadeDeBotoesPersonalizados.
const std::array<TBotaoPersonalizado, QuantidadeDeBotoesPersonalizados>& Botoes() {
    static const std::array<TBotaoPersonalizado, QuantidadeDeBotoesPersonalizados> botoes = {{
        {"exit.bmp", "Salir", {QStringLiteral("Exit()")}},
        {"pagefirst.bmp", "Primera página", {QStringLiteral("GotoFirstPage()")}},
        {"pagelast.bmp", "Última página", {QStringLiteral("GotoLastPage()")}},
        {"pageprev.bmp", "Página anterior", {QStringLiteral("GotoPreviousPage()")}},
        {"pagenext.bmp", "Página siguiente", {QStringLiteral("GotoNextPage()")}},
        {"return.bmp", "Retornar", {QStringLiteral("ReturnToPage()")}},
        {"find.bmp", "Buscar", {QStringLiteral("FindBox()")}},
        {"print.bmp", "Imprimir página", {QStringLiteral("PrintPage(2)")}},
        {"nosound.bmp",
         "Sin sonido",
         {QStringLiteral("SoundStop(1)"), QStringLiteral("SoundStop(2)"),
          QStringLiteral("SoundStop(3)")}},
        {"explore.bmp", "Explorar", {QStringLiteral("Explore(\"\")")}},
        {"videoprev.bmp", "Video - cuadro anterior", {QStringLiteral("VideoPrev()")}},
        {"videoplay.bmp", "Video - reproducir", {QStringLiteral("VideoPlay()")}},
        {"videopause.bmp", "Video - pausa", {QStringLiteral("VideoPause()")}},
        {"videostop.bmp", "Video - detener", {QStringLiteral("VideoStop()")}},
        {"videonext.bmp", "Video - cuadro siguiente", {QStringLiteral("VideoNext()")}},
    }};
    return botoes;
}

// The index is the stored style: FiguraDoBotaoPersonalizado takes 1 for round, so "Redondo" must
// stay second.
const char* const Estilos[] = {"Cuadrado", "Redondo"};
// The combo's index is stored as the position and handed to InserirBotoes unchanged, so the order
// of these names carries the meaning and not just the look of the list.
const char* const Posicoes[] = {"Encabezado", "Pie de página", "Izquierda", "Derecha"};

// Works on a copy because ExpandirMacros changes its argument in place; the text in the sound
// field keeps its macros as typed.
QString Expandido(const QString& texto) {
    QString expandido = RemoverEspacosDosLados(texto);
    ExpandirMacros(expandido, true);
    return expandido;
}

QStringList Textos(std::span<const char* const> textos) {
    QStringList lista;
    for (const char* texto : textos) lista.append(QString::fromUtf8(texto));
    return lista;
}

}  // namespace

// Joins the clip-art folder, "btn/", the style's prefix and the table's file name. Any style other
// than 1 counts as square, including the -1 of a combo without a selection. The botao index is not
// checked and must lie in 0 to 14.
QString FiguraDoBotaoPersonalizado(int botao, int estilo) {
    return PastasDoPrograma.PastaDeClipart + QStringLiteral("btn/") +
           PrefixoDoEstiloDeBotao(estilo == 1 ? EstiloRedondo : EstiloQuadrado) +
           QLatin1String(Botoes()[botao].Figura);
}

// Works from defs alone and does not touch the stored choices, so it can run without the dialog.
// The scripts and the list of chosen indexes grow side by side: the n-th script belongs to the
// n-th chosen button, not to table entry n.
QString InserirBotoesPersonalizados(TEstadoDoEditor& estado, const TBotoesDefsEstrut& defs) {
    TScriptsDosBotoes scripts;
    QStringList dicas;
    QList<int> escolhidos;
    for (int b = 0; b < QuantidadeDeBotoesPersonalizados; ++b) {
        if (!defs.Botoes[b]) continue;
        escolhidos.append(b);
        scripts.Botoes.append({QLatin1String(Botoes()[b].Figura), Botoes()[b].Linhas});
    }
    // Leaves before RegistrarAlteracao, so confirming with nothing checked adds no undo step and
    // writes no script.
    if (escolhidos.isEmpty()) return QString();
    // Registered before the page is touched and once for the whole row, so that a single undo
    // takes back all the buttons.
    RegistrarAlteracao(estado);
    scripts.Prefixo = QStringLiteral("nav_");
    scripts.SomDaEntrada = defs.ArquivoDeSom;
    // The entry script is named after the sound, so different sounds get different scripts:
    // "click.soft.wav" gives "nav_sound_click.soft.vxs", since only the last extension is dropped.
    scripts.NomeDaEntrada =
        QStringLiteral("nav_sound_%1.vxs").arg(QFileInfo(defs.ArquivoDeSom).completeBaseName());
    scripts.Pergunta = QStringLiteral(
        "Los scripts de los botones personalizados fueron modificados. ¿Usted quiere "
        "reemplazarlos?");
    // Must come before the buttons are built: its result holds the click action of each chosen
    // button and the entry action they share.
    const TAcoesDosBotoes acoes = GravarAcoesDosBotoes(scripts);
    // The row is laid out from its far end, so the last button goes first
    // and the buttons read in table order.
    QList<TBotaoParaInserir> botoes;
    // With entries 0, 3 and 4 chosen, i runs 2, 1, 0 and b runs 4, 3, 0. The picture and the hint
    // are looked up with b, the click action with i; mixing them up would give a button the script
    // of another.
    for (qsizetype i = escolhidos.size() - 1; i >= 0; --i) {
        const int b = escolhidos[i];
        // value(i) gives an empty action instead of reading past the end when fewer actions came
        // back than buttons were chosen. Without hints the third item is an empty string.
        botoes.append({FiguraDoBotaoPersonalizado(b, defs.Estilo), acoes.Cliques.value(i),
                       defs.InserirDicas ? QString::fromUtf8(Botoes()[b].Dica) : QString()});
    }
    const TBotoesInseridos inseridos = InserirBotoes(botoes, defs.Posicao, acoes.Entrada);
    // A missing picture is only reported; the names of the buttons that were made are still
    // returned below.
    if (!inseridos.TodasAsFiguras)
        ExibirMensagem(QStringLiteral("Error"),
                       QStringLiteral("No se encontraron todas las imágenes de los botones en "
                                      "el clipart."),
                       TTipoDeMensagem::Erro);
    // Guards last(), which must not be called on an empty list.
    return inseridos.Nomes.isEmpty() ? QString() : inseridos.Nomes.last();
}

TfrmBotoes::TfrmBotoes(const TBotoesDefsEstrut& defs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmBotoes"));
    setWindowTitle(QString::fromUtf8(Titulo));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(300, 380);
    for (int b = 0; b < QuantidadeDeBotoesPersonalizados; ++b) {
        // The remainder gives the column and the quotient the row, 56 pixels apart: button 7 falls
        // in column 2 of row 1, at x 122 and y 66.
        const QRect area((b % ColunasDeBotoes) * (LadoDoBotaoPx + 4) + 10,
                         (b / ColunasDeBotoes) * (LadoDoBotaoPx + 4) + 10, LadoDoBotaoPx,
                         LadoDoBotaoPx);
        auto* botao = new QToolButton(this);
        botao->setObjectName(QStringLiteral("sbtBotao%1").arg(b));
        botao->setGeometry(area);
        botao->setCheckable(true);
        botao->setChecked(defs.Botoes[b]);
        botao->setIconSize(QSize(LadoDoBotaoPx - 8, LadoDoBotaoPx - 8));
        botao->setToolTip(QString::fromUtf8(Botoes()[b].Dica));
        sbtBotoes[b] = botao;
    }
    cmbEstilo = Controle<QComboBox>(this, "cmbEstilo", {90, 184, 200, 21});
    cmbEstilo->addItems(Textos(Estilos));
    // The stored byte is limited to the valid indexes, here 0 and 1. An index outside the list
    // would leave the combo without a selection, and Escolhas would then turn its -1 into 255.
    cmbEstilo->setCurrentIndex(LimitarValor(int(defs.Estilo), 0, int(std::size(Estilos)) - 1));
    Rotulo(this, "&Estilo:", {10, 186, 78, 16}, cmbEstilo);
    cmbPosicao = Controle<QComboBox>(this, "cmbPosicao", {90, 212, 200, 21});
    cmbPosicao->addItems(Textos(Posicoes));
    // Same limit for the position, with four entries: a stored 9 selects index 3, "Derecha".
    cmbPosicao->setCurrentIndex(LimitarValor(int(defs.Posicao), 0, int(std::size(Posicoes)) - 1));
    Rotulo(this, "&Posición:", {10, 214, 78, 16}, cmbPosicao);
    edtSom = Controle<QLineEdit>(this, "edtSom", {10, 258, 251, 21});
    edtSom->setText(defs.ArquivoDeSom);
    edtSom->setValidator(TrocarSeparadorDeCampos(edtSom));
    Rotulo(this, "&Sonido (al Entrar):", {10, 240, 250, 16}, edtSom);
    sbtProcurarSom = Controle<QToolButton>(this, "sbtProcurarSom", {267, 258, 23, 21});
    sbtProcurarSom->setText(QStringLiteral("..."));
    connect(sbtProcurarSom, &QToolButton::clicked, this, [this] { sbtProcurarSomClick(); });
    chkDicas = Controle<QCheckBox>(this, "chkDicas", {10, 290, 280, 20});
    chkDicas->setText(QStringLiteral("Insertar su&gerencias"));
    chkDicas->setChecked(defs.InserirDicas);
    bbtOk = Controle<QPushButton>(this, "bbtOk", {100, 340, 90, 28});
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, &TfrmBotoes::accept);
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {200, 340, 90, 28});
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    connect(bbtCancel, &QPushButton::clicked, this, &TfrmBotoes::reject);
    for (QPushButton* botao : {bbtOk, bbtCancel}) botao->setFont(FonteDosDialogos(11, true));
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    // Connected only after the combo is filled and set, so the pictures are not loaded again for
    // each of those steps; the call below loads them once. It needs sbtBotoes and cmbEstilo in
    // place, hence its position at the end.
    connect(cmbEstilo, &QComboBox::currentIndexChanged, this, [this] { MostrarFiguras(); });
    MostrarFiguras();
}

// Each check button shows its clip-art picture in the style chosen, or
// its hint when the picture is missing.
void TfrmBotoes::MostrarFiguras() {
    for (int b = 0; b < QuantidadeDeBotoesPersonalizados; ++b) {
        // A file that is absent or cannot be read gives a null pixmap, and the lines below test
        // that instead of the path.
        const QPixmap figura(
            paths::resolve(FiguraDoBotaoPersonalizado(b, cmbEstilo->currentIndex())));
        // A null pixmap makes an empty icon, which also removes the picture of the style shown
        // before.
        sbtBotoes[b]->setIcon(QIcon(figura));
        // Without its picture a button shows its name, cut to fit with "...";
        // the tooltip has it whole.
        sbtBotoes[b]->setText(figura.isNull() ? sbtBotoes[b]->fontMetrics().elidedText(
                                                    QString::fromUtf8(Botoes()[b].Dica),
                                                    Qt::ElideRight, LadoDoBotaoPx - 8)
                                              : QString());
        // Set on every pass and in both directions, because a picture may exist in one style and
        // not in the other.
        sbtBotoes[b]->setToolButtonStyle(figura.isNull() ? Qt::ToolButtonTextOnly
                                                         : Qt::ToolButtonIconOnly);
    }
}

void TfrmBotoes::sbtProcurarSomClick() {
    const QString atual = Expandido(edtSom->text());
    // The search starts where the current sound is, so a similar file is close by; an empty field,
    // or one with only spaces, falls back to the last folder used.
    const QString inicial =
        atual.isEmpty() ? PastasDoPrograma.UltimaPastaUsada : paths::folderOf(atual);
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
        TextoDoFiltroDeArquivo(FiltroDeSons), inicial, PastasDoPrograma.UltimaPastaUsada);
    // An empty result means that nothing was picked; the field and the remembered folder stay as
    // they were.
    if (escolhido.isEmpty()) return;
    // This folder is shared program state, so it is remembered even if the author then cancels
    // this dialog.
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(escolhido);
    // Only the path is put in the field; the copy into the data folder waits for OK.
    edtSom->setText(escolhido);
}

// Reads the widgets without changing them. It starts from a fresh structure and not from the one
// the form was opened with, so a field added to TBotoesDefsEstrut must be set here too or it falls
// back to its default when the choices are stored.
TBotoesDefsEstrut TfrmBotoes::Escolhas() const {
    TBotoesDefsEstrut defs;
    for (int b = 0; b < QuantidadeDeBotoesPersonalizados; ++b)
        defs.Botoes[b] = sbtBotoes[b]->isChecked();
    defs.Estilo = uint8_t(cmbEstilo->currentIndex());
    defs.Posicao = uint8_t(cmbPosicao->currentIndex());
    // Trimmed so that a field with only spaces counts as no sound; macros are left for the caller
    // to expand.
    defs.ArquivoDeSom = RemoverEspacosDosLados(edtSom->text());
    defs.InserirDicas = chkDicas->isChecked();
    return defs;
}

// Cancel returns before the state is touched, so the earlier choices remain.
QString ExibirBotoesPersonalizados(TEstadoDoEditor& estado) {
    TfrmBotoes form(estado.BotoesDefs);
    if (ExecutarDialogo(form, QString::fromUtf8(Titulo)) != QDialog::Accepted) return QString();
    TBotoesDefsEstrut defs = form.Escolhas();
    // Without this test the empty path would be expanded and copied like a real one. With a sound,
    // the path that CopiarArquivoParaPasta gives replaces the typed one, so the inserted scripts
    // and the next opening of the dialog both use that path.
    if (!defs.ArquivoDeSom.isEmpty())
        defs.ArquivoDeSom = CopiarArquivoParaPasta(
            Expandido(defs.ArquivoDeSom), Modelo.Documento.PropriedadesDoProjeto.PastaDeDados);
    // Stored before the insertion and whatever its outcome: if no button is checked the page stays
    // unchanged, but the style, position, sound and hint choices are still kept for the next time.
    estado.BotoesDefs = defs;
    return InserirBotoesPersonalizados(estado, defs);
}

}  // namespace editor
