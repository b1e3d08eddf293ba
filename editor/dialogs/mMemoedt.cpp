/*
 * Edits the text of one object, or the file behind a memo, in a plain text window. The attributes
 * travel through the global DefsDoEditorDeTexto: ObterAtributosTexto or
 * DefinirAtributosTextoPadrao fills it, which must happen before ExibirEditorTexto; FormShow
 * copies it to the controls, their handlers write choices back and call AjusteAtributos, and
 * SalvarAtributosTexto turns it into object fields. SalvarMemo saves, writing a memo's file before
 * the object. Leaving by button, Esc or title bar goes through reject(), which first asks about
 * modified text.
 */
#include "editor/dialogs/mMemoedt.h"

#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mInschr.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "support/fArquivoDeControle.h"
#include "support/fExpfilesel.h"
#include "support/fFontlib.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace editor {

// One state for the whole program, so it describes a single object at a time; filling it for
// another object overwrites choices not yet saved.
TMemoEditorDefs DefsDoEditorDeTexto;

namespace {

constexpr int TamanhoMinimo = 4;
constexpr int TamanhoMaximo = 250;
constexpr int TamanhoPadrao = 10;
constexpr int FiltroDeTexto = 3;
const QString QuebraDeLinha = QStringLiteral("\r\n");
const QString Branco = QStringLiteral("FFFFFF");

// Where each kind keeps what the editor shows. A field the kind lacks gives
// the state its default and is never written back; the label's alignment
// is kept as the state had it.
constexpr int SemCampo = -1;
// Negative like SemCampo, so neither is ever written to the object. Only ObterAtributosTexto tells
// them apart.
constexpr int Mantido = -2;
// Positions of the attributes in an object's field list; field 0, the text or the memo's file
// name, is common to all kinds. For TipoTexto the font at 3 puts the size at 4 and the style at 5,
// just before the alignment at 6.
struct TCamposDoTexto {
    int Tipo;
    int Fonte;  // then the size and the style
    int Alinhamento;
    int CorDaFonte;
    int CorDeFundo;
    int Quebra;
};
constexpr TCamposDoTexto CamposDoTexto[] = {
    {TipoTexto, 3, 6, 7, SemCampo, SemCampo},
    {TipoMemo, 5, 8, 9, 10, 12},
    {TipoLabel, 3, Mantido, 6, SemCampo, SemCampo},
    {TipoList, SemCampo, SemCampo, SemCampo, SemCampo, SemCampo},
};

// Gives null for a kind with no row in the table. The callers take that as "not editable here" and
// leave the state or the fields as they were.
const TCamposDoTexto* CamposDoTipoEditado(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    for (const TCamposDoTexto& campos : CamposDoTexto)
        if (campos.Tipo == tipo) return &campos;
    return nullptr;
}

bool EhMemo(const QString& nome) { return ObterTipoDoObjeto(nome) == TipoMemo; }

QString PastaDeDados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }

bool PastaExiste(const QString& pasta) {
    return !pasta.isEmpty() && QFileInfo(paths::resolve(pasta)).isDir();
}

// A memo file outside the data folder does not travel with the project
// when it is published.
bool DentroDaPastaDeDados(const QString& arquivo) {
    // The canonical form resolves links and ".." and is empty for a folder that does not exist.
    // Such a case counts as outside, so the author gets asked.
    const QString dados = QFileInfo(paths::resolve(PastaDeDados())).canonicalFilePath();
    const QString pasta = QFileInfo(paths::folderOf(paths::resolve(arquivo))).canonicalFilePath();
    if (dados.isEmpty() || pasta.isEmpty()) return false;
    // The slash keeps a sibling folder out: with data in "/p/datos", the folder "/p/datos2" begins
    // with the same letters but is not inside it.
    return pasta.compare(dados, Qt::CaseInsensitive) == 0 ||
           pasta.startsWith(dados + u'/', Qt::CaseInsensitive);
}

// Works on a copy, so the caller's path keeps its macros and can be stored in that form.
QString Expandido(QString caminho) {
    ExpandirMacros(caminho, true);
    return caminho;
}

void Erro(const QString& texto) {
    ExibirMensagem(QStringLiteral("Error"), texto, TTipoDeMensagem::Erro);
}

