#pragma once
// The action-language commands that act on the presentation window: leaving
// and entering projects, showing the page again, the find dialog, the sound
// channels, the video and the browser, printing, redrawing and moving
// objects, the pointer, and the pause. The page commands are in
// core/presentation/mNavegacao.h.
//
// Without a presentation window a command that needs one does nothing, but
// a command that ends the script still ends it.

// Gives the rows of the command table their work.
void LigarComandosDaJanela();
