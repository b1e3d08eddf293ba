#include "core/mObjdef.h"

#include "core/mCursores.h"

TModeloDoProjeto Modelo;
TRegrasDoPrograma RegrasDoPrograma;

namespace {

struct TCursorDaPlataforma {
    int Numero;
    Qt::CursorShape Forma;
};
constexpr TCursorDaPlataforma CursoresDaPlataforma[] = {
    {-1, Qt::BlankCursor},    {0, Qt::ArrowCursor},  {-3, Qt::CrossCursor},
    {-10, Qt::UpArrowCursor}, {-11, Qt::WaitCursor}, {-21, Qt::PointingHandCursor},
};

void RegistrarCursoresProprios() {
    for (const TCursorProprio& cursor : CursoresProprios)
        Modelo.Vista.Cursores.insert(cursor.Numero, CriarCursorProprio(cursor));
}

}  // namespace

bool CriarObjetosGlobais(const std::function<void()>& inicializarPastasDoSistema) {
    try {
        Modelo = TModeloDoProjeto{};
        RegistrarCursoresProprios();
        if (inicializarPastasDoSistema) inicializarPastasDoSistema();
        return true;
    } catch (...) {
        return false;
    }
}

void LiberarObjetosGlobais() {
    Modelo.Documento.ListaDePaginas.clear();
    Modelo.Copias.CopiaDaListaDePaginas.clear();
    Modelo.Documento.ListaDePropriedades.clear();
    Modelo.Copias.CopiaDaListaDePropriedades.clear();
    Modelo.Vista.CamposDoObjetoAtual.clear();
    Modelo.Vista.ImagemDaPagina = QImage();
    Modelo.Vista.Cursores.clear();
}

void DimensionarImagemDaPagina(int larguraPx, int alturaPx) {
    // The old picture goes first: two pages of pixels at once would stay the
    // process's peak, and the new one reuses its memory.
    Modelo.Vista.ImagemDaPagina = QImage();
    Modelo.Vista.ImagemDaPagina = QImage(larguraPx, alturaPx, QImage::Format_RGB32);
    Modelo.Vista.ImagemDaPagina.fill(Qt::white);
}

QCursor ObterCursor(int numero) {
    const auto registrado = Modelo.Vista.Cursores.constFind(numero);
    if (registrado != Modelo.Vista.Cursores.constEnd()) return *registrado;
    for (const TCursorDaPlataforma& cursor : CursoresDaPlataforma)
        if (cursor.Numero == numero) return QCursor(cursor.Forma);
    return QCursor(Qt::ArrowCursor);
}
