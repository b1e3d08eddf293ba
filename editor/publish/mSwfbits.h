#pragma once
// The SWF file format at the level of bits and records: the bit writer the
// format packs its structures with, the structures the slide-show movie uses
// (rectangles, matrices, colour transforms, actions) and the framing of
// records and of the file. Which records make a movie is the business of
// mSwflib.

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>
#include <optional>

namespace editor {

// Record (tag) codes of the records the movie is made of.
enum class CodigoDeRegistroSWF : uint16_t {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    SetBackgroundColor = 9,
    DoAction = 12,
    DefineBitsJPEG2 = 21,
    PlaceObject2 = 26,
    DefineButton2 = 34,
};

// Action codes; from 0x80 on an action carries a payload.
enum class CodigoDeAcaoSWF : uint8_t {
    NextFrame = 0x04,
    PreviousFrame = 0x05,
    Play = 0x06,
    Stop = 0x07,
    GotoFrame = 0x81,
};

struct AcaoSWF {
    CodigoDeAcaoSWF Codigo;
    uint16_t Quadro = 0;  // GotoFrame only, counted from 0
};

// Coordinates in twips (pixels times 20).
struct RetanguloSWF {
    int32_t XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

struct MatrizSWF {
    std::optional<int32_t> Escala;  // 16.16 fixed point, the same on both axes
    int32_t X = 0, Y = 0;           // translation, twips
};

// Multiply terms in 8.8 fixed point (256 keeps a channel as it is), red,
// green, blue and alpha. No terms at all is the identity.
struct TransformacaoDeCorSWF {
    std::optional<std::array<int16_t, 4>> Multiplicar;
};

// Packs fields of any bit width, most significant bit first, as every SWF
// structure is laid out; whole bytes and 16- and 32-bit numbers go
// little-endian and start on a byte boundary.
class GravadorDeBits {
public:
    void semSinal(uint32_t valor, int bits);
    void comSinal(int32_t valor, int bits);
    void alinhar();  // pads the byte being filled with zero bits
    void byte(uint8_t valor);
    void ui16(uint16_t valor);
    void ui32(uint32_t valor);
    void bytes(const QByteArray& dados);
    QByteArray dados();  // aligned first

    // The fewest bits a signed field needs to hold every value; 0 when all are 0.
    static int bitsComSinal(std::initializer_list<int32_t> valores);

private:
    QByteArray saida_;
    uint8_t atual_ = 0;
    int usados_ = 0;
};

void EscreverRetangulo(GravadorDeBits& gravador, const RetanguloSWF& retangulo);
void EscreverMatriz(GravadorDeBits& gravador, const MatrizSWF& matriz);
// The form with alpha, the one PlaceObject2 and button records use.
void EscreverTransformacaoDeCor(GravadorDeBits& gravador, const TransformacaoDeCorSWF& cor);
// Action records ended by the end-of-actions code.
void EscreverAcoes(GravadorDeBits& gravador, const QList<AcaoSWF>& acoes);

// A record: its code and length in the short header when the body is
// shorter than 63 bytes, else in the long one.
QByteArray MontarRegistro(CodigoDeRegistroSWF codigo, const QByteArray& corpo);

struct CabecalhoSWF {
    uint8_t Versao = 4;
    RetanguloSWF Quadro;
    uint8_t QuadrosPorSegundo = 12;  // the fraction of the 8.8 rate is 0
    uint16_t Quadros = 0;
};
// The uncompressed file: header, the records as given and the end record.
QByteArray MontarArquivoSWF(const CabecalhoSWF& cabecalho, const QList<QByteArray>& registros);

}  // namespace editor
