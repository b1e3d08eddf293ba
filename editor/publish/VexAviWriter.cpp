/*
 * Writes the pages as an uncompressed AVI film, one frame per page, with an optional WAV sound
 * track woven in. WriteAviFile checks the settings, opens the sound and plans each chunk with its
 * size before it creates the output; the headers, the size check, the writing order and the index
 * all come from that plan. The file can then be written front to back in one pass, provided each
 * chunk keeps its planned size and place. Frames are drawn and sound pieces read one at a time,
 * and errors come back as text.
 */
#include "editor/publish/VexAviWriter.h"

#include "editor/publish/mReducaodecores.h"
#include "platform/durablefile.h"
#include "platform/paths.h"
#include "platform/pump.h"
#include "platform/screen.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <optional>

namespace editor {

namespace {

const QString FalhaAoGravar = QStringLiteral("Unable to write output file");

// ---- Little-endian structures ----------------------------------------------

class Estrutura {
public:
    Estrutura& u16(uint16_t v) { return inteiro(v); }
    Estrutura& u32(uint32_t v) { return inteiro(v); }
    Estrutura& codigo(const char (&quatro)[5]) {
        dados.append(quatro, 4);
        return *this;
    }
    Estrutura& bytes(const QByteArray& b) {
        dados.append(b);
        return *this;
    }
    QByteArray dados;

private:
    template <typename T>
    Estrutura& inteiro(T v) {
        const T le = qToLittleEndian(v);
        dados.append(reinterpret_cast<const char*>(&le), sizeof le);
        return *this;
    }
};

qint64 Preenchido(qint64 tamanho) { return tamanho + (tamanho & 1); }

// A chunk: its code, its size and its data padded to an even length.
QByteArray Pedaco(const char (&codigo)[5], const QByteArray& dados) {
    Estrutura e;
    // The size field counts the data without the pad byte: 5 bytes of data give a size of 5 but a
    // chunk of 8 + 5 + 1 = 14 bytes. Sums over chunks must therefore go through Preenchido.
    e.codigo(codigo).u32(uint32_t(dados.size())).bytes(dados);
    if (dados.size() & 1) e.dados.append('\0');
    return e.dados;
}

QByteArray Lista(const char (&tipo)[5], const QByteArray& conteudo) {
    // The list's type code is part of its data, so the stored size is the content plus 4.
    Estrutura e;
    e.codigo(tipo).bytes(conteudo);
    return Pedaco("LIST", e.dados);
}

uint32_t Limitado(int64_t valor) {
    return uint32_t(std::clamp<int64_t>(valor, 0, std::numeric_limits<uint32_t>::max()));
}

// ---- Device-independent bitmaps --------------------------------------------

int BitsDoFormato(TPixelColor formato) {
    switch (formato) {
        case TPixelColor::pix_4bit:
            return 4;
        case TPixelColor::pix_8bit:
            return 8;
        case TPixelColor::pix_32bit:
            return 32;
    }
    return 0;
}

struct TamanhosDoDib {
    int Cabecalho;  // header and colour table
    int64_t Imagem;
};

TamanhosDoDib ReadDibSizes(int largura, int altura, int bits) {
    constexpr int Cabecalho = 40;
    return {bits <= 8 ? Cabecalho + 4 * (1 << bits) : Cabecalho,
            int64_t(CalcularBytesPorLinha(largura, bits)) * std::abs(altura)};
}

// The header and colour table; a positive height stores the rows bottom up.
QByteArray FillDibHeader(int largura, int altura, int bits, const QList<QRgb>& paleta) {
    Estrutura e;
    e.u32(40).u32(uint32_t(largura)).u32(uint32_t(altura)).u16(1).u16(uint16_t(bits));
    e.u32(0);  // no compression
    e.u32(uint32_t(ReadDibSizes(largura, altura, bits).Imagem));
    // Zero colours used stands for the full number the depth allows, so at 4 and 8 bits the
    // palette passed in must have 16 or 256 entries.
    e.u32(0).u32(0).u32(0).u32(0);  // resolution, colours used and important: all
    for (const QRgb cor : paleta) {
        const char entrada[] = {char(qBlue(cor)), char(qGreen(cor)), char(qRed(cor)), '\0'};
        e.bytes(QByteArray(entrada, sizeof entrada));
    }
    return e.dados;
}

QByteArray ReadDibBits(const QImage& quadro, int bits, ProcuraDeCor& procura) {
    const int largura = quadro.width(), altura = quadro.height();
    const int porLinha = CalcularBytesPorLinha(largura, bits);
    // The zero filling matters twice: it gives the padding at the row ends a fixed value, and the
    // 4-bit case below ORs its halves into these bytes.
    QByteArray dados(qsizetype(porLinha) * altura, '\0');
    std::vector<uint8_t> indices;
    if (bits <= 8) indices = IndicesMaisProximos(quadro, procura);
    for (int y = 0; y < altura; ++y) {
        // Rows go in bottom up to match the positive height in the header: with 3 rows, row 0
        // lands at offset 2 * porLinha.
        auto* destino =
            reinterpret_cast<uint8_t*>(dados.data()) + qsizetype(altura - 1 - y) * porLinha;
        if (bits == 32) {
            // Reading the scan line as QRgb depends on the RGB32 format that ComporQuadro gives
            // the frame.
            const auto* linha = reinterpret_cast<const QRgb*>(quadro.constScanLine(y));
            for (int x = 0; x < largura; ++x) {
                destino[4 * x] = uint8_t(qBlue(linha[x]));
                destino[4 * x + 1] = uint8_t(qGreen(linha[x]));
                destino[4 * x + 2] = uint8_t(qRed(linha[x]));
                // Readers that take the fourth byte as alpha see the page, not nothing.
                destino[4 * x + 3] = 0xFF;
            }
            continue;
        }
        const uint8_t* origem = indices.data() + size_t(y) * size_t(largura);
        for (int x = 0; x < largura; ++x) {
            // At 4 bits two pixels share a byte, the left one in the high half: indices 3 and 10
            // give 0x3A.
            if (bits == 8)
                destino[x] = origem[x];
            else
                destino[x / 2] |= uint8_t(x % 2 == 0 ? origem[x] << 4 : origem[x]);
        }
    }
    return dados;
}

QImage ComporQuadro(const QImage& pagina, QSize tamanho, bool esticar) {
    if (esticar)
        return pagina.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QImage quadro(tamanho, QImage::Format_RGB32);
    // Without stretching, the page sits at the top left and is cropped where it is larger than the
    // frame; where it is smaller, the rest shows the colour of its first pixel.
    quadro.fill(pagina.pixel(0, 0));
    QPainter(&quadro).drawImage(0, 0, pagina);
    return quadro;
}

// ---- The sound track -------------------------------------------------------

const QString SomIlegivel = QStringLiteral("A disk error occurred while reading the audio file.");
const QString SomInvalido = QStringLiteral(
    "The file could not be read, indicating a corrupt file or an unrecognized format.");

// The opened sound file and the numbers needed to cut it into pieces. The file stays open from the
// planning until WriteAviFile has read the last piece. A Tamanho of -1 means that no "data" chunk
// has been met yet.
struct SomWav {
    QFile Arquivo;
    QByteArray Formato;  // the "fmt " chunk as stored
    uint16_t AlinhamentoDoBloco = 0;
    uint32_t BytesPorSegundo = 0;
    qint64 Inicio = 0;
    qint64 Tamanho = -1;  // whole blocks of the "data" chunk
};

// Walks the chunks of a WAV file and fills `som`; an empty string means success. The walk only
// notes where the samples lie, so a long recording is not loaded into memory.
QString OpenAudioStream(const QString& nome, SomWav& som) {
    som.Arquivo.setFileName(paths::resolve(nome));
    if (!som.Arquivo.open(QIODevice::ReadOnly))
        return QStringLiteral("A disk error occurred while opening the audio file.");
    const QByteArray riff = som.Arquivo.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return SomInvalido;
    const qint64 fim = som.Arquivo.size();
    // Each step advances at least 8 bytes, so the loop ends even on chunks of size 0, and a tail
    // too short for a chunk header is ignored.
    for (qint64 onde = 12; onde + 8 <= fim;) {
        if (!som.Arquivo.seek(onde)) return SomIlegivel;
        const QByteArray cabecalho = som.Arquivo.read(8);
        if (cabecalho.size() < 8) return SomIlegivel;
        const qint64 tamanho = qFromLittleEndian<uint32_t>(cabecalho.constData() + 4);
        if (cabecalho.startsWith("fmt ")) {
            som.Formato = som.Arquivo.read(tamanho);
            if (som.Formato.size() != tamanho) return SomIlegivel;
        } else if (cabecalho.startsWith("data") && som.Tamanho < 0) {
            // Only the first "data" chunk is taken; the walk goes on past it because "fmt " may
            // still follow.
            som.Inicio = onde + 8;
            // A recorder that stopped short leaves a size larger than the file.
            som.Tamanho = std::min(tamanho, fim - som.Inicio);
        }
        onde += 8 + Preenchido(tamanho);
    }
    // The byte rate at offset 8 and the block size at offset 12 are read below, so a shorter
    // format chunk cannot be used.
    if (som.Formato.size() < 16) return SomInvalido;
    if (som.Tamanho < 0) return QStringLiteral("Unable to get audio stream");
    som.BytesPorSegundo = qFromLittleEndian<uint32_t>(som.Formato.constData() + 8);
    som.AlinhamentoDoBloco = qFromLittleEndian<uint16_t>(som.Formato.constData() + 12);
    // Both serve as divisors, just below and in PlanejarAvi.
    if (som.BytesPorSegundo == 0 || som.AlinhamentoDoBloco == 0) return SomInvalido;
    // Drops a partial last block: 1001 bytes in blocks of 4 become 1000.
    som.Tamanho -= som.Tamanho % som.AlinhamentoDoBloco;
    return {};
}

// ---- Layout ------------------------------------------------------------------

// One chunk of the movie list: a frame, or a piece of the sound track.
struct PedacoDoFilme {
    bool Video;
    int Indice;
    uint32_t Tamanho;
};

// The sound goes in pieces of about a second, each just before the first
// frame that starts at or after it, so a player reads both streams together.
struct PlanoDoAvi {
    QList<PedacoDoFilme> Pedacos;
    qint64 TamanhoDoPedacoDeSom = 0;
    uint32_t MaiorPedaco = 0;
    qint64 TamanhoDoFilme = 4;  // the "movi" list's content
};

// Lays the film out from sizes alone, before a page is drawn or a sample read, because the totals
// gathered here go into headers written ahead of the data. `som` is null for a film without sound.
PlanoDoAvi PlanejarAvi(int quadros, uint32_t tamanhoDoQuadro, uint32_t msPorQuadro,
                       const SomWav* som) {
    PlanoDoAvi plano;
    int pedacosDeSom = 0;
    if (som) {
        // One second of sound cut down to whole blocks, but at least one block: 11100 bytes a
        // second in blocks of 512 give 21 * 512 = 10752.
        plano.TamanhoDoPedacoDeSom =
            std::max<qint64>(som->AlinhamentoDoBloco,
                             som->BytesPorSegundo - som->BytesPorSegundo % som->AlinhamentoDoBloco);
        // Rounded up, so a remainder gets a shorter piece of its own: 25000 bytes in pieces of
        // 10752 make 3, the last of 3496.
        pedacosDeSom =
            int((som->Tamanho + plano.TamanhoDoPedacoDeSom - 1) / plano.TamanhoDoPedacoDeSom);
    }
    // Called only when there are sound pieces, as it reads through `som`. In the same example
    // pieces 1 and 2 start at 968 and 1937 ms; with frames of 500 ms they go just before frames 2
    // and 4.
    const auto inicioDoSomMs = [&](int j) {
        return qint64(j) * plano.TamanhoDoPedacoDeSom * 1000 / som->BytesPorSegundo;
    };
    const auto acrescentar = [&](bool video, int indice, qint64 tamanho) {
        plano.Pedacos.append({video, indice, uint32_t(tamanho)});
        plano.MaiorPedaco = std::max(plano.MaiorPedaco, uint32_t(tamanho));
        plano.TamanhoDoFilme += 8 + Preenchido(tamanho);
    };
    const auto acrescentarSom = [&](int j) {
        acrescentar(false, j,
                    std::min(plano.TamanhoDoPedacoDeSom,
                             som->Tamanho - qint64(j) * plano.TamanhoDoPedacoDeSom));
    };
    int j = 0;
    for (int i = 0; i < quadros; ++i) {
        for (; j < pedacosDeSom && inicioDoSomMs(j) <= qint64(i) * msPorQuadro; ++j)
            acrescentarSom(j);
        acrescentar(true, i, tamanhoDoQuadro);
    }
    // Sound that outlasts the pictures follows the last frame instead of being cut.
    for (; j < pedacosDeSom; ++j) acrescentarSom(j);
    return plano;
}

// The RIFF header, the header list, the movie list and the index.
qint64 TamanhoDoArquivo(const PlanoDoAvi& plano, qint64 listaDeCabecalhos) {
    constexpr qint64 EntradaDoIndice = 16;
    // The 12 bytes are the RIFF code, its size and the "AVI " code; each 8 is the code and size of
    // the movie list or the index. Index entries of 16 bytes always add up to an even length, so
    // no padding is counted.
    return 12 + listaDeCabecalhos + 8 + plano.TamanhoDoFilme + 8 +
           EntradaDoIndice * plano.Pedacos.size();
}

// The rate is taxa / escala units a second, and `comprimento` counts the same units. Video frames
// of 500 ms pass 500 and 1000, which makes 2 frames a second; sound passes the block size and byte
// rate, so 4 and 176400 make 44100 blocks a second.
QByteArray CabecalhoDoFluxo(const char (&tipo)[5], uint32_t escala, uint32_t taxa,
                            uint32_t comprimento, uint32_t buffer, uint32_t tamanhoDaAmostra,
                            QSize quadro) {
    Estrutura e;
    e.codigo(tipo).u32(0);          // no handler
    e.u32(0).u16(0).u16(0).u32(0);  // flags, priority, language, initial frames
    e.u32(escala).u32(taxa).u32(0).u32(comprimento).u32(buffer);
    e.u32(0xFFFFFFFF);  // default quality
    e.u32(tamanhoDaAmostra);
    e.u16(0).u16(0).u16(uint16_t(quadro.width())).u16(uint16_t(quadro.height()));
    return Pedaco("strh", e.dados);
}

QByteArray ListaDeCabecalhos(const TVexAviWriter& w, int quadros, const QByteArray& formatoDoVideo,
                             uint32_t tamanhoDoQuadro, const SomWav* som, const PlanoDoAvi& plano) {
    const int64_t somPorSegundo = som ? som->BytesPorSegundo : 0;
    Estrutura principal;
    principal.u32(Limitado(int64_t(w.FrameTime) * 1000));
    // Bytes a second, rounded up: frames of 1000 bytes lasting 300 ms need 1000000 / 300, stored
    // as 3334, plus the sound's own rate. FrameTime is a divisor here, which is why WriteAviFile
    // refuses 0 beforehand.
    principal.u32(Limitado((int64_t(tamanhoDoQuadro) * 1000 + w.FrameTime - 1) / w.FrameTime +
                           somPorSegundo));
    principal.u32(0);  // padding granularity
    constexpr uint32_t ComIndice = 0x10, Intercalado = 0x100;
    principal.u32(som ? ComIndice | Intercalado : ComIndice);
    principal.u32(uint32_t(quadros)).u32(0).u32(som ? 2 : 1).u32(plano.MaiorPedaco);
    principal.u32(uint32_t(w.Width)).u32(uint32_t(w.Height));
    principal.u32(0).u32(0).u32(0).u32(0);

    const QSize tamanho(w.Width, w.Height);
    QByteArray conteudo = Pedaco("avih", principal.dados);
    conteudo += Lista("strl", CabecalhoDoFluxo("vids", w.FrameTime, 1000, uint32_t(quadros),
                                               tamanhoDoQuadro, 0, tamanho) +
                                  Pedaco("strf", formatoDoVideo));
    if (som) {
        const uint32_t bloco = som->AlinhamentoDoBloco;
        conteudo +=
            Lista("strl", CabecalhoDoFluxo("auds", bloco, som->BytesPorSegundo,
                                           uint32_t(som->Tamanho / bloco),
                                           uint32_t(plano.TamanhoDoPedacoDeSom), bloco, {}) +
                              Pedaco("strf", som->Formato));
    }
    return Lista("hdrl", conteudo);
}

// The entries must follow the order in which WriteAviFile writes the chunks and carry the same
// codes. Offsets point at chunk headers: after a first chunk of 1001 bytes at 4, the next one is
// at 4 + 8 + 1002 = 1014.
QByteArray Indice(const PlanoDoAvi& plano) {
    constexpr uint32_t QuadroChave = 0x10;
    Estrutura e;
    uint32_t onde = 4;  // counted from the "movi" code
    for (const PedacoDoFilme& p : plano.Pedacos) {
        // Each frame is stored as a whole picture, so each can be marked as a key frame.
        e.codigo(p.Video ? "00db" : "01wb").u32(QuadroChave).u32(onde).u32(p.Tamanho);
        onde += uint32_t(8 + Preenchido(p.Tamanho));
    }
    return Pedaco("idx1", e.dados);
}

bool Escrever(QIODevice& saida, const QByteArray& dados) {
    return saida.write(dados) == dados.size();
}

QString ErroDoQuadro() {
    return QStringLiteral("Failed to add frame to AVI. Err=") +
           QString::number(uint(QFileDevice::WriteError), 16).rightJustified(8, u'0').toUpper();
}

}  // namespace

int CalcularBytesPorLinha(int largura, int bits, int alinhamento) {
    // Rounds the row's bits up to a multiple of the alignment, then turns them into bytes: 5
    // pixels of 4 bits are 20 bits, which an alignment of 32 raises to 32 bits, or 4 bytes. The
    // 64-bit sum keeps wide rows from overflowing before the division.
    const int64_t bitsDaLinha = int64_t(largura) * bits + alinhamento - 1;
    return int(bitsDaLinha / alinhamento * alinhamento / 8);
}

TVexAviWriter::TVexAviWriter()
    : Height(platform::screen().size().height() / 10),
      Width(platform::screen().size().width() / 10) {}

ResultadoDaExportacao TVexAviWriter::SetWavFileName(const QString& valor) {
    if (valor.compare(wavFileName_, Qt::CaseInsensitive) == 0) return {};
    if (paths::extension(valor).toLower() != QStringLiteral(".wav"))
        return {QStringLiteral("WavFileName must name a file with the .wav extension")};
    wavFileName_ = valor;
    return {};
}

void TVexAviWriter::AssignPages(const PaginasParaExportar& novas) { paginas_ = novas; }

ResultadoDaExportacao TVexAviWriter::WriteAviFile() {
    if (paginas_.Quantidade < 1) return {QStringLiteral("No images on the list")};
    const int bits = BitsDoFormato(ColorFormat);
    if (bits == 0) return {QStringLiteral("Invalid pixel format")};
    if (Width < 1 || Height < 1) return {QStringLiteral("Invalid bitmap")};
    if (FrameTime == 0) return {QStringLiteral("Failed to create AVI video stream")};

    std::optional<SomWav> som;
    if (!wavFileName_.isEmpty()) {
        som.emplace();
        if (QString erro = OpenAudioStream(wavFileName_, *som); !erro.isEmpty()) return {erro};
    }
    const QList<QRgb> paleta = PaletaPadrao(bits);
    const QString grandeDemais =
        QStringLiteral("The AVI file would exceed the 2 GB size limit of the format");
    const TamanhosDoDib dib = ReadDibSizes(Width, Height, bits);
    // Tested before the cast to 32 bits below, which would cut a larger size down and let it slip
    // through the later check of the total.
    if (dib.Imagem > TamanhoMaximoDoAvi) return {grandeDemais};
    const auto tamanhoDoQuadro = uint32_t(dib.Imagem);
    const QByteArray formatoDoVideo = FillDibHeader(Width, Height, bits, paleta);
    const SomWav* trilha = som ? &*som : nullptr;
    const PlanoDoAvi plano = PlanejarAvi(paginas_.Quantidade, tamanhoDoQuadro, FrameTime, trilha);
    const QByteArray cabecalhos = ListaDeCabecalhos(*this, paginas_.Quantidade, formatoDoVideo,
                                                    tamanhoDoQuadro, trilha, plano);
    const qint64 tamanhoDoArquivo = TamanhoDoArquivo(plano, cabecalhos.size());
    if (tamanhoDoArquivo > TamanhoMaximoDoAvi) return {grandeDemais};

    platform::DurableFile trabalho(FileName);
    if (!trabalho.open()) return {QStringLiteral("Failed to create AVI video work file")};

    Estrutura inicio;
    inicio.codigo("RIFF").u32(uint32_t(tamanhoDoArquivo - 8)).codigo("AVI ").bytes(cabecalhos);
    inicio.codigo("LIST").u32(uint32_t(plano.TamanhoDoFilme)).codigo("movi");
    if (!Escrever(trabalho, inicio.dados)) return {FalhaAoGravar};

    // One colour search serves the whole film. It is built from the palette the header stores, so
    // the indices it gives refer to that table.
    ProcuraDeCor procura(paleta);
    for (const PedacoDoFilme& pedaco : plano.Pedacos) {
        if (pedaco.Video) {
            QImage pagina;
            if (QString erro = DesenharPaginaParaExportar(paginas_, pedaco.Indice, pagina);
                !erro.isEmpty())
                return {erro};
            const QImage quadro = ComporQuadro(pagina, QSize(Width, Height), Stretch);
            // ReadDibBits gives exactly tamanhoDoQuadro bytes, both being the row length times the
            // height; the planned sizes and the index offsets rest on that.
            if (!Escrever(trabalho, Pedaco("00db", ReadDibBits(quadro, bits, procura))))
                return {ErroDoQuadro()};
            platform::processMessages();
            continue;
        }
        if (!som->Arquivo.seek(som->Inicio + qint64(pedaco.Indice) * plano.TamanhoDoPedacoDeSom))
            return {SomIlegivel};
        const QByteArray amostras = som->Arquivo.read(pedaco.Tamanho);
        // Fewer bytes than planned mean the sound file no longer holds what was measured; writing
        // them would shift the later chunks away from their index offsets.
        if (amostras.size() != qsizetype(pedaco.Tamanho)) return {SomIlegivel};
        if (!Escrever(trabalho, Pedaco("01wb", amostras))) return {FalhaAoGravar};
    }
    if (!Escrever(trabalho, Indice(plano))) return {FalhaAoGravar};

    // Replaces an older file only once all of it is on the disk.
    if (!trabalho.commit()) return {FalhaAoGravar};
    return {};
}

}  // namespace editor
