#include "support/fImg_blocos.h"

#include <algorithm>

namespace {

// Most of these effects move along one axis only, and the corner effects
// move along both at once as the product of two one-axis movements. So each
// movement is written once for an axis of length L at scaled length s, and a
// row of the table pairs a movement of the columns with one of the rows.

enum class TFonte { Nova, Exibicao };

struct TPeca {
    TFaixa Faixa{};
    TFonte Fonte = TFonte::Nova;
};

// What one axis does at one progress: one or two pieces, then a band shaded
// as a roll.
struct TPlano {
    int Pecas = 0;
    TPeca Peca[2];
    int SombraInicio = 0;
    int SombraTamanho = 0;
};

using TMovimento = TPlano (*)(int L, int s);

constexpr int ProfundidadeDoRolo = 48;

TPlano Um(TFaixa a) { return {1, {{a}, {}}}; }
TPlano Dois(TFaixa a, TFaixa b) { return {2, {{a}, {b}}}; }
// The display's own content moves first, then the new picture comes in.
TPlano Empurrar(TFaixa exibicao, TFaixa nova) {
    return {2, {{exibicao, TFonte::Exibicao}, {nova}}};
}

// The axis that does not move.
TPlano Inteiro(int L, int) { return Um(FaixaNoLugar(0, L)); }

// The whole new picture squeezed into the scaled span.
TPlano ExpandirNoFim(int L, int s) { return Um({0, L, L - s, s}); }
TPlano ExpandirNoInicio(int L, int s) { return Um({0, L, 0, s}); }
TPlano ExpandirNoMeio(int L, int s) { return Um({0, L, (L - s) / 2, s}); }

// The new picture slides in unscaled.
TPlano DeslizarDoFim(int L, int s) { return Um({0, L, L - s, L}); }
TPlano DeslizarDoInicio(int L, int s) { return Um({0, L, s - L, L}); }

// The new picture revealed in place.
TPlano RevelarDoInicio(int L, int s) { return Um(FaixaNoLugar(0, s)); }
TPlano RevelarDoFim(int L, int s) { return Um(FaixaNoLugar(L - s, s)); }
TPlano RevelarDoMeio(int L, int s) { return Um(FaixaNoLugar((L - s) / 2, s)); }
TPlano RevelarDasPontas(int L, int s) {
    return Dois(FaixaNoLugar(0, s / 2), FaixaNoLugar(L - s / 2, s / 2));
}

// A magnified strip of the new picture shrinks into place.
TPlano EncolherParaOInicio(int L, int s) { return Um({0, s, 0, 2 * L - s}); }
TPlano EncolherParaOFim(int L, int s) { return Um({L - s, s, s - L, 2 * L - s}); }
TPlano EncolherParaOMeio(int L, int s) { return Um({(L - s) / 2, s, s - L, 3 * L - 2 * s}); }

// Each half of the new picture squeezed against its own end.
TPlano ExpandirNasPontas(int L, int s) {
    return Dois({0, L / 2, 0, s / 2}, {L / 2, L / 2, L - s / 2, s / 2});
}

// The roll is a tenth of the page, narrower at the start and near the end.
int LarguraDoRolo(int L, int s) {
    const int r = L / 10;
    if (s < r) return s;
    if (L - s < 2 * r) return (L - s) / 2;
    return r;
}

// The picture unrolls like a cylinder: the roll shows, mirrored, the part of
// the new picture just beyond it, shaded.
TPlano DesenrolarDoInicio(int L, int s) {
    const int r = LarguraDoRolo(L, s);
    TPlano plano = Dois({s + r, r, s, r, true}, FaixaNoLugar(0, s));
    plano.SombraInicio = s;
    plano.SombraTamanho = r;
    return plano;
}
TPlano DesenrolarDoFim(int L, int s) {
    const int x0 = L - s, r = LarguraDoRolo(L, s);
    TPlano plano = Dois({x0 - 2 * r - 1, r, x0 - r, r, true}, FaixaNoLugar(x0, s));
    plano.SombraInicio = x0 - r;
    plano.SombraTamanho = r;
    return plano;
}

// Revealed in place, with the next tenth of the page smeared over the rest.
TPlano ConstruirDoInicio(int L, int s) {
    return Dois(FaixaNoLugar(0, s), {s, std::min(L - s, L / 10), s, L - s});
}
TPlano ConstruirDoFim(int L, int s) {
    const int x0 = L - s, borrao = std::max(x0 - L / 10, 0);
    return Dois(FaixaNoLugar(x0, s), {borrao, x0 - borrao, 0, x0});
}

// The old picture moves out (read first, as it is also written) while the
// new one comes in.
TPlano EmpurrarDoInicio(int L, int s) { return Empurrar({0, L - s, s, L - s}, {L - s, s, 0, s}); }
TPlano EmpurrarDoFim(int L, int s) { return Empurrar({s, L - s, 0, L - s}, {0, s, L - s, s}); }
TPlano EmpurrarApertandoDoInicio(int L, int s) {
    return Empurrar({0, L, s, L - s}, {L - s, s, 0, s});
}
TPlano EmpurrarApertandoDoFim(int L, int s) { return Empurrar({0, L, 0, L - s}, {0, s, L - s, s}); }

template <TMovimento Colunas, TMovimento Linhas>
void Blocos(QImage& exibicao, const QImage& destino, int W, int H, int sw, int sh, int) {
    const TPlano x = Colunas(W, sw), y = Linhas(H, sh);
    for (int i = 0; i < x.Pecas; ++i) {
        for (int j = 0; j < y.Pecas; ++j) {
            const bool daExibicao =
                x.Peca[i].Fonte == TFonte::Exibicao || y.Peca[j].Fonte == TFonte::Exibicao;
            TransferirBloco(exibicao, daExibicao ? exibicao : destino, x.Peca[i].Faixa,
                            y.Peca[j].Faixa);
        }
    }
    SombrearColunas(exibicao, ProfundidadeDoRolo, x.SombraInicio, x.SombraTamanho);
    SombrearLinhas(exibicao, ProfundidadeDoRolo, y.SombraInicio, y.SombraTamanho);
}

// Everything but a middle rectangle that shrinks away.
void CondensarRetangular(QImage& exibicao, const QImage& destino, int W, int H, int sw, int sh,
                         int) {
    const int a = sw / 2, b = sh / 2;
    if (W - a <= a || H - b <= b) {
        TransferirBloco(exibicao, destino, FaixaNoLugar(0, W), FaixaNoLugar(0, H));
        return;
    }
    TransferirBloco(exibicao, destino, FaixaNoLugar(0, W), FaixaNoLugar(0, b));
    TransferirBloco(exibicao, destino, FaixaNoLugar(0, W), FaixaNoLugar(H - b, b));
    TransferirBloco(exibicao, destino, FaixaNoLugar(0, a), FaixaNoLugar(b, H - 2 * b));
    TransferirBloco(exibicao, destino, FaixaNoLugar(W - a, a), FaixaNoLugar(b, H - 2 * b));
}

// The four quadrants slide in, each from its own side.
void Deslizar4Lados(QImage& exibicao, const QImage& destino, int W, int H, int sw, int sh, int) {
    const int qw = W / 2, qh = H / 2, a = sw / 2, b = sh / 2;
    TransferirBloco(exibicao, destino, {0, qw, a - qw, qw}, FaixaNoLugar(0, qh));
    TransferirBloco(exibicao, destino, FaixaNoLugar(qw, qw), {0, qh, b - qh, qh});
    TransferirBloco(exibicao, destino, {qw, qw, W - a, qw}, FaixaNoLugar(qh, qh));
    TransferirBloco(exibicao, destino, FaixaNoLugar(0, qw), {qh, qh, H - b, qh});
}

constexpr TLinhaDeTransicao Linhas[] = {
    {1, Blocos<ExpandirNoFim, Inteiro>},
    {2, Blocos<ExpandirNoInicio, Inteiro>},
    {3, Blocos<DeslizarDoFim, Inteiro>},
    {4, Blocos<DeslizarDoInicio, Inteiro>},
    {5, Blocos<RevelarDoInicio, Inteiro>},
    {6, Blocos<RevelarDoFim, Inteiro>},
    {7, Blocos<EncolherParaOInicio, Inteiro>},
    {8, Blocos<EncolherParaOFim, Inteiro>},
    {9, Blocos<EncolherParaOMeio, Inteiro>},
    {10, Blocos<ExpandirNoMeio, Inteiro>},
    {11, Blocos<RevelarDoMeio, Inteiro>},
    {12, Blocos<RevelarDasPontas, Inteiro>},
    {13, Blocos<ExpandirNasPontas, Inteiro>},
    {14, Blocos<DesenrolarDoInicio, Inteiro>},
    {15, Blocos<DesenrolarDoFim, Inteiro>},
    {16, Blocos<ConstruirDoInicio, Inteiro>},
    {17, Blocos<ConstruirDoFim, Inteiro>},

    {18, Blocos<Inteiro, ExpandirNoFim>},
    {19, Blocos<Inteiro, ExpandirNoInicio>},
    {20, Blocos<Inteiro, DeslizarDoFim>},
    {21, Blocos<Inteiro, DeslizarDoInicio>},
    {22, Blocos<Inteiro, RevelarDoInicio>},
    {23, Blocos<Inteiro, RevelarDoFim>},
    {24, Blocos<Inteiro, EncolherParaOInicio>},
    {25, Blocos<Inteiro, EncolherParaOFim>},
    {26, Blocos<Inteiro, EncolherParaOMeio>},
    {27, Blocos<Inteiro, ExpandirNoMeio>},
    {28, Blocos<Inteiro, RevelarDoMeio>},
    {29, Blocos<Inteiro, RevelarDasPontas>},
    {30, Blocos<Inteiro, ExpandirNasPontas>},
    {31, Blocos<Inteiro, DesenrolarDoInicio>},
    {32, Blocos<Inteiro, DesenrolarDoFim>},
    {33, Blocos<Inteiro, ConstruirDoInicio>},
    {34, Blocos<Inteiro, ConstruirDoFim>},

    {35, Blocos<ExpandirNoFim, ExpandirNoFim>},
    {36, Blocos<ExpandirNoFim, ExpandirNoInicio>},
    {37, Blocos<ExpandirNoInicio, ExpandirNoInicio>},
    {38, Blocos<ExpandirNoInicio, ExpandirNoFim>},
    {39, Blocos<DeslizarDoFim, DeslizarDoFim>},
    {40, Blocos<DeslizarDoFim, DeslizarDoInicio>},
    {41, Blocos<DeslizarDoInicio, DeslizarDoInicio>},
    {42, Blocos<DeslizarDoInicio, DeslizarDoFim>},
    {43, Blocos<RevelarDoInicio, RevelarDoInicio>},
    {44, Blocos<RevelarDoInicio, RevelarDoFim>},
    {45, Blocos<RevelarDoFim, RevelarDoFim>},
    {46, Blocos<RevelarDoFim, RevelarDoInicio>},
    {47, Blocos<EncolherParaOInicio, EncolherParaOInicio>},
    {48, Blocos<EncolherParaOInicio, EncolherParaOFim>},
    {49, Blocos<EncolherParaOFim, EncolherParaOFim>},
    {50, Blocos<EncolherParaOFim, EncolherParaOInicio>},
    {51, Blocos<EncolherParaOMeio, EncolherParaOMeio>},
    {52, Blocos<ExpandirNoMeio, ExpandirNoMeio>},
    {53, Blocos<RevelarDoMeio, RevelarDoMeio>},
    {54, CondensarRetangular},
    {55, Blocos<RevelarDasPontas, RevelarDasPontas>},
    {56, Blocos<ExpandirNasPontas, ExpandirNasPontas>},
    {57, Deslizar4Lados},

    {128, Blocos<EmpurrarDoInicio, Inteiro>},
    {129, Blocos<EmpurrarDoFim, Inteiro>},
    {130, Blocos<EmpurrarApertandoDoInicio, Inteiro>},
    {131, Blocos<EmpurrarApertandoDoFim, Inteiro>},
    {132, Blocos<Inteiro, EmpurrarDoInicio>},
    {133, Blocos<Inteiro, EmpurrarDoFim>},
    {134, Blocos<Inteiro, EmpurrarApertandoDoInicio>},
    {135, Blocos<Inteiro, EmpurrarApertandoDoFim>},
};

}  // namespace

std::span<const TLinhaDeTransicao> TransicoesDeBlocos() { return Linhas; }
