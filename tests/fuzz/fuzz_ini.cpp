// The ini reader on any bytes, through the Windows-1252 codec, and the
// string helpers on the same text. Every byte must survive decoding and
// encoding, a key written must read back, and the scrambler must undo what
// it did.

#include "platform/ansi.h"
#include "platform/inifile.h"
#include "support/fStrlib.h"
#include "tests/fuzz/ambiente.h"

namespace {

void LerTudo(const platform::IniFile& ini) {
    for (const QString& secao : ini.readSections()) {
        ini.sectionExists(secao);
        for (const QString& chave : ini.readSection(secao)) {
            ini.readString(secao, chave, QString());
            ini.readInteger(secao, chave, -1);
            ini.readBool(secao, chave, false);
        }
        ini.readSectionValues(secao);
        ini.readSectionLines(secao);
    }
}

void UsarAuxiliaresDeTexto(const QString& texto, int numero) {
    QStringList lista;
    SepararTexto(texto, QStringLiteral("|"), lista);
    QString juntos;
    JuntarLista(&lista, QStringLiteral("|"), juntos);
    LocalizarItemQueContem(&lista, texto.left(numero % 8));
    LocalizarTextoAPartirDe(texto.left(numero % 4), texto, numero);
    ExtrairEsquerda(texto, numero);
    ExtrairDireita(texto, numero);
    PreencherAEsquerda(texto, numero, u'0');
    RemoverEspacosDosLados(texto);
    CapitalizarPalavras(texto);
    ExtrairNomeDaUrl(texto);
    ConverterTextoEmInteiro(texto);
    ConverterTextoEmReal(texto);
    ConverterHexadecimalEmInteiro(texto);
    ConverterTextoEmCor(texto);
    ConverterTextoEmCorRGB(texto);
    for (int inverter : {0, 1})
        Exigir(EmbaralharTexto(EmbaralharTexto(texto, 1, inverter), 0, inverter) == texto,
               "the scrambler did not undo itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const TAmbienteDoFuzz& ambiente = Ambiente();
    const QByteArray bytes = BytesDaEntrada(dados, tamanho);
    const QString texto = ansi::decode(bytes);
    Exigir(ansi::encode(texto) == bytes, "a byte did not survive decoding and encoding");
    ansi::splitLines(texto);
    // Sizes come from one byte: the helpers give what they are asked for.
    UsarAuxiliaresDeTexto(texto, tamanho > 0 ? dados[0] : 0);

    const QString arquivo = ambiente.Caminho("entrada.ini");
    GravarArquivo(arquivo, bytes);
    platform::IniFile ini(arquivo);
    LerTudo(ini);
    if (ini.writeString(QStringLiteral("Fuzz"), QStringLiteral("chave"), QStringLiteral("valor")))
        Exigir(ini.readString(QStringLiteral("Fuzz"), QStringLiteral("chave"), QString()) ==
                   QStringLiteral("valor"),
               "a key written does not read back");
    return 0;
}