// The tool buttons: name, theme icon, caption when the theme has none.
struct TBotaoDaBarra {
    // A pointer to a member lets one loop in CriarBarras create each button and store it in its
    // own field of the form.
    QToolButton* TfrmMemoEdt::*Botao;
    const char* Nome;
    const char* Icone;
    const char* Legenda;
};
// The order here is the order on the toolbar.
const TBotaoDaBarra BotoesDaBarra[] = {
    {&TfrmMemoEdt::tbtSalvar, "tbtSalvar", "document-save", "Guardar"},
    {&TfrmMemoEdt::tbtSair, "tbtSair", "application-exit", "Salir"},
    {&TfrmMemoEdt::tbtDesfazer, "tbtDesfazer", "edit-undo", "Deshacer"},
    {&TfrmMemoEdt::tbtRecortar, "tbtRecortar", "edit-cut", "Cortar"},
    {&TfrmMemoEdt::tbtCopiar, "tbtCopiar", "edit-copy", "Copiar"},
    {&TfrmMemoEdt::tbtColar, "tbtColar", "edit-paste", "Pegar"},
    {&TfrmMemoEdt::tbtApagar, "tbtApagar", "edit-delete", "Borrar"},
    {&TfrmMemoEdt::tbtCorFonte, "tbtCorFonte", "format-text-color", "Fuente"},
    {&TfrmMemoEdt::tbtCorMemo, "tbtCorMemo", "format-fill-color", "Fondo"},
    {&TfrmMemoEdt::tbtQuebraLinha, "tbtQuebraLinha", "format-justify-fill", "Ajustar"},
    {&TfrmMemoEdt::tbtInserirChar, "tbtInserirChar", "insert-text", "Símbolo"},
    {&TfrmMemoEdt::tbtInserirVar, "tbtInserirVar", "insert-object", "Variable"},
};

const QList<int> TamanhosDaLista = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

// A size out of range becomes the default and not the nearest limit: 250 stays, while 251 and 3
// both become 10.
int TamanhoDeFonteValido(int tamanho) {
    return tamanho >= TamanhoMinimo && tamanho <= TamanhoMaximo ? tamanho : TamanhoPadrao;
}

// Only the reading is checked, not the range: " 12 " gives 12, "2" gives 2, and an empty or
// non-numeric text gives 10. TamanhoDeFonteValido applies the range where the size is used.
int TamanhoDigitado(const QString& texto) {
    bool numero = false;
    const int tamanho = texto.trimmed().toInt(&numero);
    return numero ? tamanho : TamanhoPadrao;
}

void DefinirAtributosTextoPadrao(const QString& nome) {
    TMemoEditorDefs& s = DefsDoEditorDeTexto;
    s.NomeDoObjeto = nome;
    s.NomeDaFonte = QStringLiteral("Tahoma");
    s.TamanhoDaFonte = TamanhoPadrao;
    s.EstiloDaFonte = 0;
    s.Alinhamento = 0;
    s.CorDaFonte = QStringLiteral("000000");
    s.QuebraDeLinha = false;
    s.CorDeFundo = Branco;
    const bool memo = EhMemo(nome);
    // A new memo starts with a reserved file name, which SalvarMemo recognises as "no file chosen
    // yet".
    s.TextoOuArquivo = memo ? QString::fromLatin1(ArquivoDoMemoNovo) : QString();
    s.MemoNovo = memo;
}

bool ObterAtributosTexto(const QString& nome) {
    const TCamposDoTexto* mapa = CamposDoTipoEditado(nome);
    const std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    // Both checks come before the first assignment, so a failed call leaves the previous state
    // whole.
    if (!mapa || !campos) return false;
    const auto texto = [&](int campo, const QString& padrao) {
        return campo >= 0 ? campos->Campo(campo) : padrao;
    };
    const auto numero = [&](int campo, int padrao) {
        return campo >= 0 ? campos->Inteiro(campo) : padrao;
    };
    TMemoEditorDefs& s = DefsDoEditorDeTexto;
    s.NomeDoObjeto = nome;
    s.TextoOuArquivo = campos->Campo(0);
    s.NomeDaFonte = texto(mapa->Fonte, QStringLiteral("Tahoma"));
    // The test on the font is needed because a missing one is -1, and -1 + 1 would read field 0,
    // the text itself, as the size.
    s.TamanhoDaFonte = numero(mapa->Fonte >= 0 ? mapa->Fonte + 1 : SemCampo, TamanhoPadrao);
    s.EstiloDaFonte = numero(mapa->Fonte >= 0 ? mapa->Fonte + 2 : SemCampo, 0);
    if (mapa->Alinhamento != Mantido) s.Alinhamento = numero(mapa->Alinhamento, 0);
    s.CorDaFonte = texto(mapa->CorDaFonte, QStringLiteral("000000"));
    s.CorDeFundo = texto(mapa->CorDeFundo, Branco);
    s.QuebraDeLinha = mapa->Quebra >= 0 && campos->Ligado(mapa->Quebra);
    s.MemoNovo = false;
    return true;
}

