/*
 * Tests the packing and unpacking of an archive made of a magic text, an entry count and then a
 * name and zlib-compressed data for each entry. Montar builds archives by hand to feed the
 * extractor, and Analisar takes apart what the packer wrote, so neither side is checked against
 * the other alone. The PacoteTest fixture gives each test a temporary folder for source files,
 * archives and output. The tests cover file specifications, archives appended to another file,
 * result codes, damaged input, entry names that point elsewhere, write failures and progress
 * calls.
 */
#include "support/fCompresslib.h"

#include "tests/common/fakes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <vector>

namespace {

namespace R = ResultadoDoPacote;

// Gives the four bytes of valor lowest first, whatever the byte order of the machine: Inteiro(5)
// is 05 00 00 00.
QByteArray Inteiro(int32_t valor) {
    const int32_t bytes = qToLittleEndian(valor);
    return QByteArray(reinterpret_cast<const char*>(&bytes), sizeof bytes);
}

// Reverses Inteiro at byte offset onde. There is no bounds check, so the caller must know that
// four bytes are left there.
int32_t LerInteiro(const QByteArray& bytes, qint64 onde) {
    return qFromLittleEndian<int32_t>(bytes.constData() + onde);
}

QByteArray Comprimido(const QByteArray& dados) {
    uLongf tamanho = compressBound(uLong(dados.size()));
    QByteArray saida(qsizetype(tamanho), Qt::Uninitialized);
    // tamanho goes in as the room available and comes back as the bytes written, which is what the
    // truncate below cuts to.
    compress2(reinterpret_cast<Bytef*>(saida.data()), &tamanho,
              reinterpret_cast<const Bytef*>(dados.constData()), uLong(dados.size()), 9);
    saida.truncate(qsizetype(tamanho));
    return saida;
}

// The same seed yields the same bytes on each run. Random bytes hardly shrink under zlib, so the
// compressed stream stays about as long as the input; WriterReportsFailures counts on that.
QByteArray Incompressivel(qsizetype tamanho, quint32 semente) {
    QByteArray bytes(tamanho, Qt::Uninitialized);
    QRandomGenerator gerador(semente);
    for (char& byte : bytes) byte = char(gerador.bounded(256));
    return bytes;
}

// A line takes 21 bytes plus its digits, so Texto(20) is 10 * 22 + 10 * 23 = 450 bytes, the size
// that DamagedFieldsAreFailures contradicts.
QByteArray Texto(int linhas) {
    QByteArray texto;
    for (int i = 0; i < linhas; ++i)
        texto += "linea " + QByteArray::number(i) + " del proyecto\r\n";
    return texto;
}

struct EntradaMontada {
    QByteArray nome;
    QByteArray dados;
};

// An archive put together by hand, byte by byte.
QByteArray Montar(const std::vector<EntradaMontada>& entradas) {
    // The header is 15 bytes, 11 of magic and 4 of count, so the first entry starts at offset 15.
    QByteArray pacote = "VEXCOMPRESS" + Inteiro(int32_t(entradas.size()));
    for (const EntradaMontada& entrada : entradas) {
        pacote += Inteiro(int32_t(entrada.nome.size())) + entrada.nome;
        pacote += Inteiro(int32_t(entrada.dados.size()));
        // An empty entry has a size field of 0 and no stream at all. Compressing it anyway would
        // insert bytes that Analisar would read as the next entry.
        if (!entrada.dados.isEmpty()) pacote += Comprimido(entrada.dados);
    }
    return pacote;
}

struct EntradaLida {
    QByteArray nome;
    QByteArray dados;
    QByteArray cabecalhoZlib;
};

// Reads an archive by its layout alone, inflating each stream with zlib's
// own calls and checking that it holds exactly the stored size.
std::vector<EntradaLida> Analisar(const QByteArray& pacote, qint64 inicio = 0) {
    std::vector<EntradaLida> entradas;
    if (pacote.mid(inicio, 11) != "VEXCOMPRESS") {
        ADD_FAILURE() << "magic missing";
        return entradas;
    }
    qint64 onde = inicio + 11;
    const int32_t contagem = LerInteiro(pacote, onde);
    onde += 4;
    for (int32_t i = 0; i < contagem; ++i) {
        EntradaLida entrada;
        const int32_t tamanhoDoNome = LerInteiro(pacote, onde);
        entrada.nome = pacote.mid(onde + 4, tamanhoDoNome);
        onde += 4 + tamanhoDoNome;
        const int32_t tamanho = LerInteiro(pacote, onde);
        onde += 4;
        if (tamanho > 0) {
            entrada.cabecalhoZlib = pacote.mid(onde, 2);
            z_stream fluxo{};
            inflateInit(&fluxo);
            // The spare byte lets a stream that is one byte too long end normally, so total_out
            // reads tamanho + 1 and the check shows the real difference.
            entrada.dados.resize(tamanho + 1);
            fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pacote.constData() + onde));
            // The archive does not store the compressed length. inflate is offered everything that
            // is left, stops at the end of its stream, and total_in then tells where the next
            // entry starts.
            fluxo.avail_in = uInt(pacote.size() - onde);
            fluxo.next_out = reinterpret_cast<Bytef*>(entrada.dados.data());
            fluxo.avail_out = uInt(entrada.dados.size());
            EXPECT_EQ(inflate(&fluxo, Z_FINISH), Z_STREAM_END) << entrada.nome.constData();
            EXPECT_EQ(fluxo.total_out, uLong(tamanho)) << entrada.nome.constData();
            entrada.dados.truncate(qsizetype(fluxo.total_out));
            onde += qint64(fluxo.total_in);
            inflateEnd(&fluxo);
        }
        entradas.push_back(entrada);
    }
    // pacote has to end with its last entry, so a caller with an appended archive cuts off the
    // four-byte trailer first.
    EXPECT_EQ(onde, pacote.size()) << "bytes after the last entry";
    return entradas;
}

