/*
 * Keeps the canvas selection as two parallel lists in the editor state, object names and their
 * rectangles as text, entry i of one belonging to entry i of the other. A drag settles those lists
 * when it starts, is shown by inverted frames, and when applied writes each new place both to the
 * rectangle list and to the stored object. The current object and its rectangle live apart in
 * Modelo.Vista, and reading a list entry overwrites that rectangle. Code that changes one list
 * must keep the other in step.
 */
#include "editor/mSelecao.h"

#include "core/mObjstore.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace editor {

QString TextoDoRetangulo(const TRetangulo& r) {
    return QStringLiteral("%1;%2;%3;%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

namespace {

// Writes the object's place and, for kinds with a size, its size.
void GravarRetanguloNoObjeto(const QString& nome, const TRetangulo& r) {
    // Reading the object comes first because the calls below change the fields it loaded and the
    // last one stores them; if it fails, nothing is written. The size is stored, not the far
    // corner: 10;20;110;70 becomes the fields 10, 20, 100 and 50.
    if (!LerCamposDoObjeto(nome)) return;
    DefinirCampoDoObjeto(1, QString::number(r.Left));
    DefinirCampoDoObjeto(2, QString::number(r.Top));
    if (VerificarObjetoComTamanho(nome)) {
        DefinirCampoDoObjeto(3, QString::number(r.Right - r.Left));
        DefinirCampoDoObjeto(4, QString::number(r.Bottom - r.Top));
    }
    // The object was read just above, so its line is there to take the fields.
    (void)GravarCamposDoObjeto(nome);
}

TRetangulo Deslocado(const TRetangulo& r, QPoint d) {
    return {r.Left + d.x(), r.Top + d.y(), r.Right + d.x(), r.Bottom + d.y()};
}

// The far corner of a resize. An object without height or width has no
// proportions to keep, so it follows the pointer freely.
QPoint CantoDoRedimensionamento(const TRetangulo& r, int w0, int h0, QPoint p, bool manterAspecto) {
    if (!manterAspecto || w0 == 0 || h0 == 0) return p;
    // Each side is worked out from the pointer's other coordinate and capped at its own, so the
    // corner never passes the pointer. A 200 by 100 object has ratio 2; a pointer 150 right and
    // 100 down gives min(200, 150) = 150 by min(75, 100) = 75.
    const float razao = float(w0) / float(h0);
    const int m = p.x() - r.Left;
    const int o = p.y() - r.Top;
    // nearbyint rounds halves to even.
    const int largura = std::min(int(std::nearbyint(float(o) * razao)), m);
    const int altura = std::min(int(std::nearbyint(float(m) / razao)), o);
    return {r.Left + largura, r.Top + altura};
}

}  // namespace

TRetangulo ObterRetanguloSelecionado(const TEstadoDoEditor& estado, int indice) {
    // An index past the end reads as 0;0;0;0, since value() gives an empty string there and
    // toInt() turns it into 0.
    const QStringList partes = estado.ListaDeRetangulosSelecionados.value(indice).split(u';');
    TRetangulo& r = Modelo.Vista.RetanguloDoObjetoSelecionado;
    r = {partes.value(0).toInt(), partes.value(1).toInt(), partes.value(2).toInt(),
         partes.value(3).toInt()};
    return r;
}

void DefinirRetanguloSelecionado(TEstadoDoEditor& estado, int indice, const TRetangulo& r) {
    estado.ListaDeRetangulosSelecionados[indice] = TextoDoRetangulo(r);
}

void DesenharMolduraDoObjeto(QImage& imagem, const TArrastoDoCanvas& arrasto, const TRetangulo& r,
                             TMoldura modo) {
    QPainter pintor(&imagem);
    pintor.setCompositionMode(QPainter::RasterOp_NotDestination);
    pintor.setBrush(Qt::NoBrush);
    QRect moldura;
    if (modo == TMoldura::Selecao) {
        pintor.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        moldura = QRect(QPoint(r.Left + 1, r.Top + 1), QPoint(r.Right, r.Bottom));
    } else if (arrasto.ModoMover) {
        pintor.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        moldura = QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom))
                      .translated(arrasto.PontoAtual - arrasto.PontoInicial);
    } else {
        pintor.setPen(QPen(Qt::black, 1, Qt::DotLine));
        moldura = QRect(QPoint(r.Left, r.Top), arrasto.PontoAtual);
    }
    // A resize pointer above or left of the start corner gives a rectangle of negative size;
    // normalized() swaps its edges so the frame still spans both points.
    pintor.drawRect(moldura.normalized());
}

