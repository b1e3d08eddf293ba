#pragma once
// Page pictures for the export tests: each page one flat colour, or a
// picture the test draws, with pages that fail to draw on request.

#include "editor/publish/mExportpag.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
#include <QSize>
#include <functional>
#include <ostream>

// Texts in failure messages as text rather than bytes.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}

struct PaginasDeTeste {
    QList<QColor> cores;
    QSize tamanho{40, 30};
    QSet<int> falham;                    // pages that cannot be drawn, from 0
    std::function<QImage(int)> desenho;  // when set, draws every page instead
    int desenhadas = 0;

    // Draws from this object, which must outlive the export.
    editor::PaginasParaExportar fonte();
};
