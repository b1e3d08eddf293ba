#include "core/kinds/mObjmemo.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"

#include <QPlainTextEdit>
#include <QTextOption>

void CriarObjetoMemo(QWidget& janela, const QString& nome, TControlesDoTipo& memos) {
    using namespace CampoMemo;
    auto* memo = new QPlainTextEdit(&janela);
    PrepararControle(*memo, nome);
    memo->setGeometry(LimitesDoObjeto());
    memo->setFont(FonteDosCampos(CamposDoObjetoAtual(), Fonte));
    const QColor corDaFonte = CorDoCampo(CorDaFonte);
    ColorirControle(*memo, CorDoCampo(CorDoMemo), &corDaFonte);
    DefinirContorno(*memo, InteiroDoCampo(Contorno) == 1);
    memo->setLineWrapMode(InteiroDoCampo(DeslizarTexto) == 1 ? QPlainTextEdit::WidgetWidth
                                                             : QPlainTextEdit::NoWrap);
    DefinirBarrasDeEnrolado(*memo, InteiroDoCampo(BarraDeEnrolado));
    memo->setReadOnly(InteiroDoCampo(SomenteLeitura) == 1);
    constexpr Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const int alinhamento = InteiroDoCampo(Alinhamento);
    QTextOption opcao = memo->document()->defaultTextOption();
    opcao.setAlignment(alinhamento >= 0 && alinhamento < 3 ? alinhamentos[alinhamento]
                                                           : Qt::AlignLeft);
    memo->document()->setDefaultTextOption(opcao);

    QString arquivo = CampoDoObjeto(Arquivo);
    ExpandirMacros(arquivo, true);
    QStringList linhas;
    if (ansi::readTextFile(arquivo, linhas)) memo->setPlainText(linhas.join(QLatin1Char('\n')));
    memos.Adicionar(memo, CampoDoObjeto(Visivel));
}
