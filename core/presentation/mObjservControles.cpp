#include "core/presentation/mObjservControles.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjgif.h"
#include "core/mDiagnostico.h"
#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/presentation/mObjserv.h"
#include "platform/ansi.h"
#include "platform/flash.h"
#include "support/VexRichEdit.h"
#include "support/fArquivoDeControle.h"
#include "support/fStrlib.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

const QString QuebraDeLinha = QStringLiteral("\r\n");

TControlesDaPagina* Controles() {
    TJanelaDaApresentacao* janela = Apresentacao.JanelaDeApresentacao;
    return janela ? janela->ControlesDaPagina() : nullptr;
}

// The first control of the kind and class whose name is exactly the one
// given.
template <typename Classe>
Classe* Controle(TControlesDoTipo TControlesDaPagina::*tipo, const QString& nome) {
    TControlesDaPagina* controles = Controles();
    if (!controles) return nullptr;
    for (const QPointer<QWidget>& controle : (controles->*tipo).Controles)
        if (controle && controle->objectName() == nome)
            if (auto* achado = dynamic_cast<Classe*>(controle.data())) return achado;
    return nullptr;
}

QPlainTextEdit* Memo(const QString& nome) {
    return Controle<QPlainTextEdit>(&TControlesDaPagina::Memo, nome);
}
TVexRichEdit* Rtf(const QString& nome) {
    return Controle<TVexRichEdit>(&TControlesDaPagina::Rtf, nome);
}
QListWidget* Lista(const QString& nome) {
    return Controle<QListWidget>(&TControlesDaPagina::List, nome);
}
platform::FlashControl* Flash(const QString& nome) {
    return Controle<platform::FlashControl>(&TControlesDaPagina::Flash, nome.toLower());
}

QStringList LinhasDoMemo(const QPlainTextEdit& memo) {
    const QString texto = memo.toPlainText();
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

// Every line followed by CR LF.
QString ComQuebras(const QStringList& linhas) {
    QString texto;
    for (const QString& linha : linhas) texto += linha + QuebraDeLinha;
    return texto;
}

QStringList Itens(const QListWidget& lista) {
    QStringList itens;
    for (int i = 0; i < lista.count(); ++i) itens.append(lista.item(i)->text());
    return itens;
}

void SelecionarSomente(QListWidget& lista, int linha) {
    lista.clearSelection();
    lista.setCurrentRow(linha);
    if (linha >= 0) lista.item(linha)->setSelected(true);
}

void LembrarArquivoDoMemo(const QString& nome, const QString& caminho) {
    const int pagina = Modelo.Vista.PaginaAtual;
    std::optional<TCamposDoObjeto> campos = LerObjeto(pagina, nome);
    if (!campos) return;
    campos->Definir(0, caminho);
    (void)GravarObjeto(pagina, nome, *campos);
}

bool SalvarOuCarregarMemo(const QString& nome, const QString& caminho, int operacao) {
    if (QPlainTextEdit* memo = Memo(nome)) {
        if (operacao == MemoSalvar) return ansi::writeTextFile(caminho, LinhasDoMemo(*memo));
        QStringList linhas;
        if (!ansi::readTextFile(caminho, linhas, ArquivoDeControleMaximoBytes)) return false;
        memo->setPlainText(linhas.join(QLatin1Char('\n')));
        return true;
    }
    if (TVexRichEdit* rtf = Rtf(nome))
        return operacao == MemoSalvar ? rtf->Lines().SaveToFile(caminho)
                                      : rtf->Lines().LoadFromFile(caminho);
    return false;
}

QString Caixa(const QString& texto, int caixa) {
    return caixa == 1 ? texto.toUpper() : caixa > 1 ? texto.toLower() : texto;
}

}  // namespace

void ObterTextoDoControle(const QString& nome, QString& texto) {
    texto.clear();
    if (QPlainTextEdit* memo = Memo(nome))
        texto = ComQuebras(LinhasDoMemo(*memo));
    else if (TVexRichEdit* rtf = Rtf(nome))
        texto = rtf->Lines().Text();
    else if (QListWidget* lista = Lista(nome))
        texto = ComQuebras(Itens(*lista));
    else if (auto* edit = Controle<QLineEdit>(&TControlesDaPagina::Edit, nome))
        texto = edit->text();
}

void DefinirTextoDoControle(const QString& nome, const QString& texto) {
    const QStringList linhas = ansi::splitLines(texto);
    if (QPlainTextEdit* memo = Memo(nome))
        memo->setPlainText(linhas.join(QLatin1Char('\n')));
    else if (TVexRichEdit* rtf = Rtf(nome))
        rtf->Lines().SetText(texto);
    else if (QListWidget* lista = Lista(nome))
        DefinirItensDaLista(*lista, linhas);
    else if (auto* edit = Controle<QLineEdit>(&TControlesDaPagina::Edit, nome))
        edit->setText(texto);
}

