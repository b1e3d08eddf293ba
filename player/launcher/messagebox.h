#pragma once
// A failure the user of a one-file published program must see before any
// of Qt is unpacked: a small window of its own on the X display, with the
// text and an "Aceptar" button, as well as a line on standard error. The X
// library is the recipient's own and is loaded only to show the window, so
// the launcher still needs nothing but the C library to start. With
// VEX_DIALOGS=auto the window is answered at once, as the players' message
// boxes are: a line "[title] text -> Aceptar" goes to standard error.

namespace messagebox {

// Returns once the user closed the window; at once when there is no display
// or no X library. title and text are UTF-8.
void show(const char* title, const char* text);

}  // namespace messagebox
