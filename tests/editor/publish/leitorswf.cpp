/*
 * Decodes the header and the tagged records of an uncompressed SWF movie into plain structs. Reads
 * go through one cursor, LeitorDeBits, which takes bits from the top of a byte and integers low
 * byte first, and which marks an overrun instead of failing. LerFilme splits the file into
 * records; a record's body then goes to the function for its kind, which opens its own cursor and
 * passes it on to the nested readers. LerFilme turns an overrun into an empty result, while the
 * body readers return what they had read so far.
 */
#include "tests/editor/publish/leitorswf.h"

namespace leitor_swf {

// The first bit read is the most significant. From the byte 0xB4 (1011 0100), ub(3) gives 101 = 5,
// and ub(5) then gives 10100 = 20. At the end of the data it returns the bits gathered so far and
// sets excedido, which stays set.
uint32_t LeitorDeBits::ub(int bits) {
    uint32_t valor = 0;
    for (int i = 0; i < bits; ++i) {
        if (byte >= dados.size()) {
            excedido = true;
            return valor;
        }
        const int b = (uint8_t(dados[byte]) >> (7 - bit)) & 1;
        valor = valor << 1 | uint32_t(b);
        if (++bit == 8) {
            bit = 0;
            ++byte;
        }
    }
    return valor;
}

int32_t LeitorDeBits::sb(int bits) {
    // A width of zero stands for the value 0 and takes no bits; without this return the shift
    // below would be by -1.
    if (bits == 0) return 0;
    const uint32_t valor = ub(bits);
    const uint32_t sinal = 1u << (bits - 1);
    // Extends the sign from the top bit read. With five bits, 11101 is 29: 29 ^ 16 = 13, and 13 -
    // 16 = -3. A positive 00101 is 5: 21 - 16 = 5.
    return int32_t((valor ^ sinal) - sinal);
}

uint8_t LeitorDeBits::ui8() {
    if (bit != 0) {
        bit = 0;
        ++byte;
    }
    if (byte >= dados.size()) {
        excedido = true;
        return 0;
    }
    return uint8_t(dados[byte++]);
}

uint16_t LeitorDeBits::ui16() {
    const uint16_t baixo = ui8();
    // The low byte is read in its own statement because the operands of | have no fixed order. The
    // bytes 34 12 give 0x1234.
    return uint16_t(baixo | ui8() << 8);
}

uint32_t LeitorDeBits::ui32() {
    const uint32_t baixo = ui16();
    return baixo | uint32_t(ui16()) << 16;
}

QByteArray LeitorDeBits::bytes(qsizetype n) {
    if (bit != 0) {
        bit = 0;
        ++byte;
    }
    if (byte + n > dados.size()) {
        excedido = true;
        n = std::max<qsizetype>(0, dados.size() - byte);
    }
    const QByteArray parte = dados.mid(byte, n);
    byte += n;
    return parte;
}

// A partly used byte is dropped by bytes(), so it is left out of the count; asking for one more
// would set excedido.
QByteArray LeitorDeBits::resto() { return bytes(dados.size() - byte - (bit != 0 ? 1 : 0)); }

Retangulo LerRetangulo(LeitorDeBits& l) {
    const int n = int(l.ub(5));
    Retangulo r{};
    r.xMin = l.sb(n);
    r.xMax = l.sb(n);
    r.yMin = l.sb(n);
    r.yMax = l.sb(n);
    l.alinhar();
    return r;
}

Matriz LerMatriz(LeitorDeBits& l) {
    Matriz m;
    if (l.ub(1)) {
        const int n = int(l.ub(5));
        const int32_t x = l.fb(n);
        m.escala = {{x, l.fb(n)}};
    }
    if (l.ub(1)) {
        const int n = int(l.ub(5));
        const int32_t a = l.fb(n);
        m.rotacao = {{a, l.fb(n)}};
    }
    const int n = int(l.ub(5));
    m.x = l.sb(n);
    m.y = l.sb(n);
    l.alinhar();
    return m;
}

bool Identidade(const Matriz& m) {
    // An absent scale means 1 and an absent rotation means 0; 65536 is 1.0 in 16.16.
    const bool escalaUm = !m.escala || ((*m.escala)[0] == 65536 && (*m.escala)[1] == 65536);
    const bool semRotacao = !m.rotacao || ((*m.rotacao)[0] == 0 && (*m.rotacao)[1] == 0);
    return escalaUm && semRotacao && m.x == 0 && m.y == 0;
}

TransformacaoDeCor LerTransformacaoComAlfa(LeitorDeBits& l) {
    TransformacaoDeCor t;
    const bool somar = l.ub(1), multiplicar = l.ub(1);
    const int n = int(l.ub(4));
    const auto termos = [&] {
        std::array<int32_t, 4> v{};
        for (int32_t& termo : v) termo = l.sb(n);
        return v;
    };
    // The terms come multiply first, although the add flag comes first in the bits above.
    if (multiplicar) t.multiplicar = termos();
    if (somar) t.somar = termos();
    l.alinhar();
    return t;
}

QList<Acao> LerAcoes(LeitorDeBits& l) {
    QList<Acao> acoes;
    while (!l.passouDoFim()) {
        const uint8_t codigo = l.ui8();
        if (codigo == 0) break;
        Acao acao{codigo, {}};
        // Codes from 0x80 up carry a 16-bit length and data; lower ones are a single byte. So 81
        // 02 00 05 00 06 00 is a jump to frame 5, a play and the end.
        if (codigo >= 0x80) acao.dados = l.bytes(l.ui16());
        acoes.append(acao);
    }
    return acoes;
}

std::optional<Filme> LerFilme(const QByteArray& arquivo) {
    LeitorDeBits l(arquivo);
    Filme f;
    f.assinatura = l.bytes(3);
    f.versao = l.ui8();
    f.tamanhoDeclarado = l.ui32();
    f.tamanhoReal = arquivo.size();
    f.quadro = LerRetangulo(l);
    f.fpsFracao = l.ui8();
    f.fpsInteiro = l.ui8();
    f.quadros = l.ui16();
    while (!l.passouDoFim() && l.posicao() < arquivo.size()) {
        const uint16_t cabecalho = l.ui16();
        // The low six bits hold the length and the rest the code: 0x0243 is code 9 with 3 bytes. A
        // length of 0x3F says that the real one follows in 32 bits.
        uint32_t tamanho = cabecalho & 0x3F;
        if (tamanho == 0x3F) tamanho = l.ui32();
        Registro r{cabecalho >> 6, l.bytes(tamanho)};
        f.registros.append(r);
        if (r.codigo == 0) break;
    }
    if (l.passouDoFim()) return std::nullopt;
    return f;
}

Colocacao LerColocacao2(const QByteArray& corpo) {
    LeitorDeBits l(corpo);
    Colocacao c;
    const bool acoesDeRecorte = l.ub(1), profundidadeDeRecorte = l.ub(1), nome = l.ub(1);
    const bool razao = l.ub(1), cor = l.ub(1), matriz = l.ub(1), personagem = l.ub(1);
    c.mover = l.ub(1);
    c.profundidade = l.ui16();
    if (personagem) c.personagem = l.ui16();
    if (matriz) c.matriz = LerMatriz(l);
    if (cor) c.cor = LerTransformacaoComAlfa(l);
    if (razao) c.razao = l.ui16();
    (void)acoesDeRecorte, (void)profundidadeDeRecorte, (void)nome;
    return c;
}

Forma LerForma(const QByteArray& corpo) {
    LeitorDeBits l(corpo);
    Forma f;
    f.id = l.ui16();
    f.limites = LerRetangulo(l);
    const int preenchimentos = l.ui8();
    for (int i = 0; i < preenchimentos; ++i) {
        Preenchimento p;
        p.tipo = l.ui8();
        if (p.tipo >= 0x40 && p.tipo <= 0x43) {
            p.bitmap = l.ui16();
            p.matriz = LerMatriz(l);
        } else if (p.tipo == 0) {
            l.bytes(3);
        }
        f.preenchimentos.append(p);
    }
    f.estilosDeLinha = l.ui8();
    for (int i = 0; i < f.estilosDeLinha; ++i) l.bytes(5);
    const int bitsDePreenchimento = int(l.ub(4)), bitsDeLinha = int(l.ub(4));
    bool primeira = true;
    while (!l.passouDoFim()) {
        if (l.ub(1) == 1) {
            if (l.ub(1) == 0) return f;  // curves are not part of these movies
            // The field stores the width less two, so an edge value takes from 2 to 17 bits.
            const int n = int(l.ub(4)) + 2;
            if (l.ub(1)) {
                const int32_t dx = l.sb(n);
                f.arestas.append({dx, l.sb(n)});
            } else if (l.ub(1)) {
                f.arestas.append({0, l.sb(n)});
            } else {
                f.arestas.append({l.sb(n), 0});
            }
            continue;
        }
        const uint32_t bandeiras = l.ub(5);
        if (bandeiras == 0) {
            f.terminou = true;
            return f;
        }
        const bool novos = bandeiras & 0x10, linha = bandeiras & 0x08, estilo1 = bandeiras & 0x04,
                   estilo0 = bandeiras & 0x02, mover = bandeiras & 0x01;
        std::optional<std::array<int32_t, 2>> movimento;
        if (mover) {
            const int n = int(l.ub(5));
            const int32_t x = l.sb(n);
            movimento = {{x, l.sb(n)}};
        }
        std::optional<int> e0, e1, el;
        // These are read for every style change, even those not kept, or the next record would
        // start at the wrong bit.
        if (estilo0) e0 = int(l.ub(bitsDePreenchimento));
        if (estilo1) e1 = int(l.ub(bitsDePreenchimento));
        if (linha) el = int(l.ub(bitsDeLinha));
        if (novos) return f;  // DefineShape has no new styles
        if (primeira) {
            f.movimento = movimento;
            f.estilo0 = e0;
            f.estilo1 = e1;
            f.estiloDeLinha = el;
            primeira = false;
        }
    }
    return f;
}

Botao LerBotao2(const QByteArray& corpo) {
    LeitorDeBits l(corpo);
    Botao b;
    b.id = l.ui16();
    b.menu = l.ui8() & 1;
    const qsizetype ondeDoDeslocamento = l.posicao();
    const uint16_t deslocamento = l.ui16();
    while (!l.passouDoFim()) {
        const uint8_t bandeiras = l.ui8();
        if (bandeiras == 0) break;
        EstadoDoBotao e;
        e.estados = bandeiras & 0x0F;
        e.personagem = l.ui16();
        e.camada = l.ui16();
        e.matriz = LerMatriz(l);
        e.cor = LerTransformacaoComAlfa(l);
        b.estados.append(e);
    }
    if (deslocamento == 0) return b;
    // The offset counts from its own field, hence the position saved before reading it. The field
    // sits at byte 3, so an offset of 20 leads to byte 23.
    LeitorDeBits acoes(corpo.mid(ondeDoDeslocamento + deslocamento));
    for (;;) {
        const uint16_t tamanho = acoes.ui16();
        CondicaoDoBotao c;
        c.condicoes = int(acoes.ub(16));
        c.acoes = LerAcoes(acoes);
        b.condicoes.append(c);
        // A size of zero marks the last condition, which has already been appended. Other sizes
        // aren't used to jump: LerAcoes stops after its end code, where the next condition begins.
        if (tamanho == 0 || acoes.passouDoFim()) break;
    }
    return b;
}

}  // namespace leitor_swf
