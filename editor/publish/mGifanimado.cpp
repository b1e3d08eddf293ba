/*
 * Writes the project's pages one by one into an animated GIF through giflib. CriarGifAnimado takes
 * the screen size from the first page, then for each page builds a QuadroDoGif, which reduces the
 * picture to a palette and indices, and writes a delay block and the frame. The file is committed
 * only after giflib has closed the stream.
 */
#include "editor/publish/mGifanimado.h"

#include "editor/publish/mReducaodecores.h"
#include "platform/durablefile.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>

namespace editor {

namespace {

// giflib takes a count other than tamanho as a failed write, so a short write ends the export.
int GravarNoArquivo(GifFileType* gif, const GifByteType* dados, int tamanho) {
    auto* saida = static_cast<platform::DurableFile*>(gif->UserData);
    return int(saida->write(reinterpret_cast<const char*>(dados), tamanho));
}

struct FecharGif {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, FecharGif>;

bool GravarRepeticao(GifFileType* gif) {
    static const GifByteType aplicacao[] = "NETSCAPE2.0";
    const GifByteType semFim[] = {1, 0, 0};  // sub-block 1: loop count 0
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, aplicacao) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, semFim) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool GravarDemora(GifFileType* gif, int centesimos) {
    GraphicsControlBlock controle{};
    controle.DisposalMode = DISPOSE_DO_NOT;
    controle.DelayTime = centesimos;
    controle.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extensao[4];
    EGifGCBToExtension(&controle, extensao);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extensao, extensao) == GIF_OK;
}

// One frame at the screen's size, with its own colour table.
class QuadroDoGif {
public:
    // The members are initialised in declaration order, each from the ones before. copy crops a
    // page larger than tela and fills what a smaller one lacks with black.
    explicit QuadroDoGif(const QImage& pagina, QSize tela)
        : imagem_(pagina.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), tela))),
          paleta_(PaletaDoQuadro(imagem_)),
          indices_(IndicesComDifusao(imagem_, paleta_)) {}

    bool gravar(GifFileType* gif) const {
        // A GIF colour table has a power of two entries, at least 2: 5 colours give bit_width(4) =
        // 3 and a table of 8, 256 colours give 8 bits, one colour gives 1. The spare entries stay
        // black.
        const int bits = std::max(1, int(std::bit_width(unsigned(paleta_.size() - 1))));
        std::vector<GifColorType> cores(size_t(1) << bits, GifColorType{0, 0, 0});
        for (int i = 0; i < int(paleta_.size()); ++i)
            cores[size_t(i)] = {GifByteType(qRed(paleta_[i])), GifByteType(qGreen(paleta_[i])),
                                GifByteType(qBlue(paleta_[i]))};
        ColorMapObject* mapa = GifMakeMapObject(int(cores.size()), cores.data());
        if (!mapa) return false;
        bool ok =
            EGifPutImageDesc(gif, 0, 0, imagem_.width(), imagem_.height(), false, mapa) == GIF_OK;
        // giflib keeps its own copy of the map, so this one is freed whether or not the call
        // succeeded.
        GifFreeMapObject(mapa);
        auto linha = const_cast<GifPixelType*>(indices_.data());
        for (int y = 0; ok && y < imagem_.height(); ++y, linha += imagem_.width())
            ok = EGifPutLine(gif, linha, imagem_.width()) == GIF_OK;
        return ok;
    }

private:
    QImage imagem_;
    QList<QRgb> paleta_;
    std::vector<uint8_t> indices_;
};

}  // namespace

ResultadoDaExportacao CriarGifAnimado(const PaginasParaExportar& paginas, int duracaoDoQuadroMs,
                                      bool repetir, const QString& arquivoGif) {
    platform::BusyCursor ampulheta;
    const QString falhaAoGravar =
        QStringLiteral("No se pudo grabar el archivo %1.").arg(arquivoGif);
    if (paginas.Quantidade < 1) return {QStringLiteral("No hay páginas para exportar.")};
    QImage primeira;
    if (QString erro = DesenharPaginaParaExportar(paginas, 0, primeira); !erro.isEmpty())
        return {erro};
    const QSize tela = primeira.size();

    platform::DurableFile saida(arquivoGif);
    if (!saida.open()) return {falhaAoGravar};
    int erroDoGif = 0;
    // Declared after saida so that it is destroyed first: closing on an early return still writes
    // through saida.
    Gif gif(EGifOpen(&saida, GravarNoArquivo, &erroDoGif));
    if (!gif) return {falhaAoGravar};
    // The delay and loop blocks need GIF89a, and the version goes out with the screen descriptor.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), tela.width(), tela.height(), 8, 0, nullptr) != GIF_OK)
        return {falhaAoGravar};

    // 1000 ms gives 100; 5 ms gives 0 and is raised to 1. The upper bound is that of the 16-bit
    // delay field.
    const int centesimos = std::clamp(duracaoDoQuadroMs / 10, 1, 0xFFFF);
    std::optional<QuadroDoGif> quadro(std::in_place, primeira, tela);
    if (repetir && !(GravarRepeticao(gif.get()) && quadro->gravar(gif.get())))
        return {falhaAoGravar};
    for (int i = 0; i < paginas.Quantidade; ++i) {
        if (i > 0) {
            QImage pagina;
            if (QString erro = DesenharPaginaParaExportar(paginas, i, pagina); !erro.isEmpty())
                return {erro};
            quadro.emplace(pagina, tela);
        }
        if (!GravarDemora(gif.get(), centesimos) || !quadro->gravar(gif.get()))
            return {falhaAoGravar};
        platform::processMessages();
    }
    // release gives the pointer up so that the deleter does not close it again. Closing writes the
    // trailer, so its failure must be seen before the commit.
    if (EGifCloseFile(gif.release(), &erroDoGif) != GIF_OK || !saida.commit())
        return {falhaAoGravar};
    return {};
}

}  // namespace editor
