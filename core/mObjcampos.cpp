#include "core/mObjcampos.h"

#include "core/mObjdef.h"
#include "core/mObjvocab.h"

#include <iterator>

namespace {

using enum TPapelDoCampo;

// Row shapes that recur across the kinds. The argument order of Campo is
// that of the catalogue's row writers.
constexpr TCampoDoTipo Campo(const char* legenda, char editor, int dica, int tabela, int tamanho,
                             const char* padrao, const char* minimo, const char* maximo,
                             int busca = 0, int filtro = 0, int edicao = 0,
                             TPapelDoCampo papel = Nenhum, bool naPastaDeDados = false) {
    return {legenda, editor, dica,   tabela, tamanho, padrao,         minimo,
            maximo,  busca,  filtro, edicao, papel,   naPastaDeDados, nullptr};
}

constexpr TCampoDoTipo ComBusca(TCampoDoTipo campo, int busca) {
    campo.TipoDeBusca = busca;
    return campo;
}

constexpr TCampoDoTipo ComValorInicial(TCampoDoTipo campo, const char* valor) {
    campo.ValorInicial = valor;
    return campo;
}

constexpr TCampoDoTipo Cor(const char* legenda, int dica, const char* padrao) {
    return Campo(legenda, 'C', dica, VocNenhum, 6, padrao, "", "", 3);
}

constexpr TCampoDoTipo Texto(const char* legenda, int dica, const char* padrao) {
    return Campo(legenda, 'X', dica, VocNenhum, 250, padrao, "", "");
}

constexpr TCampoDoTipo Numero(const char* legenda, int dica, int tamanho, const char* padrao,
                              const char* minimo, const char* maximo,
                              TPapelDoCampo papel = Nenhum) {
    return Campo(legenda, 'E', dica, VocNenhum, tamanho, padrao, minimo, maximo, 0, 0, 0, papel);
}

// An indexed list: the field stores the entry's index. Its maximum is not a
// bound; the whole vocabulary is offered.
constexpr TCampoDoTipo Lista(const char* legenda, int dica, int tabela, const char* maximo,
                             int tamanho, const char* padrao) {
    return Campo(legenda, 'L', dica, tabela, tamanho, padrao, "0", maximo);
}

constexpr TCampoDoTipo SimNao(const char* legenda, int dica, const char* padrao,
                              const char* maximo = "1") {
    return Lista(legenda, dica, VocSimNao, maximo, 1, padrao);
}

constexpr TCampoDoTipo Visivel(const char* maximo) { return SimNao("Visible", 28, "1", maximo); }

// A file that lives in the data folder.
constexpr TCampoDoTipo Arquivo(const char* legenda, int dica, int tamanho, int filtro, int busca,
                               int edicao) {
    return Campo(legenda, 'P', dica, VocNenhum, tamanho, "", "", "", busca, filtro, edicao, Nenhum,
                 true);
}

constexpr TCampoDoTipo Acoes(const char* legenda) { return Arquivo(legenda, 26, 250, 13, -2, 4); }

// The font family is stored by name, so the row has no bounds.
constexpr TCampoDoTipo Fonte() { return Campo("Fuente", 'L', 9, VocFontes, 0, "Tahoma", "", ""); }

constexpr TCampoDoTipo Tamanho(const char* minimo, const char* padrao) {
    return Numero("Tamaño", 10, 3, padrao, minimo, "250", Medida);
}

constexpr TCampoDoTipo Estilo(const char* padrao) {
    return Lista("Estilo", 11, VocEstilosDeFonte, "6", 1, padrao);
}

constexpr TCampoDoTipo Alineacion() { return Lista("Alineación", 12, VocAlinhamento, "2", 1, "0"); }

constexpr TCampoDoTipo Sombra(const char* padrao) {
    return Lista("Sombra", 14, VocSombra, "4", 1, padrao);
}

constexpr TCampoDoTipo TamanhoDeSombra(const char* padrao) {
    return Numero("Tamaño de Sombra", 15, 2, padrao, "1", "30");
}

constexpr TCampoDoTipo BarraDeEnrollado() {
    return Lista("Barra de Enrollado", 30, VocBarrasDeRolagem, "3", 1, "2");
}

// Position and size rows take their bounds from the page.
constexpr TCampoDoTipo Izquierda(const char* padrao) {
    return Campo("Izquierda", 'E', 0, VocNenhum, 5, padrao, "", "", 0, 0, 0, Esquerda);
}
constexpr TCampoDoTipo Arriba(const char* padrao) {
    return Campo("Arriba", 'E', 1, VocNenhum, 5, padrao, "", "", 0, 0, 0, Topo);
}
constexpr TCampoDoTipo Anchura(const char* padrao) {
    return Campo("Anchura", 'E', 2, VocNenhum, 4, padrao, "", "", 0, 0, 0, Largura);
}
constexpr TCampoDoTipo AlturaDoObjeto(const char* padrao) {
    return Campo("Altura", 'E', 3, VocNenhum, 4, padrao, "", "", 0, 0, 0, Altura);
}

const TCampoDoTipo CamposSlide[] = {
    Cor("Color de Fondo Inicial", 32, "FFFFFF"),
    Cor("Color de Fondo Final", 33, "FFFFFF"),
    Lista("Estilo del Gradiente", 34, VocEstilosDeGradiente, "9", 1, "0"),
    Arquivo("Papel Tapiz", 35, 250, 1, 1, 5),
    Lista("Estilo del Papel", 36, VocEstilosDePapel, "15", 2, "2"),
    SimNao("Invertir Colores", 37, "0"),
    Lista("Efecto", 4, VocEfeitosDeFundo, "3", 1, "0"),
    SimNao("Transparente", 5, "0"),
    Cor("Color Transparente", 6, "FFFFFF"),
    Lista("Marca de Agua", 7, VocMarcaDagua, "2", 1, "0"),
    Cor("Color Marca de Agua", 8, "FFFFFF"),
    ComBusca(Lista("Transición", 38, VocTransicoes, "211", 3, "0"), 4),
    ComBusca(Lista("Velocidad", 39, VocVelocidades, "5", 1, "3"), 4),
    Numero("Duración", 40, 8, "0", "0", "28800000"),
    ComValorInicial(Lista("Navegación", 41, VocNavegacao, "3", 1, "3"), "3"),
    Lista("Cursor Principal", 42, VocCursores, "12", 2, "1"),
    Lista("Cursor Hiperenlace", 43, VocCursores, "12", 2, "5"),
    Lista("Sincronizar Con", 44, VocSincronizar, "3", 1, "0"),
    Arquivo("Canal 1 - Música", 45, 250, 11, 2, 7),
    Lista("Canal 1 - Opciones", 46, VocModoDoCanal, "2", 1, "1"),
    Arquivo("Canal 2 - Sonido", 45, 250, 11, 2, 7),
    Lista("Canal 2 - Opciones", 46, VocModoDoCanal, "2", 1, "0"),
    Arquivo("Canal 3 - Narración", 45, 250, 11, 2, 7),
    Lista("Canal 3 - Opciones", 46, VocModoDoCanal, "2", 1, "0"),
    Acoes("Acciones (al Entrar)"),
    Acoes("Acciones (al Salir)"),
};

const TCampoDoTipo CamposTexto[] = {
    Campo("Texto", 'M', 47, VocNenhum, 800, "Teclee su texto aquí", "", "", -2, 3, 1),
    Izquierda("10"),
    Arriba("10"),
    Fonte(),
    Tamanho("4", "10"),
    Estilo("0"),
    Alineacion(),
    Cor("Color de Fuente", 13, "000000"),
    Sombra("0"),
    TamanhoDeSombra("2"),
    Cor("Color de Sombra", 16, "C0C0C0"),
    Texto("Sugerencia", 17, ""),
    Numero("Tamaño de Sugerencia", 18, 2, "10", "8", "30"),
    Cor("Color de Sugerencia", 19, "FFFFB7"),
    SimNao("Destacar", 20, "0"),
    Cor("Color de Destaque", 21, "FF0000"),
    Visivel("31"),
    Acoes("Acciones (al Cliquear)"),
    Acoes("Acciones (al Entrar)"),
    Acoes("Acciones (al Salir)"),
};

const TCampoDoTipo CamposMemo[] = {
    Arquivo("Archivo", 27, 250, 3, -2, 2),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    Fonte(),
    Tamanho("4", "10"),
    Estilo("0"),
    Alineacion(),
    Cor("Color de Fuente", 13, "000000"),
    Cor("Color de Memo", 23, "FFFFFF"),
    SimNao("Contorno", 24, "1"),
    SimNao("Deslizar Texto", 29, "0"),
    BarraDeEnrollado(),
    SimNao("Sólo Lectura", 31, "1"),
    Visivel("1"),
};

const TCampoDoTipo CamposRtf[] = {
    Arquivo("Archivo", 27, 250, 9, -2, 3),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    Cor("Color de Memo", 23, "FFFFFF"),
    SimNao("Transparente", 5, "0"),
    SimNao("Contorno", 24, "1"),
    SimNao("Descubridor de URL", 69, "1"),
    BarraDeEnrollado(),
    SimNao("Sólo Lectura", 31, "1"),
    Visivel("1"),
};

const TCampoDoTipo CamposEdit[] = {
    Texto("Valor Inicial", 54, ""),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("25"),
    Fonte(),
    Tamanho("8", "10"),
    Estilo("0"),
    Cor("Color de Fuente", 13, "000000"),
    Cor("Color de Edit", 23, "FFFFFF"),
    SimNao("Contorno", 24, "1"),
    Numero("Longitud Máxima", 55, 3, "250", "1", "250"),
    Lista("Carácteres", 56, VocCaixaDeLetras, "2", 1, "0"),
    SimNao("Sólo Lectura", 31, "0"),
    Visivel("1"),
};

const TCampoDoTipo CamposShape[] = {
    Lista("Tipo", 48, VocFormas, "54", 2, "3"),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    SimNao("Transparente", 5, "0"),
    Numero("Espesor", 22, 2, "1", "1", "30", Medida),
    Cor("Color de Contorno", 25, "000000"),
    Cor("Color de Shape", 23, "0000FF"),
    Sombra("1"),
    TamanhoDeSombra("3"),
    Cor("Color de Sombra", 16, "00FFFF"),
    ComValorInicial(Numero("N# Columnas (Tabla)", 49, 2, "3", "1", "50"), "1"),
    ComValorInicial(Numero("N# Filas (Tabla)", 49, 2, "3", "1", "50"), "1"),
    Visivel("31"),
};

const TCampoDoTipo CamposImage[] = {
    Arquivo("Archivo", 27, 250, 1, 1, 5),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    Lista("Efecto", 4, VocEfeitosDeImagem, "10", 1, "0"),
    SimNao("Transparente", 5, "1"),
    Cor("Color Transparente", 6, "FFFFFF"),
    Lista("Marca de Agua", 7, VocMarcaDagua, "2", 1, "0"),
    Cor("Color Marca de Agua", 8, "FFFFFF"),
    Texto("Sugerencia", 17, ""),
    Numero("Tamaño de Sugerencia", 18, 2, "10", "8", "30"),
    Cor("Color de Sugerencia", 19, "FFFFB7"),
    SimNao("Destacar", 20, "0"),
    Lista("Contorno", 24, VocContorno, "2", 1, "0"),
    Numero("Espesor de Contorno", 22, 2, "3", "1", "30", Medida),
    Cor("Color de Contorno", 25, "000000"),
    Lista("Rotación", 53, VocRotacao, "7", 1, "0"),
    Arquivo("Máscara Alfa", 27, 250, 1, 1, 5),
    SimNao("Máscara Transparente", 5, "0"),
    Visivel("31"),
    Acoes("Acciones (al Cliquear)"),
    Acoes("Acciones (al Entrar)"),
    Acoes("Acciones (al Salir)"),
};

const TCampoDoTipo CamposVideo[] = {
    Arquivo("Archivo", 27, 0, 4, 2, 6),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    SimNao("Auto-Reproducción", 51, "1"),
    SimNao("Repetir", 52, "1"),
    Visivel("1"),
};

const TCampoDoTipo CamposLink[] = {
    Cor("Color de Link", 23, "FFFFFF"),
    Izquierda("10"),
    Arriba("10"),
    Anchura("32"),
    AlturaDoObjeto("32"),
    SimNao("Transparente", 5, "1"),
    Texto("Sugerencia", 17, ""),
    Numero("Tamaño de Sugerencia", 18, 2, "10", "8", "30"),
    Cor("Color de Sugerencia", 19, "FFFFB7"),
    SimNao("Destacar", 20, "1"),
    Cor("Color de Destaque", 21, "00FFFF"),
    SimNao("Contorno", 24, "1"),
    Numero("Espesor de Contorno", 22, 2, "1", "1", "30", Medida),
    Cor("Color de Contorno", 25, "008080"),
    Visivel("31"),
    Acoes("Acciones (al Cliquear)"),
    Acoes("Acciones (al Entrar)"),
    Acoes("Acciones (al Salir)"),
};

const TCampoDoTipo CamposFlash[] = {
    Arquivo("Archivo", 27, 0, 12, 2, 9),
    Izquierda("10"),
    Arriba("10"),
    Anchura("320"),
    AlturaDoObjeto("240"),
    SimNao("Auto-Reproducción", 51, "1"),
    SimNao("Repetir", 52, "1"),
    SimNao("Menu Largo", 57, "0"),
    SimNao("Usar Color de Fondo", 58, "0"),
    Cor("Color de Fondo", 23, "FFFFFF"),
    Numero("Cuadro Inicial", 59, 5, "0", "0", "65000"),
    SimNao("Alta Calidad", 60, "1"),
    Visivel("1"),
};

const TCampoDoTipo CamposLabel[] = {
    Campo("Texto", 'X', 47, VocNenhum, 250, "Teclee su texto aquí", "", "", -2, 3, 1),
    Izquierda("40"),
    Arriba("10"),
    Fonte(),
    Tamanho("4", "26"),
    Estilo("1"),
    Cor("Color de Fuente", 13, "0000FF"),
    Sombra("1"),
    TamanhoDeSombra("3"),
    Cor("Color de Sombra", 16, "0080FF"),
    Numero("Ángulo", 53, 3, "320", "0", "359"),
    Numero("Contorno", 22, 3, "1", "0", "10"),
    Cor("Color de Contorno", 25, "00FFFF"),
    Visivel("31"),
};

const TCampoDoTipo CamposPan[] = {
    Arquivo("Archivo", 27, 250, 1, 1, 5),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    SimNao("Transparente", 5, "0"),
    Cor("Color de Pan-Imagen", 23, "FFFFFF"),
    SimNao("Contorno", 24, "0", "2"),
    Visivel("31"),
};

const TCampoDoTipo CamposList[] = {
    Campo("Items", 'P', 63, VocNenhum, 800, "Item 1;Item 2;Item 3", "", "", -2, 3, 1, Nenhum, true),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    Fonte(),
    Tamanho("4", "10"),
    Estilo("0"),
    Cor("Color de Fuente", 13, "000000"),
    Cor("Color de ListBox", 23, "FFFFFF"),
    SimNao("Contorno", 24, "1"),
    SimNao("Ordenar", 64, "0"),
    SimNao("Multi-Selección", 65, "0"),
    Visivel("1"),
    Acoes("Acciones (al Cliquear)"),
};

// A key-bound script has a position but no size: fields 3 and 4 are its
// hot key and its action file.
const TCampoDoTipo CamposProg[] = {
    SimNao("Mostrar Objeto", 61, "1", "31"),
    Izquierda("10"),
    Arriba("10"),
    Lista("Tecla de Atajo", 62, VocTeclasDeAtalho, "36", 2, "0"),
    Acoes("Acciones (al Ejecutar)"),
};

// An address is kept as typed, so the reader never expands its field.
const TCampoDoTipo CamposBrowser[] = {
    Campo("URL/Archivo", 'P', 27, VocNenhum, 800, "", "", "", 5, 14, 9),
    Izquierda("10"),
    Arriba("10"),
    Anchura("250"),
    AlturaDoObjeto("150"),
    Cor("Color de Browser", 23, "C0C0C0"),
    SimNao("Contorno", 24, "1"),
    ComValorInicial(Lista("Zoom", 66, VocZoom, "4", 1, "3"), "3"),
    SimNao("Barra de Botones", 67, "1"),
    SimNao("Barra de Estado", 68, "1"),
    SimNao("Barra de Enrollado", 30, "1"),
    Visivel("1"),
};

const TCampoDoTipo CamposButton[] = {
    Arquivo("Archivo", 27, 250, 1, -1, 8),
    Izquierda("10"),
    Arriba("10"),
    Anchura("50"),
    AlturaDoObjeto("50"),
    SimNao("Transparente", 5, "1"),
    Cor("Color Transparente", 6, "FFFFFF"),
    Texto("Texto", 47, "OK"),
    Fonte(),
    Tamanho("4", "10"),
    Estilo("1"),
    Cor("Color de Fuente", 13, "0000FF"),
    Sombra("1"),
    TamanhoDeSombra("1"),
    Cor("Color de Sombra", 16, "FFFFFF"),
    Texto("Sugerencia", 17, ""),
    Numero("Tamaño de Sugerencia", 18, 2, "10", "8", "30"),
    Cor("Color de Sugerencia", 19, "FFFFB7"),
    SimNao("Destacar", 20, "1"),
    Visivel("31"),
    Acoes("Acciones (al Cliquear)"),
    Acoes("Acciones (al Entrar)"),
    Acoes("Acciones (al Salir)"),
};

const TCampoDoTipo CamposGif[] = {
    Arquivo("Archivo", 27, 250, 15, 1, 5),
    Izquierda("10"),
    Arriba("10"),
    Anchura("150"),
    AlturaDoObjeto("150"),
    SimNao("Auto-Reproducción", 51, "1"),
    SimNao("Repetir", 52, "1"),
    SimNao("Azulejado", 70, "0"),
    Numero("Velocidad", 71, 5, "100", "0", "1000"),
    Visivel("31"),
};

const TCampoDoTipo CamposViewer[] = {
    Arquivo("Archivo", 27, 800, 16, 2, 9),
    Izquierda("10"),
    Arriba("10"),
    Anchura("250"),
    AlturaDoObjeto("150"),
    Visivel("1"),
};

// In catalogue order.
const std::span<const TCampoDoTipo> CamposPorTipo[] = {
    CamposSlide, CamposTexto, CamposMemo,    CamposRtf,    CamposEdit,  CamposShape,
    CamposImage, CamposVideo, CamposLink,    CamposFlash,  CamposLabel, CamposPan,
    CamposList,  CamposProg,  CamposBrowser, CamposButton, CamposGif,   CamposViewer,
};
static_assert(std::size(CamposPorTipo) == QuantidadeDeTipos);

}  // namespace

