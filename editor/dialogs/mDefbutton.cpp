/*
 * Designs a picture button with a caption and writes the design into the fields of an object on
 * the page. FormShow fills the lists and then loads either an existing button or the defaults of a
 * new one; after that, changes in the controls lead through RefreshImagem to PreviewBotao, which
 * keeps the drawn button in botao_. OK runs CriarNovoBotao, which inserts the object if it is new,
 * lets EscreverCampos copy the controls and the size of botao_ into the field list, and stores
 * that list. The field list is shared state outside the form, so for an existing button it must
 * still hold that button's fields when OK is pressed.
 */
#include "editor/dialogs/mDefbutton.h"

#include "core/kinds/mObjbutton.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "core/presentation/mObjativo.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mFiltroDeTexto.h"
#include "editor/dialogs/mInschr.h"
#include "editor/mInserir.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "support/VexColorPanel.h"
#include "support/fExpfilesel.h"
#include "support/fFontlib.h"
#include "support/fGraphlib.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace editor {

namespace {

namespace C = CampoButton;

constexpr int TamanhoMaximoDaLegenda = 60;
constexpr int DigitosDoTamanho = 3;
// Both limits are inclusive. cbxTamFontChange replaces a size outside them with TamanhoPadrao.
constexpr int MenorTamanho = 4;
constexpr int MaiorTamanho = 250;
constexpr char TamanhoPadrao[] = "8";
constexpr int FiltroDeFiguras = 1;
constexpr char MascaraDosBotoes[] = "btn/btCustom_Size*.*";
constexpr int TamanhosDaFonte[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The two sound actions of a button: the field, and the clip-art sound
// its one line plays.
struct TAcaoDeSom {
    int Campo;
    const char* Som;
};
// The numbers are field positions of the button. EscreverCampos walks this table and gives each of
// these fields an action only while it is blank.
constexpr TAcaoDeSom AcoesDeSom[] = {{21, "entrar03.wav"}, {20, "clicar03.wav"}};

// The sound copied from the clip-art folder into the data folder; the
// name it has there (it may differ when another file had its name).
QString SomNaPastaDeDados(const QString& som) {
    // The paths are joined without adding a separator, so PastaDeClipart has to end with one.
    const QString copia =
        CopiarArquivoParaPasta(PastasDoPrograma.PastaDeClipart + QStringLiteral("wave/") + som,
                               Modelo.Documento.PropriedadesDoProjeto.PastaDeDados);
    // If the copy gives back no path, the original file name is used, so the action line still
    // names a sound.
    return paths::fileName(copia.isEmpty() ? som : copia);
}

// For clicar03.wav the line is SoundPlay(datadir() & "clicar03.wav", 1, 2). The folder is left to
// datadir() when the action runs, so no absolute path is stored.
QString LinhaDoSom(const QString& som) {
    return QStringLiteral("SoundPlay(datadir() & \"%1\", 1, 2)").arg(som);
}

// The colour text (RRGGBB) of a pixel.
QString TextoDoPixel(QRgb pixel) {
    // The mask drops the alpha byte and the padding keeps leading zeros: the pixel FF0000FF
    // becomes "0000FF". EscreverCampos needs this fixed form to compare it with a colour field.
    return QStringLiteral("%1").arg(pixel & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

// The entry at an index above 0, else the first one.
void SelecionarSeAcima(QComboBox& lista, int indice) {
    // A failed findText gives -1, which lands on the first entry instead of clearing the
    // selection.
    lista.setCurrentIndex(indice > 0 ? indice : 0);
}

// ExpandirMacros changes its argument, so it works on a copy; the text in the combo box and in the
// field keeps its macros.
QString Expandido(const QString& texto) {
    QString expandido = texto;
    ExpandirMacros(expandido, true);
    return expandido;
}

}  // namespace

TfrmDefButton::TfrmDefButton(TEstadoDoEditor& estado, const QString& nome, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      estado_(estado),
      nome_(nome) {
    setObjectName(QStringLiteral("frmDefButton"));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(440, 350);
    cmbSelBotao = Controle<QComboBox>(this, "cmbSelBotao", {10, 26, 390, 21});
    cmbSelBotao->setEditable(true);
    cmbSelBotao->setValidator(TrocarSeparadorDeCampos(cmbSelBotao));
    Rotulo(this, "&Seleccione un botón", {10, 8, 390, 16}, cmbSelBotao);
    sbtProcurar = Controle<QToolButton>(this, "sbtProcurar", {406, 26, 23, 21});
    sbtProcurar->setText(QStringLiteral("..."));
    connect(sbtProcurar, &QToolButton::clicked, this, [this] { sbtProcurarClick(); });
    auto* painel = Controle<QWidget>(this, "panVisualizacao", {10, 56, 419, 110});
    painel->setAutoFillBackground(true);
    imgVisualizacao = Controle<QLabel>(painel, "imgVisualizacao", {0, 0, 419, 110});
    imgVisualizacao->setAlignment(Qt::AlignCenter);
    // Must come before the connections below, which use the caption and font controls created
    // there.
    CriarTexto();
    bbtOk = Controle<QPushButton>(this, "bbtOk", {240, 312, 90, 28});
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {339, 312, 90, 28});
    connect(bbtCancel, &QPushButton::clicked, this, &TfrmDefButton::reject);
    for (QPushButton* botao : {bbtOk, bbtCancel}) botao->setFont(FonteDosDialogos(11, true));
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    // These connections also fire while FormShow fills the lists and sets the values, so
    // RefreshImagem has to cope with controls that are only partly filled.
    connect(cmbSelBotao, &QComboBox::currentTextChanged, this, [this] { RefreshImagem(); });
    connect(edtMensagem, &QLineEdit::textChanged, this, [this] { RefreshImagem(); });
    connect(cbxNomeFont, &QComboBox::currentIndexChanged, this, [this] { RefreshImagem(); });
    connect(cbxEstiloFont, &QComboBox::currentIndexChanged, this, [this] { RefreshImagem(); });
    // A size is checked once it is given, so that typing "12" is not
    // turned into 8 at its first digit.
    connect(cbxTamFont, &QComboBox::editTextChanged, this, [this] { RefreshImagem(); });
    connect(cbxTamFont, &QComboBox::activated, this, [this] { cbxTamFontChange(); });
    connect(cbxTamFont->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { cbxTamFontChange(); });
}

void TfrmDefButton::CriarTexto() {
    gbxTexto = Controle<QGroupBox>(this, "gbxTexto", {10, 174, 419, 128});
    edtMensagem = Controle<QLineEdit>(gbxTexto, "edtMensagem", {10, 36, 370, 21});
    edtMensagem->setMaxLength(TamanhoMaximoDaLegenda);
    Rotulo(gbxTexto, "Te&xto", {10, 20, 370, 16}, edtMensagem);
    sbtInserirChar = Controle<QToolButton>(gbxTexto, "sbtInserirChar", {386, 36, 23, 21});
    sbtInserirChar->setText(QStringLiteral("Ω"));
    // The symbol goes in at the cursor and replaces selected text, within the length limit of the
    // edit. An empty answer leaves the caption as it is.
    connect(sbtInserirChar, &QToolButton::clicked, this, [this] {
        const QString simbolo = SelecionarSimbolo(cbxNomeFont->currentText());
        if (!simbolo.isEmpty()) edtMensagem->insert(simbolo);
    });
    cbxNomeFont = Controle<QComboBox>(gbxTexto, "cbxNomeFont", {10, 82, 170, 21});
    PrepararListaDeFontes(*cbxNomeFont);
    Rotulo(gbxTexto, "&Fuente", {10, 66, 170, 16}, cbxNomeFont);
    cbxTamFont = Controle<QComboBox>(gbxTexto, "cbxTamFont", {186, 82, 50, 21});
    cbxTamFont->setEditable(true);
    cbxTamFont->lineEdit()->setMaxLength(DigitosDoTamanho);
    // A typed "3" must stay 3, not be completed to the listed 36.
    cbxTamFont->setCompleter(nullptr);
    Rotulo(gbxTexto, "&Tamaño", {186, 66, 50, 16}, cbxTamFont);
    cbxEstiloFont = Controle<QComboBox>(gbxTexto, "cbxEstiloFont", {242, 82, 167, 21});
    MostrarEscolhaNaDica(*cbxEstiloFont);
    Rotulo(gbxTexto, "Estil&o", {242, 66, 167, 16}, cbxEstiloFont);
    btnSelCor = Controle<QPushButton>(this, "btnSelCor", {10, 314, 100, 25});
    clpCor = Controle<TVexColorPanel>(this, "clpCor", {116, 314, 60, 25});
    clpCor->setTextVisible(false);
    connect(btnSelCor, &QPushButton::clicked, this, [this] { btnSelCorClick(); });
}

void TfrmDefButton::FormShow() {
    platform::BusyCursor ampulheta;
    gbxTexto->setTitle(QStringLiteral(" Texto del botón "));
    btnSelCor->setText(QStringLiteral("Color..."));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    // Tool tips do not interpret the mnemonic mark, so it is removed. The next text is cut at its
    // bracket, leaving "Insertar Símbolo" without the shortcut.
    sbtProcurar->setToolTip(QStringLiteral("&Encontrar...").remove(u'&'));
    sbtInserirChar->setToolTip(
        QStringLiteral("Insertar Símbolo (F6)").section(u'(', 0, 0).trimmed());
    QStringList botoes;
    PopularListaComArquivos(PastasDoPrograma.PastaDeClipart + QLatin1String(MascaraDosBotoes), 2,
                            true, &botoes);
    // The lists are cleared first because this runs at every show event and would otherwise append
    // the entries again. They must be full before the values are set below, since those are looked
    // up in them.
    cmbSelBotao->clear();
    cmbSelBotao->addItems(botoes);
    // With no button pictures in the clip-art folder the box is disabled; MostrarBotaoExistente
    // enables it again when it adds the button's own picture.
    cmbSelBotao->setEnabled(!botoes.isEmpty());
    cbxNomeFont->clear();
    cbxNomeFont->addItems(FamiliasDeFontes());
    cbxTamFont->clear();
    for (const int tamanho : TamanhosDaFonte) cbxTamFont->addItem(QString::number(tamanho));
    cbxEstiloFont->clear();
    cbxEstiloFont->addItems(ObterVocabulario(VocEstilosDeFonte));
    if (nome_.isEmpty())
        MostrarBotaoNovo();
    else
        MostrarBotaoExistente();
    // Setting the colour panel is not connected to the preview, and a control set to the value it
    // already has need not signal, so the preview is drawn once more with the final values.
    RefreshImagem();
}

// Reads the values from the shared field list, not from the page, so the list must already hold
// the fields of nome_.
void TfrmDefButton::MostrarBotaoExistente() {
    setWindowTitle(QStringLiteral("Editar  Botón  [%1]").arg(nome_));
    const QString figura = CampoDoObjeto(C::Arquivo);
    // MatchFixedString ignores case here. A picture that is not in the clip-art list, such as one
    // chosen from another folder, is appended so that it can be selected like the others.
    int indice = cmbSelBotao->findText(figura, Qt::MatchFixedString);
    if (indice < 0 && !figura.isEmpty()) {
        cmbSelBotao->addItem(figura);
        indice = cmbSelBotao->count() - 1;
        cmbSelBotao->setEnabled(true);
    }
    SelecionarSeAcima(*cmbSelBotao, indice);
    // Puts back the exact text of the field after the selection: the matching entry may differ in
    // case, and an empty field would otherwise show the first picture of the list.
    cmbSelBotao->setEditText(figura);
    edtMensagem->setText(CampoDoObjeto(C::Texto));
    SelecionarSeAcima(*cbxNomeFont, cbxNomeFont->findText(CampoDoObjeto(C::Fonte)));
    // The font takes three fields in a row, starting at C::Fonte: name, size and style index.
    // EscreverCampos writes them in the same order.
    cbxTamFont->setEditText(CampoDoObjeto(C::Fonte + 1));
    cbxEstiloFont->setCurrentIndex(InteiroDoCampo(C::Fonte + 2));
    clpCor->setPanelColor(ConverterTextoEmCor(CampoDoObjeto(C::CorDaFonte)));
    // Lets the file selector start in the folder of this picture. The macros are expanded first
    // because the folder must be a real path.
    if (!figura.trimmed().isEmpty())
        PastasDoPrograma.UltimaPastaUsada = paths::folderOf(Expandido(figura));
}

void TfrmDefButton::MostrarBotaoNovo() {
    setWindowTitle(QStringLiteral("Insertar Botón"));
    edtMensagem->setText(QStringLiteral("OK"));
    // If the list has no Tahoma, the first font family is selected.
    SelecionarSeAcima(*cbxNomeFont, cbxNomeFont->findText(QStringLiteral("Tahoma")));
    cbxTamFont->setEditText(QStringLiteral("10"));
    cbxEstiloFont->setCurrentIndex(0);
    // The initial colour comes from the field table of the button kind, so it follows that table's
    // default.
    clpCor->setPanelColor(
        ConverterTextoEmCor(QString::fromLatin1(CamposDoTipo(TipoButton)[C::CorDaFonte].Padrao)));
}

void TfrmDefButton::RefreshImagem() {
    PreviewBotao(RemoverEspacosDosLados(cmbSelBotao->currentText()), edtMensagem->text(),
                 clpCor->PanelColor(), cbxEstiloFont->currentIndex(),
                 ConverterTextoEmInteiro(cbxTamFont->currentText()), cbxNomeFont->currentText());
}

// Draws the picture at its own size with the caption centred on it. The result is more than a
// display: EscreverCampos takes the button's width, height and corner pixel from it.
void TfrmDefButton::PreviewBotao(const QString& figura, const QString& texto, uint32_t cor,
                                 int estilo, int tamanho, const QString& fonte) {
    // A missing or unreadable picture keeps the last preview.
    const QString arquivo = Expandido(figura);
    if (arquivo.isEmpty()) return;
    QImageReader leitor(paths::resolve(arquivo));
    // The format is taken from the file's content, so a picture with the wrong extension can still
    // be read.
    leitor.setDecideFormatFromContent(true);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) return;
    // The image has no alpha, so transparent parts of the picture become white, both on screen and
    // in the pixel that EscreverCampos tests.
    QImage botao(imagem.size(), QImage::Format_RGB32);
    botao.fill(Qt::white);
    {
        // The inner block ends the painter before the image is handed to botao_ and to the pixmap.
        QPainter pintor(&botao);
        pintor.drawImage(botao.rect(), imagem);
        pintor.setFont(CriarFonte(fonte, tamanho, estilo));
        pintor.setPen(QColor(RgbDaCor(cor)));
        // Measures for the image rather than the screen, so that the centring fits the text as it
        // is drawn there.
        const QFontMetrics medidas(pintor.font(), &botao);
        const QString legenda = RemoverEspacosDosLados(texto);
        // A caption 40 pixels wide on a picture of 100 starts at x = 30. One of 140 starts at -20
        // and is cut equally at both ends.
        EscreverLinha(pintor,
                      {(botao.width() - medidas.horizontalAdvance(legenda)) / 2,
                       (botao.height() - medidas.height()) / 2},
                      legenda);
    }
    botao_ = botao;
    imgVisualizacao->setPixmap(QPixmap::fromImage(botao_));
}

// A size of 3 or 300 becomes 8, while 4 and 250 are kept. The explicit refresh covers a size that
// was already valid, where the text does not change.
void TfrmDefButton::cbxTamFontChange() {
    const int tamanho = ConverterTextoEmInteiro(cbxTamFont->currentText());
    if (tamanho < MenorTamanho || tamanho > MaiorTamanho)
        cbxTamFont->setEditText(QLatin1String(TamanhoPadrao));
    RefreshImagem();
}

// Starts in the folder of the current picture, or in the last one used when the box is empty. A
// cancelled choice leaves both the box and the remembered folder unchanged.
void TfrmDefButton::sbtProcurarClick() {
    const QString atual = Expandido(RemoverEspacosDosLados(cmbSelBotao->currentText()));
    const QString inicial =
        atual.isEmpty() ? PastasDoPrograma.UltimaPastaUsada : paths::folderOf(atual);
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
        TextoDoFiltroDeArquivo(FiltroDeFiguras), inicial, PastasDoPrograma.UltimaPastaUsada);
    if (escolhido.isEmpty()) return;
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(escolhido);
    cmbSelBotao->setEditText(escolhido);
    RefreshImagem();
}

void TfrmDefButton::btnSelCorClick() {
    QString cor;
    ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                       QStringLiteral("&Cancelar"), clpCor->PanelColor(), cor);
    clpCor->setPanelColor(ConverterTextoEmCor(cor));
    RefreshImagem();
}