class PacoteTest : public ::testing::Test {
protected:
    QString caminho(const QString& relativo) const { return pasta.filePath(relativo); }

    // Creates the parent folders first and replaces a file already there. A failed ASSERT leaves
    // this helper, but not the test that called it.
    void escrever(const QString& relativo, const QByteArray& dados) const {
        QDir().mkpath(QFileInfo(caminho(relativo)).path());
        QFile arquivo(caminho(relativo));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        ASSERT_EQ(arquivo.write(dados), dados.size());
    }

    // A file that cannot be opened reads as empty, so comparing with empty bytes does not prove
    // that the file exists.
    QByteArray ler(const QString& relativo) const {
        QFile arquivo(caminho(relativo));
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    // Every file below a folder, relative to it.
    QSet<QString> arquivosEm(const QString& relativo) const {
        QSet<QString> achados;
        const QDir raiz(caminho(relativo));
        QDirIterator it(raiz.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) achados.insert(raiz.relativeFilePath(it.next()));
        return achados;
    }

    QStringList listaDoPacote(const QString& especificacao) const {
        QStringList lista;
        ExpandirEspecificacaoDeArquivos(especificacao, caminho("saida.pak"), lista);
        return lista;
    }

    int extrair(const QByteArray& pacote, const QString& destino,
                ModoDeNome modo = ModoDeNome::SomenteNome) const {
        QBuffer fluxo;
        fluxo.setData(pacote);
        fluxo.open(QIODevice::ReadOnly);
        return ExtrairPacoteDoFluxo(&fluxo, caminho(destino), {}, modo);
    }

    // Must stay declared before pasta, whose initializer reads its path.
    QTemporaryDir temporaria;
    QDir pasta{temporaria.path()};
};

struct ArquivoDeTeste {
    const char* nome;
    QByteArray dados;
};

// The first letters put the files in the order the packer lists them, ignoring case. Sorting by
// raw bytes would move E_Foto.JPG to the front and break the index-by-index comparison.
// f_sem_extensao has no dot, yet "*.*" must take it as well.
const std::vector<ArquivoDeTeste>& ArquivosDeIdaEVolta() {
    static const std::vector<ArquivoDeTeste> arquivos = {
        {"a_vazio.txt", {}},
        {"b_um.bin", "x"},
        {"c_aleatorio.bin", Incompressivel(1 << 20, 7)},
        {"d_texto.txt", Texto(2000)},
        {"E_Foto.JPG", Incompressivel(3000, 8)},
        {"f_sem_extensao", Texto(3)},
    };
    return arquivos;
}

TEST_F(PacoteTest, RoundTripMatchesTheLayoutByteForByte) {
    for (const ArquivoDeTeste& arquivo : ArquivosDeIdaEVolta())
        escrever(QStringLiteral("origem/") + arquivo.nome, arquivo.dados);
    // Packing must leave the current folder alone.
    pasta.mkpath("atual");
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(caminho("atual"));
    ASSERT_TRUE(CompactarArquivos({caminho("origem/*.*")}, caminho("saida.pak"), {},
                                  FormaDoPacote::Proprio));
    QDir::setCurrent(anterior);
    EXPECT_TRUE(arquivosEm("atual").isEmpty());

    const std::vector<EntradaLida> entradas = Analisar(ler("saida.pak"));
    ASSERT_EQ(entradas.size(), ArquivosDeIdaEVolta().size());
    for (size_t i = 0; i < entradas.size(); ++i) {
        const ArquivoDeTeste& arquivo = ArquivosDeIdaEVolta()[i];
        SCOPED_TRACE(arquivo.nome);
        // The stored name is the full path in lower case, the temporary folder's part included.
        EXPECT_EQ(QFile::decodeName(entradas[i].nome),
                  (caminho("origem/") + arquivo.nome).toLower());
        EXPECT_EQ(entradas[i].dados, arquivo.dados);
        // Level 9 with the zlib wrapper.
        if (!arquivo.dados.isEmpty()) {
            EXPECT_EQ(entradas[i].cabecalhoZlib, "\x78\xDA");
        }
    }

    ASSERT_EQ(ExtrairPacoteDoArquivo(caminho("saida.pak"), caminho("destino"), {},
                                     FormaDoPacote::Proprio, ModoDeNome::SomenteNome),
              R::Extraido);
    QSet<QString> esperados;
    for (const ArquivoDeTeste& arquivo : ArquivosDeIdaEVolta()) {
        const QString nome = QString::fromLatin1(arquivo.nome).toLower();
        if (arquivo.dados.isEmpty()) continue;  // an empty entry makes no file
        esperados.insert(nome);
        EXPECT_EQ(ler("destino/" + nome), arquivo.dados) << arquivo.nome;
    }
    // Comparing the whole set also proves that the empty entry left no file: six were packed and
    // five names are expected.
    EXPECT_EQ(arquivosEm("destino"), esperados);
}

TEST_F(PacoteTest, SpecificationsListEachFileOnceSubFoldersFirst) {
    for (const char* nome : {"x/a.jpg", "x/b.txt", "x/.oculto", "x/sub/b.jpg", "x/sub/fundo/c.jpg",
                             "x/s/d.txt", "x/saida.pak"})
        escrever(nome, "1");
    const QString x = caminho("x/");
    QStringList lista;
    const QString proprio = x + "saida.pak";
    for (const QString& especificacao : {x + "*.*", x + "a.jpg", x + "*.JPG /S", x + "s/*.txt"})
        ExpandirEspecificacaoDeArquivos(especificacao, proprio, lista);
    EXPECT_EQ(lista, QStringList({x + ".oculto", x + "a.jpg", x + "b.txt", x + "sub/fundo/c.jpg",
                                  x + "sub/b.jpg", x + "s/d.txt"}));

    // A "/s" inside a path is a folder, not the switch.
    EXPECT_EQ(listaDoPacote(x + "s/*.txt"), QStringList({x + "s/d.txt"}));
    // "[" is part of a name, not a wildcard set.
    escrever("y/foto[1].jpg", "1");
    EXPECT_EQ(listaDoPacote(caminho("y/foto[1].jpg")), QStringList({caminho("y/foto[1].jpg")}));
    // Starting from an empty list shows the whole order: the deepest folder first, then sub, then
    // x with its a.jpg.
    EXPECT_EQ(listaDoPacote(x + "*.jpg /s"),
              QStringList({x + "sub/fundo/c.jpg", x + "sub/b.jpg", x + "a.jpg"}));
}

TEST_F(PacoteTest, AFileWhoseNameHoldsWildcardsIsPackedAsItself) {
    for (const char* nome : {"w/a*b.txt", "w/axb.txt", "w/a?c.txt", "w/abc.txt", "w/*.*"})
        escrever(nome, nome);
    const QString w = caminho("w/");
    struct Caso {
        const char* especificacao;
        QStringList esperados;
    };
    // As a wildcard "a*b.txt" would also take axb.txt, and "*.*" all five files, so a single
    // result proves that the literal name won.
    const Caso casos[] = {
        {"a*b.txt", {"a*b.txt"}},
        {"a?c.txt", {"a?c.txt"}},
        {"*.*", {"*.*"}},
        // Names that no file has stay wildcards.
        {"a*c.txt", {"a?c.txt", "abc.txt"}},
        {"?x?.txt", {"axb.txt"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.especificacao);
        QStringList esperados;
        for (const QString& nome : caso.esperados) esperados.append(w + nome);
        EXPECT_EQ(listaDoPacote(w + caso.especificacao), esperados);
    }

    ASSERT_TRUE(CompactarArquivos({w + "a*b.txt", w + "a?c.txt"}, caminho("saida.pak"), {},
                                  FormaDoPacote::Proprio));
    const std::vector<EntradaLida> entradas = Analisar(ler("saida.pak"));
    ASSERT_EQ(entradas.size(), 2u);
    EXPECT_EQ(QFile::decodeName(entradas[0].nome), w.toLower() + "a*b.txt");
    EXPECT_EQ(entradas[0].dados, "w/a*b.txt");
    EXPECT_EQ(QFile::decodeName(entradas[1].nome), w.toLower() + "a?c.txt");
    EXPECT_EQ(entradas[1].dados, "w/a?c.txt");
}

// The appended form keeps the bytes of the host file, adds the archive and ends with a four-byte
// number, the offset at which the archive starts.
TEST_F(PacoteTest, AppendedArchiveStartsAtTheFormerSizeAndIsFoundByItsTrailer) {
    // 1000 random bytes and a zero make 1004, the value the trailer must hold later. The zero at
    // the end reads as a trailer without an archive, hence SemPacote at first.
    const QByteArray executavel = Incompressivel(1000, 3) + Inteiro(0);
    escrever("quillor", executavel);
    escrever("dados/startvxp.txt", "demo\r\ndemo.vxp\r\n");
    escrever("dados/demo.vxp", Texto(50));
    EXPECT_EQ(ExtrairPacoteDoArquivo(caminho("quillor"), caminho("destino"), {},
                                     FormaDoPacote::Anexado, ModoDeNome::SomenteNome),
              R::SemPacote);

    ASSERT_TRUE(
        CompactarArquivos({caminho("dados/*.*")}, caminho("quillor"), {}, FormaDoPacote::Anexado));
    const QByteArray publicado = ler("quillor");
    EXPECT_EQ(publicado.left(executavel.size()), executavel);
    EXPECT_EQ(LerInteiro(publicado, publicado.size() - 4), executavel.size());
    const std::vector<EntradaLida> entradas =
        Analisar(publicado.chopped(4), qint64(executavel.size()));
    EXPECT_EQ(entradas.size(), 2u);

    ASSERT_EQ(ExtrairPacoteDoArquivo(caminho("quillor"), caminho("destino"), {},
                                     FormaDoPacote::Anexado, ModoDeNome::SomenteNome),
              R::Extraido);
    EXPECT_EQ(ler("destino/demo.vxp"), Texto(50));
    EXPECT_EQ(ler("destino/startvxp.txt"), "demo\r\ndemo.vxp\r\n");

    EXPECT_FALSE(
        CompactarArquivos({caminho("dados/*.*")}, caminho("ausente"), {}, FormaDoPacote::Anexado));
    EXPECT_FALSE(QFile::exists(caminho("ausente")));
}

// Since compressed lengths are not stored, a reader that fetches whole blocks has to give back
// what it took beyond the last stream, or part of "RESTO" would be gone.
TEST_F(PacoteTest, StreamIsLeftRightAfterTheArchive) {
    const QByteArray pacote = Montar({{"c:\\a\\um.txt", "1"}, {"c:\\a\\dois.txt", "22"}});
    QBuffer fluxo;
    fluxo.setData(pacote + "RESTO");
    fluxo.open(QIODevice::ReadOnly);
    ASSERT_EQ(ExtrairPacoteDoFluxo(&fluxo, caminho("destino"), {}, ModoDeNome::SomenteNome),
              R::Extraido);
    EXPECT_EQ(fluxo.readAll(), "RESTO");
}

TEST_F(PacoteTest, EveryResultCode) {
    const QByteArray pacote = Montar({{"c:\\a\\um.txt", "1"}});
    escrever("bom.pak", pacote);
    // "NOTCOMPRESS" is 11 bytes long like the real magic, so the fields behind it keep their
    // offsets and the magic alone is wrong.
    escrever("outro.pak", "NOTCOMPRESS" + pacote.mid(11));
    escrever("sem_pacote", Incompressivel(100, 1) + Inteiro(0));
    escrever("outro_anexado", "12345" + QByteArray("NOTCOMPRESS") + pacote.mid(11) + Inteiro(5));
    escrever("curto", "ab");
    escrever("truncado.pak", pacote.chopped(1));
    escrever("arquivo_comum", "x");
    struct Caso {
        const char* arquivo;
        FormaDoPacote forma;
        const char* destino;
        int esperado;
    };
    // The same absent file gives ArquivoInexistente in the appended form and ArquivoInvalido as an
    // archive of its own. "curto" has two bytes, fewer than a trailer needs. In the last row the
    // destination lies below a plain file, so its folder cannot be made.
    const Caso casos[] = {
        {"bom.pak", FormaDoPacote::Proprio, "destino", R::Extraido},
        {"sem_pacote", FormaDoPacote::Anexado, "destino", R::SemPacote},
        {"ausente", FormaDoPacote::Anexado, "destino", R::ArquivoInexistente},
        {"truncado.pak", FormaDoPacote::Proprio, "destino", R::FalhaNasEntradas},
        {"outro.pak", FormaDoPacote::Proprio, "destino", R::ArquivoInvalido},
        {"outro_anexado", FormaDoPacote::Anexado, "destino", R::ArquivoInvalido},
        {"ausente", FormaDoPacote::Proprio, "destino", R::ArquivoInvalido},
        {"curto", FormaDoPacote::Anexado, "destino", R::ArquivoInvalido},
        {"bom.pak", FormaDoPacote::Proprio, "arquivo_comum/destino", R::PastaInacessivel},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(ExtrairPacoteDoArquivo(caminho(caso.arquivo), caminho(caso.destino), {},
                                         caso.forma, ModoDeNome::SomenteNome),
                  caso.esperado)
            << caso.arquivo << " -> " << caso.destino;
    EXPECT_EQ(ExtrairPacoteDoFluxo(nullptr, caminho("destino"), {}, ModoDeNome::SomenteNome),
              R::SemFluxo);
}

TEST_F(PacoteTest, EveryTruncationIsAFailureNotACrash) {
    const QByteArray pacote =
        Montar({{"c:\\a\\um.txt", Texto(20)}, {"c:\\a\\vazio.txt", {}}, {"c:\\a\\b.bin", "b"}});
    // Up to 10 bytes the magic is incomplete and the archive counts as invalid; from 11 on, even
    // with the count cut off, it is a failure of the entries. The full length is left out because
    // it would succeed.
    for (qsizetype tamanho = 0; tamanho < pacote.size(); ++tamanho)
        EXPECT_EQ(extrair(pacote.left(tamanho), "destino"),
                  tamanho < 11 ? R::ArquivoInvalido : R::FalhaNasEntradas)
            << "cut at " << tamanho;
}

TEST_F(PacoteTest, DamagedFieldsAreFailures) {
    const QByteArray bom = Montar({{"c:\\a\\um.txt", Texto(20)}});
    const qint64 campoDoNome = 15;
    const qint64 campoDoTamanho = campoDoNome + 4 + 11;
    const qint64 fluxo = campoDoTamanho + 4;
    struct Caso {
        const char* falha;
        qint64 onde;
        QByteArray bytes;
    };
    // The true size is 450, so 10 and 451 both contradict the stream. In the last row ^ 0xFF
    // changes the final checksum byte whatever its value was.
    const Caso casos[] = {
        {"negative count", 11, Inteiro(-1)},
        {"count beyond the entries", 11, Inteiro(0x7FFFFFFF)},
        {"huge name length", campoDoNome, Inteiro(0x7FFFFFFF)},
        {"negative name length", campoDoNome, Inteiro(-5)},
        {"negative size", campoDoTamanho, Inteiro(-1)},
        {"size below the stream's", campoDoTamanho, Inteiro(10)},
        {"size above the stream's", campoDoTamanho, Inteiro(Texto(20).size() + 1)},
        {"bad zlib header", fluxo, QByteArray(2, '\0')},
        {"damaged deflate data", fluxo + 20, "\xFF\xFF\xFF\xFF"},
        {"damaged checksum", bom.size() - 1, QByteArray(1, char(bom.back() ^ 0xFF))},
    };
    for (const Caso& caso : casos) {
        QByteArray pacote = bom;
        pacote.replace(caso.onde, caso.bytes.size(), caso.bytes);
        EXPECT_EQ(extrair(pacote, "destino"), R::FalhaNasEntradas) << caso.falha;
    }
}

// Folders and drive are cut from the names, so "..\..\x" becomes x. "..", "." and an empty name
// leave nothing usable; their entries are passed over, yet the result is Extraido and the entry
// after them is still read.
TEST_F(PacoteTest, NamesNeverLeaveTheDestination) {
    const QByteArray pacote = Montar({
        {"..\\..\\x", "1"},
        {"/etc/passwd", "2"},
        {"c:evil", "3"},
        {"..", "4"},
        {"c:\\a\\.", "5"},
        {"", "6"},
        {"c:\\a\\ultimo.txt", "7"},
    });
    ASSERT_EQ(extrair(pacote, "destino/dentro"), R::Extraido);
    // Lists from two levels above the destination, where a file that escaped through "..\..\x"
    // would land.
    EXPECT_EQ(arquivosEm(""), QSet<QString>({"destino/dentro/x", "destino/dentro/passwd",
                                             "destino/dentro/evil", "destino/dentro/ultimo.txt"}));
    EXPECT_EQ(ler("destino/dentro/ultimo.txt"), "7");
}

// The drive or leading slash goes and the folders stay. A name containing ".." is skipped whole,
// not shortened, so neither fora.txt nor fora2.txt appears, and "%data%" stays literal text.
TEST_F(PacoteTest, PathModeKeepsFoldersBelowTheDestination) {
    const QByteArray pacote = Montar({
        {"c:\\out\\%data%\\a.jpg", "1"},
        {"/home/autor/b.txt", "2"},
        {"c:\\..\\..\\fora.txt", "3"},
        {"c:\\a\\..\\..\\fora2.txt", "4"},
        {"d:\\c.txt", "5"},
    });
    ASSERT_EQ(extrair(pacote, "destino/dentro", ModoDeNome::CaminhoSemUnidade), R::Extraido);
    EXPECT_EQ(arquivosEm(""),
              QSet<QString>({"destino/dentro/out/%data%/a.jpg", "destino/dentro/home/autor/b.txt",
                             "destino/dentro/c.txt"}));
    EXPECT_EQ(ler("destino/dentro/c.txt"), "5");
}

// Qt reads a path beginning with ":" as one of its resources, relative to
// nothing: such names once made folders under the working folder, and the
// failed open that followed lost every later entry.
TEST_F(PacoteTest, NamesQtWouldTakeForResourcesAreSkippedAndTheRestExtracted) {
    const QString trabalhoAntes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(caminho("")));
    const QByteArray pacote = Montar({
        {":a/b/x.txt", "1"},
        {"/:x/b.txt", "2"},
        {":/x", "3"},
        {"c:\\p\\:q\\y.txt", "4"},
        {"c:\\a\\\\z.txt", "5"},
        {"c:\\a\\ultimo.txt", "6"},
    });
    // The result is kept until the current folder is back, because a failing ASSERT would leave
    // the test before restoring it.
    const int resultado = extrair(pacote, "destino", ModoDeNome::CaminhoSemUnidade);
    QDir::setCurrent(trabalhoAntes);
    ASSERT_EQ(resultado, R::Extraido);
    QSet<QString> tudo;
    // Folders are listed too, unlike in arquivosEm. The fourth entry would leave "destino/p"
    // behind if its folders were made before its name was refused.
    QDirIterator it(caminho(""), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) tudo.insert(pasta.relativeFilePath(it.next()));
    EXPECT_EQ(tudo, QSet<QString>({"destino", "destino/a", "destino/a/ultimo.txt"}));
    EXPECT_EQ(ler("destino/a/ultimo.txt"), "6");
}

TEST_F(PacoteTest, SameFileNameTwiceLeavesTheLaterOne) {
    const QByteArray pacote = Montar({{"c:\\a\\x.txt", "primeiro"}, {"c:\\b\\x.txt", "segundo"}});
    ASSERT_EQ(extrair(pacote, "destino"), R::Extraido);
    EXPECT_EQ(arquivosEm("destino"), QSet<QString>({"x.txt"}));
    EXPECT_EQ(ler("destino/x.txt"), "segundo");
}

// sumiu.txt was not created. The count stands before the entries, so it has to allow for the file
// that cannot be read; a 3 there would send Analisar beyond the data.
TEST_F(PacoteTest, CountMatchesTheEntriesWhenAListedFileIsGone) {
    escrever("a.txt", "a");
    escrever("c.txt", "c");
    const QStringList lista = {caminho("a.txt"), caminho("sumiu.txt"), caminho("c.txt")};
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    ASSERT_TRUE(GravarPacote(&lista, &saida, {}));
    const std::vector<EntradaLida> entradas = Analisar(saida.data());
    ASSERT_EQ(entradas.size(), 2u);
    EXPECT_EQ(entradas[1].dados, "c");
}

// Accepts writes until a byte budget runs out, like a full disk.
class DispositivoLimitado : public QBuffer {
public:
    explicit DispositivoLimitado(qint64 limite) : limite(limite) {}

protected:
    qint64 writeData(const char* dados, qint64 tamanho) override {
        // A write that does not fit is refused whole. With a limit of 15 the 11-byte magic and the
        // 4-byte count pass, and the next byte fails.
        if (pos() + tamanho > limite) return -1;
        return QBuffer::writeData(dados, tamanho);
    }

private:
    qint64 limite;
};

TEST_F(PacoteTest, WriterReportsFailures) {
    escrever("a.bin", Incompressivel(5000, 2));
    const QStringList lista = {caminho("a.bin")};
    const QStringList vazia;
    // The smaller limits are field boundaries: nothing fits at 0, the magic at 11, the count at 15
    // and the first name length at 19. At 4000 the room ends inside the stream, because 5000
    // random bytes do not shrink that far.
    for (qint64 limite : {0, 11, 15, 19, 100, 4000}) {
        DispositivoLimitado saida(limite);
        saida.open(QIODevice::WriteOnly);
        EXPECT_FALSE(GravarPacote(&lista, &saida, {})) << "room for " << limite << " bytes";
    }
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    EXPECT_FALSE(GravarPacote(nullptr, &saida, {}));
    EXPECT_FALSE(GravarPacote(&vazia, &saida, {}));
    EXPECT_FALSE(GravarPacote(&lista, nullptr, {}));

    // The size field holds less than 2 GiB; a sparse file costs no disk.
    QFile grande(caminho("grande.bin"));
    // 2^31 bytes is one more than the largest int32_t, 2147483647. The cast comes before the
    // shift, which would overflow an int.
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && grande.resize(qint64(1) << 31));
    grande.close();
    const QStringList comGrande = {caminho("a.bin"), caminho("grande.bin")};
    EXPECT_FALSE(GravarPacote(&comGrande, &saida, {}));
    EXPECT_FALSE(
        CompactarArquivos({caminho("*.bin")}, caminho("saida.pak"), {}, FormaDoPacote::Proprio));
    EXPECT_FALSE(QFile::exists(caminho("saida.pak")));
}

TEST_F(PacoteTest, ProgressStepsPerEntryWithMessagesPumpedAndTheHourglassShown) {
    escrever("a.txt", "a");
    escrever("b.txt", "b");
    escrever("c.txt", "c");
    struct Passo {
        int posicao, maximo;
        bool ampulheta;
        bool operator==(const Passo&) const = default;
    };
    std::vector<Passo> passos;
    const ProgressoDoPacote progresso = [&](int posicao, int maximo) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        passos.push_back({posicao, maximo, cursor && cursor->shape() == Qt::WaitCursor});
    };
    // Three entries give four calls, from 0 of 3 to 3 of 3.
    const std::vector<Passo> esperados = {{0, 3, true}, {1, 3, true}, {2, 3, true}, {3, 3, true}};

    testing_fakes::FakePump bomba;
    ASSERT_TRUE(CompactarArquivos({caminho("*.txt")}, caminho("saida.pak"), progresso,
                                  FormaDoPacote::Proprio));
    EXPECT_TRUE(passos == esperados);
    EXPECT_EQ(bomba.count, 3);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    passos.clear();
    ASSERT_EQ(ExtrairPacoteDoArquivo(caminho("saida.pak"), caminho("destino"), progresso,
                                     FormaDoPacote::Proprio, ModoDeNome::SomenteNome),
              R::Extraido);
    EXPECT_TRUE(passos == esperados);
    // The pump count runs on from packing, 3 + 3, while passos was cleared in between.
    EXPECT_EQ(bomba.count, 6);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
