#pragma once
// The desktop wallpaper: a picture made the wallpaper, centred, tiled or
// stretched, with the desktop values the system keeps in its registry
// store. A JPEG picture is first converted to a bitmap in the Windows
// folder.

#include <QString>

// The Windows folder, ending with a separator.
void ObterPastaDoWindowsComBarra(QString& texto);

// estilo: 0 centre, 1 tile, 2 stretch; another value writes no style. A
// missing file changes nothing. False when the desktop could not be changed
// (the values are recorded all the same).
bool DefinirPapelDeParedeDoWindows(const QString& arquivo, int estilo);
