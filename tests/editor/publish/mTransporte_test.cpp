#include "editor/publish/mTransporte.h"

#include "core/mDescritor.h"
#include "core/mObjcampos.h"
#include "editor/dialogs/mPrefere.h"
#include "editor/publish/mPublicar.h"
#include "platform/modal.h"
#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/webengine.h"
#include "support/fArquivoDeControle.h"
#include "tests/common/diskfull.h"
#include "tests/common/eventwait.h"
#include "tests/common/logcapture.h"
#include "tests/common/swfwriter.h"
#include "tests/common/xserver.h"
#include "tests/editor/editordeteste.h"
#include "tests/editor/publish/formadescript.h"
#include "tests/editor/publish/leitorswf.h"
#include "tests/editor/publish/paginasdeteste.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace editor;

namespace {

const QByteArray PlayerFalso = QByteArray("player falso") + QByteArray(4, '\0');

// Three pages of 80 x 70, each coming and going in a tenth of a second.
QStringList LinhasDeTresPaginas(const QStringList& extras = {}) {
    QStringList linhas = {"Projeto do Vextrona",
                          "config=2|2|96|80|70|1|1|0|1|1|0|0|1|1|Prueba|1||000000|", "fontes="};
    for (const char* cor : {"FF0000", "00FF00", "0000FF"})
        linhas.append(
            QStringLiteral("%1:slide=%2|%2|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|100|3|1|5|0||1||0||0|||")
                .arg(linhas.size() - 3, 5, 10, QChar(u'0'))
                .arg(QLatin1String(cor)));
    return linhas + extras;
}

struct TEntradaDoPacote {
    QString nome;
    QByteArray dados;
};

// Reads an archive the way its layout says, inflating each stream.
QList<TEntradaDoPacote> LerPacote(const QByteArray& bytes, qsizetype inicio) {
    QList<TEntradaDoPacote> entradas;
    if (bytes.mid(inicio, 11) != "VEXCOMPRESS") return entradas;
    qsizetype posicao = inicio + 11;
    auto inteiro = [&] {
        int32_t valor = 0;
        memcpy(&valor, bytes.constData() + posicao, 4);
        posicao += 4;
        return valor;
    };
    const int contagem = inteiro();
    for (int i = 0; i < contagem; ++i) {
        TEntradaDoPacote entrada;
        const int tamanhoDoNome = inteiro();
        entrada.nome = QString::fromLatin1(bytes.mid(posicao, tamanhoDoNome));
        posicao += tamanhoDoNome;
        entrada.dados.resize(inteiro());
        if (!entrada.dados.isEmpty()) {
            z_stream fluxo{};
            inflateInit(&fluxo);
            fluxo.next_in =
                reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData() + posicao));
            fluxo.avail_in = uInt(bytes.size() - posicao);
            fluxo.next_out = reinterpret_cast<Bytef*>(entrada.dados.data());
            fluxo.avail_out = uInt(entrada.dados.size());
            EXPECT_EQ(inflate(&fluxo, Z_FINISH), Z_STREAM_END);
            posicao += qsizetype(fluxo.total_in);
            inflateEnd(&fluxo);
        }
        entradas.append(entrada);
    }
    return entradas;
}

QByteArray Inteiro(int32_t valor) { return QByteArray(reinterpret_cast<const char*>(&valor), 4); }

// The archive of the given files, built here from its layout.
QByteArray PacoteEsperado(const QList<std::pair<QString, QByteArray>>& arquivos) {
    QByteArray pacote = "VEXCOMPRESS" + Inteiro(int32_t(arquivos.size()));
    for (const auto& [nome, dados] : arquivos) {
        // Entries carry the lower-cased path the writer saw.
        const QByteArray nomeAnsi = nome.toLower().toLatin1();
        pacote += Inteiro(int32_t(nomeAnsi.size())) + nomeAnsi + Inteiro(int32_t(dados.size()));
        if (dados.isEmpty()) continue;
        uLongf tamanho = compressBound(uLong(dados.size()));
        QByteArray comprimido(qsizetype(tamanho), '\0');
        compress2(reinterpret_cast<Bytef*>(comprimido.data()), &tamanho,
                  reinterpret_cast<const Bytef*>(dados.constData()), uLong(dados.size()), 9);
        pacote += comprimido.left(qsizetype(tamanho));
    }
    return pacote;
}

QStringList Listar(const QString& pasta) {
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                 QDir::Name);
}

// An ELF program with its run bit, of the kind that is not position
// independent, which every version of the desktop's MIME database (the one
// file managers ask) takes for a program, never for a library or a text.
testing::AssertionResult ProgramaNativo(const QString& arquivo) {
    constexpr char TipoExecutavel = 2;
    QFile programa(arquivo);
    const QByteArray bytes = programa.open(QIODevice::ReadOnly) ? programa.read(64) : QByteArray();
    const QString tipo =
        QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchContent).name();
    if (bytes.startsWith("\x7f"
                         "ELF") &&
        bytes.size() > 16 && bytes[16] == TipoExecutavel && QFileInfo(arquivo).isExecutable() &&
        tipo == "application/x-executable")
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << arquivo.toStdString() << " is " << tipo.toStdString();
}

// Success, or the report's text as the failure.
testing::AssertionResult Publicado(const TRelatorioDaPublicacao& relatorio) {
    if (relatorio.Sucesso()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << relatorio.Texto.toStdString();
}

struct TInicio {
    int codigo;
    QString saida, erros;
};

// A start as a file manager's: from "/", with no terminal and no display,
// the message box answered at once.
TInicio Iniciar(const QString& arquivo) {
    QProcessEnvironment ambiente;
    ambiente.insert("PATH", "/usr/bin:/bin");
    ambiente.insert("VEX_DIALOGS", "auto");
    QProcess inicio;
    inicio.setProcessEnvironment(ambiente);
    inicio.setWorkingDirectory(QDir::rootPath());
    inicio.start(arquivo, {});
    EXPECT_TRUE(inicio.waitForFinished(60000)) << arquivo.toStdString();
    return {inicio.exitCode(), QString::fromUtf8(inicio.readAllStandardOutput()),
            QString::fromUtf8(inicio.readAllStandardError())};
}

class Publicacao : public EditorDeTeste {
protected:
    void SetUp() override {
        EditorDeTeste::SetUp();
        projetos = Pasta("projetos");
        programa = Pasta("programa");
        PrepararPrograma();
    }

    // The editor's folder with stand-ins of what publishing carries.
    void PrepararPrograma() {
        for (const char* player : {"quillor", "quillor.run"}) {
            EscreverArquivo(programa + player, PlayerFalso);
            Executavel(programa + player);
        }
        EscreverArquivo(programa + biblioteca, "motor");
        Pasta("programa/runtime/base/lib");
        EscreverArquivo(programa + "runtime/base/lib/libfalsa.so.1", "biblioteca");
        Executavel(programa + "runtime/base/lib/libfalsa.so.1");
        EscreverArquivo(programa + "runtime/base/qt.conf", "[Paths]");
        QFile::remove(programa + "quillor-start");
        ASSERT_TRUE(QFile::copy(VEX_START, programa + "quillor-start"));
    }

    static void Executavel(const QString& arquivo) {
        QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::ExeOwner);
    }

    // demo.vxp with its data folder, opened in the editor.
    void AbrirDemo(const QStringList& linhas, const QList<std::pair<QString, QByteArray>>& dados) {
        EscreverProjeto(projetos + "demo.vxp", linhas);
        const QString pastaDeDados = Pasta("projetos/demo__%data%");
        for (const auto& [nome, bytes] : dados) EscreverArquivo(pastaDeDados + nome, bytes);
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {projetos + "demo.vxp"}));
    }

    TRelatorioDaPublicacao Publicar(int tipo, bool comFlash = false, bool comBotoes = false) {
        run = TEstadoDaPublicacao();
        run.Opcoes.Tipo = tipo;
        run.Opcoes.IncluirOCXFlash = comFlash;
        run.Opcoes.AddBotoesNaveg = comBotoes;
        run.Opcoes.PastaDoPrograma = programa;
        run.PastaDePublicacao = ObterPastaDePublicacao(QString(), SufixoDaPastaDePublicacao,
                                                       estado.PreferenciasDoEditor, false);
        run.PastaDeDadosDaPublicacao = run.PastaDePublicacao + "%data%/";
        EXPECT_TRUE(CriarPastasDePublicacao(run.PastaDePublicacao, run.PastaDeDadosDaPublicacao));
        run.PublicacaoEmAndamento = true;
        run.PublicacaoInterrompida = false;
        return ExecutarPublicacao(run);
    }

    QString Saida() const { return projetos + "demo__$output$/"; }

    // The CD folder of a project of that name, whose player says where it
    // was started, how many arguments it got, and the first.
    QString PublicarCDQueMostraOInicio(const QString& arquivoDoProjeto) {
        EscreverArquivo(programa + "quillor", "#!/bin/sh\necho \"$(pwd)|$#|$1\"\n");
        Executavel(programa + "quillor");
        EscreverProjeto(projetos + arquivoDoProjeto, LinhasDeTresPaginas());
        EXPECT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {projetos + arquivoDoProjeto}));
        EXPECT_TRUE(Publicado(Publicar(AplicacaoCD)));
        return projetos + QFileInfo(arquivoDoProjeto).completeBaseName() + "__$output$/";
    }

    const QString biblioteca = platform::webEngineLibraryFileName();
    QString projetos;
    QString programa;
    TEstadoDaPublicacao run;
};

