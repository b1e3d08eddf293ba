#include "player/launcher/messagebox.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char ButtonCaption[] = "Aceptar";
constexpr int MarginPx = 20;
constexpr int ButtonWidthPx = 90;
constexpr int ButtonHeightPx = 26;

// The calls of libX11 the window makes, looked up when it is loaded.
struct Xlib {
    decltype(&XOpenDisplay) openDisplay;
    decltype(&XCloseDisplay) closeDisplay;
    decltype(&XLoadQueryFont) loadQueryFont;
    decltype(&XFreeFont) freeFont;
    decltype(&XTextWidth) textWidth;
    decltype(&XCreateSimpleWindow) createSimpleWindow;
    decltype(&XStoreName) storeName;
    decltype(&XSelectInput) selectInput;
    decltype(&XInternAtom) internAtom;
    decltype(&XSetWMProtocols) setWMProtocols;
    decltype(&XSetWMNormalHints) setWMNormalHints;
    decltype(&XChangeProperty) changeProperty;
    decltype(&XMapRaised) mapRaised;
    decltype(&XNextEvent) nextEvent;
    decltype(&XLookupKeysym) lookupKeysym;
    decltype(&XCreateGC) createGC;
    decltype(&XFreeGC) freeGC;
    decltype(&XSetFont) setFont;
    decltype(&XSetForeground) setForeground;
    decltype(&XClearWindow) clearWindow;
    decltype(&XDrawString) drawString;
    decltype(&XDrawRectangle) drawRectangle;
    decltype(&XDestroyWindow) destroyWindow;
};

template <typename Function>
bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool load(Xlib& x) {
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    return library && lookUp(library, "XOpenDisplay", x.openDisplay) &&
           lookUp(library, "XCloseDisplay", x.closeDisplay) &&
           lookUp(library, "XLoadQueryFont", x.loadQueryFont) &&
           lookUp(library, "XFreeFont", x.freeFont) && lookUp(library, "XTextWidth", x.textWidth) &&
           lookUp(library, "XCreateSimpleWindow", x.createSimpleWindow) &&
           lookUp(library, "XStoreName", x.storeName) &&
           lookUp(library, "XSelectInput", x.selectInput) &&
           lookUp(library, "XInternAtom", x.internAtom) &&
           lookUp(library, "XSetWMProtocols", x.setWMProtocols) &&
           lookUp(library, "XSetWMNormalHints", x.setWMNormalHints) &&
           lookUp(library, "XChangeProperty", x.changeProperty) &&
           lookUp(library, "XMapRaised", x.mapRaised) &&
           lookUp(library, "XNextEvent", x.nextEvent) &&
           lookUp(library, "XLookupKeysym", x.lookupKeysym) &&
           lookUp(library, "XCreateGC", x.createGC) && lookUp(library, "XFreeGC", x.freeGC) &&
           lookUp(library, "XSetFont", x.setFont) &&
           lookUp(library, "XSetForeground", x.setForeground) &&
           lookUp(library, "XClearWindow", x.clearWindow) &&
           lookUp(library, "XDrawString", x.drawString) &&
           lookUp(library, "XDrawRectangle", x.drawRectangle) &&
           lookUp(library, "XDestroyWindow", x.destroyWindow);
}

// The server's built-in font draws single bytes as Latin-1, which holds
// every letter of the messages; anything past it shows as "?".
std::string latin1(const char* utf8) {
    std::string text;
    for (const auto* c = reinterpret_cast<const unsigned char*>(utf8); *c; ++c) {
        if (*c < 0x80) {
            text += char(*c);
        } else if ((*c == 0xC2 || *c == 0xC3) && (c[1] & 0xC0) == 0x80) {
            text += char(((*c & 0x03) << 6) | (c[1] & 0x3F));
            ++c;
        } else if ((*c & 0xC0) != 0x80) {
            text += '?';
        }
    }
    return text;
}

struct Layout {
    int width, height;
    int textX, textY;
    int buttonX, buttonY;
};

Layout layOut(const Xlib& x, XFontStruct* font, const std::string& text) {
    const int line = font->ascent + font->descent;
    Layout l{};
    l.width =
        std::max(x.textWidth(font, text.data(), int(text.size())), ButtonWidthPx) + 2 * MarginPx;
    l.height = MarginPx + line + MarginPx + ButtonHeightPx + MarginPx;
    l.textX = MarginPx;
    l.textY = MarginPx + font->ascent;
    l.buttonX = (l.width - ButtonWidthPx) / 2;
    l.buttonY = MarginPx + line + MarginPx;
    return l;
}

