#include "core/kinds/mObjrtf.h"

#include "core/kinds/mObjcontroles.h"
#include "core/mObjstore.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "support/VexRichEdit.h"

#include <QUrl>

void CriarObjetoRtf(QWidget& janela, const QString& nome, TControlesDoTipo& rtfs) {
    using namespace CampoRtf;
    auto* rtf = new TVexRichEdit(&janela);
    PrepararControle(*rtf, nome);
    rtf->setWordWrap(true);
    rtf->setMaxLength(0x7FFFFFF0);
    rtf->setGeometry(LimitesDoObjeto());
    ColorirControle(*rtf, CorDoCampo(CorDoMemo));
    DefinirContorno(*rtf, InteiroDoCampo(Contorno) == 1);
    rtf->setAutoURLDetect(InteiroDoCampo(DescobridorDeUrl) == 1);
    const int barras = InteiroDoCampo(BarraDeEnrolado);
    const auto politica = [barras](int bit) {
        return barras & bit ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    rtf->setHorizontalScrollBarPolicy(politica(1));
    rtf->setVerticalScrollBarPolicy(politica(2));
    rtf->setReadOnly(InteiroDoCampo(SomenteLeitura) == 1);
    rtf->OnURLClick = [](const QString& endereco, int) { AbrirEnderecoClicado(endereco); };
    if (InteiroDoCampo(Transparente) > 0) {
        rtf->setObjectName(QLatin1String(PrefixoRtfTransparente) + nome);
        rtf->setAutoFillBackground(false);
        rtf->viewport()->setAutoFillBackground(false);
        rtf->setAttribute(Qt::WA_TranslucentBackground);
        rtf->setStyleSheet(QStringLiteral("background: transparent"));
    }
    QString arquivo = CampoDoObjeto(Arquivo);
    ExpandirMacros(arquivo, true);
    if (!rtf->Lines().LoadFromFile(paths::resolve(arquivo))) rtf->Clear();
    rtfs.Adicionar(rtf, CampoDoObjeto(Visivel));
}

void RedesenharRtfsTransparentes(const TControlesDoTipo& rtfs) {
    for (QWidget* rtf : rtfs.Controles)
        if (rtf && rtf->objectName().startsWith(QLatin1String(PrefixoRtfTransparente)))
            rtf->update();
}

bool AbrirEnderecoClicado(const QString& endereco) {
    QString texto = endereco.trimmed();
    // Detection finds "www." addresses without their scheme.
    if (texto.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        texto.prepend(QLatin1String("http://"));
    const QUrl url(texto);
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https") &&
        esquema != QLatin1String("mailto"))
        return false;
    return platform::launcher().openAddress(url.toString());
}