// Publishing with the build's own player and runtime: each of these tests
// holds up to a few hundred megabytes of it in the temporary folder, so
// CTest runs them one at a time (tests/CMakeLists.txt names the suite).
class PublicacaoComORuntime : public Publicacao {
protected:
    void SetUp() override {
        Publicacao::SetUp();
        programa = QFileInfo(QStringLiteral(VEX_PLAYER)).absolutePath() + u'/';
    }
};

TEST_F(Publicacao, TresPaginasViramTresImagensNumeradasDoTamanhoDaPagina) {
    AbrirDemo(LinhasDeTresPaginas(), {});
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoImagens);
    EXPECT_TRUE(Publicado(relatorio));
    EXPECT_EQ(Listar(Saida()), QStringList({"img00001.jpg", "img00002.jpg", "img00003.jpg"}));
    const QList<QColor> cores = {Qt::red, Qt::green, Qt::blue};
    for (int p = 0; p < 3; ++p) {
        const QImage imagem(Saida() + QStringLiteral("img%1.jpg").arg(p + 1, 5, 10, QChar(u'0')));
        ASSERT_EQ(imagem.size(), QSize(80, 70));
        const QColor meio = imagem.pixelColor(32, 24);
        EXPECT_NEAR(meio.red(), cores[p].red(), 8);
        EXPECT_NEAR(meio.green(), cores[p].green(), 8);
        EXPECT_NEAR(meio.blue(), cores[p].blue(), 8);
    }
    // The open project is as it was before the run.
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto, projetos + "demo.vxp");
}

// The navigation buttons come from the clip-art the build draws beside the
// programs: every page of the movie gets its four, each showing the
// clip-art's own pictures.
TEST_F(Publicacao, OFilmeComNavegacaoLevaOsQuatroBotoesDoClipartEmCadaPagina) {
    PastasDoPrograma.PastaDeClipart = QStringLiteral(VEX_PASTA_DO_CLIPART);
    Pasta("programa/ruffle");
    AbrirDemo(LinhasDeTresPaginas(), {});
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoSWF, false, true);
    EXPECT_TRUE(Publicado(relatorio));
    QFile arquivo(Saida() + "demo.swf");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const std::optional<leitor_swf::Filme> filme = leitor_swf::LerFilme(arquivo.readAll());
    ASSERT_TRUE(filme);
    QSet<QByteArray> jpegs;
    int botoes = 0;
    for (const leitor_swf::Registro& r : filme->registros) {
        if (r.codigo == 21) jpegs.insert(r.corpo.mid(2));  // DefineBitsJPEG2, after its id
        botoes += r.codigo == 34;                          // DefineButton2
    }
    EXPECT_EQ(botoes, 4 * 3);
    for (const char* figura :
         {"bt_swf_pause.jpg", "bx_swf_pause.jpg", "bt_swf_play.jpg", "bx_swf_play.jpg",
          "bt_swf_next.jpg", "bx_swf_next.jpg", "bt_swf_prev.jpg", "bx_swf_prev.jpg"}) {
        QFile clipart(PastasDoPrograma.PastaDeClipart + "btn/" + figura);
        ASSERT_TRUE(clipart.open(QIODevice::ReadOnly)) << figura;
        EXPECT_TRUE(jpegs.contains(clipart.readAll())) << figura;
    }
}

// The page beside the movie plays it with Ruffle from the editor's folder,
// copied beside it, where the WebAssembly module travels in its script
// form only: the page reads the module and the movie from their script
// forms, from the disk as from a web server.
TEST_F(Publicacao, OFilmeSaiComSuaPaginaEORuffleAoLado) {
    Pasta("programa/ruffle");
    EscreverArquivo(programa + "ruffle/ruffle.js", "js");
    EscreverArquivo(programa + "ruffle/core.wasm", "wasm");
    AbrirDemo(LinhasDeTresPaginas(), {});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoSWF)));
    EXPECT_EQ(Listar(Saida()), QStringList({"demo.htm", "demo.swf", "demo.swf.js", "ruffle"}));
    EXPECT_EQ(Listar(Saida() + "ruffle"), QStringList({"core.wasm.js", "ruffle.js"}));
    EXPECT_EQ(Conteudo(Saida() + "ruffle/ruffle.js"), "js");
    struct Forma {
        QString arquivo, nome;
        QByteArray bytes;
    };
    const Forma formas[] = {{"ruffle/core.wasm.js", "core.wasm", "wasm"},
                            {"demo.swf.js", "demo.swf", Conteudo(Saida() + "demo.swf")}};
    for (const Forma& forma : formas) {
        const std::optional<forma_de_script::Arquivo> lido =
            forma_de_script::Ler(Conteudo(Saida() + forma.arquivo));
        ASSERT_TRUE(lido) << forma.arquivo.toStdString();
        EXPECT_EQ(lido->nome, forma.nome);
        EXPECT_EQ(lido->bytes, forma.bytes);
    }
    const QByteArray pagina = Conteudo(Saida() + "demo.htm");
    EXPECT_TRUE(pagina.contains("<script src=\"ruffle/ruffle.js\"></script>"));
    EXPECT_TRUE(pagina.contains("<param name=\"movie\" value=\"demo.swf\">"));

    // Without Ruffle's folder there is nothing to play the movie with.
    QDir(programa + "ruffle").removeRecursively();
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoSWF);
    EXPECT_FALSE(relatorio.Sucesso());
    EXPECT_EQ(relatorio.Texto,
              "No se encontró el programa ruffle/ en el directorio " + programa + ".");
}

TEST_F(Publicacao, PastaDeCDTemOProjetoOsDadosOPlayerEOsArquivosDeInicio) {
    AbrirDemo(LinhasDeTresPaginas(), {{"a.txt", "um"}, {"b.wav", "dois"}});
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoCD);
    ASSERT_TRUE(Publicado(relatorio));
    EXPECT_FALSE(relatorio.Texto.contains("kb")) << "a CD folder reports no size";
    QStringList saida = {"%data%",      "autorun.inf", "demo",    "demo.vxp",
                         "execute.bat", "lib",         "qt.conf", "quillor"};
    saida.sort();
    EXPECT_EQ(Listar(Saida()), saida);
    EXPECT_EQ(Listar(Saida() + "%data%"), QStringList({"a.txt", "b.wav"}));
    EXPECT_EQ(Conteudo(Saida() + "%data%/b.wav"), "dois");
    EXPECT_EQ(Conteudo(Saida() + "quillor"), PlayerFalso);
    // The player and the libraries it carries keep their run bit.
    EXPECT_TRUE(QFileInfo(Saida() + "quillor").isExecutable());
    EXPECT_EQ(Conteudo(Saida() + "lib/libfalsa.so.1"), "biblioteca");
    EXPECT_TRUE(QFileInfo(Saida() + "lib/libfalsa.so.1").isExecutable());
    EXPECT_EQ(Conteudo(Saida() + "qt.conf"), "[Paths]");
    EXPECT_EQ(Conteudo(Saida() + "autorun.inf"),
              "[Autorun]\r\nIcon=quillor,0\r\nOpen=quillor \"demo.vxp\"\r\n");
    EXPECT_EQ(Conteudo(Saida() + "execute.bat"), "quillor \"demo.vxp\"\r\n");
    // What a Linux file manager starts by a double-click, and the report says so.
    EXPECT_TRUE(ProgramaNativo(Saida() + "demo"));
    EXPECT_TRUE(
        relatorio.Texto.contains("En Linux, el proyecto se inicia con un doble clic en "
                                 "\"demo\" (Ejecutar, si el administrador de archivos lo "
                                 "pregunta)."))
        << relatorio.Texto.toStdString();
    QStringList salvo;
    ASSERT_TRUE(ansi::readTextFile(Saida() + "demo.vxp", salvo));
    EXPECT_EQ(salvo.mid(3), LinhasDeTresPaginas().mid(3));
}

// The start file runs the player beside it on the project from wherever the
// file manager starts it, whatever characters the project's name holds.
TEST_F(Publicacao, OArquivoDeInicioRodaOPlayerDaSuaPastaComOProjeto) {
    const QStringList arquivos = {"demo.vxp", "o'neil.vxp", "dos  espacios $HOME `x`.vxp",
                                  "Canción del ñandú.vxp"};
    for (const QString& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.toStdString());
        const QString pasta = PublicarCDQueMostraOInicio(arquivo);
        const QString inicio = pasta + QFileInfo(arquivo).completeBaseName();
        ASSERT_TRUE(ProgramaNativo(inicio));
        const TInicio iniciado = Iniciar(inicio);
        EXPECT_EQ(iniciado.codigo, 0) << iniciado.erros.toStdString();
        EXPECT_EQ(iniciado.saida, QFileInfo(pasta).canonicalFilePath() + "|1|" + arquivo + "\n");
    }
}

