#include "editor/mEditprop.h"

#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDefbutton.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mMemoedt.h"
#include "editor/dialogs/mRichedt.h"
#include "editor/mArqfunc.h"
#include "editor/mSelecao.h"
#include "platform/ansi.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "support/fArquivoDeControle.h"
#include "support/fExpfilesel.h"
#include "support/fFontlib.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace editor {

namespace {

// A line break inside a field, as the model holds it.
const QString QuebraDeLinha = QStringLiteral("\r\n");
// A maximum length of 0 sets no limit.
constexpr int SemLimite = 32767;

TDescritorAtual& Descritor() { return Modelo.Catalogo.DescritorAtual; }

int TamanhoOuSemLimite(int tamanho) { return tamanho > 0 ? tamanho : SemLimite; }

// The rectangle the last redraw gave the object on the page.
std::optional<TRetangulo> RetanguloNaPagina(const QString& nome) {
    for (const TAreaDeObjeto& area : Modelo.Vista.AreasDosObjetos)
        if (area.Nome.compare(nome, Qt::CaseInsensitive) == 0) return area.Retangulo;
    return std::nullopt;
}

// After a change the objects may have another size: the selection takes
// the rectangles of the redrawn page.
void AtualizarRetangulosDaSelecao(TEstadoDoEditor& estado) {
    for (int i = 0; i < estado.ListaDeObjetosSelecionados.size(); ++i)
        if (const auto r = RetanguloNaPagina(estado.ListaDeObjetosSelecionados[i]))
            DefinirRetanguloSelecionado(estado, i, *r);
}

// Text that ends a field as the stored form keeps it: no trailing blanks
// or line breaks, and no field separator inside.
QString SemBrancosFinais(QString texto) {
    while (!texto.isEmpty() && texto.back() <= u' ') texto.chop(1);
    return texto;
}

// A vocabulary entry shows as it is listed ("1:Sí"); the font list and a
// value outside its vocabulary show the stored text.
QString ValorExibido(const TEstrutPropObj& linha) {
    if (linha.TabelaDeValores == VocNenhum || linha.TabelaDeValores == VocFontes)
        return linha.Valor;
    const QStringList& entradas = ObterVocabulario(linha.TabelaDeValores);
    bool numero = false;
    const int indice = linha.Valor.toInt(&numero);
    return numero && indice >= 0 && indice < entradas.size() ? entradas[indice] : linha.Valor;
}

// Where the family lies in the list, letter case ignored; -1 when absent.
int IndiceDaFamilia(const QStringList& familias, const QString& familia) {
    for (int i = 0; i < familias.size(); ++i)
        if (familias[i].compare(familia, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The installed font families, with the stored one among them even when
// this machine lacks it, so that accepting the row never swaps the font.
QStringList FamiliasOferecidas(const QString& guardada) {
    QStringList familias = FamiliasDeFontes();
    if (!guardada.isEmpty() && IndiceDaFamilia(familias, guardada) < 0) {
        const auto lugar = std::lower_bound(familias.begin(), familias.end(), guardada,
                                            [](const QString& a, const QString& b) {
                                                return a.compare(b, Qt::CaseInsensitive) < 0;
                                            });
        familias.insert(lugar, guardada);
    }
    return familias;
}

// The browse actions: 1 picks a file copied into the data folder, 2 reads
// a text file into a memo row or copies a file for a file row, 3 picks a
// colour, 5 picks a file left where it is. The others open nothing.
bool BuscaDisponivel(int busca, TEditorDoValor editor) {
    switch (std::abs(busca)) {
        case 1:
        case 3:
        case 5:
            return true;
        case 2:
            return editor == TEditorDoValor::Memo || editor == TEditorDoValor::Arquivo;
        default:
            return false;
    }
}

// The edit actions that open the row's file outside the editor, with the
// preference pair that says which application (none: the desktop's).
struct TAbrirComAplicativo {
    int TipoDeEdicao;
    quint8 TEstrutPreferencias::*Modo;
    QString TEstrutPreferencias::*Aplicativo;
};
constexpr TAbrirComAplicativo AbrirComAplicativo[] = {
    {5, &TEstrutPreferencias::UsarAplicRegister_Imagem,
     &TEstrutPreferencias::NomeAplicDefinida_Imagem},
    {6, &TEstrutPreferencias::UsarAplicRegister_Filme,
     &TEstrutPreferencias::NomeAplicDefinida_Filme},
    {7, &TEstrutPreferencias::UsarAplicRegister_Musica,
     &TEstrutPreferencias::NomeAplicDefinida_Musica},
    {9, nullptr, nullptr},
};

const TAbrirComAplicativo* AcaoDeAbrir(int tipoDeEdicao) {
    for (const TAbrirComAplicativo& acao : AbrirComAplicativo)
        if (acao.TipoDeEdicao == tipoDeEdicao) return &acao;
    return nullptr;
}

// What the edit button does, by the row's edit kind. A kind without a row
// shows the button disabled.
struct TAcaoDoBotaoEditar {
    int TipoDeEdicao;
    void (TfrmEditProp::*Acao)(int tipoDeEdicao);
};
constexpr TAcaoDoBotaoEditar AcoesDoBotaoEditar[] = {
    {1, &TfrmEditProp::EditarNoEditorDeTexto},      // the text of texto, label, list
    {2, &TfrmEditProp::EditarNoEditorDeTexto},      // a memo's file
    {3, &TfrmEditProp::EditarNoEditorRtf},          // a rich-text file
    {4, &TfrmEditProp::EditarNoEditorRtf},          // an action script
    {5, &TfrmEditProp::AbrirComAplicativoDaLinha},  // pictures
    {6, &TfrmEditProp::AbrirComAplicativoDaLinha},  // videos
    {7, &TfrmEditProp::AbrirComAplicativoDaLinha},  // sounds
    {8, &TfrmEditProp::EditarNoDesignerDeBotao},    // a button
    {9, &TfrmEditProp::AbrirComAplicativoDaLinha},  // any file, by the desktop
};

const TAcaoDoBotaoEditar* AcaoDoBotaoEditar(int tipoDeEdicao) {
    for (const TAcaoDoBotaoEditar& acao : AcoesDoBotaoEditar)
        if (acao.TipoDeEdicao == tipoDeEdicao) return &acao;
    return nullptr;
}

bool EdicaoDisponivel(int tipoDeEdicao) { return AcaoDoBotaoEditar(tipoDeEdicao) != nullptr; }

// Programs and launchers are never opened from a property, whatever the
// row's filter would let through.
bool EhExecutavel(const QFileInfo& arquivo) {
    if (arquivo.isExecutable()) return true;
    static const char* const Tipos[] = {
        "application/x-executable", "application/x-sharedlib",         "application/x-shellscript",
        "application/x-desktop",    "application/x-ms-dos-executable", "application/x-msdownload",
        "application/x-bat",
    };
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(arquivo);
    return std::any_of(std::begin(Tipos), std::end(Tipos),
                       [&](const char* t) { return tipo.inherits(QLatin1String(t)); });
}

// The file's extension is one the row's filter names ("*.*" names none).
bool ExtensaoNoFiltro(const QString& arquivo, int filtro) {
    const QStringList partes = TextoDoFiltroDeArquivo(filtro).split(u'|');
    const QString nome = paths::fileName(arquivo);
    for (int i = 1; i < partes.size(); i += 2)
        for (const QString& mascara : partes[i].split(u';', Qt::SkipEmptyParts)) {
            if (mascara == QLatin1String("*.*") || mascara == QLatin1String("*")) continue;
            const QRegularExpression padrao(
                QRegularExpression::wildcardToRegularExpression(mascara),
                QRegularExpression::CaseInsensitiveOption);
            if (padrao.match(nome).hasMatch()) return true;
        }
    return false;
}

}  // namespace

int ContarPropriedadesDoObjeto(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    return tipo < 0 ? 0 : int(Modelo.Catalogo.TabelasDePropriedades[tipo].size());
}

void SelecionarObjetoAtual(TEstadoDoEditor& estado) {
    if (!estado.ManterSelecao) {
        SelecionarSomenteOObjetoAtual(estado);
        return;
    }
    const QString& atual = Modelo.Vista.ObjetoSelecionado;
    const auto r = RetanguloNaPagina(atual);
    if (r) Modelo.Vista.RetanguloDoObjetoSelecionado = *r;
    if (!r || EhAPagina(atual) ||
        estado.ListaDeObjetosSelecionados.contains(atual, Qt::CaseInsensitive))
        return;
    estado.ListaDeObjetosSelecionados.append(atual);
    estado.ListaDeRetangulosSelecionados.append(TextoDoRetangulo(*r));
}

TfrmEditProp::TfrmEditProp(TEstadoDoEditor& estado, TJanelaDaGrade& janela, QWidget* parent)
    : QWidget(parent, Qt::Tool), estado_(estado), janela_(janela) {
    setObjectName(QStringLiteral("frmEditProp"));
    // The main window keeps the focus when the grid appears beside it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Drawn through its substitute where the machine lacks it.
    setFont(QFont(QStringLiteral("Tahoma"), font().pointSize()));
    CriarComponentes();
    setMinimumSize(248, 233);
    resize(248, int(std::trunc(platform::screen().size().height() * 0.63)));
    PreencherComboObjetos();
    cbxObj->setCurrentIndex(0);
    cbxObjChange();
    estado_.ManterSelecao = true;
    edicaoAtiva_ = false;
    DefinirDicas();
    // The window sees keys and focus changes before its controls do.
    qApp->installEventFilter(this);
}

TfrmEditProp::~TfrmEditProp() { qApp->removeEventFilter(this); }

void TfrmEditProp::CriarComponentes() {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    auto* panObjeto = new QWidget(this);
    panObjeto->setObjectName(QStringLiteral("panObjeto"));
    auto* linhaDoObjeto = new QHBoxLayout(panObjeto);
    linhaDoObjeto->setContentsMargins(2, 2, 2, 2);
    cbxObj = new QComboBox(panObjeto);
    cbxObj->setObjectName(QStringLiteral("cbxObj"));
    linhaDoObjeto->addWidget(cbxObj);
    coluna->addWidget(panObjeto);

    stgProprs = new QTableWidget(0, 2, this);
    stgProprs->setObjectName(QStringLiteral("stgProprs"));
    stgProprs->setHorizontalHeaderLabels({QStringLiteral("Propiedade"), QStringLiteral("Valor")});
    stgProprs->verticalHeader()->hide();
    stgProprs->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    stgProprs->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgProprs->setSelectionMode(QAbstractItemView::SingleSelection);
    stgProprs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgProprs->setTabKeyNavigation(false);
    stgProprs->viewport()->setCursor(Qt::PointingHandCursor);
    coluna->addWidget(stgProprs, 1);

    auto* panValor = new QWidget(this);
    panValor->setObjectName(QStringLiteral("panValor"));
    auto* colunaDoValor = new QVBoxLayout(panValor);
    colunaDoValor->setContentsMargins(2, 2, 2, 2);
    colunaDoValor->setSpacing(2);
    memValor = new QPlainTextEdit(panValor);
    memValor->setObjectName(QStringLiteral("memValor"));
    memValor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memValor->setTabChangesFocus(true);
    memValor->setFixedHeight(64);
    memValor->hide();
    colunaDoValor->addWidget(memValor);
    auto* linhaDoValor = new QHBoxLayout;
    linhaDoValor->setSpacing(2);
    cbxValor = new QComboBox(panValor);
    cbxValor->setObjectName(QStringLiteral("cbxValor"));
    cbxValor->setEditable(true);
    cbxValor->setInsertPolicy(QComboBox::NoInsert);
    // It lists the installed fonts for a font row.
    PrepararListaDeFontes(*cbxValor);
    linhaDoValor->addWidget(cbxValor, 1);
    auto* panBotoes = new QWidget(panValor);
    panBotoes->setObjectName(QStringLiteral("panBotoes"));
    auto* linhaDosBotoes = new QHBoxLayout(panBotoes);
    linhaDosBotoes->setContentsMargins(0, 0, 0, 0);
    linhaDosBotoes->setSpacing(1);
    struct TBotao {
        QToolButton* TfrmEditProp::*Membro;
        const char* Nome;
        const char* Icone;
        const char* Texto;
        void (TfrmEditProp::*Acao)();
    };
    static constexpr TBotao Botoes[] = {
        {&TfrmEditProp::sbtSalvar, "sbtSalvar", "dialog-ok", "OK", &TfrmEditProp::sbtSalvarClick},
        {&TfrmEditProp::sbtCancelar, "sbtCancelar", "dialog-cancel", "X",
         &TfrmEditProp::sbtCancelarClick},
        {&TfrmEditProp::sbtProcurar, "sbtProcurar", "document-open", "...",
         &TfrmEditProp::sbtProcurarClick},
        {&TfrmEditProp::sbtEditar, "sbtEditar", "document-edit", "Ed",
         &TfrmEditProp::sbtEditarClick},
    };
    for (const TBotao& botao : Botoes) {
        auto* sbt = new QToolButton(panBotoes);
        sbt->setObjectName(QLatin1String(botao.Nome));
        sbt->setAutoRaise(true);
        // Speed buttons leave the focus where it is, so accepting reads
        // the value editor as the author left it.
        sbt->setFocusPolicy(Qt::NoFocus);
        sbt->setText(QLatin1String(botao.Texto));
        sbt->setIcon(QIcon::fromTheme(QLatin1String(botao.Icone)));
        connect(sbt, &QToolButton::clicked, this, botao.Acao);
        linhaDosBotoes->addWidget(sbt);
        this->*botao.Membro = sbt;
    }
    // The buttons keep to the right when a multi-line row hides the combo.
    linhaDoValor->addStretch(0);
    linhaDoValor->addWidget(panBotoes);
    colunaDoValor->addLayout(linhaDoValor);
    coluna->addWidget(panValor);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    coluna->addWidget(StatusBar1);

    connect(cbxObj, &QComboBox::activated, this, [this] { cbxObjChange(); });
    connect(stgProprs, &QTableWidget::currentCellChanged, this,
            [this](int linha, int, int anterior, int) {
                if (linha == anterior || linha < 0) return;
                stgProprsSelectCell(linha);
                PrepararParaEditarPropriedade();
            });
    connect(stgProprs, &QTableWidget::cellClicked, this,
            [this] { PrepararParaEditarPropriedade(); });
    connect(stgProprs, &QTableWidget::cellDoubleClicked, this, [this] { stgProprsDblClick(); });
}

void TfrmEditProp::DefinirDicas() {
    cbxObj->setToolTip(QStringLiteral("Seleccione un objeto aquí"));
    stgProprs->setToolTip(
        QStringLiteral("Doble-clic o (Enter) para modificar el valor de la propiedad"));
    sbtSalvar->setToolTip(
        QStringLiteral("Botón Aceptar (Enter)\nGuarda el nuevo valor de la propiedad"));
    sbtCancelar->setToolTip(
        QStringLiteral("Botón Cancelar (Esc)\nCancela la edición del valor de la propiedad"));
    sbtProcurar->setToolTip(
        QStringLiteral("Botón Encontrar\nSelecciona un valor para esta propiedad"));
    sbtEditar->setToolTip(
        QStringLiteral("Botón Editar\nEdita el archivo o el texto definido en esta propiedad"));
    memValor->setToolTip(QStringLiteral("(Ctrl+Enter) para la nueva línea"));
}

QString TfrmEditProp::NomeNaLista() const { return cbxObj->currentText(); }

TEditorDoValor TfrmEditProp::EditorAtual() const {
    return TEditorDoValor(Descritor().TipoDeEditor.toLatin1());
}

void TfrmEditProp::PreencherComboObjetos() {
    const QStringList entrada = Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual)
                                    .split(u';', Qt::SkipEmptyParts);
    QStringList nomes;
    for (const QString& nome : entrada)
        if (VerificarNomeDeObjeto(nome)) nomes.append(nome);
    cbxObj->clear();
    cbxObj->addItems(nomes);
    setWindowTitle(QStringLiteral(" Editor de Propiedades [%1 objetos]").arg(nomes.size()));
}

void TfrmEditProp::SelecionarNaLista(const QString& nome) {
    cbxObj->setCurrentIndex(cbxObj->findText(nome, Qt::MatchFixedString));
}

void TfrmEditProp::MudarObjeto(const QString& nome) {
    Modelo.Vista.ObjetoSelecionado = nome;
    edicaoAtiva_ = false;
    CarregarPropriedadesDoObjeto(nome);
    RefreshGrid();
    SelecionarObjetoAtual(estado_);
    janela_.RedesenharMarcas();
}

void TfrmEditProp::cbxObjChange() {
    estado_.ManterSelecao = false;
    MudarObjeto(NomeNaLista());
}

void TfrmEditProp::RefreshGrid() {
    platform::BusyCursor ampulheta;
    const QString nome = NomeNaLista();
    const int linhas = ContarPropriedadesDoObjeto(nome);
    const QSignalBlocker bloqueio(stgProprs);
    stgProprs->setRowCount(0);
    stgProprs->setRowCount(linhas);
    for (int i = 0; i < linhas; ++i) {
        if (!ObterDescritorDePropriedade(nome, i)) continue;
        // A caption wider than its column reads whole under the pointer.
        auto* legenda = new QTableWidgetItem(Descritor().Legenda);
        legenda->setToolTip(Descritor().Legenda);
        stgProprs->setItem(i, 0, legenda);
        stgProprs->setItem(i, 1, new QTableWidgetItem(ValorExibido(Descritor())));
    }
    if (linhas == 0) return;
    stgProprs->setCurrentCell(0, 1);
    stgProprsSelectCell(0);
    PrepararParaEditarPropriedade();
}

void TfrmEditProp::ExibirMsgHintDaPropriedade(int indice) {
    const int tipo = ObterTipoDoObjeto(NomeNaLista());
    const TTabelaDePropriedades* tabela =
        tipo < 0 ? nullptr : &Modelo.Catalogo.TabelasDePropriedades[tipo];
    const int dica = tabela && indice >= 0 && indice < tabela->size() ? (*tabela)[indice].Dica : 0;
    StatusBar1->showMessage(TextoDaDica(dica));
    StatusBar1->setToolTip(TextoDaDica(dica));  // whole where the panel cuts it
}

void TfrmEditProp::stgProprsSelectCell(int linha) {
    if (edicaoAtiva_) CancelarModoDeEdicao();
    ExibirMsgHintDaPropriedade(linha);
}

void TfrmEditProp::PrepararLista() {
    const TDescritorAtual& d = Descritor();
    if (d.TabelaDeValores == VocFontes) {
        const QStringList familias = FamiliasOferecidas(d.Valor);
        cbxValor->addItems(familias);
        cbxValor->setCurrentIndex(std::max(IndiceDaFamilia(familias, d.Valor), 0));
        return;
    }
    cbxValor->addItems(ObterVocabulario(d.TabelaDeValores));
    bool numero = false;
    const int indice = d.Valor.toInt(&numero);
    cbxValor->setCurrentIndex(numero && indice < cbxValor->count() ? indice : -1);
}

void TfrmEditProp::PrepararParaEditarPropriedade() {
    indiceAtual_ = stgProprs->currentRow();
    if (indiceAtual_ < 0 || !ObterDescritorDePropriedade(NomeNaLista(), indiceAtual_)) return;
    const TDescritorAtual& d = Descritor();
    const TEditorDoValor editor = EditorAtual();
    const bool memo = editor == TEditorDoValor::Memo;
    const bool lista = editor == TEditorDoValor::Lista;
    cbxValor->clear();
    cbxValor->setEditable(!lista && !memo);
    cbxValor->setVisible(!memo);
    memValor->setVisible(memo);
    cbxValor->setToolTip(QString());
    if (cbxValor->lineEdit())
        cbxValor->lineEdit()->setMaxLength(TamanhoOuSemLimite(d.TamanhoMaximo));
    if (editor == TEditorDoValor::Cor || editor == TEditorDoValor::Arquivo)
        cbxValor->setToolTip(QStringLiteral(
            "Cliquee en el botón Encontrar para seleccionar un valor para esta propiedad"));
    if (editor == TEditorDoValor::Numero)
        cbxValor->setToolTip(
            QStringLiteral("Teclee un valor entre %1 y %2").arg(d.Minimo, d.Maximo));
    if (lista) PrepararLista();
    if (cbxValor->isEditable())
        cbxValor->setEditText(editor == TEditorDoValor::Numero ? QString::number(d.Valor.toInt())
                                                               : d.Valor);
    if (memo) memValor->setPlainText(QString(d.Valor).replace(QuebraDeLinha, QStringLiteral("\n")));
    sbtProcurar->setEnabled(BuscaDisponivel(d.TipoDeBusca, editor));
    sbtEditar->setEnabled(EdicaoDisponivel(d.TipoDeEdicao));
}

void TfrmEditProp::AtivarModoEdicao() {
    if (EditorAtual() == TEditorDoValor::Memo) {
        memValor->selectAll();
        memValor->setFocus();
    } else {
        if (cbxValor->lineEdit()) cbxValor->lineEdit()->selectAll();
        cbxValor->setFocus();
    }
    edicaoAtiva_ = true;
}

void TfrmEditProp::CancelarModoDeEdicao() {
    const TDescritorAtual& d = Descritor();
    switch (EditorAtual()) {
        case TEditorDoValor::Lista:
            // The hint hears of the list's return to the stored entry.
            cbxValor->clear();
            PrepararLista();
            break;
        case TEditorDoValor::Memo:
            memValor->setPlainText(QString(d.Valor).replace(QuebraDeLinha, QStringLiteral("\n")));
            break;
        case TEditorDoValor::Numero:
            cbxValor->setEditText(QString::number(d.Valor.toInt()));
            break;
        default:
            cbxValor->setEditText(d.Valor);
            break;
    }
    edicaoAtiva_ = false;
}

void TfrmEditProp::MostrarNaCelula(const QString& texto) {
    if (QTableWidgetItem* celula = stgProprs->item(indiceAtual_, 1)) celula->setText(texto);
}

bool TfrmEditProp::ValidarNovoValorDaPropriedade() {
    TDescritorAtual& d = Descritor();
    d.ValorAnterior = d.Valor;
    QString valor;
    switch (EditorAtual()) {
        case TEditorDoValor::Lista: {
            // A value outside the vocabulary stays as it is until an entry is
            // chosen.
            if (cbxValor->currentIndex() < 0) return true;
            const bool indexada = !d.Minimo.isEmpty() || !d.Maximo.isEmpty();
            d.Valor =
                indexada ? QString::number(cbxValor->currentIndex()) : cbxValor->currentText();
            MostrarNaCelula(cbxValor->currentText());
            return true;
        }
        case TEditorDoValor::Memo: {
            const QStringList linhas = memValor->toPlainText().split(u'\n');
            QString texto = linhas.join(QuebraDeLinha);
            if (d.TamanhoMaximo > 0) texto.truncate(d.TamanhoMaximo);
            d.Valor = SemSeparadorDeCampos(SemBrancosFinais(texto));
            MostrarNaCelula(d.Valor);
            return true;
        }
        case TEditorDoValor::Cor:
            valor = ConverterCorEmTexto(ConverterTextoEmCor(cbxValor->currentText()));
            break;
        case TEditorDoValor::Numero: {
            bool numero = false;
            const int n = cbxValor->currentText().trimmed().toInt(&numero);
            bool minimoOk = false;
            bool maximoOk = false;
            const int minimo = d.Minimo.toInt(&minimoOk);
            const int maximo = d.Maximo.toInt(&maximoOk);
            if (!numero || (minimoOk && n < minimo) || (maximoOk && n > maximo)) {
                ExibirMensagem(
                    QStringLiteral("Valor fuera de límite"),
                    QStringLiteral("El valor de esta propiedad debe estar entre %1 y %2.")
                        .arg(d.Minimo, d.Maximo),
                    TTipoDeMensagem::Erro);
                return false;
            }
            valor = QString::number(n);
            break;
        }
        default:
            valor = cbxValor->currentText();
            break;
    }
    d.Valor = SemSeparadorDeCampos(valor);
    MostrarNaCelula(d.Valor);
    return true;
}

void TfrmEditProp::AplicarValorAosSelecionados() {
    const QString atual = NomeNaLista();
    const int tipo = ObterTipoDoObjeto(atual);
    QStringList alvos;
    if (!EhAPagina(atual))
        for (const QString& nome : estado_.ListaDeObjetosSelecionados)
            if (ObterTipoDoObjeto(nome) == tipo) alvos.append(nome);
    // The object the grid shows takes the value even when the selection
    // lost it (after an undo, say).
    if (!alvos.contains(atual, Qt::CaseInsensitive)) alvos.prepend(atual);
    const int pagina = Modelo.Vista.PaginaAtual;
    for (const QString& nome : alvos) {
        std::optional<TCamposDoObjeto> campos = LerObjeto(pagina, nome);
        if (!campos) continue;
        campos->Definir(indiceAtual_, Descritor().Valor);
        (void)GravarObjeto(pagina, nome, *campos);
    }
}

void TfrmEditProp::sbtSalvarClick() {
    if (!ValidarNovoValorDaPropriedade()) {
        cbxValor->setFocus();
        return;
    }
    edicaoAtiva_ = false;
    stgProprs->setFocus();
    if (Descritor().Valor == Descritor().ValorAnterior) return;
    RegistrarAlteracao(estado_);
    AplicarValorAosSelecionados();
    janela_.RedesenharCanvas();
    AtualizarRetangulosDaSelecao(estado_);
    CarregarPropriedadesDoObjeto(NomeNaLista());
    estado_.ManterSelecao = true;
    SelecionarObjetoAtual(estado_);
    janela_.RedesenharMarcas();
}

void TfrmEditProp::sbtCancelarClick() {
    CancelarModoDeEdicao();
    if (isVisible()) stgProprs->setFocus();
}

void TfrmEditProp::stgProprsDblClick() {
    const TDescritorAtual& d = Descritor();
    if (d.TipoDeBusca < 0 && EdicaoDisponivel(d.TipoDeEdicao))
        sbtEditarClick();
    else if (d.TipoDeBusca > 0 && BuscaDisponivel(d.TipoDeBusca, EditorAtual()))
        sbtProcurarClick();
    else
        AtivarModoEdicao();
}

void TfrmEditProp::ProcurarArquivo(int busca, const QString& filtro) {
    const TEditorDoValor editor = EditorAtual();
    QString inicial;
    if (editor == TEditorDoValor::Arquivo) {
        inicial = Descritor().Valor;
        ExpandirMacros(inicial, true);
    }
    const QString arquivo =
        ExibirSeletorDeArquivos(QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
                                filtro, inicial, PastasDoPrograma.UltimaPastaUsada);
    if (arquivo.isEmpty()) return;
    PastasDoPrograma.UltimaPastaUsada = QFileInfo(arquivo).absolutePath() + u'/';
    const QString& pastaDeDados = Modelo.Documento.PropriedadesDoProjeto.PastaDeDados;
    if (busca == 2 && editor == TEditorDoValor::Memo) {
        QStringList linhas;
        if (!ansi::readTextFile(arquivo, linhas, ArquivoDeControleMaximoBytes)) {
            ExibirMensagem(QStringLiteral("Error"), ErroDoArquivoDeControle(arquivo),
                           TTipoDeMensagem::Erro);
            return;
        }
        memValor->setPlainText(linhas.join(u'\n'));
    } else if (busca == 5) {
        cbxValor->setEditText(arquivo);
    } else {
        cbxValor->setEditText(CopiarArquivoParaPasta(arquivo, pastaDeDados));
    }
}

void TfrmEditProp::sbtProcurarClick() {
    const int busca = std::abs(Descritor().TipoDeBusca);
    if (!BuscaDisponivel(busca, EditorAtual())) return;
    edicaoAtiva_ = true;
    if (busca != 3) {
        if (!GarantirProjetoSalvo(estado_, false)) return;
        janela_.ExibirNomeDoProjetoNaJanela();
        CarregarPropriedadesDoObjeto(NomeNaLista());
        ObterDescritorDePropriedade(NomeNaLista(), indiceAtual_);
        ProcurarArquivo(busca, TextoDoFiltroDeArquivo(Descritor().FiltroDeArquivo));
    } else {
        QString cor;
        ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                           QStringLiteral("&Cancelar"),
                           ConverterTextoEmCor(cbxValor->currentText()), cor);
        cbxValor->setEditText(cor);
    }
    sbtSalvarClick();
}

void TfrmEditProp::sbtEditarClick() {
    const int tipo = Descritor().TipoDeEdicao;
    const TAcaoDoBotaoEditar* acao = AcaoDoBotaoEditar(tipo);
    if (!acao) return;
    (this->*acao->Acao)(tipo);
    edicaoAtiva_ = false;
    stgProprs->setFocus();
}

void TfrmEditProp::EditarNoEditorDeTexto(int tipoDeEdicao) {
    const QString nome = NomeNaLista();
    if (!ObterAtributosTexto(nome)) return;
    const QString legenda = tipoDeEdicao == 2 ? DefsDoEditorDeTexto.TextoOuArquivo : nome;
    if (!ExibirEditorTexto(estado_, legenda)) return;
    MostrarObjetoEditado(nome, true);
}

void TfrmEditProp::EditarNoDesignerDeBotao(int) {
    const QString nome = NomeNaLista();
    // The designer starts from the fields of the current record.
    if (!LerCamposDoObjeto(nome) || ExibirEditorDeBotao(estado_, nome).isEmpty()) return;
    MostrarObjetoEditado(nome, true);
}

void TfrmEditProp::MostrarObjetoEditado(const QString& nome, bool redesenhar) {
    if (redesenhar) janela_.RedesenharCanvas();
    AtualizarRetangulosDaSelecao(estado_);
    CarregarPropriedadesDoObjeto(nome);
    RefreshGrid();
    edicaoAtiva_ = false;
    estado_.ManterSelecao = false;
    SelecionarObjetoAtual(estado_);
    janela_.RedesenharMarcas();
}

// The rich-text editor answers with the file it saved, which becomes the
// row's value like a typed one.
void TfrmEditProp::EditarNoEditorRtf(int tipoDeEdicao) {
    const QString nome = NomeNaLista();
    if (tipoDeEdicao == 4) {
        // A script needs the data folder of a saved project.
        if (!GarantirProjetoSalvo(estado_, false)) return;
        janela_.ExibirNomeDoProjetoNaJanela();
        CarregarPropriedadesDoObjeto(nome);
        ObterDescritorDePropriedade(nome, indiceAtual_);
    }
    QString valor = Descritor().Valor;
    if (!EditarPropriedadeNoEditorRtf(estado_, tipoDeEdicao, valor, nome)) return;
    edicaoAtiva_ = true;
    cbxValor->setEditText(valor);
    sbtSalvarClick();
}

void TfrmEditProp::AbrirComAplicativoDaLinha(int tipoDeEdicao) {
    const TAbrirComAplicativo* acao = AcaoDeAbrir(tipoDeEdicao);
    if (!acao) return;
    const TEstrutPreferencias& preferencias = estado_.PreferenciasDoEditor;
    AbrirArquivoComAplicativo(acao->Modo ? preferencias.*acao->Modo : 0,
                              acao->Aplicativo ? preferencias.*acao->Aplicativo : QString());
}

void TfrmEditProp::AbrirArquivoComAplicativo(int modo, const QString& aplicativo) {
    QString valor = Descritor().Valor;
    ExpandirMacros(valor, true);
    const QFileInfo arquivo(paths::resolve(valor));
    if (!arquivo.isFile() || !ExtensaoNoFiltro(arquivo.fileName(), Descritor().FiltroDeArquivo) ||
        EhExecutavel(arquivo))
        return;
    // The file goes over as one argument, never through a shell.
    if (modo <= 0) {
        platform::launcher().openWithDesktop(arquivo.absoluteFilePath());
        return;
    }
    const QFileInfo programa(aplicativo);
    if (programa.isFile())
        platform::launcher().startProgram(programa.absoluteFilePath(), {arquivo.absoluteFilePath()},
                                          programa.absolutePath());
}

bool TfrmEditProp::FormKeyPress(QObject* objeto, const QKeyEvent& tecla) {
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    const bool noValor = objeto == memValor || objeto == cbxValor ||
                         (cbxValor->lineEdit() && objeto == cbxValor->lineEdit());
    if (enter && objeto == memValor && tecla.modifiers().testFlag(Qt::ControlModifier)) {
        memValor->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    if (enter) {
        if (edicaoAtiva_)
            sbtSalvarClick();
        else
            AtivarModoEdicao();
        return true;
    }
    if (tecla.key() == Qt::Key_Escape && edicaoAtiva_) {
        sbtCancelarClick();
        return true;
    }
    // The bar separates the fields of a property line.
    return noValor && tecla.text().contains(u'|');
}

void TfrmEditProp::AoEntrar(QObject* objeto) {
    if (objeto == memValor || objeto == cbxValor ||
        (cbxValor->lineEdit() && objeto == cbxValor->lineEdit()))
        edicaoAtiva_ = true;
    else if (objeto == cbxObj && edicaoAtiva_)
        CancelarModoDeEdicao();
    else if (objeto == stgProprs && edicaoAtiva_)
        sbtSalvarClick();
}

bool TfrmEditProp::eventFilter(QObject* objeto, QEvent* evento) {
    if (!objeto->isWidgetType() || static_cast<QWidget*>(objeto)->window() != this) return false;
    if (evento->type() == QEvent::FocusIn) AoEntrar(objeto);
    if (evento->type() == QEvent::KeyPress)
        return FormKeyPress(objeto, *static_cast<QKeyEvent*>(evento));
    return false;
}

void TfrmEditProp::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const int coluna = (width() - 4) / 2;
    stgProprs->setColumnWidth(0, std::max(coluna, 0));
    stgProprs->setColumnWidth(1, std::max(coluna, 0));
    stgProprs->verticalHeader()->setDefaultSectionSize(
        platform::screen().pixelsPerInch() == 96 ? 17 : 20);
}

void TfrmEditProp::hideEvent(QHideEvent* evento) {
    if (edicaoAtiva_) CancelarModoDeEdicao();
    QWidget::hideEvent(evento);
}

}  // namespace editor