void ExecutarComandoDoMemo(const QString& nome, const QString& arquivo, int operacao) {
    if (operacao == MemoLimpar) {
        if (QPlainTextEdit* memo = Memo(nome))
            memo->clear();
        else if (TVexRichEdit* rtf = Rtf(nome))
            rtf->Clear();
        return;
    }
    if (operacao != MemoSalvar && operacao != MemoCarregar) return;
    const QString caminho =
        ResolverArquivoDoScript(arquivo, Modelo.Documento.PropriedadesDoProjeto.PastaDeDados);
    if (SalvarOuCarregarMemo(nome, caminho, operacao)) LembrarArquivoDoMemo(nome, caminho);
}

void ExecutarComandoDoListBox(const QString& nome, const QString& texto, int numero, int operacao) {
    QListWidget* lista = Lista(nome);
    if (!lista) return;
    const int quantidade = lista->count();
    const bool noIntervalo = numero >= 1 && numero <= quantidade;
    const auto arquivo = [&] {
        return ResolverArquivoDoScript(texto, Modelo.Documento.PropriedadesDoProjeto.PastaDeDados);
    };
    switch (operacao) {
        case ListaLimpar:
            lista->clear();
            return;
        case ListaInserir:
            if (numero == 0)
                InserirItemNaLista(*lista, quantidade, texto);
            else if (numero >= 1 && numero <= quantidade + 1)
                InserirItemNaLista(*lista, numero - 1, texto);
            return;
        case ListaExcluir:
            if (noIntervalo) delete lista->takeItem(numero - 1);
            return;
        case ListaSubstituir:
            if (noIntervalo) lista->item(numero - 1)->setText(texto);
            return;
        case ListaCarregar: {
            QStringList linhas;
            if (ansi::readTextFile(arquivo(), linhas, ArquivoDeControleMaximoBytes))
                DefinirItensDaLista(*lista, linhas);
            return;
        }
        case ListaSalvar: {
            const QString caminho = arquivo();
            AnotarSeNaoGravou(ansi::writeTextFile(caminho, Itens(*lista)), caminho);
            return;
        }
        case ListaSelecionar:
            if (numero >= 0 && numero <= quantidade) SelecionarSomente(*lista, numero - 1);
            return;
        case ListaPastas: {
            QStringList itens;
            PopularListaComDrives(&itens);
            for (QString& item : itens) item = Caixa(item, numero);
            PopularListaComPastas(texto, numero, &itens);
            DefinirItensDaLista(*lista, itens);
            return;
        }
        case ListaArquivos: {
            QStringList itens;
            PopularListaComArquivos(texto, numero, false, &itens);
            DefinirItensDaLista(*lista, itens);
            return;
        }
        case ListaExcluirSelecionados:
            for (int i = quantidade - 1; i >= 0; --i)
                if (lista->item(i)->isSelected()) delete lista->takeItem(i);
            return;
        default:
            return;
    }
}

bool ObterInfoDoListBox(const QString& nome, const QString& texto, int numero, QString& resultado,
                        int consulta) {
    QListWidget* lista = Lista(nome);
    if (!lista) return false;
    const QStringList itens = Itens(*lista);
    switch (consulta) {
        case ListaSelecionados: {
            QStringList selecionados;
            for (int i = 0; i < lista->count(); ++i)
                if (lista->item(i)->isSelected())
                    selecionados.append(numero == 1 ? itens[i] : QString::number(i + 1));
            resultado = selecionados.join(QLatin1Char(';'));
            return true;
        }
        case ListaContagem:
            resultado = QString::number(itens.size());
            return true;
        case ListaItem:
            resultado = itens.value(numero - 1);
            return true;
        default: {
            int achado = -1;
            if (consulta == ListaIgual) {
                for (int i = 0; i < itens.size() && achado < 0; ++i)
                    if (itens[i].compare(texto, Qt::CaseInsensitive) == 0) achado = i;
            } else {
                achado = LocalizarItemQueContem(&itens, texto);
            }
            if (achado >= 0) SelecionarSomente(*lista, achado);
            resultado = QString::number(achado + 1);
            return true;
        }
    }
}

void DefinirAnimacaoDoGif(const QString& nome, bool animar) {
    TControlesDaPagina* controles = Controles();
    if (!controles) return;
    for (const QPointer<QWidget>& controle : controles->Gif.Controles) {
        auto* gif = dynamic_cast<TImagemAnimada*>(controle.data());
        if (!gif || gif->objectName() != nome) continue;
        QMovie& filme = gif->Filme();
        if (!animar)
            filme.setPaused(true);
        else if (filme.state() == QMovie::Paused)
            filme.setPaused(false);
        else
            filme.start();
    }
}

void ExecutarComandoDoFlash(const QString& nome, const QString& variavel, const QString& valor,
                            int operacao) {
    platform::FlashControl* flash = Flash(nome);
    if (!flash) return;
    switch (operacao) {
        case FlashParar:
            flash->stop();
            return;
        case FlashTocar:
            flash->play();
            return;
        case FlashVoltar:
            flash->rewind();
            return;
        case FlashVariavel:
            flash->setVariable(variavel, valor);
            return;
        default:
            return;
    }
}

void ObterVariavelDoFlash(const QString& nome, const QString& variavel, QString& valor) {
    platform::FlashControl* flash = Flash(nome);
    valor = flash ? flash->getVariable(variavel) : QString();
}