// Takes the object's present fields and returns them with the edited ones replaced, so those the
// editor does not show keep their values.
TCamposDoObjeto SalvarAtributosTexto(TCamposDoObjeto campos) {
    const TMemoEditorDefs& s = DefsDoEditorDeTexto;
    const TCamposDoTexto* mapa = CamposDoTipoEditado(s.NomeDoObjeto);
    if (!mapa) return campos;
    campos.Definir(
        0, mapa->Tipo == TipoMemo ? s.TextoOuArquivo : SemSeparadorDeCampos(s.TextoOuArquivo));
    // Skips the attributes the kind lacks, whose position is negative.
    const auto definir = [&](int campo, const QString& valor) {
        if (campo >= 0) campos.Definir(campo, valor);
    };
    if (mapa->Fonte >= 0) {
        campos.Definir(mapa->Fonte, s.NomeDaFonte);
        // The range is applied on the way out, so a size typed as 300 is stored as 10.
        campos.Definir(mapa->Fonte + 1, QString::number(TamanhoDeFonteValido(s.TamanhoDaFonte)));
        campos.Definir(mapa->Fonte + 2, QString::number(s.EstiloDaFonte));
    }
    definir(mapa->Alinhamento, QString::number(s.Alinhamento));
    definir(mapa->CorDaFonte, s.CorDaFonte);
    definir(mapa->CorDeFundo, s.CorDeFundo);
    definir(mapa->Quebra, s.QuebraDeLinha ? QStringLiteral("1") : QStringLiteral("0"));
    return campos;
}

TfrmMemoEdt::TfrmMemoEdt(TEstadoDoEditor& estado, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      estado_(estado) {
    setObjectName(QStringLiteral("frmMemoEdt"));
    setSizeGripEnabled(true);
    setMinimumSize(360, 240);
    const QSize tela = platform::screen().size();
    // On a screen of 1920x1080 this opens a window of 1622x881.
    resize(int(std::trunc(tela.width() * 0.845)), int(std::trunc(tela.height() * 0.816)));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    CriarBarras();
    coluna->addWidget(ToolBar1);
    coluna->addWidget(ToolBar2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    coluna->addWidget(Memo1, 1);
    Memo1->installEventFilter(this);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // Text placed by the loading code is not an edit: it must be neither cut to the limit nor
        // marked as modified.
        if (carregando_) return;
        LimitarTexto();
        TextoModificado = true;
    });
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] { AtualizarPosicao(); });
}

