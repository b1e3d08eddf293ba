#pragma once
// An uncompressed AVI video of a project's pages, one frame a page, each
// shown for the same time, with an optional WAV sound track. The video is
// written to a work file beside the target, which takes the target's name
// only once all of it is written.

#include "editor/publish/mExportpag.h"

#include <QString>
#include <cstdint>

namespace editor {

// Bits per pixel of the stored frames; 4 and 8 bits carry the default palette.
enum class TPixelColor { pix_4bit, pix_8bit, pix_32bit };

class TVexAviWriter {
public:
    TVexAviWriter();

    int Height;                // frame size, pixels
    int Width;                 // a new writer takes a tenth of the screen's
    uint32_t FrameTime = 500;  // milliseconds each frame is shown
    TPixelColor ColorFormat = TPixelColor::pix_4bit;
    bool Stretch = true;  // pages are scaled to the frame, else drawn at its top left
    QString FileName;     // the AVI file to write

    // The sound track; empty means none.
    const QString& WavFileName() const { return wavFileName_; }
    // Takes only a name ending in ".wav", unless it is the name held now
    // (letter case aside), so an empty name is refused once one is set.
    ResultadoDaExportacao SetWavFileName(const QString& valor);

    void AssignPages(const PaginasParaExportar& paginas);
    // Writes FileName; a failure leaves no file behind, neither the target
    // nor the work file.
    ResultadoDaExportacao WriteAviFile();

private:
    QString wavFileName_;
    PaginasParaExportar paginas_;
};

// Bytes in one row of a DIB: its bits rounded down after adding
// `alinhamento` - 1, so rows are whole `alinhamento`-bit units.
int CalcularBytesPorLinha(int largura, int bits, int alinhamento = 32);

// Chunk sizes and index offsets are 32-bit fields that many readers take as
// signed, so a file must stay below 2 GiB.
constexpr int64_t TamanhoMaximoDoAvi = 0x7FFFFFFF;

}  // namespace editor