// What the start file runs is in the file itself: renamed, in a folder that
// was moved (or burned to a disc), or started through a link from elsewhere
// (the desktop, say), it starts the player of its own folder.
TEST_F(Publicacao, OArquivoDeInicioRenomeadoNumaPastaMovidaOuPorUmLinkAindaInicia) {
    const QString publicada = PublicarCDQueMostraOInicio("demo.vxp");
    const QString movida = Pasta("movida") + "otro lugar/";
    ASSERT_TRUE(QDir().rename(publicada, movida));
    const QString renomeado = movida + "Abrir la presentación";
    ASSERT_TRUE(QFile::rename(movida + "demo", renomeado));
    const QString link = Pasta("Escritorio") + "demo";
    ASSERT_TRUE(QFile::link(renomeado, link));
    for (const QString& inicio : {renomeado, link}) {
        SCOPED_TRACE(inicio.toStdString());
        const TInicio iniciado = Iniciar(inicio);
        EXPECT_EQ(iniciado.codigo, 0) << iniciado.erros.toStdString();
        EXPECT_EQ(iniciado.saida, QFileInfo(movida).canonicalFilePath() + "|1|demo.vxp\n");
    }
}

// A start that cannot run the player says why in the message box and fails.
TEST_F(Publicacao, OArquivoDeInicioSemPlayerQueRodeDizPorQue) {
    struct Caso {
        const char* estrago;
        std::function<QString(const QString& pasta)> estragar;  // the start file to run
        QString mensagem;                                       // %1: the folder
    };
    const Caso casos[] = {
        {"no player",
         [](const QString& pasta) {
             QFile::remove(pasta + "quillor");
             return pasta + "demo";
         },
         "No se encontró el programa quillor en el directorio %1."},
        {"a player that may not run",
         [](const QString& pasta) {
             QFile::setPermissions(pasta + "quillor", QFile::ReadOwner | QFile::WriteOwner);
             return pasta + "demo";
         },
         "No se puede iniciar el programa quillor en el directorio %1."},
        {"the start program with nothing appended",
         [this](const QString&) { return programa + "quillor-start"; },
         "El archivo de inicio está dañado: no dice qué programa abrir. Publique el proyecto "
         "de nuevo."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estrago);
        const QString pasta = PublicarCDQueMostraOInicio("demo.vxp");
        const TInicio iniciado = Iniciar(caso.estragar(pasta));
        EXPECT_EQ(iniciado.codigo, 1);
        EXPECT_EQ(iniciado.saida, "");
        const QString mensagem =
            QString(caso.mensagem).replace("%1", QFileInfo(pasta).canonicalFilePath());
        EXPECT_EQ(iniciado.erros, "[Error] " + mensagem + " -> Aceptar\n");
    }
}

// A start file does not take the place of what the folder holds already.
TEST_F(Publicacao, OArquivoDeInicioNaoTomaONomeDoPlayerNemDaSuaPasta) {
    const QString pasta = Pasta("cd");
    EscreverArquivo(pasta + "quillor", PlayerFalso);
    Pasta("cd/lib");
    struct Caso {
        QString projeto, inicio;
    };
    const Caso casos[] = {{"demo", "demo"}, {"quillor", "Iniciar quillor"}, {"lib", "Iniciar lib"}};
    for (const Caso& caso : casos)
        EXPECT_EQ(NomeDoArquivoDeInicio(pasta, caso.projeto), caso.inicio);
}

TEST_F(Publicacao, ExecutavelAnexaOPacoteEmOrdemDeAgrupamentoComOTamanhoDoPlayerNoFim) {
    AbrirDemo(LinhasDeTresPaginas(), {{"b.txt", "b"}, {"a.txt", "texto de prueba"}, {"v.dat", ""}});
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoExecutavel);
    ASSERT_TRUE(Publicado(relatorio));
    // One file, with the player's front in it.
    EXPECT_EQ(Listar(Saida()), QStringList({"autorun.inf", "demo"}));
    EXPECT_TRUE(QFileInfo(Saida() + "demo").isExecutable());
    EXPECT_EQ(Conteudo(Saida() + "autorun.inf"), "[Autorun]\r\nIcon=demo,0\r\nOpen=demo\r\n");
    const QByteArray bytes = Conteudo(Saida() + "demo");
    // The size reported is the size written.
    EXPECT_TRUE(relatorio.Texto.contains(
        QStringLiteral("ocupará %1 kb de espacio").arg(bytes.size() / 1024)))
        << relatorio.Texto.toStdString();
    int32_t deslocamento = 0;
    memcpy(&deslocamento, bytes.constData() + bytes.size() - 4, 4);
    EXPECT_EQ(deslocamento, PlayerFalso.size());
    EXPECT_TRUE(bytes.startsWith(PlayerFalso));
    QByteArray projetoSalvo;
    for (const QString& linha : LinhasDeTresPaginas()) projetoSalvo += linha.toLatin1() + "\r\n";
    // The run wrote them in the folder beside the output that took its place.
    const QString escrita = PastaDeTrabalhoDaPublicacao(Saida());
    const QString dados = escrita + "%data%/";
    const QByteArray esperado = PacoteEsperado({
        {dados + "a.txt", "texto de prueba"},
        {dados + "b.txt", "b"},
        {dados + "v.dat", ""},
        {escrita + "demo.vxp", projetoSalvo},
        {dados + "startvxp.txt",
         "Prueba\r\ndemo.vxp\r\n" + QByteArray(MarcaDoDescritorDeInicio) + "\r\n"},
    });
    EXPECT_EQ(bytes.mid(deslocamento, bytes.size() - deslocamento - 4), esperado);
}

// What a desktop session gives a program it starts, and the settings of
// the fault finders when this build has them: nothing that finds libraries
// or resources of this build.
QProcessEnvironment AmbienteLimpo(const QString& casa, const QString& temporaria) {
    QProcessEnvironment ambiente;
    ambiente.insert("PATH", "/usr/bin:/bin");
    ambiente.insert("HOME", casa);
    ambiente.insert("TMPDIR", temporaria);
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("VEX_DIALOGS", "auto");
    const QProcessEnvironment deste = QProcessEnvironment::systemEnvironment();
    for (const char* nome : {"LSAN_OPTIONS", "UBSAN_OPTIONS", "QTWEBENGINE_DISABLE_SANDBOX"})
        if (deste.contains(nome)) ambiente.insert(nome, deste.value(nome));
    // The web engine's own code frees some objects through a base of another
    // size, which only its uninstrumented frames trigger.
    if (deste.contains("ASAN_OPTIONS"))
        ambiente.insert("ASAN_OPTIONS",
                        deste.value("ASAN_OPTIONS") + ":new_delete_type_mismatch=0");
    return ambiente;
}

QString Executar(const QString& programa, const QStringList& argumentos,
                 const QProcessEnvironment& ambiente) {
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(60000)) << programa.toStdString();
    return QString::fromLocal8Bit(processo.readAllStandardOutput());
}

// What ties a file of a publication to this build: one of our libraries
// other than the web engine's module, a library the loader finds in the
// build, one it cannot find, or a search path into the build.
QStringList LacosComAConstrucao(const QString& arquivo, const QProcessEnvironment& ambiente) {
    const QString construcao = QDir::cleanPath(QFileInfo(VEX_PLAYER).absolutePath() + "/..");
    const QString modulo = platform::webEngineLibraryFileName();
    QStringList lacos;
    for (QString linha : Executar("ldd", {arquivo}, ambiente).split(u'\n', Qt::SkipEmptyParts)) {
        linha = linha.trimmed();
        const QString nome = linha.section(u' ', 0, 0);
        const QString caminho = linha.section(QStringLiteral("=> "), 1).section(u' ', 0, 0);
        if ((nome.startsWith("libvex_") && nome != modulo) || caminho.startsWith(construcao) ||
            linha.contains("not found"))
            lacos.append(linha);
    }
    for (const QString& linha : Executar("readelf", {"-d", arquivo}, ambiente).split(u'\n'))
        if ((linha.contains("(RPATH)") || linha.contains("(RUNPATH)")) &&
            linha.contains(construcao))
            lacos.append(linha.trimmed());
    return lacos;
}