void DesenharMoldurasDaSelecao(QImage& imagem, const TEstadoDoEditor& estado, TMoldura modo) {
    // Each pass also sets the model's current rectangle, so after drawing it holds the last
    // entry's; an empty selection leaves it alone.
    for (int i = 0; i < estado.ListaDeRetangulosSelecionados.size(); ++i)
        DesenharMolduraDoObjeto(imagem, estado.Arrasto, ObterRetanguloSelecionado(estado, i), modo);
}

bool IniciarArrastoDaSelecao(TEstadoDoEditor& estado, QPoint ponto, bool mover) {
    const TRetangulo r = Modelo.Vista.RetanguloDoObjetoSelecionado;
    if (ponto.x() < r.Left || ponto.x() > r.Right || ponto.y() < r.Top || ponto.y() > r.Bottom)
        return false;
    TArrastoDoCanvas& arrasto = estado.Arrasto;
    arrasto.ModoMover = mover;
    arrasto.ArrastoEmCurso = true;
    arrasto.PontoInicial = arrasto.PontoAtual = ponto;
    const QString& atual = Modelo.Vista.ObjetoSelecionado;
    // Only a move with multiple selection active keeps the earlier entries. A resize starts
    // afresh, which leaves its object as entry 0, the one AplicarArrastoDaSelecao resizes.
    if (!(arrasto.MultiSelecaoAtiva && mover) || EhAPagina(atual)) {
        estado.ListaDeObjetosSelecionados.clear();
        estado.ListaDeRetangulosSelecionados.clear();
    }
    // The page never enters the lists, so a drag on it starts with an empty selection and later
    // moves nothing. The contains test keeps an object from being listed, and then shifted, twice.
    if (!EhAPagina(atual) && !estado.ListaDeObjetosSelecionados.contains(atual)) {
        estado.ListaDeObjetosSelecionados.append(atual);
        estado.ListaDeRetangulosSelecionados.append(TextoDoRetangulo(r));
    }
    return true;
}

void AplicarArrastoDaSelecao(TEstadoDoEditor& estado, bool manterAspecto) {
    const TArrastoDoCanvas& arrasto = estado.Arrasto;
    if (arrasto.ModoMover) {
        for (int i = 0; i < estado.ListaDeObjetosSelecionados.size(); ++i) {
            // The offset is added to the rectangles already stored, so this runs once per drag: a
            // second call with the same points would move everything again.
            const TRetangulo r = Deslocado(ObterRetanguloSelecionado(estado, i),
                                           arrasto.PontoAtual - arrasto.PontoInicial);
            DefinirRetanguloSelecionado(estado, i, r);
            GravarRetanguloNoObjeto(estado.ListaDeObjetosSelecionados[i], r);
        }
        return;
    }
    if (estado.ListaDeObjetosSelecionados.isEmpty()) return;
    const QString nome = estado.ListaDeObjetosSelecionados.first();
    if (!VerificarObjetoComTamanho(nome)) return;
    TRetangulo r = ObterRetanguloSelecionado(estado, 0);
    // Width and height are taken before the swaps below, which overwrite Left and Top and would
    // spoil the proportions.
    const int w0 = r.Right - r.Left;
    const int h0 = r.Bottom - r.Top;
    QPoint p = arrasto.PontoAtual;
    // Dragging above or left of the object makes the pointer the new corner
    // and the old edge the far one.
    if (p.x() < r.Left) std::swap(r.Left, p.rx());
    if (p.y() < r.Top) std::swap(r.Top, p.ry());
    const QPoint canto = CantoDoRedimensionamento(r, w0, h0, p, manterAspecto);
    const int largura = std::abs(canto.x() - r.Left);
    const int altura = std::abs(canto.y() - r.Top);
    r = {r.Left, r.Top, r.Left + largura, r.Top + altura};
    DefinirRetanguloSelecionado(estado, 0, r);
    GravarRetanguloNoObjeto(nome, r);
}

