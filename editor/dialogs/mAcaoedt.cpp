#include "editor/dialogs/mAcaoedt.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mCatalogoDeAcoes.h"
#include "editor/dialogs/mDialogos.h"
#include "platform/pointer.h"
#include "support/fExpfilesel.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace editor {
namespace {

struct TClasseDeObjetos {
    const char* Codigo;
    // The kind words, separated by ","; nullptr for every object.
    const char* Tipos;
};
// "C0" (the kinds with a size) is tested apart.
constexpr TClasseDeObjetos Classes[] = {
    {"C1", nullptr},
    {"C2",
     "texto,memo,rtf,edit,shape,image,video,link,flash,label,pan,list,browser,button,gif,"
     "viewer"},
    {"C3", "browser"},
    {"C4", "texto,shape,image,link,label,button"},
    {"C5", "memo,rtf,edit,list"},
    {"C6", "memo,rtf"},
    {"C7", "flash"},
    {"C8", "list"},
    {"C9", "prog"},
    {"CA", "texto,label"},
    {"CB", "gif"},
};

bool PertenceAClasse(const QString& nome, const QString& classe) {
    if (classe == u"C0") return VerificarObjetoComTamanho(nome);
    for (const TClasseDeObjetos& c : Classes) {
        if (classe != QLatin1String(c.Codigo)) continue;
        if (!c.Tipos) return true;
        for (const QString& tipo : QString::fromLatin1(c.Tipos).split(u','))
            if (nome.contains(tipo, Qt::CaseInsensitive)) return true;
    }
    return false;
}

const TEstrutComandoAcao& Acao(int linha) { return CatalogoDeComandos()[linha]; }

// "Ln" gives 0..n, "Lm-n" m..n.
QStringList Numeros(const QString& faixa) {
    const int traco = faixa.indexOf(u'-');
    const int inicio = traco < 0 ? 0 : faixa.left(traco).toInt();
    const int fim = faixa.mid(traco + 1).toInt();
    QStringList numeros;
    for (int n = inicio; n <= fim; ++n) numeros.append(QString::number(n));
    return numeros;
}

// "1=Una vez" shows as "Una vez"; "==" stays an item.
QStringList Itens(const QString& tipo) {
    QStringList itens = tipo.mid(2).split(u',');
    if (tipo.startsWith(u"O:"))
        for (QString& item : itens) item = item.section(u'=', 1);
    return itens;
}

}  // namespace

QString PreencherModelo(const QString& modelo, const QStringList& valores) {
    QString texto = modelo;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QString marca = u'@' + QString::number(i + 1);
        const qsizetype aspas = valores[i].count(u'"');
        if (aspas > 0) texto.replace(u'"' + marca + u'"', aspas >= 2 ? marca : marca + u'"');
    }
    QString resultado;
    for (qsizetype p = 0; p < texto.size(); ++p) {
        const int numero = p + 1 < texto.size() ? texto[p + 1].digitValue() : -1;
        if (texto[p] == u'@' && numero >= 1 && numero <= valores.size()) {
            resultado += valores[numero - 1];
            ++p;
        } else {
            resultado += texto[p];
        }
    }
    return resultado;
}

QStringList ObjetosDaClasse(int pagina, const QString& classe) {
    QStringList nomes;
    SepararTexto(Modelo.Documento.ListaDePaginas.value(pagina), QStringLiteral(";"), nomes);
    QStringList daClasse;
    for (const QString& nome : nomes)
        if (!nome.isEmpty() && PertenceAClasse(nome, classe) &&
            !daClasse.contains(nome, Qt::CaseInsensitive))
            daClasse.append(nome);
    return daClasse;
}

