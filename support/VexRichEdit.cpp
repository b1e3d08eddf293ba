#include "support/VexRichEdit.h"

#include "platform/launcher.h"
#include "platform/printer.h"
#include "support/VexRichBusca.h"
#include "support/fRtfFormato.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <climits>

namespace {

// The address forms a rich-edit control detects; an address ends at a
// blank, and punctuation closing a sentence is not part of it.
QList<TIntervaloDeTexto> EnderecosDoTexto(const QString& texto) {
    static const QRegularExpression endereco(
        QStringLiteral("\\b(?:(?:https?|ftp|file|mailto|news|nntp|telnet|gopher|wais|prospero):|"
                       "www\\.)[^\\s<>\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString pontuacaoFinal = QStringLiteral(".,;:!?)]}'");
    QList<TIntervaloDeTexto> achados;
    for (auto it = endereco.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch achado = it.next();
        int tamanho = int(achado.capturedLength());
        while (tamanho > 0 && pontuacaoFinal.contains(texto[achado.capturedStart() + tamanho - 1]))
            --tamanho;
        if (tamanho > 0) achados.append({int(achado.capturedStart()), tamanho});
    }
    return achados;
}

// Qt draws a list's bullet or number from its style; a mark of the
// writer's own, which no style draws (fRtfFormato.h), is drawn here where Qt
// puts a number: on the first line's baseline, a blank before its text, in
// the font and colour of its first character. The area is in document
// coordinates.
void DesenharMarcasDasListas(QPainter& pintor, const QTextDocument& documento, const QRectF& area,
                             const QColor& corDoTexto) {
    QAbstractTextDocumentLayout& leiaute = *documento.documentLayout();
    const int primeira = leiaute.hitTest(QPointF(0, area.top()), Qt::FuzzyHit);
    for (QTextBlock bloco = documento.findBlock(qMax(0, primeira)); bloco.isValid();
         bloco = bloco.next()) {
        if (leiaute.blockBoundingRect(bloco).top() > area.bottom()) break;
        const QTextList* lista = bloco.textList();
        const QString marca = lista ? lista->format().stringProperty(PropMarcaDaLista) : QString();
        const QTextLayout* linhas = bloco.layout();
        if (marca.isEmpty() || !linhas || linhas->lineCount() == 0) continue;
        const QTextCharFormat formato =
            bloco.begin().atEnd() ? bloco.charFormat() : bloco.begin().fragment().charFormat();
        const QFont fonte = formato.font().resolve(documento.defaultFont());
        const QFontMetricsF medidas(fonte);
        const QTextLine linha = linhas->lineAt(0);
        const QRectF texto = linha.naturalTextRect().translated(linhas->position());
        const qreal distancia = medidas.horizontalAdvance(u' ');
        const qreal x = bloco.textDirection() == Qt::RightToLeft
                            ? texto.right() + distancia
                            : texto.left() - distancia - medidas.horizontalAdvance(marca);
        pintor.setFont(fonte);
        pintor.setPen(formato.foreground().style() == Qt::NoBrush ? corDoTexto
                                                                  : formato.foreground().color());
        pintor.drawText(QPointF(x, texto.top() + linha.ascent()), marca);
    }
}

}  // namespace

// Shows detected addresses as links through the layout's own formats,
// which the document neither stores nor saves.
class TRealceDeEnderecos final : public QSyntaxHighlighter {
public:
    explicit TRealceDeEnderecos(QTextDocument* documento) : QSyntaxHighlighter(documento) {
        formato_.setForeground(QColor(0, 0, 255));
        formato_.setFontUnderline(true);
    }
    bool Ligado = true;

protected:
    void highlightBlock(const QString& texto) override {
        if (!Ligado) return;
        for (const TIntervaloDeTexto& achado : EnderecosDoTexto(texto))
            setFormat(achado.Inicio, achado.Tamanho, formato_);
    }

private:
    QTextCharFormat formato_;
};