TEST_F(PublicacaoComORuntime,
       OExecutavelPublicadoSoPrecisaDoSistemaApresentaSuasPaginasENaoDeixaExtracao) {
    AbrirDemo(LinhasDeTresPaginas(), {});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoExecutavel)));
    // The output folder moved to a clean place of its own, as a user would
    // carry it, and started there with a clean environment.
    const QString levado = Pasta("fora") + "levado/";
    ASSERT_TRUE(QDir().rename(Saida(), levado));
    QTemporaryDir casa;
    QTemporaryDir temporaria;
    const QProcessEnvironment ambiente = AmbienteLimpo(casa.path(), temporaria.path());
    EXPECT_EQ(LacosComAConstrucao(levado + "demo", ambiente), QStringList());

    // The first start unpacks the runtime into the user's cache, the second
    // finds a cached file changed and unpacks it again.
    QString cacheDoRuntime;
    for (int inicio = 0; inicio < 2; ++inicio) {
        SCOPED_TRACE(inicio);
        QProcess aplicativo;
        aplicativo.setProcessEnvironment(ambiente);
        aplicativo.start(levado + "demo", {});
        // Generous: it plays three pages, and a loaded machine makes that slow.
        ASSERT_TRUE(aplicativo.waitForFinished(120000));
        const QString erros = QString::fromLocal8Bit(aplicativo.readAllStandardError());
        EXPECT_EQ(aplicativo.exitStatus(), QProcess::NormalExit) << erros.toStdString();
        EXPECT_EQ(aplicativo.exitCode(), 0) << erros.toStdString();
        EXPECT_FALSE(erros.contains("[Error]")) << erros.toStdString();
        const QStringList extracoes =
            QDir(temporaria.path())
                .entryList({".quillor-*", ".~quillor-*"}, QDir::AllEntries | QDir::Hidden);
        EXPECT_TRUE(extracoes.isEmpty()) << extracoes.join(' ').toStdString();

        const QString cache = casa.path() + "/.cache/quillor/";
        const QStringList runtimes = QDir(cache).entryList({"runtime-*"}, QDir::Dirs);
        ASSERT_EQ(runtimes.size(), 1) << runtimes.join(' ').toStdString();
        cacheDoRuntime = cache + runtimes.first() + '/';
        for (const QString& privada : {cache, cacheDoRuntime})
            EXPECT_EQ(QFile::permissions(privada) &
                          (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                      QFile::Permissions());
        const QByteArray ajustes = Conteudo(cacheDoRuntime + "qt.conf");
        EXPECT_TRUE(ajustes.startsWith("[Paths]")) << ajustes.toStdString();
        QByteArray alterado = ajustes;
        alterado[1] = 'X';
        EscreverArquivo(cacheDoRuntime + "qt.conf", alterado);
    }
}

// The players and modules that publications carry have no debug
// information (it lives beside them, in <file>.debug), and the players still
// end with the four zero bytes that say "no archive here".
TEST(PlayerPublicado, NaoLevaInformacaoDeDepuracaoETerminaSemPacote) {
    const QString pasta = QFileInfo(QStringLiteral(VEX_PLAYER)).absolutePath() + u'/';
    struct Caso {
        QString arquivo;
        bool player;
    };
    const Caso casos[] = {
        {"quillor", true},
        {"quillorf", true},
        {platform::moduleFileName(platform::Module::WebEngine), false},
        {platform::moduleFileName(platform::Module::Media), false},
        {platform::moduleFileName(platform::Module::Network), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo.toStdString());
        QProcess readelf;
        readelf.start("readelf", {"-S", "-W", pasta + caso.arquivo});
        ASSERT_TRUE(readelf.waitForFinished(60000));
        const QString secoes = QString::fromLocal8Bit(readelf.readAllStandardOutput());
        ASSERT_TRUE(secoes.contains(".text")) << secoes.toStdString();
        EXPECT_FALSE(secoes.contains(".debug_")) << secoes.toStdString();
        if (!caso.player) continue;
        QFile arquivo(pasta + caso.arquivo);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        ASSERT_TRUE(arquivo.seek(arquivo.size() - 4));
        EXPECT_EQ(arquivo.read(4), QByteArray(4, '\0'));
    }
}

// Why a private mount namespace cannot be made here, or empty when it can:
// it takes root and unshare.
QString SemNamespaceDeMontagem() {
    if (geteuid() != 0) return "a mount namespace needs root";
    if (QProcess::execute("unshare", {"-m", "true"}) != 0) return "unshare -m is refused here";
    return {};
}

// Why a desktop without the authoring software cannot be made here, or
// empty when it can: the libraries are hidden in a private mount namespace
// and the pages show on an X server.
QString SemDesktopSemOProduto() {
    const QString motivo = SemNamespaceDeMontagem();
    if (!motivo.isEmpty()) return motivo;
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return "Xvfb is not installed";
    return {};
}

// A publication moved, as it stands, to a place of its own, to run there on
// the server as on a desktop without the product: with a home and a
// temporary folder of its own.
struct PublicacaoLevada {
    PublicacaoLevada(const QString& saida, const testing_fakes::XServer& servidor)
        : movida(QDir().rename(saida, pasta)),
          ambiente(AmbienteLimpo(casa.path(), temporaria.path())) {
        ambiente.insert("QT_QPA_PLATFORM", "xcb");
        ambiente.insert("DISPLAY", servidor.display());
        ambiente.insert("XDG_RUNTIME_DIR", casa.path());
        // In there the leak checker cannot start its symbolizer (it needs the
        // hidden libcurl), so it could not tell the desktop's own leaks, which
        // this run reaches through D-Bus, from ours: the other tests look for those.
        if (ambiente.contains("ASAN_OPTIONS"))
            ambiente.insert("ASAN_OPTIONS", ambiente.value("ASAN_OPTIONS") + ":detect_leaks=0");
    }

    QTemporaryDir fora, casa, temporaria;
    const QString pasta = fora.path() + "/levado/";
    const bool movida;
    QProcessEnvironment ambiente;
};

