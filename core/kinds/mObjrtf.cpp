#include "core/kinds/mObjrtf.h"

#include "core/kinds/mObjcontroles.h"
#include "core/mObjstore.h"
#include "platform/paths.h"
#include "support/VexRichEdit.h"

void CriarObjetoRtf(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                    TControlesDoTipo& rtfs) {
    using namespace CampoRtf;
    auto* rtf = new TVexRichEdit(&janela);
    PrepararControle(*rtf, nome);
    rtf->setWordWrap(true);
    rtf->setMaxLength(0x7FFFFFF0);
    rtf->setGeometry(LimitesDoObjeto(campos));
    ColorirControle(*rtf, campos.Cor(CorDoMemo));
    DefinirContorno(*rtf, campos.Inteiro(Contorno) == 1);
    rtf->setAutoURLDetect(campos.Inteiro(DescobridorDeUrl) == 1);
    const int barras = campos.Inteiro(BarraDeEnrolado);
    const auto politica = [barras](int bit) {
        return barras & bit ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    rtf->setHorizontalScrollBarPolicy(politica(1));
    rtf->setVerticalScrollBarPolicy(politica(2));
    rtf->setReadOnly(campos.Inteiro(SomenteLeitura) == 1);
    rtf->OnURLClick = [](const QString& endereco, int) { AbrirEnderecoClicado(endereco); };
    if (campos.Inteiro(Transparente) > 0) {
        rtf->setObjectName(QLatin1String(PrefixoRtfTransparente) + nome);
        rtf->setAutoFillBackground(false);
        rtf->viewport()->setAutoFillBackground(false);
        rtf->setAttribute(Qt::WA_TranslucentBackground);
        rtf->setStyleSheet(QStringLiteral("background: transparent"));
    }
    QString arquivo = campos.Campo(Arquivo);
    ExpandirMacros(arquivo, true);
    if (!rtf->Lines().LoadFromFile(paths::resolve(arquivo))) rtf->Clear();
    rtfs.Adicionar(rtf, nome, campos.Campo(Visivel));
}

void RedesenharRtfsTransparentes(const TControlesDoTipo& rtfs) {
    for (QWidget* rtf : rtfs.Controles)
        if (rtf && rtf->objectName().startsWith(QLatin1String(PrefixoRtfTransparente)))
            rtf->update();
}