void draw(const Xlib& x, Display* display, Window window, GC gc, XFontStruct* font, const Layout& l,
          const std::string& text) {
    x.clearWindow(display, window);
    x.drawString(display, window, gc, l.textX, l.textY, text.data(), int(text.size()));
    x.drawRectangle(display, window, gc, l.buttonX, l.buttonY, ButtonWidthPx, ButtonHeightPx);
    const int captionWidth = x.textWidth(font, ButtonCaption, int(std::strlen(ButtonCaption)));
    x.drawString(display, window, gc, l.buttonX + (ButtonWidthPx - captionWidth) / 2,
                 l.buttonY + (ButtonHeightPx + font->ascent - font->descent) / 2, ButtonCaption,
                 int(std::strlen(ButtonCaption)));
}

bool closes(const Xlib& x, XEvent& event, const Layout& l, Atom deleteWindow) {
    if (event.type == KeyPress) {
        const KeySym key = x.lookupKeysym(&event.xkey, 0);
        return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
    }
    if (event.type == ButtonRelease)
        return event.xbutton.x >= l.buttonX && event.xbutton.x < l.buttonX + ButtonWidthPx &&
               event.xbutton.y >= l.buttonY && event.xbutton.y < l.buttonY + ButtonHeightPx;
    return event.type == ClientMessage && Atom(event.xclient.data.l[0]) == deleteWindow;
}

// A window manager places a plain window where it finds room, the top left
// corner of an empty screen: the window asks to stay where it was put, in
// the middle, at its one size, and says it is a dialog.
void askToStayCentred(const Xlib& x, Display* display, Window window, const Layout& l, int left,
                      int top) {
    XSizeHints hints{};
    hints.flags = PPosition | PSize | PMinSize | PMaxSize;
    hints.x = left;
    hints.y = top;
    hints.width = hints.min_width = hints.max_width = l.width;
    hints.height = hints.min_height = hints.max_height = l.height;
    x.setWMNormalHints(display, window, &hints);
    Atom dialog = x.internAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    x.changeProperty(display, window, x.internAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM,
                     32, PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
}

void showWindow(const Xlib& x, Display* display, const char* title, const std::string& text) {
    XFontStruct* font = x.loadQueryFont(display, "fixed");
    if (!font) return;
    const int screen = DefaultScreen(display);
    const Layout l = layOut(x, font, text);
    const int left = (DisplayWidth(display, screen) - l.width) / 2;
    const int top = (DisplayHeight(display, screen) - l.height) / 2;
    const Window window = x.createSimpleWindow(
        display, RootWindow(display, screen), left, top, unsigned(l.width), unsigned(l.height), 1,
        BlackPixel(display, screen), WhitePixel(display, screen));
    askToStayCentred(x, display, window, l, left, top);
    const std::string caption = latin1(title);
    x.storeName(display, window, caption.c_str());
    x.selectInput(display, window, ExposureMask | KeyPressMask | ButtonReleaseMask);
    Atom deleteWindow = x.internAtom(display, "WM_DELETE_WINDOW", False);
    x.setWMProtocols(display, window, &deleteWindow, 1);
    const GC gc = x.createGC(display, window, 0, nullptr);
    x.setFont(display, gc, font->fid);
    x.setForeground(display, gc, BlackPixel(display, screen));
    x.mapRaised(display, window);
    XEvent event;
    do {
        x.nextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0)
            draw(x, display, window, gc, font, l, text);
    } while (!closes(x, event, l, deleteWindow));
    x.freeGC(display, gc);
    x.destroyWindow(display, window);
    x.freeFont(display, font);
}

}  // namespace

namespace messagebox {

void show(const char* title, const char* text) {
    const char* dialogs = getenv("VEX_DIALOGS");
    if (dialogs && std::strcmp(dialogs, "auto") == 0) {
        std::fprintf(stderr, "[%s] %s -> %s\n", title, text, ButtonCaption);
        return;
    }
    std::fprintf(stderr, "%s\n", text);
    const char* displayName = getenv("DISPLAY");
    Xlib x{};
    if (!displayName || !*displayName || !load(x)) return;
    Display* display = x.openDisplay(displayName);
    if (!display) return;
    showWindow(x, display, title, latin1(text));
    x.closeDisplay(display);
}

}  // namespace messagebox