// Every output that stands alone, copied alone to a fresh folder, runs on a
// desktop where every Qt 6 library, Qt's folders, libcurl and this build are
// hidden: it presents its pages to their end, and leaves nothing in the
// temporary folder, also when it is told to end half-way.
TEST_F(PublicacaoComORuntime, ExecutavelEPastaDeCDRodamOndeNaoHaQtNemCurlNemAConstrucao) {
    const QString motivo = SemDesktopSemOProduto();
    if (!motivo.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    const testing_fakes::XServer servidor;
    ASSERT_FALSE(servidor.display().isEmpty());
    const QString construcao = QDir::cleanPath(programa + "..");
    const QString escondido =
        testing_fakes::caminhoDoRepositorio("tests/editor/publish/dados/escondido.sh");
    AbrirDemo(LinhasDeTresPaginas(), {});
    struct Caso {
        int tipo;
        QStringList comando;  // in the output folder
        bool deOutraPasta;    // started from elsewhere, as a file manager starts it
    };
    const Caso casos[] = {
        {AplicacaoExecutavel, {"demo"}, false},
        {AplicacaoCD, {"quillor", "demo.vxp"}, false},
        {AplicacaoCD, {"demo"}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        ASSERT_TRUE(Publicado(Publicar(caso.tipo)));
        const PublicacaoLevada levada(Saida(), servidor);
        ASSERT_TRUE(levada.movida);
        const QString& levado = levada.pasta;
        const QStringList argumentos =
            QStringList({escondido, construcao, levado + caso.comando.first()}) +
            caso.comando.mid(1);
        const auto extracoes = [&] {
            return QDir(levada.temporaria.path())
                .entryList({".quillor-*", ".~quillor-*"}, QDir::AllEntries | QDir::Hidden);
        };

        QProcess aplicativo;
        aplicativo.setProcessEnvironment(levada.ambiente);
        aplicativo.setWorkingDirectory(caso.deOutraPasta ? levada.casa.path() : levado);
        aplicativo.start("unshare", QStringList({"-m", "sh"}) + argumentos);
        ASSERT_TRUE(aplicativo.waitForFinished(120000));
        const QString erros = QString::fromLocal8Bit(aplicativo.readAllStandardError());
        EXPECT_EQ(aplicativo.exitStatus(), QProcess::NormalExit) << erros.toStdString();
        EXPECT_EQ(aplicativo.exitCode(), 0) << erros.toStdString();
        EXPECT_FALSE(erros.contains("[Error]")) << erros.toStdString();
        EXPECT_EQ(extracoes(), QStringList());
        if (caso.tipo != AplicacaoExecutavel) continue;

        // Told to end once the project is out of the archive.
        aplicativo.start("unshare", QStringList({"-m", "sh"}) + argumentos);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QDirIterator projetos(levada.temporaria.path(), {"demo.vxp"},
                                      QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                return projetos.hasNext() || aplicativo.state() == QProcess::NotRunning;
            },
            60000));
        ASSERT_EQ(aplicativo.state(), QProcess::Running);
        aplicativo.terminate();
        ASSERT_TRUE(aplicativo.waitForFinished(60000));
        EXPECT_EQ(aplicativo.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(extracoes(), QStringList());
    }
}

// A folder made for a start to find, private as the launcher makes its own,
// with a file in it, last changed the given days ago.
void PastaDeixada(const QString& pasta, int dias) {
    ASSERT_TRUE(QDir().mkpath(pasta + "/lib"));
    QFile arquivo(pasta + "/lib/libdeixada.so");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("deixada");
    arquivo.close();
    for (const QString& privada : {pasta, pasta + "/lib"})
        ASSERT_TRUE(
            QFile::setPermissions(privada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const timespec quando = {time(nullptr) - dias * 24 * 60 * 60, 0};
    const timespec vezes[2] = {quando, quando};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(pasta).constData(), vezes, 0), 0);
}

// A shared lock on a folder, as a live run holds the folders it uses.
class PastaPresa {
public:
    explicit PastaPresa(const QString& pasta)
        : fd_(open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        presa_ = fd_ >= 0 && flock(fd_, LOCK_SH) == 0;
    }
    ~PastaPresa() {
        if (fd_ >= 0) close(fd_);
    }
    bool presa() const { return presa_; }

private:
    int fd_;
    bool presa_ = false;
};

// Each start clears away what runs that are gone left behind: runtimes not
// used for some days, runtimes half unpacked by a start that was killed, and
// the private folders of killed runs. What a live run holds stays, however
// old, and so do runtimes used lately and the folder of a run still going.
TEST_F(PublicacaoComORuntime, CadaInicioLimpaOQueRodadasQueSeForamDeixaram) {
    const QString pagina =
        "00000:slide=FF0000|FF0000|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|60000|3|1|5|0||1||0||0|||";
    AbrirDemo({"Projeto do Vextrona", "config=2|2|96|80|70|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
               "fontes=", pagina},
              {});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoExecutavel)));
    QTemporaryDir casa, temporaria;
    const QString cache = casa.path() + "/.cache/quillor/";
    const QString tmp = temporaria.path() + '/';
    struct Caso {
        QString pasta;
        int diasSemUso;
        bool presa;  // by a live run
        bool fica;
    };
    const Caso casos[] = {
        {cache + "runtime-0badf00d-100", 10, false, false},  // another build's, unused
        {cache + "runtime-0badf00d-200", 1, false, true},    // another build's, used yesterday
        {cache + "runtime-0badf00d-300", 10, true, true},    // unused so long, but running
        {cache + ".new-Kx8q2a", 0, false, false},            // its start was killed
        {cache + ".new-Zp3r7b", 0, true, true},              // being unpacked
        {tmp + ".quillor-Kx8q2a", 0, false, false},          // its run was killed
        {tmp + ".quillor-Zp3r7b", 0, true, true},            // its run goes on
    };
    std::vector<std::unique_ptr<PastaPresa>> presas;
    for (const Caso& caso : casos) {
        PastaDeixada(caso.pasta, caso.diasSemUso);
        if (caso.presa) {
            presas.push_back(std::make_unique<PastaPresa>(caso.pasta));
            ASSERT_TRUE(presas.back()->presa());
        }
    }
    ASSERT_TRUE(QFile::setPermissions(casa.path() + "/.cache",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(
        QFile::setPermissions(cache, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The runs' private folders that hold the project they extracted.
    const auto extracoes = [&] {
        QStringList comProjeto;
        for (const QString& pasta :
             QDir(tmp).entryList({".quillor-*"}, QDir::Dirs | QDir::Hidden | QDir::System))
            if (QDirIterator(tmp + pasta, {"demo.vxp"}, QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories)
                    .hasNext())
                comProjeto.append(pasta);
        return comProjeto;
    };

    // A first run, which goes on while a second one starts.
    QProcess primeiro, segundo;
    for (QProcess* aplicativo : {&primeiro, &segundo}) {
        const int antes = int(extracoes().size());
        aplicativo->setProcessEnvironment(AmbienteLimpo(casa.path(), temporaria.path()));
        aplicativo->start(Saida() + "demo", {});
        // The project is extracted once the start has swept.
        EXPECT_TRUE(testing_fakes::waitInEventLoop(
            [&] {
                return extracoes().size() > antes || aplicativo->state() == QProcess::NotRunning;
            },
            120000));
        ASSERT_EQ(aplicativo->state(), QProcess::Running)
            << QString::fromLocal8Bit(aplicativo->readAllStandardError()).toStdString();
    }
    for (const Caso& caso : casos)
        EXPECT_EQ(QFileInfo::exists(caso.pasta), caso.fica) << caso.pasta.toStdString();
    const QStringList runtimes = QDir(cache).entryList({"runtime-*"}, QDir::Dirs | QDir::Hidden);
    EXPECT_EQ(runtimes.size(), 3) << runtimes.join(' ').toStdString();
    const QStringList vivas = extracoes();
    EXPECT_EQ(vivas.size(), 2) << vivas.join(' ').toStdString();
    for (QProcess* aplicativo : {&primeiro, &segundo}) {
        aplicativo->terminate();
        EXPECT_TRUE(aplicativo->waitForFinished(60000));
    }
}

// Where the home and the temporary folder have no room for the runtime, or
// the user may write no file as large as its pieces, the published program
// says so: it does not call itself damaged, nor is it killed by the limit.
TEST_F(PublicacaoComORuntime, SemEspacoNoDiscoOExecutavelDizQueFaltaEspaco) {
    const QString motivo = SemNamespaceDeMontagem();
    if (!motivo.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    AbrirDemo(LinhasDeTresPaginas(), {});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoExecutavel)));
    struct Caso {
        const char* como;
        const char* limite;  // shell commands before the program starts
    };
    const Caso casos[] = {
        // A file system of 8 MB over both, in a mount namespace of its own.
        {"full disk", "mount -t tmpfs -o size=8m tmpfs \"$TMPDIR\""},
        {"file-size limit", "ulimit -f 8192"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        QTemporaryDir temporaria;
        QProcess aplicativo;
        aplicativo.setProcessEnvironment(
            AmbienteLimpo(temporaria.filePath("casa"), temporaria.path()));
        aplicativo.start("unshare",
                         {"-m", "sh", "-c",
                          QString::fromUtf8(caso.limite) + " && mkdir \"$HOME\" && exec \"$0\"",
                          Saida() + "demo"});
        ASSERT_TRUE(aplicativo.waitForFinished(60000));
        const QString erros = QString::fromLocal8Bit(aplicativo.readAllStandardError());
        EXPECT_EQ(aplicativo.exitStatus(), QProcess::NormalExit) << erros.toStdString();
        EXPECT_EQ(aplicativo.exitCode(), 1) << erros.toStdString();
        EXPECT_TRUE(
            erros.contains("No hay espacio suficiente en el disco para abrir este proyecto."))
            << erros.toStdString();
    }
}

// A sound and a film made by ffmpeg, read back.
QByteArray Midia(const QString& nome, const QStringList& fonte) {
    QTemporaryDir pasta;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList({"-loglevel", "error", "-f", "lavfi", "-i"}) + fonte +
                               QStringList{pasta.filePath(nome)});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) return {};
    QFile arquivo(pasta.filePath(nome));
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// The player loads its media library when a page first plays a sound or a
// video; a published CD folder carries that library beside the player and
// Qt's media in its lib/, so on a desktop without Qt the page still plays
// both: GStreamer reads the sound and the film from there.
TEST_F(PublicacaoComORuntime, UmaPastaDeCDOndeNaoHaQtTocaOSomEOFilmeDaPagina) {
    const QString motivo = SemDesktopSemOProduto();
    if (!motivo.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    const testing_fakes::XServer servidor;
    ASSERT_FALSE(servidor.display().isEmpty());
    const QByteArray som = Midia("som.wav", {"sine=d=1"});
    const QByteArray filme = Midia("filme.avi", {"testsrc=s=64x48:d=2", "-c:v", "mjpeg"});
    ASSERT_FALSE(som.isEmpty());
    ASSERT_FALSE(filme.isEmpty());
    AbrirDemo({"Projeto do Vextrona", "config=2|2|96|80|70|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
               "fontes=",
               "00000:slide=FF0000|FF0000|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|60000|3|1|5|0|"
               "%data%\\som.wav|1||0||0|||",
               "00000:video0001=%data%\\filme.avi|0|0|80|70|1|1|1|"},
              {{"som.wav", som}, {"filme.avi", filme}});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoCD)));
    const PublicacaoLevada levada(Saida(), servidor);
    ASSERT_TRUE(levada.movida);
    const QString& levado = levada.pasta;

    // unshare and the script each give way to the next program, so the
    // process started is the player in the end.
    QProcess player;
    player.setProcessEnvironment(levada.ambiente);
    player.setWorkingDirectory(levado);
    player.start(
        "unshare",
        {"-m", "sh", testing_fakes::caminhoDoRepositorio("tests/editor/publish/dados/escondido.sh"),
         QDir::cleanPath(programa + ".."), levado + "quillor", "demo.vxp"});
    ASSERT_TRUE(player.waitForStarted());
    const QString mapas = QStringLiteral("/proc/%1/maps").arg(player.processId());
    const QStringList esperadas = {levado + platform::moduleFileName(platform::Module::Media),
                                   levado + "lib/libQt6Multimedia.so.6", "/libgstwavparse.so",
                                   "/libgstavi.so", "/libgstjpeg.so"};
    QString carregadas;
    const bool tocam = QTest::qWaitFor(
        [&] {
            QFile arquivo(mapas);
            carregadas = arquivo.open(QIODevice::ReadOnly)
                             ? QString::fromLocal8Bit(arquivo.readAll())
                             : QString();
            return std::all_of(esperadas.begin(), esperadas.end(),
                               [&](const QString& nome) { return carregadas.contains(nome); });
        },
        60000);
    player.terminate();
    ASSERT_TRUE(player.waitForFinished(60000));
    EXPECT_TRUE(tocam) << QString::fromLocal8Bit(player.readAllStandardError()).toStdString();
}