void TfrmDefButton::bbtOkClick() {
    // Checks the size once more before it is stored, because EscreverCampos writes the text of the
    // size box as it stands.
    cbxTamFontChange();
    // The dialog closes even when this stops early. Resultado is then still empty, which is how
    // the caller learns that no button was made or changed.
    CriarNovoBotao();
    accept();
}

void TfrmDefButton::CriarNovoBotao() {
    if (nome_.isEmpty()) {
        // The undo snapshot, the new line, and the message when no name is free.
        const QString nome =
            InserirObjeto(estado_, QStringLiteral("button"), QLatin1String(CamposDoBotaoNovo));
        // The new object's fields must be loaded before EscreverCampos, which changes only some of
        // them and would otherwise mix them with those of another object.
        if (nome.isEmpty() || !LerCamposDoObjeto(nome)) return;
        // From here on a new button is handled like an existing one.
        nome_ = nome;
    } else {
        // An existing button skips InserirObjeto and the snapshot taken there, so the change is
        // registered here, before any field is altered.
        RegistrarAlteracao(estado_);
    }
    EscreverCampos();
    // The selection and Resultado are set only after the fields were stored, so a failed write is
    // not reported as a finished button.
    if (!GravarCamposDoObjeto(nome_)) return;
    Modelo.Vista.ObjetoSelecionado = nome_;
    Resultado = nome_;
}

