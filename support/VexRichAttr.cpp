/*
 * Reads and changes the character formats, paragraph formats and lines of a rich text control
 * through cursors on its document. Getters report the start of the selection or word, while
 * setters hand a small change function to Mudar, which applies it to every fragment or paragraph
 * in range. Paragraph measures are points to the caller and pixels in the document. The line list
 * treats each paragraph as a line and streams the text as RTF or plain text, with the format
 * chosen by FormatOverride or else by the control. Most calls depend on the control's current
 * selection, so set that first.
 */
#include "support/VexRichAttr.h"

#include "platform/ansi.h"
#include "platform/durablefile.h"
#include "platform/paths.h"
#include "platform/regularfile.h"
#include "support/VexRichControle.h"
#include "support/fRtfEscritor.h"
#include "support/fRtfFormato.h"
#include "support/fRtfLeitor.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <cmath>

namespace {

constexpr int NomeMaximo = 32;
// Smallest distance between bullet and text that setNumbering leaves when it turns a list on.
constexpr int RecuoMinimoDoMarcadorPt = 10;

// Rounds to the nearest point, so a small error from the pixel conversion does not cost a whole
// point.
int PontosInteiros(double pixels) { return int(std::lround(PontosDePixels(pixels))); }

// The character format of the first character of a range, or the one
// before the caret when the range is empty.
QTextCharFormat FormatoNoInicio(const QTextCursor& trecho) {
    if (!trecho.hasSelection()) return trecho.charFormat();
    QTextCursor primeiro(trecho.document());
    // A cursor's charFormat() describes the character before it, so the first selected character
    // is read from one position further on: a selection starting at 5 is read at 6.
    primeiro.setPosition(trecho.selectionStart() + 1);
    return primeiro.charFormat();
}

// Changes every fragment of the range on its own, so that a change can
// also take a property away (automatic colour), which merging cannot.
void MudarTrecho(QTextCursor trecho, const std::function<void(QTextCharFormat&)>& mudanca) {
    const int inicio = trecho.selectionStart();
    const int fim = trecho.selectionEnd();
    // The edit block counts for the whole document, so the edits made through parte below also
    // join this single undo step.
    trecho.beginEditBlock();
    QTextCursor parte(trecho.document());
    for (QTextBlock bloco = trecho.document()->findBlock(inicio);
         bloco.isValid() && bloco.position() < fim; bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            // Clips the fragment to the range: for a range of 5 to 12, fragments 0 to 8 and 8 to
            // 20 are changed from 5 to 8 and from 8 to 12.
            const int de = qMax(inicio, fragmento.position());
            const int ate = qMin(fim, fragmento.position() + fragmento.length());
            if (de >= ate) continue;
            QTextCharFormat formato = fragmento.charFormat();
            mudanca(formato);
            parte.setPosition(de);
            parte.setPosition(ate, QTextCursor::KeepAnchor);
            parte.setCharFormat(formato);
        }
    }
    trecho.endEditBlock();
}

// Works on the copy that textCursor() returns, so the user's selection stays as it is. The word is
// the one at the caret, and the result has no selection when there is none.
QTextCursor PalavraNoCursor(const TControleDeTextoRico& controle) {
    QTextCursor palavra = controle.textCursor();
    palavra.clearSelection();
    palavra.select(QTextCursor::WordUnderCursor);
    return palavra;
}

}  // namespace

// ---------------------------------------------------------------- text

TVexTextAttributes::TVexTextAttributes(TControleDeTextoRico& dono, TAttributeKind tipo)
    : dono_(dono), tipo_(tipo) {}

// A range with mixed formats reports only its first character, so the getters built on this never
// signal a mixture.
QTextCharFormat TVexTextAttributes::Formato() const {
    switch (tipo_) {
        case TAttributeKind::Default: {
            QTextCharFormat formato;
            formato.setFont(dono_.document()->defaultFont(), QTextCharFormat::FontPropertiesAll);
            // A missing foreground stands for the automatic colour, so one is set only when the
            // control's text colour differs from the application's.
            if (dono_.palette().color(QPalette::Text) != QPalette().color(QPalette::Text))
                formato.setForeground(dono_.palette().color(QPalette::Text));
            return formato;
        }
        case TAttributeKind::Selection:
            return FormatoNoInicio(dono_.textCursor());
        case TAttributeKind::Word:
            return FormatoNoInicio(PalavraNoCursor(dono_));
    }
    return {};
}

