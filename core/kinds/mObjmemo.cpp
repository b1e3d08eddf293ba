#include "core/kinds/mObjmemo.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "support/fArquivoDeControle.h"

#include <QPlainTextEdit>
#include <QTextOption>

void CriarObjetoMemo(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                     TControlesDoTipo& memos) {
    using namespace CampoMemo;
    auto* memo = new QPlainTextEdit(&janela);
    PrepararControle(*memo, nome);
    memo->setGeometry(LimitesDoObjeto(campos));
    memo->setFont(FonteDosCampos(campos, Fonte));
    const QColor corDaFonte = campos.Cor(CorDaFonte);
    ColorirControle(*memo, campos.Cor(CorDoMemo), &corDaFonte);
    DefinirContorno(*memo, campos.Inteiro(Contorno) == 1);
    memo->setLineWrapMode(campos.Inteiro(DeslizarTexto) == 1 ? QPlainTextEdit::WidgetWidth
                                                             : QPlainTextEdit::NoWrap);
    DefinirBarrasDeEnrolado(*memo, campos.Inteiro(BarraDeEnrolado));
    memo->setReadOnly(campos.Inteiro(SomenteLeitura) == 1);
    constexpr Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const int alinhamento = campos.Inteiro(Alinhamento);
    QTextOption opcao = memo->document()->defaultTextOption();
    opcao.setAlignment(alinhamento >= 0 && alinhamento < 3 ? alinhamentos[alinhamento]
                                                           : Qt::AlignLeft);
    memo->document()->setDefaultTextOption(opcao);

    QString arquivo = campos.Campo(Arquivo);
    ExpandirMacros(arquivo, true);
    // A memo that names no file starts empty; asking Qt to open an empty
    // name would only print its warning at every page that shows the memo.
    QStringList linhas;
    if (!arquivo.isEmpty() && ansi::readTextFile(arquivo, linhas, ArquivoDeControleMaximoBytes))
        memo->setPlainText(linhas.join(QLatin1Char('\n')));
    memos.Adicionar(memo, nome, campos.Campo(Visivel));
}
