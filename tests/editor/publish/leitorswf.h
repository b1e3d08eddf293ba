#pragma once
// A small reader of uncompressed SWF files, so the tests check the movies
// against the file format itself rather than against the writer's own
// encoding. It decodes only the records the slide-show movie uses.

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace leitor_swf {

class LeitorDeBits {
public:
    explicit LeitorDeBits(const QByteArray& dados) : dados(dados) {}
    uint32_t ub(int bits);
    int32_t sb(int bits);
    int32_t fb(int bits) { return sb(bits); }  // 16.16, kept as the raw value
    void alinhar() {
        if (bit != 0) ++byte;
        bit = 0;
    }
    uint8_t ui8();
    uint16_t ui16();
    uint32_t ui32();
    QByteArray bytes(qsizetype n);
    QByteArray resto();
    qsizetype posicao() const { return byte; }
    bool passouDoFim() const { return excedido; }

private:
    QByteArray dados;
    qsizetype byte = 0;
    int bit = 0;  // bits already taken from the current byte
    bool excedido = false;
};

struct Retangulo {
    int32_t xMin, xMax, yMin, yMax;
    bool operator==(const Retangulo&) const = default;
};
Retangulo LerRetangulo(LeitorDeBits& l);

struct Matriz {
    std::optional<std::array<int32_t, 2>> escala;
    std::optional<std::array<int32_t, 2>> rotacao;
    int32_t x = 0, y = 0;
};
Matriz LerMatriz(LeitorDeBits& l);
bool Identidade(const Matriz& m);

struct TransformacaoDeCor {
    std::optional<std::array<int32_t, 4>> multiplicar;
    std::optional<std::array<int32_t, 4>> somar;
};
TransformacaoDeCor LerTransformacaoComAlfa(LeitorDeBits& l);

struct Acao {
    uint8_t codigo;
    QByteArray dados;
};
QList<Acao> LerAcoes(LeitorDeBits& l);

struct Registro {
    int codigo;
    QByteArray corpo;
};

struct Filme {
    QByteArray assinatura;
    int versao = 0;
    uint32_t tamanhoDeclarado = 0;
    qsizetype tamanhoReal = 0;
    Retangulo quadro{};
    int fpsInteiro = 0, fpsFracao = 0;
    int quadros = 0;
    QList<Registro> registros;  // the end record included
};
// Empty when the file is cut short or a record runs past its end.
std::optional<Filme> LerFilme(const QByteArray& arquivo);

struct Colocacao {
    int profundidade = 0;
    bool mover = false;
    std::optional<int> personagem;
    std::optional<Matriz> matriz;
    std::optional<TransformacaoDeCor> cor;
    std::optional<int> razao;
};
Colocacao LerColocacao2(const QByteArray& corpo);

struct Preenchimento {
    int tipo = 0;
    int bitmap = 0;
    Matriz matriz;
};
struct Aresta {
    int32_t dx, dy;
};
struct Forma {
    int id = 0;
    Retangulo limites{};
    QList<Preenchimento> preenchimentos;
    int estilosDeLinha = 0;
    // The shape's style change records and edges, in order; only the first
    // style change is kept.
    std::optional<std::array<int32_t, 2>> movimento;
    std::optional<int> estilo0, estilo1, estiloDeLinha;
    QList<Aresta> arestas;
    bool terminou = false;
};
Forma LerForma(const QByteArray& corpo);

struct EstadoDoBotao {
    int estados = 0;  // bit 0 up, 1 over, 2 down, 3 hit test
    int personagem = 0;
    int camada = 0;
    Matriz matriz;
    TransformacaoDeCor cor;
};
struct CondicaoDoBotao {
    int condicoes = 0;  // the 16 condition bits, read first to last
    QList<Acao> acoes;
};
struct Botao {
    int id = 0;
    bool menu = false;
    QList<EstadoDoBotao> estados;
    QList<CondicaoDoBotao> condicoes;
};
Botao LerBotao2(const QByteArray& corpo);

}  // namespace leitor_swf