void TVexTextAttributes::Mudar(const std::function<void(QTextCharFormat&)>& mudanca) {
    if (tipo_ == TAttributeKind::Default) {
        // The default format is kept in two places, the document's default font and the palette's
        // text colour. The change runs on a format assembled from both, which is then split back
        // into them; without a foreground the text colour returns to the application's.
        QTextCharFormat formato = Formato();
        mudanca(formato);
        dono_.document()->setDefaultFont(formato.font());
        QPalette paleta = dono_.palette();
        paleta.setColor(QPalette::Text, formato.hasProperty(QTextFormat::ForegroundBrush)
                                            ? formato.foreground().color()
                                            : QPalette().color(QPalette::Text));
        dono_.setPalette(paleta);
        return;
    }
    const QTextCursor trecho =
        tipo_ == TAttributeKind::Selection ? dono_.textCursor() : PalavraNoCursor(dono_);
    if (trecho.hasSelection()) {
        MudarTrecho(trecho, mudanca);
        return;
    }
    // Nothing to change: the format becomes the one that typing uses next.
    QTextCharFormat atual = dono_.currentCharFormat();
    mudanca(atual);
    dono_.setCurrentCharFormat(atual);
}

// Text without a colour of its own reports the one it is drawn in, the palette's text colour.
QColor TVexTextAttributes::Color() const {
    const QTextCharFormat formato = Formato();
    return formato.hasProperty(QTextFormat::ForegroundBrush)
               ? formato.foreground().color()
               : dono_.palette().color(QPalette::Text);
}

void TVexTextAttributes::setColor(const QColor& cor) {
    // In a range, an invalid colour or the control's own text colour is stored as no foreground at
    // all, so that text follows the palette if it changes later.
    const bool automatica = !cor.isValid() || cor == dono_.palette().color(QPalette::Text);
    Mudar([&](QTextCharFormat& f) {
        if (automatica)
            f.clearForeground();
        else
            f.setForeground(cor);
    });
}

QString TVexTextAttributes::Name() const {
    const QTextCharFormat formato = Formato();
    // The format may name several families in order of preference; the first counts, and with none
    // the document's default family is reported.
    const QStringList familias = formato.fontFamilies().toStringList();
    return familias.isEmpty() ? dono_.document()->defaultFont().family() : familias.first();
}

void TVexTextAttributes::setName(const QString& nome) {
    const QString cortado = nome.left(NomeMaximo);
    Mudar([&](QTextCharFormat& f) { f.setFontFamilies({cortado}); });
}

TFontStyles TVexTextAttributes::Style() const {
    // resolve() fills in whatever the format leaves unset from the document's default font, so
    // text without formatting of its own still reports its real style.
    const QFont fonte = Formato().font().resolve(dono_.document()->defaultFont());
    return (fonte.bold() ? fsBold : 0) | (fonte.italic() ? fsItalic : 0) |
           (fonte.underline() ? fsUnderline : 0) | (fonte.strikeOut() ? fsStrikeOut : 0);
}

