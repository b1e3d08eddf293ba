// The RTF reader on any bytes: it reads RTF and nothing else, never crashes
// or hangs, and what the writer makes of the document it read is RTF again.

#include "support/fRtfEscritor.h"
#include "support/fRtfLeitor.h"
#include "tests/fuzz/ambiente.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    Ambiente();
    const QByteArray bytes = BytesDaEntrada(dados, tamanho);
    QTextDocument documento;
    const bool lido = LerRtf(bytes, documento);
    Exigir(lido == PareceRtf(bytes), "the reader took or refused data against its own test");
    if (!lido) return 0;
    QTextDocument relido;
    Exigir(LerRtf(EscreverRtf(documento), relido), "what the writer made does not read back");
    return 0;
}
