#pragma once
// The page's own object, "slide": its name and its fields, which the object
// table reads as well as the kinds.

#include <QString>

// The page's own object is named after its kind, alone.
inline const QString NomeDaPagina = QStringLiteral("slide");
inline bool EhAPagina(const QString& nome) {
    return nome.compare(NomeDaPagina, Qt::CaseInsensitive) == 0;
}

// Fields of the page object: 0 to 10 the background reads, 11 to 25 the
// page loop.
namespace CampoSlide {
enum : int {
    CorInicial = 0,
    CorFinal = 1,
    EstiloDoGradiente = 2,
    PapelDeParede = 3,
    EstiloDoPapel = 4,
    Inverter = 5,
    Efeito = 6,
    Transparente = 7,
    CorTransparente = 8,
    MarcaDAgua = 9,
    CorDaMarcaDAgua = 10,
    Transicao = 11,
    Velocidade = 12,
    Duracao = 13,
    Navegacao = 14,
    CursorPrincipal = 15,
    CursorHiperenlace = 16,
    SinalDeAvanco = 17,
    PrimeiroCanal = 18,  // file, then mode, for each of the three channels
    AcaoAoEntrar = 24,
    AcaoAoSair = 25,
};
}