void TfrmMemoEdt::CriarBarras() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    panMemoPos = new QLabel(QStringLiteral("1:1"), ToolBar1);
    panMemoPos->setObjectName(QStringLiteral("panMemoPos"));
    panMemoPos->setMinimumWidth(60);
    panMemoPos->setAlignment(Qt::AlignCenter);
    ToolBar1->addWidget(panMemoPos);
    for (const TBotaoDaBarra& b : BotoesDaBarra) {
        auto* botao = new QToolButton(ToolBar1);
        botao->setObjectName(QLatin1String(b.Nome));
        botao->setIcon(QIcon::fromTheme(QLatin1String(b.Icone)));
        if (botao->icon().isNull()) botao->setText(QString::fromUtf8(b.Legenda));
        // A click on the bar leaves the focus in the text, so typing goes on there straight after
        // it.
        botao->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(botao);
        // Stores the button in its member; the connections after the loop rely on all of them
        // being set.
        this->*b.Botao = botao;
    }
    tbtQuebraLinha->setCheckable(true);
    connect(tbtSalvar, &QToolButton::clicked, this, [this] { SalvarMemo(); });
    connect(tbtSair, &QToolButton::clicked, this, &QDialog::reject);
    connect(tbtDesfazer, &QToolButton::clicked, this, [this] { tbtDesfazerClick(); });
    connect(tbtRecortar, &QToolButton::clicked, this, [this] { Memo1->cut(); });
    connect(tbtCopiar, &QToolButton::clicked, this, [this] { Memo1->copy(); });
    connect(tbtColar, &QToolButton::clicked, this, [this] { Memo1->paste(); });
    connect(tbtApagar, &QToolButton::clicked, this, [this] {
        // cut and paste check for read-only text themselves, but a text cursor edits regardless,
        // so the test is made here.
        if (!Memo1->isReadOnly()) Memo1->textCursor().removeSelectedText();
    });
    connect(tbtCorFonte, &QToolButton::clicked, this, [this] { tbtCorClick(false); });
    connect(tbtCorMemo, &QToolButton::clicked, this, [this] { tbtCorClick(true); });
    connect(tbtQuebraLinha, &QToolButton::clicked, this, [this] { tbtQuebraLinhaClick(); });
    connect(tbtInserirChar, &QToolButton::clicked, this, [this] { tbtInserirCharClick(); });
    connect(tbtInserirVar, &QToolButton::clicked, this, [this] { tbtInserirVarClick(); });

    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    const auto lista = [this](const char* nome, int largura) {
        auto* combo = new QComboBox(ToolBar2);
        combo->setObjectName(QLatin1String(nome));
        combo->setMinimumWidth(largura);
        ToolBar2->addWidget(combo);
        return combo;
    };
    cbxNomeFont = lista("cbxNomeFont", 180);
    PrepararListaDeFontes(*cbxNomeFont);
    cbxTamFont = lista("cbxTamFont", 50);
    cbxTamFont->setEditable(true);
    cbxTamFont->setInsertPolicy(QComboBox::NoInsert);
    cbxTamFont->lineEdit()->setMaxLength(3);
    // A typed "2" is the size 2, not the listed 20 it would complete to.
    cbxTamFont->setCompleter(nullptr);
    cbxEstiloFont = lista("cbxEstiloFont", 140);
    cbxAlinharFont = lista("cbxAlinharFont", 100);
    // activated comes only from the author's own choice, so filling the list in code does not
    // reach the state. The size list needs currentTextChanged to follow typing, which code
    // triggers as well; hence the blockers around its changes.
    connect(cbxNomeFont, &QComboBox::activated, this, [this] { cbxNomeFontChange(); });
    connect(cbxTamFont, &QComboBox::currentTextChanged, this, [this] { cbxTamFontChange(); });
    // Once typing ends the list shows the size the state keeps.
    connect(cbxTamFont->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Blocked because setEditText would otherwise call cbxTamFontChange. A field left as "abc"
        // goes back to showing 10, the value TamanhoDigitado gave the state.
        const QSignalBlocker bloqueio(cbxTamFont);
        cbxTamFont->setEditText(QString::number(DefsDoEditorDeTexto.TamanhoDaFonte));
    });
    connect(cbxEstiloFont, &QComboBox::activated, this, [this] { cbxEstiloFontChange(); });
    connect(cbxAlinharFont, &QComboBox::activated, this, [this] { cbxAlinharFontChange(); });
}

void TfrmMemoEdt::DefinirDicas() {
    // The function keys and ESC named here are handled in MemoKeyDown; the editing keys are the
    // text box's own. A change of key has to be made in both places.
    const std::pair<QToolButton*, const char*> dicas[] = {
        {tbtSalvar, "Guardar (F2)"},
        {tbtSair, "Salir (ESC)"},
        {tbtDesfazer, "Deshacer/Rehacer (CTRL+Z)"},
        {tbtRecortar, "Cortar (CTRL+X)"},
        {tbtCopiar, "Copiar (CTRL+C)"},
        {tbtColar, "Pegar (CTRL+V)"},
        {tbtApagar, "Borrar (DEL)"},
        {tbtCorFonte, "Color de Fuente"},
        {tbtCorMemo, "Color de Memo"},
        {tbtQuebraLinha, "Deslizamiento de Texto"},
        {tbtInserirChar, "Insertar Símbolo (F8)"},
        {tbtInserirVar, "Insertar Contenido de Variable (F9)"},
    };
    for (const auto& [botao, dica] : dicas) botao->setToolTip(QString::fromUtf8(dica));
}

void TfrmMemoEdt::showEvent(QShowEvent* evento) {
    FormShow();
    QDialog::showEvent(evento);
}