// Changes only the field list in memory; CriarNovoBotao stores it with GravarCamposDoObjeto.
// Fields that are not named here keep the values they were loaded with.
void TfrmDefButton::EscreverCampos() {
    DefinirCampoDoObjeto(
        C::Arquivo, CopiarArquivoParaPasta(RemoverEspacosDosLados(cmbSelBotao->currentText()),
                                           Modelo.Documento.PropriedadesDoProjeto.PastaDeDados));
    // Without any preview picture the button keeps the size it has.
    if (!botao_.isNull()) {
        DefinirCampoDoObjeto(C::Largura, QString::number(botao_.width()));
        DefinirCampoDoObjeto(C::Altura, QString::number(botao_.height()));
    }
    // Transparency is assumed first and withdrawn below if the bottom right pixel of the preview
    // is not the transparent colour. With FFFFFF as that colour, a white corner leaves "1" and a
    // C0C0C0 corner gives "0". Without a preview it stays "1".
    DefinirCampoDoObjeto(C::Transparente, QStringLiteral("1"));
    // An object's fields sit in one line divided by "|", as in CamposDoBotaoNovo, so a separator
    // inside the caption would shift the fields after it.
    DefinirCampoDoObjeto(C::Texto,
                         SemSeparadorDeCampos(RemoverEspacosDosLados(edtMensagem->text())));
    DefinirCampoDoObjeto(C::Fonte, cbxNomeFont->currentText());
    DefinirCampoDoObjeto(C::Fonte + 1, cbxTamFont->currentText());
    DefinirCampoDoObjeto(C::Fonte + 2, QString::number(cbxEstiloFont->currentIndex()));
    DefinirCampoDoObjeto(C::CorDaFonte, ConverterCorEmTexto(clpCor->PanelColor()));
    if (!botao_.isNull() &&
        TextoDoPixel(botao_.pixel(botao_.width() - 1, botao_.height() - 1))
                .compare(CampoDoObjeto(C::CorTransparente).trimmed(), Qt::CaseInsensitive) != 0)
        DefinirCampoDoObjeto(C::Transparente, QStringLiteral("0"));
    // An action the button already has is kept. The sound is copied before its line is built,
    // because the copy may have received another name. The field holds what GravarArquivoDeAcao
    // returns, not the line itself.
    for (const TAcaoDeSom& acao : AcoesDeSom) {
        const QString som = SomNaPastaDeDados(QLatin1String(acao.Som));
        if (CampoDoObjeto(acao.Campo).trimmed().isEmpty())
            DefinirCampoDoObjeto(acao.Campo, GravarArquivoDeAcao(QString(), LinhaDoSom(som), true));
    }
}

void TfrmDefButton::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// Gives 2 instead of the usual rejection code; ExibirEditorDeBotao tests only for Accepted, so the
// button stays unchanged and an empty name is returned.
void TfrmDefButton::reject() { done(2); }

QString ExibirEditorDeBotao(TEstadoDoEditor& estado, const QString& nome) {
    platform::setBusyCursor(true);
    TfrmDefButton form(estado, nome);
    platform::setBusyCursor(false);
    const QString titulo = nome.isEmpty() ? QStringLiteral("Insertar Botón")
                                          : QStringLiteral("Editar  Botón  [%1]").arg(nome);
    if (ExecutarDialogo(form, titulo) != QDialog::Accepted) return QString();
    return form.Resultado;
}

}  // namespace editor