TPVexCustomRichEdit::TPVexCustomRichEdit(QWidget* parent)
    : TControleDeTextoRico(parent),
      DefAttributes_(*this, TAttributeKind::Default),
      SelAttributes_(*this, TAttributeKind::Selection),
      WordAttributes_(*this, TAttributeKind::Word),
      Paragraph_(*this),
      Lines_(*this) {
    resize(185, 89);
    setMouseTracking(true);
    setTabChangesFocus(true);
    realce_ = new TRealceDeEnderecos(document());
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!eventosSuspensos_ && OnChange) OnChange();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!eventosSuspensos_ && OnSelectionChange) OnSelectionChange();
    });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF& tamanho) {
                if (OnResizeRequest) OnResizeRequest(tamanho);
            });
}

TPVexCustomRichEdit::~TPVexCustomRichEdit() = default;

void TPVexCustomRichEdit::setIndentSpace(int passo) {
    if (passo >= 0) IndentSpace_ = passo;
}

void TPVexCustomRichEdit::setAutoURLDetect(bool detectar) {
    if (AutoURLDetect_ == detectar) return;
    AutoURLDetect_ = detectar;
    realce_->Ligado = detectar;
    realce_->rehighlight();
}

void TPVexCustomRichEdit::SetPlainText(bool simples) {
    if (PlainText_ == simples) return;
    PlainText_ = simples;
    setAcceptRichText(!simples);
    if (!simples) return;
    const bool modificado = document()->isModified();
    Lines_.SetText(TextoSimplesDoDocumento(QTextCursor(document())));
    document()->setModified(modificado);
}

void TPVexCustomRichEdit::setWordWrap(bool quebrar) {
    setLineWrapMode(quebrar ? WidgetWidth : NoWrap);
}

void TPVexCustomRichEdit::setAlignment(TAlignment alinhamento) {
    static constexpr Qt::Alignment Alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight,
                                                     Qt::AlignHCenter, Qt::AlignJustify};
    Alignment_ = alinhamento;
    QTextOption opcao = document()->defaultTextOption();
    opcao.setAlignment(Alinhamentos[int(alinhamento)]);
    document()->setDefaultTextOption(opcao);
}

void TPVexCustomRichEdit::setUndoLimit(int limite) {
    UndoLimit_ = qMax(0, limite);
    setUndoRedoEnabled(UndoLimit_ > 0);
}

void TPVexCustomRichEdit::setBuscaPermitida(bool permitir) {
    BuscaPermitida_ = permitir;
    if (!permitir) busca_.reset();
}

int TPVexCustomRichEdit::SelStart() const { return textCursor().selectionStart(); }

void TPVexCustomRichEdit::SetSelStart(int inicio) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, inicio, document()->characterCount() - 1));
    setTextCursor(cursor);
}