// The processes whose program is the given file.
QList<qint64> ProcessosDe(const QString& programa) {
    QList<qint64> processos;
    for (const QString& numero : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = numero.toLongLong(&ok);
        if (ok && QFileInfo("/proc/" + numero + "/exe").symLinkTarget() == programa)
            processos.append(pid);
    }
    return processos;
}

// A CD folder whose page shows a Flash movie starts the web engine it
// carries on a desktop without Qt, in a language whose locale it does not
// carry: the engine finds the resources it needs without its developer
// tools and falls back to a locale it has, and the player goes on showing
// the page.
TEST_F(PublicacaoComORuntime, UmaPastaDeCDComFlashOndeNaoHaQtIniciaOMotorQueLeva) {
    const QString motivo = SemDesktopSemOProduto();
    if (!motivo.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    const testing_fakes::XServer servidor;
    ASSERT_FALSE(servidor.display().isEmpty());
    QStringList filme = PropriedadesPadraoDoTipo(TipoFlash).split(u'|');
    filme[0] = "%data%\\filme.swf";
    AbrirDemo({"Projeto do Vextrona", "config=2|2|96|80|70|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
               "fontes=",
               "00000:slide=FF0000|FF0000|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|60000|3|1|5|0||1||0||0|||",
               "00000:flash0001=" + filme.join(u'|')},
              {{"filme.swf", testing_swf::MovieWithRectangle({80, 70}, Qt::blue,
                                                             QRect(0, 0, 80, 70), Qt::blue)}});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoCD)));
    const PublicacaoLevada levada(Saida(), servidor);
    ASSERT_TRUE(levada.movida);
    const QString& levado = levada.pasta;
    ASSERT_FALSE(QFileInfo::exists(levado + "resources/qtwebengine_devtools_resources.pak"));
    ASSERT_FALSE(QFileInfo::exists(levado + "translations/qtwebengine_locales/de.pak"));
    QProcessEnvironment ambiente = levada.ambiente;
    ambiente.insert("LANG", "de_DE.UTF-8");
    QProcess player;
    player.setProcessEnvironment(ambiente);
    player.setWorkingDirectory(levado);
    player.start(
        "unshare",
        {"-m", "sh", testing_fakes::caminhoDoRepositorio("tests/editor/publish/dados/escondido.sh"),
         QDir::cleanPath(programa + ".."), levado + "quillorf", "demo.vxp"});
    ASSERT_TRUE(player.waitForStarted());
    const QString motor = levado + "libexec/QtWebEngineProcess";
    const bool iniciado = QTest::qWaitFor(
        [&] { return !ProcessosDe(motor).isEmpty() || player.state() == QProcess::NotRunning; },
        60000);
    // The page is still up a while after the engine started.
    QTest::qWait(2000);
    const bool continua = player.state() == QProcess::Running;
    if (continua) player.kill();
    player.waitForFinished(60000);
    const QString erros = QString::fromLocal8Bit(player.readAllStandardError());
    EXPECT_TRUE(iniciado && continua) << erros.toStdString();
    EXPECT_FALSE(erros.contains("not found")) << erros.toStdString();
}

// A project with a Flash movie or a web page is published with the
// Flash-enabled player, which carries the web engine and the Ruffle files;
// one without either carries neither.
TEST_F(Publicacao, FlashOuPaginaWebLevamOPlayerDeFlashComOMotorEORuffle) {
    const QByteArray playerDeFlash = QByteArray("player de flash") + QByteArray(4, '\0');
    for (const char* player : {"quillorf", "quillorf.run"}) {
        EscreverArquivo(programa + player, playerDeFlash);
        Executavel(programa + player);
    }
    Pasta("programa/ruffle");
    EscreverArquivo(programa + "ruffle/ruffle.js", "js");
    EscreverArquivo(programa + "ruffle/core.wasm", "wasm");
    Pasta("programa/runtime/web/libexec");
    EscreverArquivo(programa + "runtime/web/libexec/QtWebEngineProcess", "processo");
    struct Caso {
        QString objeto;  // on the first page
        int tipo;
        QStringList saida;
        QByteArray player;  // the player copy or the front of the published file
    };
    const QString filme = "00000:flash0001=%data%\\filme.swf|10|10|60|50|1|0|1|0|";
    const QString pagina = "00000:browser0001=%data%\\pagina.htm|10|10|60|50|C0C0C0|1|3|1|1|1|1|";
    const QStringList comMotor = {"%data%",      "autorun.inf", "demo",    "demo.vxp",
                                  "execute.bat", biblioteca,    "libexec", "lib",
                                  "qt.conf",     "quillorf",    "ruffle"};
    const Caso casos[] = {
        {filme, AplicacaoCD, comMotor, playerDeFlash},
        {pagina, AplicacaoCD, comMotor, playerDeFlash},
        {filme, AplicacaoExecutavel, {"autorun.inf", "demo"}, playerDeFlash},
        {QString(),
         AplicacaoCD,
         {"%data%", "autorun.inf", "demo", "demo.vxp", "execute.bat", "lib", "qt.conf", "quillor"},
         PlayerFalso},
        {QString(), AplicacaoExecutavel, {"autorun.inf", "demo"}, PlayerFalso},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE((caso.objeto + QString::number(caso.tipo)).toStdString());
        AbrirDemo(
            LinhasDeTresPaginas(caso.objeto.isEmpty() ? QStringList() : QStringList{caso.objeto}),
            {{"a.txt", "a"}});
        const TRelatorioDaPublicacao relatorio = Publicar(caso.tipo);
        ASSERT_TRUE(Publicado(relatorio));
        QStringList saida = caso.saida;
        saida.sort();
        EXPECT_EQ(Listar(Saida()), saida);
        const bool comFlash = caso.player != PlayerFalso;
        const QString player = caso.tipo != AplicacaoCD ? "demo"
                               : comFlash               ? "quillorf"
                                                        : "quillor";
        EXPECT_TRUE(Conteudo(Saida() + player).startsWith(caso.player));
        if (caso.tipo != AplicacaoCD) continue;
        // The start file runs the player the folder carries.
        EXPECT_TRUE(
            Conteudo(Saida() + "demo").contains(player.toUtf8() + '\0' + "demo.vxp" + '\0'));
        if (!comFlash) continue;
        EXPECT_EQ(Listar(Saida() + "ruffle"), QStringList({"core.wasm", "ruffle.js"}));
        EXPECT_EQ(Conteudo(Saida() + "ruffle/core.wasm"), "wasm");
        EXPECT_EQ(Conteudo(Saida() + biblioteca), "motor");
        EXPECT_EQ(Conteudo(Saida() + "libexec/QtWebEngineProcess"), "processo");
    }

    // Without the Ruffle folder nothing is gathered.
    QDir(programa + "ruffle").removeRecursively();
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoCD, true);
    EXPECT_TRUE(Listar(run.PastaDeDadosDaPublicacao).isEmpty());
    EXPECT_FALSE(relatorio.Sucesso());
    EXPECT_TRUE(relatorio.Texto.contains("ruffle/")) << relatorio.Texto.toStdString();
}

TEST_F(Publicacao, LiteraisDosScriptsApontamParaAPastaDeDadosSoNasCopias) {
    const QString fora = Pasta("fora");
    EscreverArquivo(fora + "a.mp3", "som");
    EscreverArquivo(fora + "Texto.TXT", "texto");
    const QStringList script = {
        "SoundPlay(\"" + fora + "a.mp3\")",
        "x = FileRead(\"" + fora + "Texto.TXT\", 1)",
        "MemoLoad(memo0001, \"" + fora + "../fora/Texto.TXT\")",
        "SoundPlay(\"" + fora + "naoexiste.mp3\")",
    };
    EscreverProjeto(projetos + "demo.vxp", LinhasDeTresPaginas());
    Pasta("projetos/demo__%data%");
    ASSERT_TRUE(ansi::writeTextFile(projetos + "demo__%data%/demo_scr00001.vxs", script));
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {projetos + "demo.vxp"}));
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoCD);
    ASSERT_TRUE(Publicado(relatorio));

    QStringList copia;
    ASSERT_TRUE(ansi::readTextFile(Saida() + "%data%/demo_scr00001.vxs", copia));
    QStringList esperado = script;
    esperado[0] = "SoundPlay(datadir() & \"a.mp3\")";
    EXPECT_EQ(copia, esperado) << "an assignment, a climbing path and a missing file stay";
    EXPECT_EQ(Conteudo(Saida() + "%data%/a.mp3"), "som");
    EXPECT_FALSE(QFileInfo::exists(Saida() + "%data%/Texto.TXT"));
    QStringList fonte;
    ASSERT_TRUE(ansi::readTextFile(projetos + "demo__%data%/demo_scr00001.vxs", fonte));
    EXPECT_EQ(fonte, script);
    EXPECT_TRUE(relatorio.Texto.contains(fora + "a.mp3")) << relatorio.Texto.toStdString();
}

