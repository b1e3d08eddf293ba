#pragma once
// The script services for the page's objects: they change the property
// lines of the object table, and the screen shows the change when the page
// is drawn again. A name that matches nothing leaves everything as it was.
// Page numbers count from 1; a page beyond the last one where a page is
// required ends the action (EErroDoScript).

#include <QRect>
#include <QString>

// The visible field of a kind's property line; -1 for the page object and
// key-bound scripts, which have none.
int IndiceDoCampoVisivel(const QString& nome);

// modo 0 hides, 2 and above toggles, any other value shows. Page 0 or
// below is the current page.
void DefinirVisibilidadeDoObjeto(const QString& nome, int pagina, int modo);
// On the current page.
void MoverObjeto(const QString& nome, int esquerda, int topo);
// Field numbers count from 1 over the fields. Reading works on the current
// page and gives "" outside the fields.
void ObterCampoDoObjeto(const QString& nome, int numero, QString& valor);
// Page 0 or below, or beyond the last page, is the current page. A "|" of
// the value is stored as "!", since "|" separates the fields.
void DefinirCampoDoObjeto(const QString& nome, const QString& valor, int pagina, int numero);
// Whether a corner of the sized object of the current page lies inside
// the rectangle.
bool VerificarColisaoDoObjeto(const QString& nome, const QRect& retangulo);
// The first page (from 1) from the start page on whose texto or label
// lines hold the text, letter case ignored; 0 when none. A negative start
// is the page after the current one; 0 ends the action.
int ProcurarTextoNasPaginas(const QString& texto, int paginaInicial);
// The page picture as JPEG (".jpg", ".jpeg" becoming ".jpg") or else as a
// bitmap with the extension ".bmp".
void SalvarImagemDaPagina(const QString& arquivo);
