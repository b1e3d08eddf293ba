// The heap of the programs hands a burst of picture-sized blocks back when
// asked, though they were made on another thread and small blocks made
// while they were freed stay among them.

#include "platform/memory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <cstdlib>
#include <cstring>
#include <thread>

// gcc names the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_DO_SANITIZADOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_DO_SANITIZADOR 1
#endif
#endif

namespace {

constexpr qint64 MiB = 1024 * 1024;

// What the process has resident, counted exactly (the status line's figure
// lags behind the threads' own counts).
qint64 Residente() {
    QFile resumo("/proc/self/smaps_rollup");
    if (!resumo.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray linha = resumo.readLine(); !linha.isEmpty(); linha = resumo.readLine())
        if (linha.startsWith("Rss:"))
            return linha.mid(4).trimmed().split(' ').at(0).toLongLong() * 1024;
    return -1;
}

TEST(Memoria, ABurstOfPicturesFreedAmongBlocksThatStayGoesBack) {
#if defined(HEAP_DO_SANITIZADOR)
    GTEST_SKIP() << "the sanitizer's own allocator keeps freed blocks in quarantine";
#endif
    platform::keepFreedMemoryForReuse();
    constexpr size_t Quadro = 1920 * 1080 * 4;
    constexpr int Quadros = 38;
    const qint64 antes = Residente();
    ASSERT_GT(antes, 0);
    QList<void*> quadros;
    std::thread decodificador([&] {
        for (int i = 0; i < Quadros; ++i) {
            void* quadro = std::malloc(Quadro);
            std::memset(quadro, i + 1, Quadro);
            quadros.append(quadro);
        }
    });
    decodificador.join();
    EXPECT_GE(Residente(), antes + 250 * MiB);
    QList<void*> ficam;
    for (void* quadro : std::as_const(quadros)) {
        std::free(quadro);
        ficam.append(std::malloc(300));
    }
    platform::handFreedMemoryBack();
    const qint64 depois = Residente();
    for (void* bloco : std::as_const(ficam)) std::free(bloco);
    EXPECT_LE(depois, antes + 16 * MiB) << "kept " << (depois - antes) / MiB << " MiB";
}

}  // namespace