// A script past what a script takes is never read whole: a sparse file of
// GBs would take the editor down while it publishes. It travels as it is.
TEST_F(Publicacao, UmScriptGrandeDemaisViajaComoEstaESemSeusArquivos) {
    const QString fora = Pasta("fora");
    EscreverArquivo(fora + "a.mp3", "som");
    const QString script = projetos + "demo__%data%/demo_scr00001.vxs";
    Pasta("projetos/demo__%data%");
    ASSERT_TRUE(ansi::writeTextFile(script, {"SoundPlay(\"" + fora + "a.mp3\")"}));
    {
        QFile arquivo(script);
        ASSERT_TRUE(arquivo.resize(ArquivoDeControleMaximoBytes + 1));
    }
    EscreverProjeto(projetos + "demo.vxp", LinhasDeTresPaginas());
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {projetos + "demo.vxp"}));
    const testing_fakes::LogCapture registro;
    ASSERT_TRUE(Publicado(Publicar(AplicacaoCD)));

    const QString copia = Saida() + "%data%/demo_scr00001.vxs";
    EXPECT_EQ(QFileInfo(copia).size(), ArquivoDeControleMaximoBytes + 1);
    EXPECT_TRUE(Conteudo(copia) == Conteudo(script)) << "the script is rewritten";
    EXPECT_FALSE(QFileInfo::exists(Saida() + "%data%/a.mp3"));
    const QStringList avisos = registro.warnings("vex.editor");
    EXPECT_EQ(avisos.filter("demo_scr00001.vxs").size(), 1) << avisos.join(u'\n').toStdString();
}

TEST_F(Publicacao, ProjetosQueSeAlcancamSaoAgrupadosUmaVezCada) {
    Pasta("projetos/demo__%data%");
    Pasta("projetos/outro__%data%");
    ASSERT_TRUE(ansi::writeTextFile(projetos + "demo__%data%/demo_scr00001.vxs",
                                    {"GotoProject(\"" + projetos + "outro.vxp\", 0)",
                                     "GotoProject(\"" + projetos + "demo.vxp\", 0)"}));
    ASSERT_TRUE(ansi::writeTextFile(projetos + "outro__%data%/outro_scr00001.vxs",
                                    {"GotoProject(\"" + projetos + "demo.vxp\", 0)"}));
    EscreverArquivo(projetos + "outro__%data%/o.txt", "o");
    EscreverProjeto(projetos + "outro.vxp", LinhasDeTresPaginas());
    EscreverProjeto(projetos + "demo.vxp", LinhasDeTresPaginas());
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {projetos + "demo.vxp"}));
    ASSERT_TRUE(Publicado(Publicar(AplicacaoExecutavel)));
    QStringList nomes;
    const QByteArray bytes = Conteudo(Saida() + "demo");
    int32_t deslocamento = 0;
    memcpy(&deslocamento, bytes.constData() + bytes.size() - 4, 4);
    for (const TEntradaDoPacote& entrada : LerPacote(bytes, deslocamento))
        nomes.append(paths::fileName(entrada.nome));
    EXPECT_EQ(nomes, QStringList({"demo_scr00001.vxs", "demo.vxp", "o.txt", "outro_scr00001.vxs",
                                  "outro.vxp", "startvxp.txt"}));
    QStringList outro;
    ASSERT_TRUE(ansi::readTextFile(projetos + "outro__%data%/outro_scr00001.vxs", outro));
    EXPECT_EQ(outro.value(0), "GotoProject(\"" + projetos + "demo.vxp\", 0)") << "the source stays";
}

TEST_F(Publicacao, ErrosAchadosAntesDeAgruparNaoDeixamNadaNaSaida) {
    struct Caso {
        int tipo;
        const char* projeto;
        QString faltando;  // of the program folder
    };
    for (const Caso& caso :
         {Caso{AplicacaoExecutavel, "demo.vxp", "quillor.run"},
          Caso{AplicacaoCD, "demo.vxp", "quillor"}, Caso{AplicacaoCD, "demo.vxp", "runtime/base/"},
          Caso{AplicacaoCD, "demo.vxp", "quillor-start"},
          Caso{AplicacaoExecutavel, "de\"mo.vxp", QString()}}) {
        SCOPED_TRACE(caso.faltando.toStdString() + caso.projeto);
        PrepararPrograma();
        if (caso.faltando.endsWith(u'/'))
            QDir(programa + caso.faltando).removeRecursively();
        else if (!caso.faltando.isEmpty())
            QFile::remove(programa + caso.faltando);
        EscreverProjeto(projetos + caso.projeto, LinhasDeTresPaginas());
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {projetos + caso.projeto}));
        const TRelatorioDaPublicacao relatorio = Publicar(caso.tipo);
        EXPECT_FALSE(relatorio.Sucesso());
        if (!caso.faltando.isEmpty()) {
            EXPECT_TRUE(relatorio.Texto.startsWith("No se encontró el programa " + caso.faltando +
                                                   " en el directorio "))
                << relatorio.Texto.toStdString();
        }
        EXPECT_TRUE(Listar(run.PastaDeDadosDaPublicacao).isEmpty());
    }
}

// Every file under the folder, by its path there, with its bytes.
QMap<QString, QByteArray> Arvore(const QString& pasta) {
    QMap<QString, QByteArray> arvore;
    QDirIterator arquivos(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile arquivo(arquivos.next());
        arvore.insert(QDir(pasta).relativeFilePath(arquivo.fileName()),
                      arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : "?");
    }
    return arvore;
}

// A CD folder published onto a full disk: the run stops at the first file
// the disk refuses, with one message that names it and fits a small
// screen, and the earlier publication in the output folder stays as it
// was, with nothing of the failed run beside it.
TEST_F(Publicacao, NumDiscoCheioUmaMensagemEAPastaDeSaidaComoEstava) {
    for (int i = 0; i < 50; ++i)
        EscreverArquivo(programa + QStringLiteral("runtime/base/lib/lib%1.so").arg(i),
                        QByteArray(4096, char('a' + i % 26)));
    AbrirDemo(LinhasDeTresPaginas(), {{"a.txt", "um"}});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoCD)));
    const QMap<QString, QByteArray> anterior = Arvore(Saida());
    ASSERT_TRUE(anterior.contains("lib/lib49.so"));
    const QStringList aoLado = Listar(projetos);

    caixas.asked.clear();
    int alturaDaCaixa = 0;
    caixas.inspect = [&](QDialog& caixa) { alturaDaCaixa = caixa.height(); };
    run.Falhas.clear();
    ASSERT_TRUE(CriarPastasDePublicacao(run.PastaDePublicacao, run.PastaDeDadosDaPublicacao));
    {
        const testing_fakes::DiskFull cheio(1024);
        run.PublicacaoInterrompida = false;
        EXPECT_TRUE(IniciarProcessoTransporte(run));
    }
    caixas.inspect = nullptr;
    EXPECT_EQ(Titulos(), QStringList({"Error"}));
    ASSERT_EQ(caixas.asked.size(), 1);
    const QString texto = caixas.asked.first().text;
    EXPECT_TRUE(texto.contains("No se pudo escribir:\n" + Saida())) << texto.toStdString();
    EXPECT_EQ(texto.count(u'\n'), 5) << texto.toStdString();
    // Its OK button stays on a screen 768 pixels high.
    EXPECT_GT(alturaDaCaixa, 0);
    EXPECT_LT(alturaDaCaixa, 600);
    EXPECT_EQ(Arvore(Saida()), anterior);
    EXPECT_EQ(Listar(projetos), aoLado);
}

// A one-file program published onto a full disk: the message names the
// file the author asked for, not the player's front it is made from.
TEST_F(Publicacao, NumDiscoCheioOProgramaDeUmArquivoENomeadoComoOAutorPediu) {
    EscreverArquivo(programa + "quillor.run", QByteArray(64 * 1024, 'f'));
    AbrirDemo(LinhasDeTresPaginas(), {});
    const std::pair<int, QString> casos[] = {
        {AplicacaoExecutavel, "demo"},
        {AplicacaoProtetorDeTela, "demo.scr"},
    };
    for (const auto& [tipo, nome] : casos) {
        SCOPED_TRACE(nome.toStdString());
        TRelatorioDaPublicacao relatorio;
        {
            const testing_fakes::DiskFull cheio(16 * 1024);
            relatorio = Publicar(tipo);
        }
        EXPECT_FALSE(relatorio.Sucesso());
        EXPECT_TRUE(relatorio.Texto.contains("No se pudo escribir:\r" + Saida() + nome + "\r"))
            << relatorio.Texto.toStdString();
    }
}