std::span<const TCampoDoTipo> CamposDoTipo(int tipo) {
    if (tipo < 0 || tipo >= static_cast<int>(std::size(CamposPorTipo))) return {};
    return CamposPorTipo[tipo];
}

QString PropriedadesPadraoDoTipo(int tipo) {
    QString propriedades;
    for (const TCampoDoTipo& campo : CamposDoTipo(tipo))
        propriedades += QString::fromUtf8(campo.Padrao) + u'|';
    return propriedades;
}

QString ValorInicialDoCampo(const TCampoDoTipo& campo) {
    if (campo.ValorInicial) return QString::fromUtf8(campo.ValorInicial);
    const bool numerico =
        campo.TipoDeEditor == 'E' || (campo.TipoDeEditor == 'L' && campo.Maximo[0] != '\0');
    return numerico ? QStringLiteral("0") : QString();
}

TLimitesDoCampo LimitesDoCampo(const TCampoDoTipo& campo, int larguraDaPaginaPx,
                               int alturaDaPaginaPx) {
    const auto simetricos = [](int limite) {
        return TLimitesDoCampo{QString::number(-limite), QString::number(limite)};
    };
    const auto desdeZero = [](int limite) {
        return TLimitesDoCampo{QStringLiteral("0"), QString::number(limite)};
    };
    switch (campo.Papel) {
        case Esquerda:
            return simetricos(larguraDaPaginaPx);
        case Topo:
            return simetricos(alturaDaPaginaPx);
        case Largura:
            return desdeZero(larguraDaPaginaPx);
        case Altura:
            return desdeZero(alturaDaPaginaPx);
        case Medida:
        case Nenhum:
            break;
    }
    return {QString::fromUtf8(campo.Minimo), QString::fromUtf8(campo.Maximo)};
}
