// Times a program as its user sees it on an X screen: from its start to the
// first page on the screen, and for each turn from the key that asks for
// the next page to the first pixel that changes. Run by bench/tela.sh:
//
//   cronometro X Y COR1 COR2 ... -- program arguments...
//
// The pixel at (X, Y) of the root window is watched. The program is
// started, and the start lasts until the pixel shows COR1 (RRGGBB); then
// for each next colour the Next key is sent, the turn lasts until the
// pixel leaves the colour before, and the page has arrived when it shows
// the next colour. Prints one line of figures in ms and the program's peak
// memory in kB, then ends the program:
//
//   inicio=... virada1=... virada2=... pico_kb=...
//
// Keys go through the XTEST extension, loaded at run time, so that the
// benchmarks need no development package of it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double EsperaMaximaMs = 20000;
// Between polls: short against the figures, long enough to leave the two
// cores to the program and the X server.
constexpr long IntervaloDeLeituraNs = 200'000;
// The page settles (its transition ended, its window idle) before the
// next key.
constexpr useconds_t PausaEntreViradasUs = 400'000;

double AgoraMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

unsigned long Pixel(Display* tela, int x, int y) {
    XImage* imagem = XGetImage(tela, DefaultRootWindow(tela), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!imagem) return ~0ul;
    const unsigned long valor = XGetPixel(imagem, 0, 0) & 0xFFFFFF;
    XDestroyImage(imagem);
    return valor;
}

// Polls until the condition holds; the time it took, or -1 after the
// longest wait.
template <typename Condicao>
double Esperar(double inicioMs, Condicao condicao) {
    for (;;) {
        if (condicao()) return AgoraMs() - inicioMs;
        if (AgoraMs() - inicioMs > EsperaMaximaMs) return -1;
        const timespec pausa{0, IntervaloDeLeituraNs};
        nanosleep(&pausa, nullptr);
    }
}

using TFakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);

TFakeKey CarregarXTest() {
    void* biblioteca = dlopen("libXtst.so.6", RTLD_NOW);
    return biblioteca ? reinterpret_cast<TFakeKey>(dlsym(biblioteca, "XTestFakeKeyEvent"))
                      : nullptr;
}

long PicoDeMemoriaKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmHWM:", 0) == 0) return std::atol(linha.c_str() + 6);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int separador = 1;
    while (separador < argc && std::strcmp(argv[separador], "--") != 0) ++separador;
    if (separador < 4 || separador + 1 >= argc) {
        std::fprintf(stderr, "uso: cronometro X Y COR1 [COR2...] -- programa [argumentos]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    std::vector<unsigned long> cores;
    for (int i = 3; i < separador; ++i) cores.push_back(std::strtoul(argv[i], nullptr, 16));

    Display* tela = XOpenDisplay(nullptr);
    const TFakeKey teclar = CarregarXTest();
    if (!tela || !teclar) {
        std::fprintf(stderr, "cronometro: no X display or no XTEST\n");
        return 2;
    }
    const KeyCode proxima = XKeysymToKeycode(tela, XK_Next);

    const double inicioMs = AgoraMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[separador + 1], argv + separador + 1);
        _exit(127);
    }
    const double inicio = Esperar(inicioMs, [&] { return Pixel(tela, x, y) == cores[0]; });
    std::printf("inicio=%.2f", inicio);
    for (size_t virada = 1; virada < cores.size() && inicio >= 0; ++virada) {
        usleep(PausaEntreViradasUs);
        const unsigned long antes = cores[virada - 1];
        const double teclaMs = AgoraMs();
        teclar(tela, proxima, True, 0);
        teclar(tela, proxima, False, 0);
        XFlush(tela);
        const double mudou = Esperar(teclaMs, [&] { return Pixel(tela, x, y) != antes; });
        std::printf(" virada%zu=%.2f", virada, mudou);
        if (Esperar(teclaMs, [&] { return Pixel(tela, x, y) == cores[virada]; }) < 0) break;
    }
    usleep(PausaEntreViradasUs);
    std::printf(" pico_kb=%ld\n", PicoDeMemoriaKb(pid));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(tela);
    return 0;
}