TfrmAcaoEdt::TfrmAcaoEdt(int linha, int pagina, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      indiceDaAcaoEmEdicao_(linha),
      pagina_(pagina) {
    setFixedSize(581, 305);
    setFont(FonteDosDialogos());
    gbxProposito = Controle<QGroupBox>(this, "gbxProposito", {8, 4, 565, 62});
    lblProposito = Controle<QLabel>(gbxProposito, "lblProposito", {10, 18, 545, 40});
    lblProposito->setWordWrap(true);
    lblProposito->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pgcParams = Controle<QTabWidget>(this, "pgcParams", {8, 72, 565, 110});
    for (int i = 0; i < QuantidadeDeAbas; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        TabSheet[i] = new QWidget(pgcParams);
        TabSheet[i]->setObjectName(QLatin1String("TabSheet" + n));
        pgcParams->addTab(TabSheet[i], QString());
        cmbParm[i] =
            Controle<QComboBox>(TabSheet[i], ("cmbParm" + n).constData(), {10, 34, 510, 22});
        cmbParm[i]->setInsertPolicy(QComboBox::NoInsert);
        cmbParm[i]->installEventFilter(this);
        lblDescParm[i] =
            Controle<QLabel>(TabSheet[i], ("lblDescParm" + n).constData(), {10, 12, 535, 18});
        sbtProcurar[i] =
            Controle<QToolButton>(TabSheet[i], ("sbtProcurar" + n).constData(), {524, 34, 23, 22});
        sbtProcurar[i]->setText(QStringLiteral("..."));
        sbtProcurar[i]->setAutoRaise(true);
        connect(sbtProcurar[i], &QToolButton::clicked, this, [this, i] { sbtProcurarClick(i); });
    }
    gbxRetFuncao = Controle<QGroupBox>(this, "gbxRetFuncao", {8, 190, 565, 64});
    cbxRetFuncao = Controle<QCheckBox>(gbxRetFuncao, "cbxRetFuncao", {10, 26, 260, 22});
    cbxRetFuncao->setChecked(true);
    edtRetFuncao = Controle<QLineEdit>(gbxRetFuncao, "edtRetFuncao", {275, 26, 275, 22});
    edtRetFuncao->installEventFilter(this);
    bbtOk = Controle<QPushButton>(this, "bbtOk", {385, 266, 90, 28});
    bbtOk->setFont(FonteDosDialogos(11, true));
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {483, 266, 90, 28});
    bbtCancel->setFont(FonteDosDialogos(11, true));
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
}

void TfrmAcaoEdt::FormShow() {
    const TEstrutComandoAcao& acao = Acao(indiceDaAcaoEmEdicao_);
    setWindowTitle(QString::fromUtf8(acao.Nome));
    gbxProposito->setTitle(QStringLiteral(" Propósito "));
    lblProposito->setText(QString::fromUtf8(acao.Descricao));
    gbxRetFuncao->setTitle(QStringLiteral(" Valor de retorno de la acción "));
    cbxRetFuncao->setText(QStringLiteral("&Guardar el resultado en la variable :"));
    for (QToolButton* botao : sbtProcurar)
        botao->setToolTip(LegendaSemAcelerador(QStringLiteral("&Encontrar...")));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    DecodificarParametros();
    textoDaAcaoEditada_.clear();
    bbtOk->setFocus();
}

void TfrmAcaoEdt::DecodificarParametros() {
    const TEstrutComandoAcao& acao = Acao(indiceDaAcaoEmEdicao_);
    gbxRetFuncao->setVisible(acao.RetornaValor);
    edtRetFuncao->clear();
    const QStringList nomes = ColunaDaAcao(acao, &TEstrutComandoAcao::NomesDosParametros);
    const QStringList rotulos = ColunaDaAcao(acao, &TEstrutComandoAcao::RotulosDosParametros);
    tipos_ = ColunaDaAcao(acao, &TEstrutComandoAcao::TiposDosParametros);
    procurar_ = ColunaDaAcao(acao, &TEstrutComandoAcao::Procurar);
    pgcParams->setVisible(!nomes.isEmpty());
    if (nomes.isEmpty()) {
        gbxRetFuncao->move(pgcParams->pos());
        return;
    }
    for (int i = 0; i < QuantidadeDeAbas; ++i) {
        pgcParams->setTabVisible(i, false);
        cmbParm[i]->clear();
        cmbParm[i]->setEditable(true);
        sbtProcurar[i]->setEnabled(false);
    }
    for (int i = 0; i < nomes.size() && i < QuantidadeDeAbas; ++i) {
        pgcParams->setTabText(i, nomes[i]);
        pgcParams->setTabVisible(i, true);
        lblDescParm[i]->setText(rotulos[i]);
        if (!tipos_[i].isEmpty()) PrepararCombo(*cmbParm[i], tipos_[i]);
        sbtProcurar[i]->setEnabled(!procurar_[i].isEmpty());
    }
    pgcParams->setCurrentIndex(0);
}