void TVexTextAttributes::setStyle(TFontStyles estilo) {
    Mudar([&](QTextCharFormat& f) {
        // All four properties are written each time, so a style missing from the set is switched
        // off. Weights between normal and bold are lost here, since just these two are stored.
        f.setFontWeight(estilo & fsBold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(estilo & fsItalic);
        f.setFontUnderline(estilo & fsUnderline);
        f.setFontStrikeOut(estilo & fsStrikeOut);
    });
}

int TVexTextAttributes::Size() const {
    const QFont fonte = Formato().font().resolve(dono_.document()->defaultFont());
    // Halves round away from zero, so 10.5 points reads as 11. A font sized in pixels has no point
    // size and gives -1.
    return int(std::lround(fonte.pointSizeF()));
}

void TVexTextAttributes::setSize(int pontos) {
    // The control keeps sizes in twips, so a size is always whole points.
    const int twips = pontos * 20;
    Mudar([&](QTextCharFormat& f) { f.setFontPointSize(twips / 20.0); });
}

// A format that was never given a character set reports 0, the value intProperty() returns for a
// missing property.
int TVexTextAttributes::Charset() const { return Formato().intProperty(PropConjuntoDeCaracteres); }

void TVexTextAttributes::setCharset(int conjunto) {
    Mudar([&](QTextCharFormat& f) { f.setProperty(PropConjuntoDeCaracteres, conjunto); });
}

TFontPitch TVexTextAttributes::Pitch() const {
    // A missing property reads as 0, and a stored number outside 0 to 2 is brought to the nearer
    // end before the cast.
    return TFontPitch(qBound(0, Formato().intProperty(PropPassoDaFonte), 2));
}

void TVexTextAttributes::setPitch(TFontPitch passo) {
    Mudar([&](QTextCharFormat& f) {
        // The pitch is stored twice: the font flag tells just fixed from not fixed, so Pitch()
        // needs the property to give back the exact value.
        f.setProperty(PropPassoDaFonte, int(passo));
        f.setFontFixedPitch(passo == TFontPitch::Fixed);
    });
}

void TVexTextAttributes::Assign(const QFont& fonte) {
    Mudar([&](QTextCharFormat& f) {
        f.setFontFamilies({fonte.family().left(NomeMaximo)});
        // A font sized in pixels reports -1 here, and the text then keeps its present size. Other
        // sizes are rounded to whole points, as in Size().
        if (fonte.pointSizeF() > 0) f.setFontPointSize(std::lround(fonte.pointSizeF()));
        // Copies the exact weight, where setStyle would reduce it to normal or bold.
        f.setFontWeight(fonte.weight());
        f.setFontItalic(fonte.italic());
        f.setFontUnderline(fonte.underline());
        f.setFontStrikeOut(fonte.strikeOut());
        f.setFontFixedPitch(fonte.fixedPitch());
        f.setProperty(PropPassoDaFonte,
                      int(fonte.fixedPitch() ? TFontPitch::Fixed : TFontPitch::Default));
    });
}

void TVexTextAttributes::Assign(const TVexTextAttributes& outros) {
    // Read once before anything changes, so every fragment receives the same format even when
    // outros describes the text being changed.
    const QTextCharFormat origem = outros.Formato();
    Mudar([&](QTextCharFormat& f) {
        // The next line replaces the whole format, so a link target the fragment already has is
        // put aside and restored; otherwise restyling would break the link.
        const QVariant ancora = f.property(QTextFormat::AnchorHref);
        f = origem;
        if (ancora.isValid()) f.setProperty(QTextFormat::AnchorHref, ancora);
    });
}

// Goes through the getters, so the font receives values already completed from the document's
// defaults, with the size in whole points.
void TVexTextAttributes::AssignTo(QFont& fonte) const {
    fonte.setFamily(Name());
    fonte.setPointSize(Size());
    const TFontStyles estilo = Style();
    fonte.setBold(estilo & fsBold);
    fonte.setItalic(estilo & fsItalic);
    fonte.setUnderline(estilo & fsUnderline);
    fonte.setStrikeOut(estilo & fsStrikeOut);
    fonte.setFixedPitch(Pitch() == TFontPitch::Fixed);
}

// ---------------------------------------------------------- paragraph

TVexParaAttributes::TRecuos TVexParaAttributes::Recuos(const QTextBlockFormat& formato,
                                                       bool emLista) {
    // Primeira is where the first line or the bullet starts, and Esquerda how much further right
    // the rest of the text stands. In a list, a left margin of 40 with a stored bullet indent of
    // 15 gives 25 and 15.
    if (emLista) {
        const double recuo = formato.doubleProperty(PropRecuoDoMarcador);
        return {formato.leftMargin() - recuo, recuo};
    }
    // Outside a list the same pair comes from a negative text indent: margin 40 and indent -15
    // give 40 - 15 = 25 and 15.
    return {formato.leftMargin() + formato.textIndent(), -formato.textIndent()};
}

// The inverse of Recuos: 25 and 15 give a left margin of 40, plus a bullet indent of 15 in a list
// or a text indent of -15 outside one. The emLista given is the state the paragraph will have,
// which setNumbering relies on.
void TVexParaAttributes::PorRecuos(QTextBlockFormat& formato, bool emLista, TRecuos recuos) {
    formato.setLeftMargin(recuos.Primeira + recuos.Esquerda);
    if (emLista) {
        formato.setProperty(PropRecuoDoMarcador, recuos.Esquerda);
        formato.setTextIndent(0);
    } else {
        // Removed so that a paragraph outside a list carries no old bullet indent.
        formato.clearProperty(PropRecuoDoMarcador);
        formato.setTextIndent(-recuos.Esquerda);
    }
}

QTextBlockFormat TVexParaAttributes::Formato() const {
    QTextCursor primeiro = dono_.textCursor();
    // Moves a copy of the cursor to the start of the selection, because the caret may be at its
    // other end; the paragraph found there answers for the whole selection.
    primeiro.setPosition(primeiro.selectionStart());
    return primeiro.blockFormat();
}

void TVexParaAttributes::Mudar(
    const std::function<void(QTextBlockFormat&, bool emLista)>& mudanca) {
    const QTextCursor selecao = dono_.textCursor();
    QTextDocument& documento = *dono_.document();
    QTextCursor editor(&documento);
    editor.beginEditBlock();
    // Paragraphs are changed whole, however little of them is selected, and an empty selection
    // means the caret's paragraph. A selection that ends at the very start of a paragraph includes
    // that one too.
    const QTextBlock ultimo = documento.findBlock(selecao.selectionEnd());
    for (QTextBlock bloco = documento.findBlock(selecao.selectionStart()); bloco.isValid();
         bloco = bloco.next()) {
        QTextBlockFormat formato = bloco.blockFormat();
        mudanca(formato, bloco.textList() != nullptr);
        editor.setPosition(bloco.position());
        // This replaces the block format instead of merging into it, so the change function works
        // on a full copy and the properties it leaves alone survive.
        editor.setBlockFormat(formato);
        if (bloco == ultimo) break;
    }
    editor.endEditBlock();
}

TAlignment TVexParaAttributes::Alignment() const {
    // Vertical bits are masked off; a paragraph with none of the tested flags counts as left
    // aligned.
    const Qt::Alignment alinhamento = Formato().alignment() & Qt::AlignHorizontal_Mask;
    if (alinhamento & Qt::AlignHCenter) return TAlignment::Center;
    if (alinhamento & Qt::AlignJustify) return TAlignment::Justify;
    if (alinhamento & Qt::AlignRight) return TAlignment::RightJustify;
    return TAlignment::LeftJustify;
}

void TVexParaAttributes::setAlignment(TAlignment alinhamento) {
    const bool invertido = dono_.layoutDirection() == Qt::RightToLeft;
    Qt::Alignment qt = Qt::AlignLeft;
    switch (alinhamento) {
        case TAlignment::LeftJustify:
            qt = invertido ? Qt::AlignRight : Qt::AlignLeft;
            break;
        case TAlignment::RightJustify:
            qt = invertido ? Qt::AlignLeft : Qt::AlignRight;
            break;
        case TAlignment::Center:
            qt = Qt::AlignHCenter;
            break;
        case TAlignment::Justify:
            qt = Qt::AlignJustify;
            break;
    }
    Mudar([&](QTextBlockFormat& f, bool) { f.setAlignment(qt); });
}

int TVexParaAttributes::Numbering() const {
    QTextCursor primeiro = dono_.textCursor();
    primeiro.setPosition(primeiro.selectionStart());
    // Only the first selected paragraph is asked, and any list style counts as 1.
    return primeiro.currentList() ? 1 : 0;
}

void TVexParaAttributes::setNumbering(int numeracao) {
    QTextCursor selecao = dono_.textCursor();
    QTextDocument& documento = *dono_.document();
    // Mudar opens an edit block of its own inside this one; nested blocks count as one, so indents
    // and list changes are undone together.
    selecao.beginEditBlock();
    const QTextBlock ultimo = documento.findBlock(selecao.selectionEnd());
    const QTextBlock primeiro = documento.findBlock(selecao.selectionStart());
    QList<QTextBlock> blocos;
    for (QTextBlock b = primeiro; b.isValid(); b = b.next()) {
        blocos.append(b);
        if (b == ultimo) break;
    }
    // The indents first, while each block still says whether it is listed.
    Mudar([&](QTextBlockFormat& f, bool emLista) {
        // Reads the indents by the paragraph's present state and writes them back by its new one.
        // A plain paragraph with 0 and 0 gets the 10 point minimum before its text when turned
        // into a list; turning the list off sets Esquerda to 0 and leaves Primeira as it was.
        TRecuos recuos = Recuos(f, emLista);
        recuos.Esquerda =
            numeracao ? qMax(recuos.Esquerda, PixelsDePontos(RecuoMinimoDoMarcadorPt)) : 0;
        PorRecuos(f, numeracao != 0, recuos);
    });
    for (QTextBlock& bloco : blocos)
        if (QTextList* lista = bloco.textList(); lista && !numeracao) lista->remove(bloco);
    if (numeracao && !primeiro.textList()) {
        QTextListFormat formato;
        formato.setStyle(QTextListFormat::ListDisc);
        // Qt's default list indent of 1 would push the items further right; with 0 the left margin
        // set above decides alone.
        formato.setIndent(0);
        QTextCursor lista(primeiro);
        QTextList* nova = lista.createList(formato);
        // createList() has already taken in the first paragraph, and paragraphs that belong to
        // another list stay in it.
        for (QTextBlock& bloco : blocos)
            if (!bloco.textList()) nova->add(bloco);
    }
    selecao.endEditBlock();
}

int TVexParaAttributes::FirstIndent() const {
    QTextCursor primeiro = dono_.textCursor();
    primeiro.setPosition(primeiro.selectionStart());
    return PontosInteiros(Recuos(Formato(), primeiro.currentList()).Primeira);
}

void TVexParaAttributes::setFirstIndent(int pontos) {
    Mudar([&](QTextBlockFormat& f, bool emLista) {
        TRecuos recuos = Recuos(f, emLista);
        // Esquerda is kept, so the whole paragraph shifts: with 25 and 15, a new first indent of
        // 30 pixels moves the left margin from 40 to 45.
        recuos.Primeira = PixelsDePontos(pontos);
        PorRecuos(f, emLista, recuos);
    });
}

int TVexParaAttributes::LeftIndent() const {
    QTextCursor primeiro = dono_.textCursor();
    primeiro.setPosition(primeiro.selectionStart());
    return PontosInteiros(Recuos(Formato(), primeiro.currentList()).Esquerda);
}

void TVexParaAttributes::setLeftIndent(int pontos) {
    Mudar([&](QTextBlockFormat& f, bool emLista) {
        TRecuos recuos = Recuos(f, emLista);
        // The first line stays put and only the others move: with 25 and 15, a new value of 20
        // pixels gives a margin of 45 and, outside a list, a text indent of -20.
        recuos.Esquerda = PixelsDePontos(pontos);
        PorRecuos(f, emLista, recuos);
    });
}

int TVexParaAttributes::RightIndent() const { return PontosInteiros(Formato().rightMargin()); }

void TVexParaAttributes::setRightIndent(int pontos) {
    Mudar([&](QTextBlockFormat& f, bool) { f.setRightMargin(PixelsDePontos(pontos)); });
}

int TVexParaAttributes::TabCount() const { return int(Formato().tabPositions().size()); }

void TVexParaAttributes::setTabCount(int quantas) {
    quantas = qBound(0, quantas, MaximoDeTabulacoes);
    Mudar([&](QTextBlockFormat& f, bool) {
        QList<QTextOption::Tab> tabs = f.tabPositions();
        // Shrinking drops the last tabs, while growing appends default ones until setTab places
        // them.
        tabs.resize(quantas);
        f.setTabPositions(tabs);
    });
}

int TVexParaAttributes::Tab(int indice) const {
    const QList<QTextOption::Tab> tabs = Formato().tabPositions();
    // An index without a tab reads as 0.
    return indice >= 0 && indice < tabs.size() ? PontosInteiros(tabs[indice].position) : 0;
}

void TVexParaAttributes::setTab(int indice, int pontos) {
    if (indice < 0 || indice >= MaximoDeTabulacoes) return;
    Mudar([&](QTextBlockFormat& f, bool) {
        QList<QTextOption::Tab> tabs = f.tabPositions();
        // Setting a tab past the end first fills the gap with default tabs: index 3 in an empty
        // list makes four.
        if (tabs.size() <= indice) tabs.resize(indice + 1);
        tabs[indice] = QTextOption::Tab(PixelsDePontos(pontos), QTextOption::LeftTab);
        f.setTabPositions(tabs);
    });
}

// -------------------------------------------------------------- lines

namespace {

// A line here is a paragraph, not a wrapped row on the screen. An index past the end gives an
// invalid block, which the callers test before using it.
QTextBlock BlocoDaLinha(const QTextDocument& documento, int indice) {
    return documento.findBlockByNumber(indice);
}

}  // namespace

QString TextoSimplesDoDocumento(const QTextCursor& trecho) {
    // Raw text keeps no-break spaces, which toPlainText() would turn into ordinary ones, but it
    // marks breaks with Unicode separators that must be converted below.
    QString texto =
        trecho.hasSelection() ? trecho.selection().toRawText() : trecho.document()->toRawText();
    // Pictures and other embedded objects stand in the text as this one character, which means
    // nothing in plain text.
    texto.remove(QChar::ObjectReplacementCharacter);
    // Paragraph breaks and line breaks inside a paragraph both become CR LF, so the result no
    // longer tells them apart.
    texto.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    texto.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return texto;
}

QString ComQuebrasDeParagrafo(QString texto) {
    // The pairs go first; replacing lone CRs before them would turn each CR LF into two breaks.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

int TRichEditStrings::Count() const {
    const QTextDocument& documento = *dono_.document();
    const int blocos = documento.blockCount();
    // A block's length includes its separator, so 1 means empty. An empty last paragraph is not a
    // line: two lines each ended by a break make three blocks but count as 2, and an empty
    // document counts as 0.
    return documento.lastBlock().length() <= 1 ? blocos - 1 : blocos;
}

QString TRichEditStrings::Get(int indice) const {
    const QTextBlock bloco = BlocoDaLinha(*dono_.document(), indice);
    return bloco.isValid() ? bloco.text() : QString();
}

void TRichEditStrings::Put(int indice, const QString& texto) {
    const QTextBlock bloco = BlocoDaLinha(*dono_.document(), indice);
    if (!bloco.isValid()) return;
    QTextCursor cursor(bloco);
    // The selection stops short of the paragraph separator, so the following line stays separate.
    // A line break inside texto would split the line in two.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(texto);
}

void TRichEditStrings::Insert(int indice, const QString& texto) {
    QTextDocument& documento = *dono_.document();
    const QTextBlock bloco = BlocoDaLinha(documento, indice);
    QTextCursor cursor(&documento);
    // The empty last paragraph that Count() leaves out is still a valid block: in an empty
    // document, inserting at 0 puts the text there and adds a new empty paragraph after it, so
    // Count() becomes 1. Past the last block, the text is appended after a break instead.
    if (bloco.isValid() && indice >= 0) {
        cursor.setPosition(bloco.position());
        cursor.insertText(texto + QLatin1Char('\n'));
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char('\n') + texto);
    }
}

void TRichEditStrings::Delete(int indice) {
    const QTextBlock bloco = BlocoDaLinha(*dono_.document(), indice);
    if (!bloco.isValid()) return;
    QTextCursor cursor(bloco);
    // Taking the separator along pulls the next line up. The last line has none after it, so only
    // its text goes and the empty paragraph left behind is not counted by Count().
    if (bloco.next().isValid())
        cursor.setPosition(bloco.next().position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void TRichEditStrings::Clear() { dono_.Clear(); }

QString TRichEditStrings::Text() const {
    QString texto;
    const int linhas = Count();
    // Every line ends with CR LF, the last one included.
    for (int i = 0; i < linhas; ++i) texto += Get(i) + QStringLiteral("\r\n");
    return texto;
}

void TRichEditStrings::SetText(const QString& texto) {
    // Events are suspended during the replacement, and one explicit Change() follows when the new
    // text is complete.
    dono_.SuspenderEventos(true);
    SubstituirTudo(ComQuebrasDeParagrafo(texto));
    dono_.SuspenderEventos(false);
    dono_.Change();
}

void TRichEditStrings::AddStrings(const QStringList& linhas) {
    dono_.SuspenderEventos(true);
    // Each added line is an edit of its own; the shared edit block makes them one undo step.
    QTextCursor agrupador(dono_.document());
    agrupador.beginEditBlock();
    for (const QString& linha : linhas) Add(linha);
    agrupador.endEditBlock();
    dono_.SuspenderEventos(false);
}

void TRichEditStrings::BeginUpdate() {
    // Calls may nest, and only the outermost pair switches painting off and on.
    if (atualizacoes_++ == 0) dono_.setUpdatesEnabled(false);
}

void TRichEditStrings::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the counter stays at 0 or above.
    // After two BeginUpdate calls, the first EndUpdate leaves 1 and returns, and the second
    // repaints and reports the change.
    if (atualizacoes_ == 0 || --atualizacoes_ > 0) return;
    dono_.setUpdatesEnabled(true);
    dono_.viewport()->update();
    dono_.Change();
}

TStreamFormat TRichEditStrings::FormatoEfetivo() const {
    if (FormatOverride) return *FormatOverride;
    return dono_.PlainText() ? TStreamFormat::PlainText : TStreamFormat::RichText;
}

void TRichEditStrings::SubstituirTudo(const QString& texto) {
    QTextDocument& documento = *dono_.document();
    const bool desfazer = documento.isUndoRedoEnabled();
    // Turning undo off also empties the undo history, so the old text cannot be brought back with
    // undo. The former setting is restored at the end.
    documento.setUndoRedoEnabled(false);
    documento.clear();
    // The empty format makes the new text use the document's defaults instead of formatting left
    // at the cursor.
    QTextCursor(&documento).insertText(texto, QTextCharFormat());
    documento.setUndoRedoEnabled(desfazer);
}

// Plain text replaces the selection or, unless only the selection is
// streamed, the whole text.
void TRichEditStrings::CarregarTextoSimples(const QByteArray& dados) {
    // UTF-16 has two bytes to a unit, so an odd last byte is left out: 5 bytes give 2 units. A
    // byte order mark still in the decoded text is removed next.
    QString texto = StreamMode & smUnicode
                        ? QString::fromUtf16(reinterpret_cast<const char16_t*>(dados.constData()),
                                             dados.size() / 2)
                        : ansi::decode(dados);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    if (StreamMode & smSelection)
        dono_.textCursor().insertText(ComQuebrasDeParagrafo(texto), QTextCharFormat());
    else
        SubstituirTudo(ComQuebrasDeParagrafo(texto));
}

bool TRichEditStrings::LoadFromStream(QIODevice& origem) {
    if (!origem.isReadable()) return false;
    // At most DocumentoMaximoRtf bytes are read, whatever the length of the stream.
    const QByteArray dados = origem.read(DocumentoMaximoRtf);
    const OpcoesDeLeituraRtf opcoes =
        StreamMode & smNoObjects ? OpcoesDeLeituraRtf::SemImagens : OpcoesDeLeituraRtf::Tudo;
    bool lido = false;
    if (FormatoEfetivo() == TStreamFormat::RichText) {
        if (StreamMode & smSelection) {
            QTextCursor selecao = dono_.textCursor();
            lido = InserirRtf(dados, selecao, opcoes);
        } else {
            lido = LerRtf(dados, *dono_.document(), opcoes);
        }
    }
    // Reached both for plain text and for data that could not be read as RTF, which is then shown
    // as it stands. For this reason a readable stream always gives true.
    if (!lido) CarregarTextoSimples(dados);
    // A newly loaded document starts unmodified, while text streamed into the selection is an edit
    // to the present one.
    if (!(StreamMode & smSelection)) dono_.document()->setModified(false);
    dono_.moveCursor(QTextCursor::Start);
    dono_.ensureCursorVisible();
    return true;
}

bool TRichEditStrings::SaveToStream(QIODevice& destino) {
    const QTextCursor selecao = dono_.textCursor();
    const bool soSelecao = StreamMode & smSelection;
    QByteArray dados;
    if (FormatoEfetivo() == TStreamFormat::RichText) {
        const OpcoesDeEscritaRtf opcoes =
            StreamMode & smNoObjects ? OpcoesDeEscritaRtf::SemImagens : OpcoesDeEscritaRtf::Tudo;
        dados = soSelecao ? EscreverSelecaoRtf(selecao, opcoes)
                          : EscreverRtf(*dono_.document(), opcoes);
    } else {
        // A new cursor has no selection, which makes TextoSimplesDoDocumento take the whole text.
        const QString texto =
            TextoSimplesDoDocumento(soSelecao ? selecao : QTextCursor(dono_.document()));
        // UTF-16 goes out in the machine's byte order, two bytes to a unit, with no byte order
        // mark added.
        dados = StreamMode & smUnicode
                    ? QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2)
                    : ansi::encode(texto);
    }
    // A partial write or an error counts as failure; an empty document writes 0 of 0 bytes and
    // succeeds.
    return destino.write(dados) == dados.size();
}

namespace {

struct TFormatoDeConversao {
    const char* Extensao;
    TStreamFormat Formato;
};

constexpr TFormatoDeConversao FormatosDeConversao[] = {
    {"txt", TStreamFormat::PlainText},
    {"rtf", TStreamFormat::RichText},
};

std::optional<TStreamFormat> FormatoDaExtensao(const QString& caminho) {
    // Only the part after the last dot counts, in any case, so notes.old.RTF is rich text. Other
    // extensions give no format and leave the choice to FormatoEfetivo.
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    for (const TFormatoDeConversao& conversao : FormatosDeConversao)
        if (extensao == QLatin1String(conversao.Extensao)) return conversao.Formato;
    return std::nullopt;
}

}  // namespace

void JustificarParagrafos(TControleDeTextoRico& controle) {
    const int caret = controle.textCursor().position();
    QTextCursor alvo = controle.textCursor();
    if (!alvo.hasSelection()) alvo.select(QTextCursor::Document);
    QTextBlockFormat justificado;
    justificado.setAlignment(Qt::AlignJustify);
    // Merging sets the alignment alone and keeps the indents, tabs and other properties of each
    // paragraph.
    alvo.mergeBlockFormat(justificado);
    controle.setLineWrapMode(QTextEdit::WidgetWidth);
    // The new cursor carries only the caret position, so a selection made before the call is gone
    // afterwards.
    QTextCursor volta(controle.document());
    volta.setPosition(caret);
    controle.setTextCursor(volta);
}

bool TRichEditStrings::LoadFromFile(const QString& caminho) {
    QFile arquivo(paths::resolve(caminho));
    // A file that fails to open or exceeds the size limit is refused before anything in the
    // control changes.
    if (!platform::openRegularFile(arquivo) || arquivo.size() > DocumentoMaximoRtf) return false;
    JustificarParagrafos(dono_);
    // The extension decides the format for this call alone: a txt file is read as plain text even
    // in a rich control. The former override is put back whether or not the load succeeds.
    const std::optional<TStreamFormat> anterior = FormatOverride;
    if (const auto formato = FormatoDaExtensao(caminho)) FormatOverride = formato;
    const bool lido = LoadFromStream(arquivo);
    FormatOverride = anterior;
    return lido;
}

bool TRichEditStrings::SaveToFile(const QString& caminho) {
    platform::DurableFile arquivo(caminho);
    if (!arquivo.open()) return false;
    const std::optional<TStreamFormat> anterior = FormatOverride;
    if (const auto formato = FormatoDaExtensao(caminho)) FormatOverride = formato;
    const bool gravado = SaveToStream(arquivo);
    FormatOverride = anterior;
    // The commit is attempted only after every byte was accepted, so a failed write returns false
    // without it.
    return gravado && arquivo.commit();
}