int TPVexCustomRichEdit::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TPVexCustomRichEdit::SetSelLength(int tamanho) {
    QTextCursor cursor = textCursor();
    const int inicio = cursor.selectionStart();
    cursor.setPosition(inicio);
    cursor.setPosition(qBound(0, inicio + tamanho, document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TPVexCustomRichEdit::SelText() const {
    QString texto = textCursor().selectedText();
    texto.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return texto;
}

void TPVexCustomRichEdit::SetSelText(const QString& texto) {
    QTextCursor cursor = textCursor();
    const QString inserido = ComQuebrasDeParagrafo(texto).left(EspacoLivre());
    const int inicio = cursor.selectionStart();
    cursor.insertText(inserido);
    cursor.setPosition(inicio);
    cursor.setPosition(inicio + int(inserido.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TPVexCustomRichEdit::Clear() {
    clear();
    document()->setModified(false);
}

int TPVexCustomRichEdit::LinhaDoCursor() const { return textCursor().blockNumber(); }

int TPVexCustomRichEdit::ColunaDoCursor() const { return textCursor().positionInBlock(); }

int TPVexCustomRichEdit::PrimeiraLinhaVisivel() const {
    return cursorForPosition(QPoint(0, 0)).blockNumber();
}

int TPVexCustomRichEdit::LinhasVisiveis() const {
    return qMax(1, viewport()->height() / qMax(1, fontMetrics().height()));
}

void TPVexCustomRichEdit::MoverCursorParaColuna(int coluna) {
    QTextCursor cursor = textCursor();
    const QTextBlock bloco = cursor.block();
    cursor.setPosition(bloco.position() + qBound(0, coluna, bloco.length() - 1));
    setTextCursor(cursor);
}

bool TPVexCustomRichEdit::Print(const QString& titulo) {
    QPrinter& impressora = platform::printerHost().printer();
    impressora.setDocName(titulo);
    if (!PageRect.isEmpty()) {
        const QRectF papel = impressora.paperRect(QPrinter::DevicePixel);
        const double pontosPorPixel = 72.0 / impressora.resolution();
        impressora.setFullPage(true);
        impressora.setPageMargins(
            QMarginsF(PageRect.left(), PageRect.top(), papel.width() - PageRect.right() - 1,
                      papel.height() - PageRect.bottom() - 1) *
                pontosPorPixel,
            QPageLayout::Point);
    }
    document()->print(&impressora);
    return impressora.printerState() != QPrinter::Error;
}

void TPVexCustomRichEdit::ShowFindDialog(const QString& texto) {
    if (!BuscaPermitida_) return;
    if (!busca_) busca_ = std::make_unique<TBuscaNoRichEdit>(*this);
    busca_->MostrarBusca(texto);
}

void TPVexCustomRichEdit::ShowReplaceDialog(const QString& texto, const QString& substituto) {
    if (!BuscaPermitida_) return;
    if (!busca_) busca_ = std::make_unique<TBuscaNoRichEdit>(*this);
    busca_->MostrarSubstituicao(texto, substituto);
}

bool TPVexCustomRichEdit::FindNext() { return busca_ && busca_->ProcurarDeNovo(); }

TBuscaNoRichEdit* TPVexCustomRichEdit::Busca() const { return busca_.get(); }

void TPVexCustomRichEdit::TextNotFound(const QString& texto) {
    if (OnTextNotFound) OnTextNotFound(texto);
}

void TPVexCustomRichEdit::CloseFindDialog() {
    engolirProximaSoltura_ = true;
    if (OnCloseFindDialog) OnCloseFindDialog();
}

void TPVexCustomRichEdit::Change() {
    if (OnChange) OnChange();
}

void TPVexCustomRichEdit::SelectionChange() {
    if (OnSelectionChange) OnSelectionChange();
}

TIntervaloDeTexto TPVexCustomRichEdit::EnderecoEm(int posicao) const {
    if (!AutoURLDetect_ || posicao < 0) return {};
    const QTextBlock bloco = document()->findBlock(posicao);
    if (!bloco.isValid()) return {};
    const int noBloco = posicao - bloco.position();
    for (const TIntervaloDeTexto& achado : EnderecosDoTexto(bloco.text()))
        if (noBloco >= achado.Inicio && noBloco <= achado.Inicio + achado.Tamanho)
            return {bloco.position() + achado.Inicio, achado.Tamanho};
    return {};
}

TIntervaloDeTexto TPVexCustomRichEdit::EnderecoNoPonto(QPoint pontoNoViewport) const {
    const QPoint noDocumento =
        pontoNoViewport + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return EnderecoEm(document()->documentLayout()->hitTest(noDocumento, Qt::ExactHit));
}

int TPVexCustomRichEdit::EspacoLivre() const {
    if (MaxLength_ == 0) return INT_MAX;
    return qMax(0, MaxLength_ - (document()->characterCount() - 1) + SelLength());
}

// ---------------------------------------------------------------- keys

void TPVexCustomRichEdit::keyPressEvent(QKeyEvent* evento) {
    int tecla = evento->key();
    const Qt::KeyboardModifiers modificadores = evento->modifiers();
    if (tecla == Qt::Key_Backspace) {
        const QTextCursor cursor = textCursor();
        const int coluna = ColunaDoCursor();
        desindentarPendente_ = (LinhaDoCursor() > 1 || coluna > 1) && BackSpaceUnIndent &&
                               IndentSpace_ > 0 && !cursor.hasSelection() && coluna > 0 &&
                               cursor.block().text()[coluna - 1] == ' ';
    }
    if ((modificadores & Qt::ControlModifier) && RolarComCtrl(tecla)) return;
    if (OnKeyDown) OnKeyDown(tecla, modificadores);
    if (tecla == 0) return;
    if (!evento->text().isEmpty()) {
        if (tecla == Qt::Key_Tab && IndentSpace_ > 0 && WantTabs() && !isReadOnly() &&
            !(modificadores & (Qt::ControlModifier | Qt::AltModifier))) {
            TabParaBlancos();
            return;
        }
        QChar caractere = evento->text()[0];
        if (OnKeyPress) OnKeyPress(caractere);
        if (caractere.isNull()) return;
        if (caractere >= QChar(' ') || caractere == '\r' || caractere == '\t')
            if (EspacoLivre() < 1) return;
    }
    QTextEdit::keyPressEvent(evento);
    if (isReadOnly()) return;
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !(modificadores & Qt::AltModifier) &&
        AutoIndent)
        IndentarNovaLinha();
    if (tecla == Qt::Key_Backspace && desindentarPendente_) DesindentarComBackspace();
}

void TPVexCustomRichEdit::keyReleaseEvent(QKeyEvent* evento) {
    if (engolirProximaSoltura_) {
        engolirProximaSoltura_ = false;
        return;
    }
    int tecla = evento->key();
    if (OnKeyUp) OnKeyUp(tecla, evento->modifiers());
    if (tecla != 0) QTextEdit::keyReleaseEvent(evento);
}

// Ctrl with Up, Down, Page Up or Page Down moves the view, not the caret.
bool TPVexCustomRichEdit::RolarComCtrl(int tecla) {
    const int linha = fontMetrics().lineSpacing();
    int linhas = 0;
    switch (tecla) {
        case Qt::Key_Up:
            linhas = -1;
            break;
        case Qt::Key_Down:
            linhas = 1;
            break;
        case Qt::Key_PageUp:
            linhas = -LinhasVisiveis();
            break;
        case Qt::Key_PageDown:
            linhas = LinhasVisiveis();
            break;
        default:
            return false;
    }
    QScrollBar* barra = verticalScrollBar();
    barra->setValue(barra->value() + linhas * linha);
    return true;
}

// Blanks up to the next indent stop in place of the Tab.
bool TPVexCustomRichEdit::TabParaBlancos() {
    const int coluna = ColunaDoCursor();
    const int brancos = IndentSpace_ * (coluna / IndentSpace_ + 1) - coluna;
    textCursor().insertText(QString(qMin(brancos, EspacoLivre()), QLatin1Char(' ')));
    ensureCursorVisible();
    return true;
}

// The new line starts with the leading white space of the nearest line
// above that is not blank.
void TPVexCustomRichEdit::IndentarNovaLinha() {
    QTextCursor cursor = textCursor();
    QTextBlock bloco = cursor.block().previous();
    if (!bloco.isValid()) return;
    for (; bloco.isValid(); bloco = bloco.previous()) {
        const QString texto = bloco.text();
        const auto primeiro =
            std::find_if(texto.begin(), texto.end(), [](QChar c) { return c > ' '; });
        if (primeiro == texto.end()) continue;
        const QString recuo = texto.left(primeiro - texto.begin());
        if (recuo.isEmpty()) return;
        const QString antigo = cursor.selectedText();
        cursor.insertText(recuo + antigo);
        cursor.setPosition(cursor.block().position() + int(recuo.size()));
        setTextCursor(cursor);
        return;
    }
}

// Backspace among blanks removes blanks back to the previous indent stop.
void TPVexCustomRichEdit::DesindentarComBackspace() {
    desindentarPendente_ = false;
    QTextCursor cursor = textCursor();
    const int coluna = cursor.positionInBlock();
    const int quantos = coluna % IndentSpace_;
    if (quantos == 0) return;
    const QString antes = cursor.block().text().mid(coluna - quantos, quantos);
    if (antes != QString(quantos, QLatin1Char(' '))) return;
    cursor.setPosition(cursor.position() - quantos, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

// --------------------------------------------------------------- mouse

void TPVexCustomRichEdit::mousePressEvent(QMouseEvent* evento) {
    const Qt::MouseButton botao = evento->button();
    if (botao == Qt::LeftButton || botao == Qt::RightButton) {
        linkPendente_ = EnderecoNoPonto(evento->position().toPoint());
        botaoPendente_ = linkPendente_.Vazio() ? Qt::NoButton : botao;
    }
    QTextEdit::mousePressEvent(evento);
}

void TPVexCustomRichEdit::mouseReleaseEvent(QMouseEvent* evento) {
    QTextEdit::mouseReleaseEvent(evento);
    const TIntervaloDeTexto pendente = linkPendente_;
    const Qt::MouseButton botao = botaoPendente_;
    linkPendente_ = {};
    botaoPendente_ = Qt::NoButton;
    if (pendente.Vazio() || botao != evento->button()) return;
    if (!(EnderecoNoPonto(evento->position().toPoint()) == pendente)) return;
    QTextCursor link(document());
    link.setPosition(pendente.Inicio);
    link.setPosition(pendente.Inicio + pendente.Tamanho, QTextCursor::KeepAnchor);
    if (OnURLClick) OnURLClick(link.selectedText(), botao == Qt::LeftButton ? 0 : 1);
}

void TPVexCustomRichEdit::mouseMoveEvent(QMouseEvent* evento) {
    QTextEdit::mouseMoveEvent(evento);
    const bool sobreLink = !EnderecoNoPonto(evento->position().toPoint()).Vazio();
    viewport()->setCursor(sobreLink      ? Qt::PointingHandCursor
                          : isReadOnly() ? Qt::ArrowCursor
                                         : Qt::IBeamCursor);
}

// A right click on a link is a link click, so it opens no menu.
void TPVexCustomRichEdit::paintEvent(QPaintEvent* evento) {
    QTextEdit::paintEvent(evento);
    const QScrollBar& barra = *horizontalScrollBar();
    const QPointF rolagem(isRightToLeft() ? barra.maximum() - barra.value() : barra.value(),
                          verticalScrollBar()->value());
    QPainter pintor(viewport());
    pintor.translate(-rolagem);
    DesenharMarcasDasListas(pintor, *document(), QRectF(evento->rect()).translated(rolagem),
                            palette().color(QPalette::Text));
}

void TPVexCustomRichEdit::contextMenuEvent(QContextMenuEvent* evento) {
    if (!linkPendente_.Vazio()) return;
    QTextEdit::contextMenuEvent(evento);
}

void TPVexCustomRichEdit::insertFromMimeData(const QMimeData* origem) {
    const int livre = EspacoLivre();
    const QString texto = ComQuebrasDeParagrafo(origem->text());
    if (livre == INT_MAX || texto.size() <= livre) {
        QTextEdit::insertFromMimeData(origem);
        return;
    }
    textCursor().insertText(texto.left(livre));
    ensureCursorVisible();
}

// ------------------------------------------------------------ helpers

bool AbrirEnderecoClicado(const QString& endereco) {
    QString texto = endereco.trimmed();
    // Detection finds "www." addresses without their scheme.
    if (texto.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        texto.prepend(QLatin1String("http://"));
    const QUrl url(texto, QUrl::StrictMode);
    static const QStringList permitidos = {"http", "https", "mailto", "ftp"};
    if (!url.isValid() || !permitidos.contains(url.scheme().toLower())) return false;
    return platform::launcher().openAddress(url.toString());
}