void SelecionarTodosOsObjetos(TEstadoDoEditor& estado) {
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
    for (const TAreaDeObjeto& area : Modelo.Vista.AreasDosObjetos) {
        if (EhAPagina(area.Nome)) continue;
        estado.ListaDeObjetosSelecionados.append(area.Nome);
        estado.ListaDeRetangulosSelecionados.append(TextoDoRetangulo(area.Retangulo));
        Modelo.Vista.ObjetoSelecionado = area.Nome;
    }
    CarregarPropriedadesDoObjeto(Modelo.Vista.ObjetoSelecionado);
}

void SelecionarProximoObjeto() {
    const QStringList nomes = Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual)
                                  .split(u';', Qt::SkipEmptyParts);
    if (nomes.isEmpty()) return;
    // A current object that is not in the list counts as position 0, so the search goes on from
    // the second name.
    qsizetype posicao = std::max<qsizetype>(nomes.indexOf(Modelo.Vista.ObjetoSelecionado), 0);
    // At most one full round: the last step comes back to the starting name, so the loop ends even
    // when no name passes the check.
    for (qsizetype passo = 0; passo < nomes.size(); ++passo) {
        posicao = (posicao + 1) % nomes.size();
        if (VerificarNomeDeObjeto(nomes[posicao])) {
            Modelo.Vista.ObjetoSelecionado = nomes[posicao];
            return;
        }
    }
}

void SelecionarSomenteOObjetoAtual(TEstadoDoEditor& estado) {
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
    const QString& atual = Modelo.Vista.ObjetoSelecionado;
    if (atual.isEmpty() || EhAPagina(atual)) return;
    for (const TAreaDeObjeto& area : Modelo.Vista.AreasDosObjetos) {
        if (area.Nome.compare(atual, Qt::CaseInsensitive) != 0) continue;
        Modelo.Vista.RetanguloDoObjetoSelecionado = area.Retangulo;
        estado.ListaDeObjetosSelecionados.append(atual);
        estado.ListaDeRetangulosSelecionados.append(TextoDoRetangulo(area.Retangulo));
        return;
    }
}

void DeslocarObjetosSelecionados(TEstadoDoEditor& estado, int dx, int dy, int dw, int dh) {
    for (int i = 0; i < estado.ListaDeObjetosSelecionados.size(); ++i) {
        const QString& nome = estado.ListaDeObjetosSelecionados[i];
        const TRetangulo r = ObterRetanguloSelecionado(estado, i);
        int w = r.Right - r.Left;
        int h = r.Bottom - r.Top;
        if (VerificarObjetoComTamanho(nome)) {
            // A width of 5 with dw -10 stops at 0; kinds without a size keep theirs and are only
            // shifted.
            w = std::max(w + dw, 0);
            h = std::max(h + dh, 0);
        }
        const TRetangulo novo{r.Left + dx, r.Top + dy, r.Left + dx + w, r.Top + dy + h};
        DefinirRetanguloSelecionado(estado, i, novo);
        GravarRetanguloNoObjeto(nome, novo);
    }
}

TPassoDasSetas PassoDasSetas(Qt::KeyboardModifiers modificadores) {
    // The keypad flag says where the key sits, not what the author holds.
    const Qt::KeyboardModifiers exatos = modificadores & ~Qt::KeypadModifier;
    // The comparisons are for equality, so a combination such as Ctrl+Shift matches none of them
    // and gets the plain 10 pixel move.
    if (exatos == Qt::ControlModifier) return {1, 0};
    if (exatos == Qt::ShiftModifier) return {0, 1};
    if (exatos == Qt::AltModifier) return {0, 10};
    return {10, 0};
}

}  // namespace editor
