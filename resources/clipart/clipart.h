#pragma once
// The clip-art folder the editor offers its authors: button pictures,
// sounds, tunes, wallpapers and masks, all drawn, synthesised or composed
// here, so that every file the programs ship can be changed and made again.

#include <QString>

// Each writer fills one sub-folder of the clip-art folder (given with its
// trailing "/") and returns false when a file could not be written.
bool GravarBotoes(const QString& pasta);
bool GravarSons(const QString& pasta);
bool GravarMusicas(const QString& pasta);
bool GravarFundos(const QString& pasta);
bool GravarFormas(const QString& pasta);