void TfrmMemoEdt::CarregarMemo() {
    const TMemoEditorDefs& s = DefsDoEditorDeTexto;
    // Silences the text box during loading; FormShow updates the position display itself
    // afterwards.
    const QSignalBlocker bloqueio(Memo1);
    Memo1->clear();
    // Undoes the read-only state that an earlier failed load may have left.
    Memo1->setReadOnly(false);
    tbtSalvar->setEnabled(true);
    const bool memo = EhMemo(s.NomeDoObjeto);
    // Kinds other than memo and text hold a single line, and MemoKeyDown then swallows Enter.
    umaLinha_ = !memo && ObterTipoDoObjeto(s.NomeDoObjeto) != TipoTexto;
    // A limit of 0 means none: a memo's text goes to its own file, while the other kinds keep
    // theirs in a field of the object.
    limite_ = memo ? 0 : TamanhoMaximoDoTextoEditado;
    // In a memo Tab types a tab character; elsewhere it moves to the next control.
    Memo1->setTabChangesFocus(!memo);
    tbtCorMemo->setEnabled(memo);
    tbtQuebraLinha->setEnabled(memo);
    tbtInserirVar->setEnabled(!memo);
    if (!memo) {
        // Object fields separate lines with "\r\n" and the text box with "\n"; SalvarMemo converts
        // back.
        Memo1->setPlainText(QString(s.TextoOuArquivo).replace(QuebraDeLinha, QStringLiteral("\n")));
        return;
    }
    const QString arquivo = paths::resolve(Expandido(s.TextoOuArquivo));
    // A memo whose file is not there yet opens empty and can be edited; saving creates the file.
    if (s.MemoNovo || !QFileInfo(arquivo).exists()) return;
    QStringList linhas;
    if (ansi::readTextFile(arquivo, linhas, ArquivoDeControleMaximoBytes)) {
        Memo1->setPlainText(linhas.join(u'\n'));
        return;
    }
    // Saving an empty text over a file that could not be read would lose
    // it: the file is shown read-only.
    Erro(ErroDoArquivoDeControle(arquivo));
    Memo1->setReadOnly(true);
    tbtSalvar->setEnabled(false);
}

void TfrmMemoEdt::FormShow() {
    const TMemoEditorDefs& s = DefsDoEditorDeTexto;
    DefinirDicas();
    // Held until the lists and the text are in place, so that filling them does not count as the
    // author's work.
    carregando_ = true;
    CarregarMemo();
    const QStringList fontes = FamiliasDeFontes();
    {
        // The font list's hint follows its choice; the author's choices
        // reach the state through its activation alone.
        const QSignalBlocker b2(cbxTamFont), b3(cbxEstiloFont), b4(cbxAlinharFont);
        cbxNomeFont->clear();
        cbxNomeFont->addItems(fontes);
        // A font that is not installed gives -1, raised to the first entry. The state keeps the
        // original name all the same until the author picks another.
        cbxNomeFont->setCurrentIndex(
            std::max(int(cbxNomeFont->findText(s.NomeDaFonte, Qt::MatchFixedString)), 0));
        cbxTamFont->clear();
        for (const int tamanho : TamanhosDaLista) cbxTamFont->addItem(QString::number(tamanho));
        // The edit text can show a size that is not in the list, such as 13.
        cbxTamFont->setEditText(QString::number(s.TamanhoDaFonte));
        cbxEstiloFont->clear();
        cbxEstiloFont->addItems(ObterVocabulario(VocEstilosDeFonte));
        cbxEstiloFont->setCurrentIndex(s.EstiloDaFonte);
        cbxAlinharFont->clear();
        cbxAlinharFont->addItems(ObterVocabulario(VocAlinhamento));
        cbxAlinharFont->setCurrentIndex(s.Alinhamento);
    }
    tbtQuebraLinha->setChecked(s.QuebraDeLinha);
    TextoModificado = false;
    carregando_ = false;
    // Comes after the loading, since it applies the state's font, alignment and colours to the
    // text now shown.
    AjusteAtributos();
    AtualizarPosicao();
    Memo1->setFocus();
}