void TfrmAcaoEdt::PrepararCombo(QComboBox& combo, const QString& tipo) {
    if (tipo.startsWith(u'E')) return;
    if (tipo.startsWith(u'C')) {
        combo.addItems(ObjetosDaClasse(pagina_, tipo));
        combo.setCurrentIndex(-1);
        return;
    }
    const QStringList itens = tipo.startsWith(u'L') ? Numeros(tipo.mid(1)) : Itens(tipo);
    combo.setEditable(false);
    combo.addItems(itens);
    combo.setCurrentIndex(-1);
}

void TfrmAcaoEdt::sbtProcurarClick(int parametro) {
    const QString tipo = procurar_.value(parametro);
    if (tipo.isEmpty()) return;
    QString& ultima = PastasDoPrograma.UltimaPastaUsada;
    QString escolhido;
    if (tipo == u"P") {
        escolhido = ExibirSeletorDeArquivos(QStringLiteral("Seleccionar Directorio"), SeletorPasta,
                                            false, 0, QString(), QString(), ultima);
        if (!escolhido.isEmpty()) ultima = escolhido;
    } else {
        const int filtro = tipo.size() > 1 ? tipo.mid(1).toInt() : 1;
        escolhido =
            ExibirSeletorDeArquivos(QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
                                    TextoDoFiltroDeArquivo(filtro), QString(), ultima);
        if (!escolhido.isEmpty()) ultima = QFileInfo(escolhido).path();
    }
    // A cancelled picker leaves what the author typed.
    if (!escolhido.isEmpty()) cmbParm[parametro]->setEditText(escolhido);
}

void TfrmAcaoEdt::bbtOkClick() {
    if (!ChecarParametros()) return;
    if (RetornaValor() && cbxRetFuncao->isChecked())
        textoDaAcaoEditada_ = edtRetFuncao->text() + QStringLiteral(" = ") + textoDaAcaoEditada_;
    accept();
}

bool TfrmAcaoEdt::ChecarParametros() {
    const TEstrutComandoAcao& acao = Acao(indiceDaAcaoEmEdicao_);
    const QStringList obrigatorios = ColunaDaAcao(acao, &TEstrutComandoAcao::Obrigatorios);
    for (int i = 0; i < obrigatorios.size() && i < QuantidadeDeAbas; ++i) {
        if (obrigatorios[i] != u"1" || !cmbParm[i]->currentText().trimmed().isEmpty()) continue;
        pgcParams->setCurrentIndex(i);
        cmbParm[i]->setFocus();
        return false;
    }
    if (RetornaValor() && cbxRetFuncao->isChecked() && edtRetFuncao->text().trimmed().isEmpty()) {
        edtRetFuncao->setFocus();
        return false;
    }
    QStringList valores;
    for (int i = 0; i < obrigatorios.size() && i < QuantidadeDeAbas; ++i)
        valores.append(ValorDoParametro(i));
    textoDaAcaoEditada_ = PreencherModelo(QString::fromUtf8(acao.Modelo), valores);
    return true;
}

QString TfrmAcaoEdt::ValorDoParametro(int parametro) const {
    const QComboBox& combo = *cmbParm[parametro];
    if (tipos_.value(parametro).startsWith(u"O:")) return QString::number(combo.currentIndex() + 1);
    return combo.currentText();
}

bool TfrmAcaoEdt::RetornaValor() const { return Acao(indiceDaAcaoEmEdicao_).RetornaValor; }

bool TfrmAcaoEdt::cmbParmKeyDown(int tecla) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        bbtOkClick();
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

bool TfrmAcaoEdt::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress &&
        cmbParmKeyDown(static_cast<QKeyEvent*>(evento)->key()))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void TfrmAcaoEdt::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

bool EditarParametrosAcao(int linha, QString& texto, int pagina) {
    texto.clear();
    if (linha < 0 || linha >= int(CatalogoDeComandos().size())) return false;
    const TEstrutComandoAcao& acao = Acao(linha);
    if (!acao.RetornaValor && QString::fromUtf8(acao.NomesDosParametros).trimmed().isEmpty()) {
        texto = QString::fromUtf8(acao.Modelo);
        return true;
    }
    platform::setBusyCursor(true);
    TfrmAcaoEdt form(linha, pagina);
    platform::setBusyCursor(false);
    const bool aceito = ExecutarDialogo(form, QString::fromUtf8(acao.Nome)) == QDialog::Accepted;
    texto = aceito ? form.TextoDaAcaoEditada() : QString();
    return aceito && !texto.isEmpty();
}

}  // namespace editor
