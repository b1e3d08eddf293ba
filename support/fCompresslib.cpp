#include "support/fCompresslib.h"

#include "platform/durablefile.h"
#include "platform/pump.h"

#include <zlib.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr char Assinatura[] = "VEXCOMPRESS";
constexpr qint64 TamanhoDaAssinatura = sizeof(Assinatura) - 1;
constexpr int NivelDeCompressao = 9;
// Large enough that zlib, not the copying around it, sets the pace, and
// small enough that the two buffers of each extraction cost little to make.
constexpr qint64 TamanhoDoBuffer = 1 << 16;
// The longest path either platform can name; anything longer is damage.
constexpr int32_t TamanhoMaximoDoNome = 32767;

// The hourglass while an archive is written or read, when there is a
// screen to show it on.
class CursorDeEspera {
public:
    CursorDeEspera() : ativo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (ativo_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursorDeEspera() {
        if (ativo_) QGuiApplication::restoreOverrideCursor();
    }
    CursorDeEspera(const CursorDeEspera&) = delete;
    CursorDeEspera& operator=(const CursorDeEspera&) = delete;

private:
    bool ativo_;
};

void Avisar(const ProgressoDoPacote& progresso, int posicao, int maximo) {
    if (progresso) progresso(posicao, maximo);
}

bool Escrever(QIODevice& saida, const char* dados, qint64 tamanho) {
    return saida.write(dados, tamanho) == tamanho;
}

bool EscreverInteiro(QIODevice& saida, int32_t valor) {
    const int32_t bytes = qToLittleEndian(valor);
    return Escrever(saida, reinterpret_cast<const char*>(&bytes), sizeof bytes);
}

// ---- Pack list ------------------------------------------------------------

// Only a trailing " /s" asks for sub-folders, so a "/s" inside a path is
// left alone.
bool RetirarChaveDeSubpastas(QString& especificacao) {
    static const QRegularExpression chave(QStringLiteral("\\s+/s$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const qsizetype onde = especificacao.indexOf(chave);
    if (onde < 0) return false;
    especificacao = especificacao.left(onde).trimmed();
    return true;
}

void ExpandirPasta(const QDir& pasta, const QString& mascara, bool subpastas,
                   const QString& arquivoDoPacote, QStringList& lista) {
    const QDir::SortFlags ordem = QDir::Name | QDir::IgnoreCase;
    if (subpastas) {
        // Linked folders are not followed: a link back up would never end.
        const QDir::Filters filtro =
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks;
        for (const QString& sub : pasta.entryList(filtro, ordem))
            ExpandirPasta(QDir(pasta.filePath(sub)), mascara, true, arquivoDoPacote, lista);
    }
    // Plain files only: reading a FIFO or a device would never end either.
    for (const QString& nome : pasta.entryList({mascara}, QDir::Files | QDir::Hidden, ordem)) {
        const QString caminho = QDir::cleanPath(QFileInfo(pasta, nome).absoluteFilePath());
        if (caminho != arquivoDoPacote && !lista.contains(caminho)) lista.append(caminho);
    }
}

// ---- Writer ---------------------------------------------------------------

class Compressor {
public:
    Compressor() : entrada_(TamanhoDoBuffer), saida_(TamanhoDoBuffer) {
        pronto_ = deflateInit(&fluxo_, NivelDeCompressao) == Z_OK;
    }
    ~Compressor() {
        if (pronto_) deflateEnd(&fluxo_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    // Deflates exactly `tamanho` bytes of the file into one zlib stream.
    bool comprimir(QFile& arquivo, qint64 tamanho, QIODevice& destino) {
        if (!pronto_ || deflateReset(&fluxo_) != Z_OK) return false;
        int descarga = Z_NO_FLUSH;
        while (descarga != Z_FINISH) {
            const qint64 lidos = arquivo.read(entrada_.data(), std::min(tamanho, TamanhoDoBuffer));
            if (lidos <= 0) return false;  // the file shrank or cannot be read
            tamanho -= lidos;
            descarga = tamanho == 0 ? Z_FINISH : Z_NO_FLUSH;
            fluxo_.next_in = reinterpret_cast<Bytef*>(entrada_.data());
            fluxo_.avail_in = static_cast<uInt>(lidos);
            if (!esvaziar(descarga, destino)) return false;
        }
        return true;
    }

private:
    bool esvaziar(int descarga, QIODevice& destino) {
        do {
            fluxo_.next_out = reinterpret_cast<Bytef*>(saida_.data());
            fluxo_.avail_out = static_cast<uInt>(saida_.size());
            const int resultado = deflate(&fluxo_, descarga);
            if (resultado == Z_STREAM_ERROR) return false;
            if (!Escrever(destino, saida_.data(), qint64(saida_.size()) - fluxo_.avail_out))
                return false;
        } while (fluxo_.avail_out == 0);
        return true;
    }

    z_stream fluxo_{};
    bool pronto_ = false;
    std::vector<char> entrada_;
    std::vector<char> saida_;
};

bool GravarEntrada(QIODevice& saida, QFile& arquivo, const QString& caminho,
                   Compressor& compressor) {
    const qint64 tamanho = arquivo.size();
    if (tamanho > std::numeric_limits<int32_t>::max())
        return false;  // the size field cannot hold it
    const QByteArray nome = QFile::encodeName(caminho.toLower());
    return EscreverInteiro(saida, int32_t(nome.size())) &&
           Escrever(saida, nome.constData(), nome.size()) &&
           EscreverInteiro(saida, int32_t(tamanho)) &&
           (tamanho == 0 || compressor.comprimir(arquivo, tamanho, saida));
}

bool AcrescentarPacote(const QStringList& lista, const QString& arquivoDoPacote,
                       const ProgressoDoPacote& progresso) {
    // The program and its archive are written anew, so a failed write
    // leaves the program it was.
    QFile anterior(arquivoDoPacote);
    if (!anterior.exists() || !anterior.open(QIODevice::ReadOnly)) return false;
    const QByteArray programa = anterior.readAll();
    if (anterior.error() != QFileDevice::NoError ||
        programa.size() > std::numeric_limits<int32_t>::max())
        return false;
    platform::DurableFile saida(arquivoDoPacote);
    return saida.open() && Escrever(saida, programa.constData(), programa.size()) &&
           GravarPacote(&lista, &saida, progresso) &&
           EscreverInteiro(saida, int32_t(programa.size())) && saida.commit();
}

// ---- Reader ---------------------------------------------------------------

// Reads ahead in large blocks; the bytes past a zlib stream's end are the
// next entry's, so they stay here until asked for.
class LeitorDoFluxo {
public:
    explicit LeitorDoFluxo(QIODevice& fluxo) : fluxo_(fluxo), buffer_(TamanhoDoBuffer) {}
    ~LeitorDoFluxo() {
        if (disponivel() > 0 && !fluxo_.isSequential()) fluxo_.seek(fluxo_.pos() - disponivel());
    }
    LeitorDoFluxo(const LeitorDoFluxo&) = delete;
    LeitorDoFluxo& operator=(const LeitorDoFluxo&) = delete;

    const char* dados() const { return buffer_.data() + inicio_; }
    qint64 disponivel() const { return fim_ - inicio_; }
    void consumir(qint64 n) { inicio_ += n; }

    // Refills an empty buffer; false at the end of the stream.
    bool encher() {
        if (disponivel() > 0) return true;
        inicio_ = 0;
        fim_ = std::max<qint64>(fluxo_.read(buffer_.data(), qint64(buffer_.size())), 0);
        return fim_ > 0;
    }

    bool ler(char* destino, qint64 tamanho) {
        while (tamanho > 0) {
            if (!encher()) return false;
            const qint64 parte = std::min(tamanho, disponivel());
            std::copy_n(dados(), parte, destino);
            consumir(parte);
            destino += parte;
            tamanho -= parte;
        }
        return true;
    }

    bool lerInteiro(int32_t& valor) {
        int32_t bytes = 0;
        if (!ler(reinterpret_cast<char*>(&bytes), sizeof bytes)) return false;
        valor = qFromLittleEndian(bytes);
        return true;
    }

private:
    QIODevice& fluxo_;
    std::vector<char> buffer_;
    qint64 inicio_ = 0;
    qint64 fim_ = 0;
};

class Descompressor {
public:
    Descompressor() : saida_(TamanhoDoBuffer) { pronto_ = inflateInit(&fluxo_) == Z_OK; }
    ~Descompressor() {
        if (pronto_) inflateEnd(&fluxo_);
    }
    Descompressor(const Descompressor&) = delete;
    Descompressor& operator=(const Descompressor&) = delete;

    // Inflates one whole zlib stream, trailer included, which must hold
    // exactly `tamanho` bytes; they go to the target when there is one.
    bool expandir(LeitorDoFluxo& leitor, qint64 tamanho, QIODevice* alvo) {
        if (!pronto_ || inflateReset(&fluxo_) != Z_OK) return false;
        int resultado = Z_OK;
        while (resultado != Z_STREAM_END) {
            if (!leitor.encher()) return false;
            fluxo_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(leitor.dados()));
            fluxo_.avail_in = static_cast<uInt>(leitor.disponivel());
            fluxo_.next_out = reinterpret_cast<Bytef*>(saida_.data());
            fluxo_.avail_out = static_cast<uInt>(saida_.size());
            resultado = inflate(&fluxo_, Z_NO_FLUSH);
            leitor.consumir(leitor.disponivel() - fluxo_.avail_in);
            if (resultado != Z_OK && resultado != Z_STREAM_END) return false;
            const qint64 produzidos = qint64(saida_.size()) - fluxo_.avail_out;
            // A damaged size stops the writing at once, not after the stream.
            if (produzidos > tamanho) return false;
            tamanho -= produzidos;
            if (alvo && !Escrever(*alvo, saida_.data(), produzidos)) return false;
        }
        return tamanho == 0;
    }

private:
    z_stream fluxo_{};
    bool pronto_ = false;
    std::vector<char> saida_;
};

// A part of a target path that stays a plain name inside its folder. One
// beginning with ":" is refused too: Qt takes a path starting so for one of
// its resources, never for a file.
bool ParteAceita(const QString& parte) {
    return !parte.isEmpty() && parte != QLatin1String(".") && parte != QLatin1String("..") &&
           !parte.startsWith(u':');
}

// The stored path less its drive ("c:") and root, one folder per part.
QStringList PartesSemUnidade(const QString& nome) {
    static const QRegularExpression unidadeERaiz(QStringLiteral("^([A-Za-z]:)?[\\\\/]?"));
    static const QRegularExpression separador(QStringLiteral("[\\\\/]"));
    return QString(nome).remove(unidadeERaiz).split(separador);
}

QStringList PartesDoNome(const QString& nome, ModoDeNome modo) {
    if (modo == ModoDeNome::CaminhoSemUnidade) return PartesSemUnidade(nome);
    static const QRegularExpression separador(QStringLiteral("[\\\\/:]"));
    return {nome.section(separador, -1)};
}

// Where an entry goes, or empty when it is not to be written: a part of its
// name is refused, or its folder cannot be made. The path is put together
// here, part by part, so that no rule of Qt's paths can move it out of the
// destination, and it is checked to lie inside before any folder is made.
QString CaminhoDoAlvo(const QString& destino, const QString& nome, ModoDeNome modo) {
    const QStringList partes = PartesDoNome(nome, modo);
    if (!std::all_of(partes.begin(), partes.end(), ParteAceita)) return {};
    const QString pasta = destino.endsWith(u'/') ? destino : destino + u'/';
    const QString caminho = pasta + partes.join(u'/');
    if (!QDir::cleanPath(caminho).startsWith(pasta)) return {};
    if (!QDir().mkpath(QFileInfo(caminho).path())) return {};
    return caminho;
}

bool LerNome(LeitorDoFluxo& leitor, QString& nome) {
    int32_t tamanho = 0;
    if (!leitor.lerInteiro(tamanho) || tamanho < 0 || tamanho > TamanhoMaximoDoNome) return false;
    QByteArray bytes(tamanho, Qt::Uninitialized);
    if (!leitor.ler(bytes.data(), tamanho)) return false;
    nome = QFile::decodeName(bytes);
    return true;
}

// An entry that is not written is still read to its end, so the entries
// after it are found where they begin.
bool ExtrairEntrada(LeitorDoFluxo& leitor, Descompressor& descompressor, const QString& destino,
                    ModoDeNome modo) {
    QString nome;
    int32_t tamanho = 0;
    if (!LerNome(leitor, nome) || !leitor.lerInteiro(tamanho) || tamanho < 0) return false;
    if (tamanho == 0) return true;
    const QString caminho = CaminhoDoAlvo(destino, nome, modo);
    if (caminho.isEmpty()) return descompressor.expandir(leitor, tamanho, nullptr);
    platform::DurableFile alvo(caminho);
    return alvo.open() && descompressor.expandir(leitor, tamanho, &alvo) && alvo.commit();
}

bool ExtrairEntradas(LeitorDoFluxo& leitor, const QString& destino,
                     const ProgressoDoPacote& progresso, ModoDeNome modo) {
    CursorDeEspera cursor;
    int32_t contagem = 0;
    if (!leitor.lerInteiro(contagem) || contagem < 0) return false;
    Avisar(progresso, 0, contagem);
    Descompressor descompressor;
    for (int32_t i = 0; i < contagem; ++i) {
        platform::processMessages();
        Avisar(progresso, i + 1, contagem);
        if (!ExtrairEntrada(leitor, descompressor, destino, modo)) return false;
    }
    return true;
}

}  // namespace

bool CompactarArquivos(const QStringList& especificacoes, const QString& arquivoDoPacote,
                       const ProgressoDoPacote& progresso, FormaDoPacote forma) {
    QStringList lista;
    for (const QString& especificacao : especificacoes)
        ExpandirEspecificacaoDeArquivos(especificacao, arquivoDoPacote, lista);
    if (forma == FormaDoPacote::Anexado)
        return AcrescentarPacote(lista, arquivoDoPacote, progresso);
    platform::DurableFile saida(arquivoDoPacote);
    return saida.open() && GravarPacote(&lista, &saida, progresso) && saida.commit();
}

void ExpandirEspecificacaoDeArquivos(const QString& especificacao, const QString& arquivoDoPacote,
                                     QStringList& lista) {
    QString caminho = QString(especificacao).replace('\\', '/').trimmed();
    const bool subpastas = RetirarChaveDeSubpastas(caminho);
    const qsizetype barra = caminho.lastIndexOf('/');
    const QDir pasta(barra < 0 ? QStringLiteral(".") : caminho.left(barra + 1));
    const QString nome = caminho.mid(barra + 1);
    // "[" is a plain character in a file name ("foto[1].jpg"), not a set.
    QString mascara = QString(nome).replace(u'[', QLatin1String("[[]"));
    if (!subpastas && QFileInfo(pasta, nome).isFile()) {
        // Linux lets a name hold "*" and "?": a path naming such a file is
        // that file, not every file its name would match.
        mascara.replace(u'*', QLatin1String("[*]")).replace(u'?', QLatin1String("[?]"));
    } else if (nome == QLatin1String("*.*")) {
        mascara = QStringLiteral("*");  // every file, with or without an extension
    }
    const QString proprio = QDir::cleanPath(QFileInfo(arquivoDoPacote).absoluteFilePath());
    ExpandirPasta(pasta, mascara, subpastas, proprio, lista);
}

bool GravarPacote(const QStringList* lista, QIODevice* saida, const ProgressoDoPacote& progresso) {
    if (!lista || lista->isEmpty() || !saida || saida->isSequential()) return false;
    CursorDeEspera cursor;
    Avisar(progresso, 0, int(lista->size()));
    const qint64 posicaoDaContagem = saida->pos() + TamanhoDaAssinatura;
    // The count is known only once every file has been opened; it is
    // written last over this placeholder.
    if (!Escrever(*saida, Assinatura, TamanhoDaAssinatura) || !EscreverInteiro(*saida, 0))
        return false;
    Compressor compressor;
    int32_t contagem = 0;
    for (int i = 0; i < lista->size(); ++i) {
        platform::processMessages();
        Avisar(progresso, i + 1, int(lista->size()));
        QFile arquivo(lista->at(i));
        if (!arquivo.open(QIODevice::ReadOnly)) continue;  // gone or unreadable: left out
        if (!GravarEntrada(*saida, arquivo, lista->at(i), compressor)) return false;
        ++contagem;
    }
    const qint64 fim = saida->pos();
    return saida->seek(posicaoDaContagem) && EscreverInteiro(*saida, contagem) && saida->seek(fim);
}

int ExtrairPacoteDoArquivo(const QString& arquivo, const QString& pastaDestino,
                           const ProgressoDoPacote& progresso, FormaDoPacote forma,
                           ModoDeNome modo) {
    QFile fluxo(arquivo);
    if (forma == FormaDoPacote::Anexado && !fluxo.exists())
        return ResultadoDoPacote::ArquivoInexistente;
    if (!fluxo.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ResultadoDoPacote::ArquivoInvalido;
    if (forma == FormaDoPacote::Anexado) {
        int32_t inicio = 0;
        const qint64 posicaoDoInicio = fluxo.size() - qint64(sizeof inicio);
        if (posicaoDoInicio < 0 || !fluxo.seek(posicaoDoInicio) ||
            fluxo.read(reinterpret_cast<char*>(&inicio), sizeof inicio) != sizeof inicio)
            return ResultadoDoPacote::ArquivoInvalido;
        inicio = qFromLittleEndian(inicio);
        if (inicio == 0) return ResultadoDoPacote::SemPacote;
        if (inicio < 0 || !fluxo.seek(inicio)) return ResultadoDoPacote::ArquivoInvalido;
    }
    return ExtrairPacoteDoFluxo(&fluxo, pastaDestino, progresso, modo);
}

int ExtrairPacoteDoFluxo(QIODevice* fluxo, const QString& pastaDestino,
                         const ProgressoDoPacote& progresso, ModoDeNome modo) {
    if (!fluxo) return ResultadoDoPacote::SemFluxo;
    const QDir destino(pastaDestino.isEmpty() ? QDir::currentPath() : pastaDestino);
    if (!destino.mkpath(QStringLiteral("."))) return ResultadoDoPacote::PastaInacessivel;
    LeitorDoFluxo leitor(*fluxo);
    char assinatura[TamanhoDaAssinatura];
    if (!leitor.ler(assinatura, TamanhoDaAssinatura) ||
        !std::equal(assinatura, assinatura + TamanhoDaAssinatura, Assinatura))
        return ResultadoDoPacote::ArquivoInvalido;
    return ExtrairEntradas(leitor, destino.absolutePath(), progresso, modo)
               ? ResultadoDoPacote::Extraido
               : ResultadoDoPacote::FalhaNasEntradas;
}