void TfrmMemoEdt::AjusteAtributos() {
    const TMemoEditorDefs& s = DefsDoEditorDeTexto;
    // The range is applied only to what is displayed. While "12" is being typed the state passes
    // through 1, and the text is drawn at size 10 for that moment.
    Memo1->setFont(
        CriarFonte(s.NomeDaFonte, TamanhoDeFonteValido(s.TamanhoDaFonte), s.EstiloDaFonte));
    // The state holds 0 for left and 1 for right; other values are shown centred.
    Qt::Alignment alinhamento = s.Alinhamento == 0   ? Qt::AlignLeft
                                : s.Alinhamento == 1 ? Qt::AlignRight
                                                     : Qt::AlignHCenter;
    // The alignment belongs to every paragraph, not to the text's format.
    QTextOption opcao = Memo1->document()->defaultTextOption();
    opcao.setAlignment(alinhamento);
    Memo1->document()->setDefaultTextOption(opcao);
    // White text on a white ground could not be read, so it is displayed in black while the state
    // keeps white. This happens with white text objects, whose kind has no background field and
    // gets the white default.
    const bool ambosBrancos = s.CorDaFonte.compare(Branco, Qt::CaseInsensitive) == 0 &&
                              s.CorDeFundo.compare(Branco, Qt::CaseInsensitive) == 0;
    QPalette paleta = Memo1->palette();
    paleta.setColor(QPalette::Text, ambosBrancos ? QColor(Qt::black)
                                                 : QColor(ConverterTextoEmCorRGB(s.CorDaFonte)));
    paleta.setColor(QPalette::Base, QColor(ConverterTextoEmCorRGB(s.CorDeFundo)));
    Memo1->setPalette(paleta);
    Memo1->setLineWrapMode(s.QuebraDeLinha ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(s.QuebraDeLinha ? Qt::ScrollBarAlwaysOff
                                                        : Qt::ScrollBarAlwaysOn);
}

void TfrmMemoEdt::cbxNomeFontChange() {
    DefsDoEditorDeTexto.NomeDaFonte = cbxNomeFont->currentText();
    AjusteAtributos();
}

void TfrmMemoEdt::cbxTamFontChange() {
    DefsDoEditorDeTexto.TamanhoDaFonte = TamanhoDigitado(cbxTamFont->currentText());
    AjusteAtributos();
}

void TfrmMemoEdt::cbxEstiloFontChange() {
    // An empty list reports -1, which must not be stored as a style.
    DefsDoEditorDeTexto.EstiloDaFonte = std::max(int(cbxEstiloFont->currentIndex()), 0);
    AjusteAtributos();
}

void TfrmMemoEdt::cbxAlinharFontChange() {
    DefsDoEditorDeTexto.Alinhamento = std::max(int(cbxAlinharFont->currentIndex()), 0);
    AjusteAtributos();
}

void TfrmMemoEdt::tbtCorClick(bool fundo) {
    // A reference into the state, so one handler serves both colours.
    QString& cor = fundo ? DefsDoEditorDeTexto.CorDeFundo : DefsDoEditorDeTexto.CorDaFonte;
    QString resposta;
    ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                       QStringLiteral("&Cancelar"), ConverterTextoEmCor(cor), resposta);
    cor = resposta;
    AjusteAtributos();
}

void TfrmMemoEdt::tbtQuebraLinhaClick() {
    DefsDoEditorDeTexto.QuebraDeLinha = tbtQuebraLinha->isChecked();
    AjusteAtributos();
}

void TfrmMemoEdt::tbtDesfazerClick() {
    // One button does both: it undoes while there is something to undo, then redoes. After three
    // separate edits, three clicks undo them, the fourth brings the first one back and the fifth
    // removes it again.
    if (Memo1->document()->isUndoAvailable())
        Memo1->undo();
    else
        Memo1->redo();
}

void TfrmMemoEdt::InserirNoCursor(const QString& texto) {
    // An empty text is what a cancelled symbol picker returns. The read-only test is needed
    // because insertPlainText would change even a read-only text.
    if (texto.isEmpty() || Memo1->isReadOnly()) return;
    Memo1->insertPlainText(texto);
}

void TfrmMemoEdt::tbtInserirCharClick() {
    InserirNoCursor(SelecionarSimbolo(DefsDoEditorDeTexto.NomeDaFonte));
}

void TfrmMemoEdt::tbtInserirVarClick() {
    QString nome;
    bool ok = false;
    SolicitarValor(QStringLiteral("Insertar Texto"),
                   QStringLiteral("Mostrar el contenido de la siguiente variable"), nome, ok);
    // Blanks around the name are dropped, so " total " is inserted as ":[total]".
    if (ok && !nome.trimmed().isEmpty())
        InserirNoCursor(QStringLiteral(":[%1]").arg(nome.trimmed()));
}

