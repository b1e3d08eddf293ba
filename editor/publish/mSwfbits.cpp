/*
 * Packs values into SWF bit fields and wraps the results as records and a whole file. The Escrever
 * functions append one structure each to a GravadorDeBits, choosing the field width with
 * bitsComSinal and writing it ahead of the values. MontarRegistro puts a code and length before a
 * finished body, and MontarArquivoSWF joins such records behind the file header. Whole-byte writes
 * align first, so a bit field left open is padded with zeros before them.
 */
#include "editor/publish/mSwfbits.h"

#include <algorithm>
#include <bit>

namespace editor {

// Bits of valor above the given width are dropped, and a width of 0 writes nothing. Writing 5 in 3
// bits and then aligning gives 10100000, or 0xA0.
void GravadorDeBits::semSinal(uint32_t valor, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
        atual_ = uint8_t(atual_ << 1 | (valor >> i & 1));
        if (++usados_ == 8) {
            saida_.append(char(atual_));
            atual_ = 0;
            usados_ = 0;
        }
    }
}

// The low bits of the two's complement form are kept, so bits must be at least what bitsComSinal
// returns: -3 in 3 bits is 101.
void GravadorDeBits::comSinal(int32_t valor, int bits) { semSinal(uint32_t(valor), bits); }

void GravadorDeBits::alinhar() {
    if (usados_ > 0) semSinal(0, 8 - usados_);
}

void GravadorDeBits::byte(uint8_t valor) {
    alinhar();
    saida_.append(char(valor));
}

void GravadorDeBits::ui16(uint16_t valor) {
    byte(uint8_t(valor));
    byte(uint8_t(valor >> 8));
}

void GravadorDeBits::ui32(uint32_t valor) {
    ui16(uint16_t(valor));
    ui16(uint16_t(valor >> 16));
}

void GravadorDeBits::bytes(const QByteArray& dados) {
    alinhar();
    saida_.append(dados);
}

QByteArray GravadorDeBits::dados() {
    alinhar();
    return saida_;
}

int GravadorDeBits::bitsComSinal(std::initializer_list<int32_t> valores) {
    int bits = 0;
    for (const int32_t valor : valores) {
        if (valor == 0) continue;
        // The magnitude bits plus one for the sign; -2^n fits in n + 1 bits.
        const uint32_t magnitude = valor < 0 ? ~uint32_t(valor) : uint32_t(valor);
        bits = std::max(bits, int(std::bit_width(magnitude)) + 1);
    }
    return bits;
}

// The width itself has 5 bits, so coordinates must fit in 31. For 11000 by 8000 twips the width is
// 15, and 5 + 4 * 15 = 65 bits pad to 9 bytes.
void EscreverRetangulo(GravadorDeBits& gravador, const RetanguloSWF& r) {
    const int bits = GravadorDeBits::bitsComSinal({r.XMin, r.XMax, r.YMin, r.YMax});
    gravador.semSinal(uint32_t(bits), 5);
    for (const int32_t valor : {r.XMin, r.XMax, r.YMin, r.YMax}) gravador.comSinal(valor, bits);
    gravador.alinhar();
}

void EscreverMatriz(GravadorDeBits& gravador, const MatrizSWF& matriz) {
    gravador.semSinal(matriz.Escala ? 1 : 0, 1);
    if (matriz.Escala) {
        const int bits = GravadorDeBits::bitsComSinal({*matriz.Escala});
        gravador.semSinal(uint32_t(bits), 5);
        // Written once for each axis, as the format stores separate horizontal and vertical
        // scales.
        gravador.comSinal(*matriz.Escala, bits);
        gravador.comSinal(*matriz.Escala, bits);
    }
    gravador.semSinal(0, 1);  // no rotation or skew
    const int bits = GravadorDeBits::bitsComSinal({matriz.X, matriz.Y});
    gravador.semSinal(uint32_t(bits), 5);
    gravador.comSinal(matriz.X, bits);
    gravador.comSinal(matriz.Y, bits);
    gravador.alinhar();
}

void EscreverTransformacaoDeCor(GravadorDeBits& gravador, const TransformacaoDeCorSWF& cor) {
    gravador.semSinal(0, 1);  // no add terms
    gravador.semSinal(cor.Multiplicar ? 1 : 0, 1);
    if (!cor.Multiplicar) {
        gravador.semSinal(0, 4);
    } else {
        const auto& m = *cor.Multiplicar;
        const int bits = GravadorDeBits::bitsComSinal({m[0], m[1], m[2], m[3]});
        // The width field has 4 bits here, which limits terms to 15 bits; 256 takes 10.
        gravador.semSinal(uint32_t(bits), 4);
        for (const int16_t termo : m) gravador.comSinal(termo, bits);
    }
    gravador.alinhar();
}

void EscreverAcoes(GravadorDeBits& gravador, const QList<AcaoSWF>& acoes) {
    for (const AcaoSWF& acao : acoes) {
        gravador.byte(uint8_t(acao.Codigo));
        if (acao.Codigo == CodigoDeAcaoSWF::GotoFrame) {
            // The payload's length in bytes precedes it: going to frame 3 gives 81 02 00 03 00.
            gravador.ui16(2);
            gravador.ui16(acao.Quadro);
        }
    }
    gravador.byte(0);
}

QByteArray MontarRegistro(CodigoDeRegistroSWF codigo, const QByteArray& corpo) {
    constexpr int TamanhoLongo = 0x3F;
    GravadorDeBits gravador;
    const auto tamanho = uint32_t(corpo.size());
    // A length field of 63 marks the long header, so a 62-byte body is the longest the short one
    // can describe.
    if (tamanho < TamanhoLongo) {
        gravador.ui16(uint16_t(uint16_t(codigo) << 6 | tamanho));
    } else {
        gravador.ui16(uint16_t(uint16_t(codigo) << 6 | TamanhoLongo));
        gravador.ui32(tamanho);
    }
    gravador.bytes(corpo);
    return gravador.dados();
}

// The records must already be framed by MontarRegistro. The frame count is taken from the header
// as given and is not checked against them.
QByteArray MontarArquivoSWF(const CabecalhoSWF& cabecalho, const QList<QByteArray>& registros) {
    GravadorDeBits resto;
    EscreverRetangulo(resto, cabecalho.Quadro);
    // The low byte of the 8.8 frame rate comes first, hence the zero fraction before the whole
    // number.
    resto.byte(0);
    resto.byte(cabecalho.QuadrosPorSegundo);
    resto.ui16(cabecalho.Quadros);
    for (const QByteArray& registro : registros) resto.bytes(registro);
    resto.bytes(MontarRegistro(CodigoDeRegistroSWF::End, {}));
    const QByteArray corpo = resto.dados();

    constexpr int TamanhoDoInicio = 8;  // signature, version and file length
    GravadorDeBits arquivo;
    arquivo.bytes("FWS");
    arquivo.byte(cabecalho.Versao);
    // The length covers the entire file, these first 8 bytes included, so the rest has to be built
    // beforehand.
    arquivo.ui32(uint32_t(TamanhoDoInicio + corpo.size()));
    arquivo.bytes(corpo);
    return arquivo.dados();
}

}  // namespace editor