// A finished run whose output cannot take the output folder's place (the
// earlier one cannot be moved aside) says so, and the earlier output stays.
TEST_F(Publicacao, UmaSaidaQueNaoTomaOLugarDaAnteriorEUmErro) {
    AbrirDemo(LinhasDeTresPaginas(), {{"a.txt", "um"}});
    ASSERT_TRUE(Publicado(Publicar(AplicacaoCD)));
    const QMap<QString, QByteArray> anterior = Arvore(Saida());
    EscreverArquivo(projetos + ".demo__$output$.antiga", "no es una carpeta");
    const TRelatorioDaPublicacao relatorio = Publicar(AplicacaoCD);
    EXPECT_FALSE(relatorio.Sucesso());
    EXPECT_TRUE(relatorio.Texto.contains("Error al crear el directorio especificado."))
        << relatorio.Texto.toStdString();
    EXPECT_EQ(Arvore(Saida()), anterior);
    EXPECT_FALSE(QFileInfo::exists(PastaDeTrabalhoDaPublicacao(Saida())));
}

TEST_F(Publicacao, SoUmaPastaDeSaidaDePublicacaoPodeSerApagada) {
    AbrirDemo(LinhasDeTresPaginas(), {});
    const QString alheia = Pasta("alheia");
    EscreverArquivo(alheia + "guardar.txt", "x");
    ASSERT_TRUE(QFile::link(alheia, projetos + "demo__$output$"));
    EXPECT_FALSE(
        CriarPastasDePublicacao(projetos + "demo__$output$/", projetos + "demo__$output$/%data%/"));
    EXPECT_FALSE(CriarPastasDePublicacao(alheia, alheia + "%data%/"));
    EXPECT_TRUE(QFileInfo::exists(alheia + "guardar.txt"));
    EXPECT_EQ(Titulos(), QStringList({"Error", "Error"}));
}

TEST(TextosDosArquivosDeInicio, BatEscapaPorcentagemEDescritorLevaAMarca) {
    EXPECT_EQ(TextoDoExecuteBat("quillor", "100%.vxp"), QStringList({"quillor \"100%%.vxp\""}));
    EXPECT_EQ(TextoDoDescritor("Título", "a.vxp"),
              QStringList({"Título", "a.vxp", MarcaDoDescritorDeInicio}));
    EXPECT_EQ(ValorNaFaixa(0, 1, 120, 120), 120);
    EXPECT_EQ(ValorNaFaixa(0, 1, 30000, 1000), 1000);
    EXPECT_EQ(ValorNaFaixa(7, 1, 120, 120), 7);
}

}  // namespace

namespace {

// Shows the publish dialog for real and drives it; the message boxes of
// the run go on to the scripted fake.
class DialogoDirigido final : public platform::ModalHost {
public:
    DialogoDirigido(platform::ModalHost& caixas, std::function<void(TfrmPublicar&)> dirigir)
        : caixas_(caixas), dirigir_(std::move(dirigir)) {
        platform::setModalHost(this);
    }
    ~DialogoDirigido() override { platform::setModalHost(&caixas_); }
    platform::ModalOutcome run(QDialog& dialogo, const platform::ModalPrompt& pergunta) override {
        auto* form = dynamic_cast<TfrmPublicar*>(&dialogo);
        if (!form) return caixas_.run(dialogo, pergunta);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        dirigir_(*form);
        return {form->result(), QString(), true};
    }

private:
    platform::ModalHost& caixas_;
    std::function<void(TfrmPublicar&)> dirigir_;
};

TEST_F(Publicacao, ODialogoPublicaOTipoEscolhidoEGuardaAsPreferencias) {
    PastasDoPrograma.PastaDoPrograma = programa;
    AbrirDemo(LinhasDeTresPaginas(), {});
    QStringList etapas;
    DialogoDirigido dialogo(caixas, [&](TfrmPublicar& form) {
        EXPECT_EQ(form.windowTitle(), "Publicar Proyecto");
        EXPECT_EQ(form.edtPasta->text(), projetos + "demo__$output$");
        EXPECT_EQ(form.cbxTipoApl->currentIndex(), AplicacaoExecutavel);
        EXPECT_FALSE(form.chkRepetirGIF->isEnabled());
        // Every type but the web package is offered, each under its number.
        EXPECT_EQ(form.cbxTipoApl->count(), 7);
        EXPECT_EQ(form.cbxTipoApl->findData(int(AplicacaoWeb)), -1);
        form.cbxTipoApl->setCurrentIndex(form.cbxTipoApl->findData(int(AplicacaoGIF)));
        EXPECT_TRUE(form.chkRepetirGIF->isEnabled());
        form.cbxTipoApl->setCurrentIndex(form.cbxTipoApl->findData(int(AplicacaoImagens)));
        form.cbxUsarPastaComoPadrao->setChecked(true);
        form.Estado.Avisos.Etapa = [&](const QString& texto) { etapas.append(texto); };
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        EXPECT_EQ(form.bbtOk->text(), "C&errar");
        EXPECT_FALSE(form.bbtCancel->isEnabled());
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    EXPECT_TRUE(ExibirPublicarProjeto(estado));
    EXPECT_EQ(Listar(Saida()), QStringList({"img00001.jpg", "img00002.jpg", "img00003.jpg"}));
    EXPECT_EQ(Titulos(), QStringList({"¡Felicitaciones!"}));
    EXPECT_TRUE(etapas.contains("Convirtiendo las páginas en las imágenes..."));
    TEstrutPreferencias guardadas;
    CarregarPreferencias(estado.ArquivoIni, guardadas);
    EXPECT_TRUE(guardadas.UsarPastaComoPadrao);
    EXPECT_EQ(guardadas.PastaDePublicacao, Saida());
}

// Ctrl+Tab and Ctrl+Shift+Tab go through every tab, the three hidden ones
// too, from whatever control has the focus, and the keys work on the page
// they open: the focus is on its first control that takes it, and each
// caption's marked letter takes the focus to its control.
TEST_F(Publicacao, CtrlTabAbreTodasAsAbasESeusControlesFuncionam) {
    PastasDoPrograma.PastaDoPrograma = programa;
    AbrirDemo(LinhasDeTresPaginas(), {});
    DialogoDirigido dialogo(caixas, [&](TfrmPublicar& form) {
        form.cbxTipoApl->setCurrentIndex(form.cbxTipoApl->findData(int(AplicacaoSWF)));
        form.cbxTipoApl->setFocus();
        QTabWidget* abas = form.pgcPublicar;
        const auto tecla = [&](Qt::Key chave, Qt::KeyboardModifiers modificadores) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClick(foco, chave, modificadores);
        };
        struct Passo {
            Qt::KeyboardModifiers modificadores;
            int aba;
            QWidget* foco;  // none when the type leaves every control of the page off
        };
        const Passo passos[] = {
            {Qt::ControlModifier, 1, form.cbxIncluirFontes},
            {Qt::ControlModifier, 2, nullptr},
            {Qt::ControlModifier, 3, form.chkAddBotoesNaveg},
            {Qt::ControlModifier, 4, nullptr},
            {Qt::ControlModifier, 0, form.edtPasta},
            {Qt::ControlModifier | Qt::ShiftModifier, 4, nullptr},
            {Qt::ControlModifier | Qt::ShiftModifier, 3, form.chkAddBotoesNaveg},
        };
        for (const Passo& passo : passos) {
            SCOPED_TRACE(passo.aba);
            tecla(Qt::Key_Tab, passo.modificadores);
            EXPECT_EQ(abas->currentIndex(), passo.aba);
            EXPECT_TRUE(abas->currentWidget()->isVisible());
            if (passo.foco) {
                EXPECT_EQ(QApplication::focusWidget(), passo.foco);
            }
        }
        // On the Flash page: the check box, then the frame rate by its letter.
        tecla(Qt::Key_Space, Qt::NoModifier);
        EXPECT_TRUE(form.chkAddBotoesNaveg->isChecked());
        tecla(Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(form.updnFrameRate->hasFocus());
        tecla(Qt::Key_Up, Qt::NoModifier);
        EXPECT_EQ(form.updnFrameRate->value(), 21);
        // No caption shows its mark: each marked one has a control to go to.
        for (const QLabel* rotulo : form.findChildren<QLabel*>()) {
            const QString marcado = QString(rotulo->text()).remove(QLatin1String("&&"));
            if (marcado.contains(u'&')) {
                EXPECT_NE(rotulo->buddy(), nullptr) << rotulo->text().toStdString();
            }
        }
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ExibirPublicarProjeto(estado));
}

TEST_F(Publicacao, PararNoMeioTerminaSemMensagemEFechaODialogo) {
    PastasDoPrograma.PastaDoPrograma = programa;
    AbrirDemo(LinhasDeTresPaginas(), {{"a.txt", "a"}, {"b.txt", "b"}});
    DialogoDirigido dialogo(caixas, [&](TfrmPublicar& form) {
        // The stop question is answered yes at the run's first pause.
        Responder(6);
        bomba.onPump = [&form] {
            if (form.bbtCancel->isEnabled() && !form.Estado.PublicacaoInterrompida)
                form.bbtCancelClick();
        };
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        bomba.onPump = nullptr;
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_FALSE(ExibirPublicarProjeto(estado));
    EXPECT_EQ(Titulos(), QStringList({"Atención"}));
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto, projetos + "demo.vxp");
}

}  // namespace