// What was typed or pasted past the limit is taken off again, at the caret
// where it came in.
void TfrmMemoEdt::LimitarTexto() {
    if (limite_ <= 0) return;
    // characterCount includes the closing paragraph mark, hence the - 1. With a limit of 100,
    // pasting 5 characters into 98 gives 104 - 1 - 100 = 3, and the last 3 pasted are removed.
    const int excesso = Memo1->document()->characterCount() - 1 - limite_;
    if (excesso <= 0) return;
    // Removing text would fire textChanged and enter this method again.
    const QSignalBlocker bloqueio(Memo1);
    QTextCursor cursor = Memo1->textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excesso);
    cursor.removeSelectedText();
    Memo1->setTextCursor(cursor);
}

void TfrmMemoEdt::AtualizarPosicao() {
    int linha = 0;
    int coluna = 0;
    ObterPosicaoNoMemo(*Memo1, linha, coluna);
    // Positions count from 0 and are displayed from 1.
    panMemoPos->setText(QStringLiteral("%1:%2").arg(linha + 1).arg(coluna + 1));
}

// Returning true consumes the key; false lets the text box handle it as usual.
bool TfrmMemoEdt::MemoKeyDown(const QKeyEvent& tecla) {
    switch (tecla.key()) {
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_F2:
            // The key is consumed even when saving is disabled, as after a file that could not be
            // read.
            if (tbtSalvar->isEnabled()) SalvarMemo();
            return true;
        case Qt::Key_F6:
            tbtCorClick(false);
            return true;
        case Qt::Key_F7:
            if (tbtCorMemo->isEnabled()) tbtCorClick(true);
            return true;
        case Qt::Key_F8:
            tbtInserirCharClick();
            return true;
        case Qt::Key_F9:
            if (tbtInserirVar->isEnabled()) tbtInserirVarClick();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Labels and lists hold one line.
            return umaLinha_;
        default:
            // The remaining function keys from F2 to F12 are swallowed without effect; everything
            // else is ordinary typing.
            return tecla.key() >= Qt::Key_F2 && tecla.key() <= Qt::Key_F12;
    }
}

bool TfrmMemoEdt::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Memo1 && evento->type() == QEvent::KeyPress)
        return MemoKeyDown(*static_cast<QKeyEvent*>(evento));
    return QDialog::eventFilter(objeto, evento);
}

// Records the change once while the dialog is open, however often the author saves. Callers run it
// before the object is rewritten.
void TfrmMemoEdt::RegistrarUmaVez() {
    if (registrado_) return;
    RegistrarAlteracao(estado_);
    registrado_ = true;
}

bool TfrmMemoEdt::GravarNoObjeto() {
    const QString& nome = DefsDoEditorDeTexto.NomeDoObjeto;
    // The object is read again at each save, so the fields the editor does not show are written
    // back with their present values.
    const std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!campos || !GravarObjeto(Modelo.Vista.PaginaAtual, nome, SalvarAtributosTexto(*campos)))
        return false;
    salvo_ = true;
    return true;
}

// Gives the file name for a memo that has none, or nothing when the author backs out. With
// automatic saving on, the name is generated and no question is asked.
std::optional<QString> TfrmMemoEdt::EscolherArquivoDoMemo() {
    // The projects folder stands in when the project has no existing data folder.
    const QString pasta =
        PastaExiste(PastaDeDados()) ? PastaDeDados() : PastasDoPrograma.PastaDeProjetos;
    if (estado_.PreferenciasDoEditor.SalvarScriptAutomaticamente)
        return GerarNomeDeArquivoProprio(TArquivoProprio::Memo, pasta);
    const QString arquivo =
        ExibirSeletorDeArquivos(QStringLiteral("Guardar Archivo Como"), SeletorSalvar, false, 0,
                                TextoDoFiltroDeArquivo(FiltroDeTexto), QString(), pasta);
    if (arquivo.isEmpty()) return std::nullopt;
    // Replacing an existing file needs an explicit yes; any other answer gives up the save.
    if (QFileInfo(paths::resolve(arquivo)).exists() &&
        ExibirMensagem(QStringLiteral("Advirtiendo"),
                       QStringLiteral("El archivo actual ya existe. ¿Usted quiere reemplazarlo?"),
                       TTipoDeMensagem::AvisoSimNaoCancelar) != TRespostaDaMensagem::Sim)
        return std::nullopt;
    return arquivo;
}

// A file outside the data folder is written only when the author agrees,
// once per file and session.
bool TfrmMemoEdt::PodeGravarEm(const QString& arquivo) {
    // Only the last file agreed to is remembered. Agreeing to one, saving to a second and
    // returning to the first asks again.
    if (DentroDaPastaDeDados(arquivo) || arquivo == foraConfirmado_) return true;
    if (ExibirMensagem(QStringLiteral("Advirtiendo"),
                       QStringLiteral("El archivo está fuera de la carpeta de datos del proyecto "
                                      "y no será publicado con él. ¿Usted quiere guardarlo allí?"),
                       TTipoDeMensagem::AvisoSimNaoCancelar) != TRespostaDaMensagem::Sim)
        return false;
    foraConfirmado_ = arquivo;
    return true;
}

// Returns true only when the object itself was written. FormCloseQuery depends on this: a save
// that is refused, cancelled or fails keeps the window open.
bool TfrmMemoEdt::SalvarMemo() {
    TMemoEditorDefs& s = DefsDoEditorDeTexto;
    if (Memo1->isReadOnly()) return false;
    if (!EhMemo(s.NomeDoObjeto)) {
        RegistrarUmaVez();
        // The whole text goes into the state with "\r\n" between lines, and GravarNoObjeto carries
        // it to the object.
        s.TextoOuArquivo = Memo1->toPlainText().split(u'\n').join(QuebraDeLinha);
        TextoModificado = false;
        return GravarNoObjeto();
    }
    QString arquivo = s.TextoOuArquivo;
    // A memo that names no file yet gets one, like a new memo.
    if (arquivo.trimmed().isEmpty() ||
        arquivo.contains(QLatin1String(ArquivoDoMemoNovo), Qt::CaseInsensitive)) {
        const std::optional<QString> escolhido = EscolherArquivoDoMemo();
        if (!escolhido) return false;
        arquivo = *escolhido;
    }
    // Macros are expanded only for the disk path; the object stores the name as it was given.
    const QString destino = paths::resolve(Expandido(arquivo));
    if (!PodeGravarEm(destino)) return false;
    bool gravado = false;
    {
        platform::BusyCursor ampulheta;
        gravado = ansi::writeTextFile(destino, Memo1->toPlainText().split(u'\n'));
    }
    // Leaving here keeps the modified mark and the object's old file name, so the author can try
    // again.
    if (!gravado) {
        Erro(QStringLiteral("Error al guardar el archivo especificado."));
        return false;
    }
    // The memo names its file only once the file is there, so a failed
    // first save leaves the new memo without one.
    if (!s.MemoNovo) RegistrarUmaVez();
    s.TextoOuArquivo = arquivo;
    setWindowTitle(destino);
    TextoModificado = false;
    return GravarNoObjeto();
}

bool TfrmMemoEdt::FormCloseQuery() {
    if (!TextoModificado) return true;
    switch (
        ExibirMensagem(QStringLiteral("Atención"),
                       QStringLiteral("El archivo actual fue modificado. ¿Usted quiere salvarlo?"),
                       TTipoDeMensagem::PerguntaSimNaoCancelar)) {
        case TRespostaDaMensagem::Sim:
            // Yes lets the dialog close only if the save succeeds.
            return SalvarMemo();
        case TRespostaDaMensagem::Nao:
            return true;
        default:
            return false;
    }
}

void TfrmMemoEdt::reject() {
    // QDialog also sends Esc and the title bar's close button here, so this one override guards
    // those exits too.
    if (FormCloseQuery()) QDialog::reject();
}

bool ExibirEditorTexto(TEstadoDoEditor& estado, const QString& legenda) {
    platform::setBusyCursor(true);
    TfrmMemoEdt form(estado);
    form.setWindowTitle(QStringLiteral("Editor de Texto [%1]").arg(legenda));
    platform::setBusyCursor(false);
    ExecutarDialogo(form, form.windowTitle());
    // The dialog's own result is of no use, as the editor closes through reject() whether or not
    // it saved; the form is asked instead.
    return form.Salvo();
}

}  // namespace editor
