#include "core/mObjio.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"
#include "tests/core/regrasdoplayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_fakes::FakeModalHost;
using testing_fakes::FakeScreen;

// A small project in the file's own bytes (Windows-1252, CR LF): two pages,
// data-folder fields on both, a text with a line break, a macro path, and a
// browser address that only looks like a data-folder path.
const char* const LinhasDoProjeto[] = {
    "Projeto do Vextrona",
    "config=2|2|96|800|600|1|1|0|1|1|0|0|1|1|Demostraci\xF3n|1|%data%\\forma.bmp|000000|",
    "fontes=",
    "00000:slide=FFFFFF|FFFFFF|0|%data%\\fundo.jpg|2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0|"
    "%data%\\musica.mid|1||0||0|%data%\\entrar.vxs||",
    "00000:texto0001=Hola(CR)mundo|10|20|Tahoma|10|0|0|000000|0|2|C0C0C0||10|FFFFB7|0|FF0000|1|"
    "%data%\\clic.vxs|@projectdir@\\sobre.vxs||",
    "00000:shape0001=3|10|10|150|150|0|1|000000|0000FF|1|3|00FFFF|3|3|1|",
    "00001:slide=FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||",
    "00001:browser0001=%data%\\pagina.htm|10|10|250|150|C0C0C0|1|3|1|1|1|1|",
    "00001:list0001=%data%\\itens.txt|10|10|150|150|Tahoma|10|0|000000|FFFFFF|1|0|0|1|"
    "%data%\\lista.vxs|",
};

QByteArray Juntar(const QList<QByteArray>& linhas, const QByteArray& fim = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& linha : linhas) bytes += linha + fim;
    return bytes;
}

QList<QByteArray> Fixture() {
    QList<QByteArray> linhas;
    for (const char* linha : LinhasDoProjeto) linhas.append(linha);
    return linhas;
}

// Everything of the model that a load may change, as text.
QStringList RetratoDoModelo() {
    const TEstrutPropPrj& p = Modelo.Documento.PropriedadesDoProjeto;
    QStringList retrato = Modelo.Documento.ListaDePaginas;
    retrato << "--" << Modelo.Documento.ListaDePropriedades.Linhas() << "--";
    retrato << p.ArquivoDoProjeto << p.PastaDoProjeto << p.PastaDeDados << p.PastaBase
            << p.TituloDaJanela << QString::number(p.EstiloDaJanela) << p.ImagemDaJanela
            << p.CorDaJanela << p.ArquivosDeFontes << p.FamiliasDeFontes;
    for (bool sinal : {p.AjustarATela, p.PermitirEsc, p.IgnorarAvisos, p.LimparVariaveisAoIniciar,
                       p.PararSomAoFinal, p.SempreVisivel, p.MenuDoBrowser, p.MenuDoFlash})
        retrato << QString::number(sinal);
    retrato << QStringLiteral("%1x%2 %3x%4 %5x%6 p%7")
                   .arg(p.Largura)
                   .arg(p.Altura)
                   .arg(Modelo.Vista.LarguraDaPagina)
                   .arg(Modelo.Vista.AlturaDaPagina)
                   .arg(Modelo.Vista.ImagemDaPagina.width())
                   .arg(Modelo.Vista.ImagemDaPagina.height())
                   .arg(Modelo.Vista.PaginaAtual);
    retrato << Modelo.Catalogo.TabelasDePropriedades[TipoTexto].value(1).Maximo;
    return retrato;
}

// A whole project in 69 bytes that asks for a 6,400,000 x 480 page bitmap.
const char* const ProjetoDePaginaImensa =
    "Projeto do Vextrona\nconfig=2|2|96|6400000|480||||||||||||||\nfontes=\n0";

class ArquivoDeProjeto : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        PastasDoPrograma = {};
        RegrasDoPrograma = {};
        pastaDeFontesAntes = PastaDeFontes;
        PastaDeFontes.clear();
        caixas.inspect = [this](QDialog& dialogo) {
            const auto& form = static_cast<TfrmMsgDlg&>(dialogo);
            icones.append(!form.imgInform->isHidden()  ? "informacao"
                          : !form.imgAviso->isHidden() ? "aviso"
                                                       : "outro");
        };
    }
    void TearDown() override {
        LiberarObjetosGlobais();
        PastasDoPrograma = {};
        RegrasDoPrograma = {};
        PastaDeFontes = pastaDeFontesAntes;
    }

    QString caminho(const QString& nome) const { return dir.path() + u'/' + nome; }
    QString projeto() const { return caminho("demo.vxp"); }
    QString dados() const { return caminho("demo__%data%/"); }
    void escrever(const QString& arquivo, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile saida(arquivo);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(bytes);
    }
    QByteArray ler(const QString& arquivo) {
        QFile entrada(arquivo);
        return entrada.open(QIODevice::ReadOnly) ? entrada.readAll() : QByteArray("<missing>");
    }
    bool carregar(const QList<QByteArray>& linhas, const QByteArray& fim = "\r\n") {
        escrever(projeto(), Juntar(linhas, fim));
        return CarregarProjeto(projeto());
    }
    QStringList campos(int pagina, const QString& nome) {
        Modelo.Vista.PaginaAtual = pagina;
        EXPECT_TRUE(LerCamposDoObjeto(nome)) << nome.toStdString();
        return Modelo.Vista.CamposDoObjetoAtual;
    }
    QStringList textos() const {
        QStringList lista;
        for (const platform::ModalPrompt& prompt : caixas.asked) lista << prompt.text;
        return lista;
    }

    QTemporaryDir dir;
    FakeScreen tela{QSize(1024, 768), 96};
    FakeModalHost caixas;
    QStringList icones;
    QString pastaDeFontesAntes;
};

TEST_F(ArquivoDeProjeto, ReadsPagesObjectsAndSettingsAndWritesTheSameBytesBack) {
    Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = "definido pelo chamador";
    ASSERT_TRUE(carregar(Fixture()));
    EXPECT_TRUE(caixas.asked.isEmpty());

    EXPECT_EQ(Modelo.Documento.ListaDePaginas,
              QStringList({"slide;texto0001;shape0001;", "slide;browser0001;list0001;"}));
    const TEstrutPropPrj& p = Modelo.Documento.PropriedadesDoProjeto;
    EXPECT_EQ(p.ArquivoDoProjeto, "definido pelo chamador");
    EXPECT_EQ(p.TituloDaJanela, QString::fromUtf8("Demostración"));
    EXPECT_EQ(p.ImagemDaJanela, dados() + "forma.bmp");
    EXPECT_EQ(p.CorDaJanela, "000000");
    EXPECT_EQ(p.EstiloDaJanela, 1);
    EXPECT_TRUE(p.AjustarATela && p.PermitirEsc && p.LimparVariaveisAoIniciar &&
                p.PararSomAoFinal && p.MenuDoBrowser && p.MenuDoFlash);
    EXPECT_FALSE(p.IgnorarAvisos || p.SempreVisivel);
    EXPECT_EQ(p.Largura, 800);
    EXPECT_EQ(p.Altura, 600);
    EXPECT_EQ(Modelo.Vista.LarguraDaPagina, 800);
    EXPECT_EQ(Modelo.Vista.AlturaDaPagina, 600);
    EXPECT_EQ(Modelo.Vista.ImagemDaPagina.size(), QSize(800, 600));
    EXPECT_EQ(Modelo.Catalogo.TabelasDePropriedades[TipoTexto][1].Maximo, "800");

    const QStringList texto = campos(0, "texto0001");
    EXPECT_EQ(texto[0], "Hola\r\nmundo");
    EXPECT_EQ(texto[17], dados() + "clic.vxs");
    EXPECT_EQ(texto[18], "@projectdir@\\sobre.vxs");
    EXPECT_EQ(campos(0, "slide")[3], dados() + "fundo.jpg");
    EXPECT_EQ(campos(1, "browser0001")[0], "%data%\\pagina.htm");
    EXPECT_EQ(campos(1, "list0001")[14], dados() + "lista.vxs");

    Modelo.Vista.PaginaAtual = 1;
    const QStringList antes = RetratoDoModelo();
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    EXPECT_EQ(ler(projeto()), Juntar(Fixture()));
    EXPECT_EQ(RetratoDoModelo(), antes);  // the writer changes nothing in memory
}

TEST_F(ArquivoDeProjeto, ASaveWritesTheScreensSettingsAndDropsWhatTheReaderSkips) {
    QList<QByteArray> linhas = Fixture();
    linhas[1].replace("config=2|2|96|", "config=2|2|120|").replace("|0|1|1|D", "|7|1|1|D");
    linhas[2] = "fontes=propia.ttf|";
    linhas.insert(3, "protec=clave");
    linhas.insert(5, "");
    linhas.append("   ");
    ASSERT_TRUE(carregar(linhas, "\n"));
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    // The font list read comes back on saving.
    QList<QByteArray> esperadas = Fixture();
    esperadas[2] = "fontes=propia.ttf|";
    EXPECT_EQ(ler(projeto()), Juntar(esperadas));
}

TEST_F(ArquivoDeProjeto, LineEndsOfEveryKindReadAlike) {
    for (const QByteArray fim : {"\r\n", "\n", "\r"}) {
        ASSERT_TRUE(carregar(Fixture(), fim));
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades.size(), 6);
        EXPECT_EQ(campos(0, "texto0001")[0], "Hola\r\nmundo");
    }
}

// Object lines as the file holds them and as memory holds them once read:
// line-break marks among other brackets, a closing "|" added, lines the
// reader takes whole.
TEST_F(ArquivoDeProjeto, EveryObjectLineIsReadAsMemoryHoldsIt) {
    const std::pair<QByteArray, QString> casos[] = {
        {"00000:texto0001=a(CR)b|", "00000:texto0001=a\r\nb|"},
        {"00000:texto0002=((CR)|(C(CR)R)|(CR|(cr)|(CR)(CR)|x(CR)",
         "00000:texto0002=(\r\n|(C\r\nR)|(CR|(cr)|\r\n\r\n|x\r\n|"},
        {"00000:list0001=%data%\\a(CR)b.txt|((", "00000:list0001=" + dados() + "a\r\nb.txt|((|"},
        {"00000:shape0001=3|10", "00000:shape0001=3|10|"},
        {"00000:shape0002=", "00000:shape0002="},
        {"00000:sem igual(CR)", "00000:sem igual(CR)"},
    };
    QList<QByteArray> linhas = Fixture().mid(0, 3);
    QStringList esperadas;
    for (const auto& [noArquivo, naMemoria] : casos) {
        linhas.append(noArquivo);
        esperadas.append(naMemoria);
    }
    ASSERT_TRUE(carregar(linhas));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, esperadas);
}

// Lines that cross from one piece of the file to the next read as they do
// in a small file.
TEST_F(ArquivoDeProjeto, AProjectOfManyPiecesReadsAsItsPagesReadAlone) {
    ASSERT_TRUE(carregar(Fixture()));
    const QStringList paginasSos = Modelo.Documento.ListaDePaginas;
    const QStringList linhasSos = Modelo.Documento.ListaDePropriedades;
    const QList<QByteArray> objetos = Fixture().mid(3);
    QList<QByteArray> linhas = Fixture().mid(0, 3);
    QStringList paginas;
    QStringList esperadas;
    qsizetype bytes = 0;
    for (int vez = 0; bytes < 3 * ansi::LineReader::PieceBytes; ++vez) {
        paginas << paginasSos;
        for (qsizetype i = 0; i < objetos.size(); ++i) {
            const int pagina = 2 * vez + objetos[i].left(5).toInt();
            const QByteArray numero = QByteArray::number(pagina).rightJustified(5, '0');
            linhas.append(numero + objetos[i].mid(5));
            esperadas.append(QString::fromLatin1(numero) + linhasSos[i].mid(5));
            bytes += linhas.back().size() + 2;
        }
    }
    ASSERT_TRUE(carregar(linhas));
    EXPECT_TRUE(Modelo.Documento.ListaDePaginas == paginas);
    EXPECT_TRUE(Modelo.Documento.ListaDePropriedades == esperadas);
}

TEST_F(ArquivoDeProjeto, TheHeaderIsComparedIgnoringCase) {
    for (const QByteArray cabecalho : {"PROJETO DO VEXTRONA", "projeto do vextrona"}) {
        QList<QByteArray> linhas = Fixture();
        linhas[0] = cabecalho;
        EXPECT_TRUE(carregar(linhas)) << cabecalho.constData();
    }
    EXPECT_TRUE(caixas.asked.isEmpty());
}

TEST_F(ArquivoDeProjeto, AFourthLineIsSkippedOnlyWhenItIsTheProtectionKey) {
    for (const QByteArray chave : {"protec=x", "PROTEC=abc|def|", "Protec="}) {
        QList<QByteArray> linhas = Fixture();
        linhas.insert(3, chave);
        ASSERT_TRUE(carregar(linhas)) << chave.constData();
        EXPECT_EQ(Modelo.Documento.ListaDePaginas.front(), "slide;texto0001;shape0001;");
    }
    // Without the key the fourth line is the first object line.
    ASSERT_TRUE(carregar(Fixture()));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades.front().left(12), "00000:slide=");
}

// A damaged file whose first object line starts with the key once lost that
// line to the next reading of every save, so a save and another load and
// save gave other bytes.
TEST_F(ArquivoDeProjeto, AnObjectLineThatLooksLikeTheProtectionKeySurvivesASave) {
    QList<QByteArray> linhas = Fixture();
    linhas.insert(3, "protec=skipped");
    linhas.insert(4, "Protec=kept");
    ASSERT_TRUE(carregar(linhas));
    const QStringList tabela = Modelo.Documento.ListaDePropriedades;
    ASSERT_TRUE(tabela.front().startsWith("Protec=kept"));
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    const QByteArray salvo = ler(projeto());
    ASSERT_TRUE(CarregarProjeto(projeto()));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, tabela);
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    EXPECT_EQ(ler(projeto()), salvo);
}

struct CasoDeVersao {
    const char* versao;
    bool lido;
    int camposDaPagina;  // of the 24-field slide line below
    int camposDaForma;   // of the 12-field shape line below
};

TEST_F(ArquivoDeProjeto, OlderVersionsAreCompletedAndNewerOnesRefused) {
    const CasoDeVersao casos[] = {
        {"2|2|", true, 24, 12}, {"2|1|", true, 26, 15}, {"1|9|", true, 26, 15},
        {"3|0|", false, 0, 0},  {"2|3|", false, 0, 0},
    };
    for (const CasoDeVersao& caso : casos) {
        ASSERT_TRUE(carregar(Fixture()));
        const QStringList antes = RetratoDoModelo();
        caixas.asked.clear();
        icones.clear();
        QList<QByteArray> linhas = Fixture();
        linhas[1].replace("config=2|2|", QByteArray("config=") + caso.versao);
        linhas[3] = "00000:slide=FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|";
        linhas[5] = "00000:shape0001=3|10|10|150|150|0|1|000000|0000FF|1|3|00FFFF|";
        EXPECT_EQ(carregar(linhas), caso.lido) << caso.versao;
        if (caso.lido) {
            EXPECT_TRUE(caixas.asked.isEmpty());
            EXPECT_EQ(campos(0, "slide").size(), caso.camposDaPagina) << caso.versao;
            const QStringList forma = campos(0, "shape0001");
            EXPECT_EQ(forma.size(), caso.camposDaForma) << caso.versao;
            if (caso.camposDaForma == 15) {
                EXPECT_EQ(forma.mid(12), QStringList({"3", "3", "1"}));
            }
            continue;
        }
        const QByteArray numero = QByteArray(caso.versao).replace('|', '.').chopped(1);
        ASSERT_EQ(caixas.asked.size(), 1);
        EXPECT_EQ(caixas.asked[0].title, QString::fromUtf8("Atención"));
        EXPECT_EQ(caixas.asked[0].text,
                  QString::fromUtf8("Esta presentación sólo puede ejecutarse con Vextrona v") +
                      numero + " o superior.");
        EXPECT_EQ(icones, QStringList{"informacao"});
        EXPECT_EQ(RetratoDoModelo(), antes) << caso.versao;
    }
}

// A file that cannot be read is named as damaged, whatever is wrong in it.
TEST_F(ArquivoDeProjeto, ARefusedOrFailedLoadLeavesTheModelAsItWas) {
    const char* const estrangeira = "Esta presentación no fue hecha con Vextrona.";
    const char* const danificada = "La presentación outro.vxp está dañada o no puede leerse.";
    QList<QByteArray> poucosCampos = Fixture();
    poucosCampos[1] = "config=2|2|96|800|600|1|1|0|1|1|0|0|1|1|Demo|1||";
    QList<QByteArray> semObjetos = Fixture().mid(0, 3);
    semObjetos << ""
               << "  ";
    QList<QByteArray> estranho = Fixture();
    estranho[0] = "Outro programa";
    QList<QByteArray> chaveCurta = Fixture();
    chaveCurta[1].replace("config=", "confi=2");
    QList<QByteArray> semChaveDasFontes = Fixture();
    semChaveDasFontes[2] = "fuentes=";
    const QByteArray paginaImensa = ProjetoDePaginaImensa;
    ASSERT_EQ(paginaImensa.size(), 69);
    const std::tuple<const char*, QByteArray, const char*> casos[] = {
        {"foreign header", Juntar(estranho), estrangeira},
        {"empty file", QByteArray(), estrangeira},
        {"17 settings fields", Juntar(poucosCampos), danificada},
        {"no object lines", Juntar(semObjetos), danificada},
        {"header only", Juntar({"Projeto do Vextrona"}), danificada},
        {"no fonts line", Juntar(Fixture().mid(0, 2)), danificada},
        {"settings under another key", Juntar(chaveCurta), danificada},
        {"fonts under another key", Juntar(semChaveDasFontes), danificada},
        {"a page too large to allocate", paginaImensa, danificada},
    };
    ASSERT_TRUE(carregar(Fixture()));
    Modelo.Vista.PaginaAtual = 1;
    const QStringList antes = RetratoDoModelo();
    for (const auto& [caso, bytes, mensagem] : casos) {
        caixas.asked.clear();
        escrever(caminho("outro.vxp"), bytes);
        EXPECT_FALSE(CarregarProjeto(caminho("outro.vxp"))) << caso;
        EXPECT_EQ(textos(), mensagem ? QStringList{QString::fromUtf8(mensagem)} : QStringList())
            << caso;
        EXPECT_EQ(RetratoDoModelo(), antes) << caso;
    }
    caixas.asked.clear();
    EXPECT_FALSE(CarregarProjeto(caminho("nao_existe.vxp")));
    EXPECT_EQ(textos(),
              QStringList{"La presentación nao_existe.vxp está dañada o no puede leerse."});
    EXPECT_EQ(RetratoDoModelo(), antes);
}

// The lines a load replaces are dropped only where the model alone held
// them: a copy of the whole table, or of single lines, keeps its text.
TEST_F(ArquivoDeProjeto, TheLinesALoadReplacesSurviveWhereverTheyAreStillHeld) {
    ASSERT_TRUE(carregar(Fixture()));
    QStringList lidas;  // copies of their own, to compare with
    for (const QString& linha : Modelo.Documento.ListaDePropriedades)
        lidas.append(QString(linha.constData(), linha.size()));
    Modelo.Copias.CopiaDaListaDePropriedades = Modelo.Documento.ListaDePropriedades;
    ASSERT_TRUE(carregar(Fixture()));
    EXPECT_EQ(Modelo.Copias.CopiaDaListaDePropriedades, lidas);
    QStringList avulsas;
    for (const QString& linha : Modelo.Documento.ListaDePropriedades) avulsas.append(linha);
    ASSERT_TRUE(carregar(Fixture()));
    EXPECT_EQ(avulsas, lidas);
}

// The project dialog's range is the file's too: the page bitmap is
// allocated from these numbers, and every page a screen gives is read.
TEST_F(ArquivoDeProjeto, PageSizesOutsideTheDialogsRangeAreRefused) {
    const std::tuple<const char*, bool> casos[] = {
        {"70|7680|", true},   {"7680|70|", true},
        {"3840|2160|", true}, {"2560|1440|", true},
        {"7680|4320|", true}, {"7680|4321|", false},
        {"69|600|", false},   {"800|69|", false},
        {"7681|600|", false}, {"800|7681|", false},
        {"0|0|", false},      {"-800|600|", false},
        {"x|600|", false},    {"99999999999|600|", false},
    };
    for (const auto& [tamanho, aceito] : casos) {
        QList<QByteArray> linhas = Fixture();
        linhas[1].replace("|800|600|", QByteArray("|") + tamanho);
        EXPECT_EQ(carregar(linhas), aceito) << tamanho;
        if (aceito) {
            EXPECT_EQ(Modelo.Vista.ImagemDaPagina.size(),
                      QSize(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina))
                << tamanho;
        }
        EXPECT_TRUE(TamanhoDaPaginaAceito(Modelo.Vista.ImagemDaPagina.width(),
                                          Modelo.Vista.ImagemDaPagina.height()))
            << tamanho;
    }
    // The short file is refused for its page size alone.
    caixas.asked.clear();
    escrever(projeto(), QByteArray(ProjetoDePaginaImensa).replace("6400000", "640"));
    EXPECT_TRUE(CarregarProjeto(projeto()));
    EXPECT_TRUE(caixas.asked.isEmpty());
}

// Which folder "%data%\\" stands for when the player opens a project
// directly: the published "%data%" beside it, or the editor's own folder
// when only that one is there (a project the author has just saved).
TEST_F(ArquivoDeProjeto, ThePlayerReadsAProjectJustSavedByTheEditorWithItsFolder) {
    struct Caso {
        bool publicada;
        bool doEditor;
        const char* esperada;
    };
    const Caso casos[] = {
        {false, false, "%data%/"},
        {false, true, "demo__%data%/"},
        {true, true, "%data%/"},
        {true, false, "%data%/"},
    };
    RegrasDoPrograma = RegrasDoPlayer();
    for (const Caso& caso : casos) {
        QDir(caminho("%data%")).removeRecursively();
        QDir(dados()).removeRecursively();
        if (caso.publicada) QDir().mkpath(caminho("%data%"));
        if (caso.doEditor) QDir().mkpath(dados());
        ASSERT_TRUE(carregar(Fixture()));
        EXPECT_EQ(campos(0, "slide")[3], caminho(caso.esperada) + "fundo.jpg")
            << caso.publicada << caso.doEditor;
    }
}

struct CasoDeTamanhoDeFonte {
    int doArquivo;
    bool player;
    const char* ignorar;
    const char* tamanhos;  // the two size words of the warning; null: no warning
};

TEST_F(ArquivoDeProjeto, AnotherFontSizeIsWarnedAboutUnlessThePlayerIsToldNotTo) {
    const CasoDeTamanhoDeFonte casos[] = {
        {96, false, "0", nullptr},
        {120, false, "1", "grande/pequeño"},
        {144, false, "0", "extraño/pequeño"},
        {120, true, "0", "grande/pequeño"},
        {120, true, "1", nullptr},
    };
    for (const CasoDeTamanhoDeFonte& caso : casos) {
        caixas.asked.clear();
        icones.clear();
        RegrasDoPrograma = RegrasDoPlayerOuDoEditor(caso.player);
        QList<QByteArray> linhas = Fixture();
        linhas[1] = "config=2|2|" + QByteArray::number(caso.doArquivo) + "|800|600|1|1|" +
                    caso.ignorar + "|1|1|0|0|1|1|Demo|1||000000|";
        ASSERT_TRUE(carregar(linhas));
        if (!caso.tamanhos) {
            EXPECT_TRUE(caixas.asked.isEmpty()) << caso.doArquivo << caso.player;
            continue;
        }
        const QStringList tamanhos = QString::fromUtf8(caso.tamanhos).split(u'/');
        ASSERT_EQ(caixas.asked.size(), 1);
        EXPECT_EQ(caixas.asked[0].title, QString::fromUtf8("Atención"));
        EXPECT_EQ(caixas.asked[0].text.split(u'\n'),  // the box shows CR as a line break
                  QStringList({
                      QString::fromUtf8("Esta presentación fue construida con las fuentes de "
                                        "tamaño %1.")
                          .arg(tamanhos[0]),
                      "Sin embargo, su computador se configura para mostrar fuentes de",
                      QString::fromUtf8("tamaño %1. Es posible que esta presentación no se "
                                        "muestre")
                          .arg(tamanhos[1]),
                      QString::fromUtf8("correctamente a menos que su computador usa el mismo "
                                        "tamaño"),
                      QString::fromUtf8("del fuentes usado en esta presentación. Esto puede "
                                        "hacerse a través"),
                      "de las configuraciones de video del Tablero de Controle.",
                  }));
        EXPECT_EQ(icones, QStringList{"aviso"});
    }
}

TEST_F(ArquivoDeProjeto, TheReaderExpandsOnlyALeadingDataFolderToken) {
    QList<QByteArray> linhas = Fixture();
    linhas[3] =
        "00000:slide=FFFFFF|FFFFFF|0|%DATA%/fundo.jpg|2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|"
        "0|x%data%\\m.mid|1|@projectdir@\\%data%\\a.wav|0|:[v]\\b.wav|0|%data%a.vxs||";
    ASSERT_TRUE(carregar(linhas));
    const QStringList pagina = campos(0, "slide");
    EXPECT_EQ(pagina[3], dados() + "fundo.jpg");
    EXPECT_EQ(pagina[18], "x%data%\\m.mid");
    EXPECT_EQ(pagina[20], "@projectdir@\\%data%\\a.wav");
    EXPECT_EQ(pagina[22], ":[v]\\b.wav");
    EXPECT_EQ(pagina[24], "%data%a.vxs");
}

// The reader finds each data-folder field and line-break mark wherever it
// lies: a first field of every length puts what follows it at every place
// of the blocks the line is looked over in, and a field after the last
// separator, one the line ends before and lines shorter than a block are
// read as well.
TEST_F(ArquivoDeProjeto, TheReaderFindsDataFolderFieldsAndBreaksWhereverTheyLie) {
    const QByteArray campos = "|10|150|150|Tahoma|10|0|000000|FFFFFF|1|0|0|1|";
    QList<QByteArray> linhas = Fixture().mid(0, 3);
    QStringList esperadas;
    for (int tamanho = 0; tamanho <= 16; ++tamanho) {
        const QByteArray enchimento(tamanho, 'x');
        linhas.append("00000:list0001=%data%\\a" + enchimento + "(CR)|" + campos + "%data%\\b");
        esperadas.append("00000:list0001=" + dados() + "a" + enchimento + "\r\n|" + campos +
                         dados() + "b|");
    }
    const std::pair<QByteArray, QString> casos[] = {
        {"00000:list0002=%data%\\a|1", "00000:list0002=" + dados() + "a|1|"},
        {"00000:list0003=%data%\\a" + campos, "00000:list0003=" + dados() + "a" + campos},
        {"00000:list0004=%data%\\", "00000:list0004=" + dados() + "|"},
        {"00000:list0005=|", "00000:list0005=|"},
        {"00000:list0006=||||||||||||||%data%\\b",
         "00000:list0006=||||||||||||||" + dados() + "b|"},
    };
    for (const auto& [noArquivo, naMemoria] : casos) {
        linhas.append(noArquivo);
        esperadas.append(naMemoria);
    }
    ASSERT_TRUE(carregar(linhas));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, esperadas);
}

TEST_F(ArquivoDeProjeto, ThePlayerReadsAgainstTheDataFolderBesideOrAroundTheFile) {
    RegrasDoPrograma = RegrasDoPlayer();
    const std::pair<QString, QString> casos[] = {
        {caminho("show.vxp"), caminho("%data%/")},
        {caminho("%data%/salto.vxp"), caminho("%data%/")},
        {caminho("Pub/%DATA%/salto.vxp"), caminho("Pub/%DATA%/")},
    };
    for (const auto& [arquivo, pasta] : casos) {
        escrever(arquivo, Juntar(Fixture()));
        ASSERT_TRUE(CarregarProjeto(arquivo));
        EXPECT_EQ(campos(0, "slide")[3], pasta + "fundo.jpg") << arquivo.toStdString();
    }
}

TEST_F(ArquivoDeProjeto, TheWriterStoresDataFolderPathsOnlyInDataFolderFields) {
    QDir().mkpath(caminho("fora"));
    escrever(caminho("fora/Forma.bmp"), "x");
    const QString invertido = QString(dados()).replace(u'/', u'\\');
    const QString semMaiusculas = caminho("Demo__%DATA%/");
    Modelo.Documento.ListaDePaginas = {"slide;texto0001;list0001;prog0001;"};
    Modelo.Documento.ListaDePropriedades = {
        "00000:slide=FFFFFF|FFFFFF|0|" + semMaiusculas +
            "x.jpg|2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|"
            "5|0|" +
            invertido + "m.mid|1||0||0|@projectdir@\\a.vxs||",
        "00000:texto0001=" + dados() + "t.txt|10|10|",
        "00000:list0001=a;" + dados() + "b.txt|",
        "00000:prog0001=1|10|10|0|" + dados() + "sub/a.vxs|",
    };
    const std::pair<QString, QString> imagens[] = {
        {caminho("fora/forma.bmp"), "%data%\\Forma.bmp"},
        {dados() + "falta.bmp", "%data%\\falta.bmp"},
        {caminho("fora/falta.bmp"), caminho("fora/falta.bmp")},
        {"", ""},
    };
    for (const auto& [imagem, gravada] : imagens) {
        Modelo.Documento.PropriedadesDoProjeto.ImagemDaJanela = imagem;
        ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
        const QList<QByteArray> linhas = ler(projeto()).split('\n');
        ASSERT_EQ(linhas.size(), 8);
        EXPECT_EQ(QString::fromLatin1(linhas[1].split('|').value(16)), gravada);
        EXPECT_EQ(linhas[3],
                  "00000:slide=FFFFFF|FFFFFF|0|%data%\\x.jpg|2|0|0|0|FFFFFF|0|FFFFFF|0|"
                  "3|0|3|1|5|0|%data%\\m.mid|1||0||0|@projectdir@\\a.vxs||\r");
        EXPECT_EQ(linhas[4], ("00000:texto0001=" + dados() + "t.txt|10|10|\r").toLatin1());
        EXPECT_EQ(linhas[5], ("00000:list0001=a;" + dados() + "b.txt|\r").toLatin1());
        EXPECT_EQ(linhas[6], "00000:prog0001=1|10|10|0|%data%\\sub/a.vxs|\r");
    }
}

TEST_F(ArquivoDeProjeto, NoTextCanBreakALineOrAddAField) {
    Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela = "a|b\r\nc\nd\re";
    Modelo.Documento.PropriedadesDoProjeto.CorDaJanela = "00|000";
    Modelo.Documento.PropriedadesDoProjeto.ArquivosDeFontes = "a.ttf|\nb.ttf|";
    Modelo.Documento.ListaDePaginas = {"slide;texto0001;"};
    Modelo.Documento.ListaDePropriedades = {"00000:slide=|", "00000:texto0001=x\ny\rz\r\nw|1|2|"};
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    const QByteArray bytes = ler(projeto());
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 6) << bytes.constData();
    EXPECT_EQ(bytes.count('\r'), 5);
    const QList<QByteArray> configuracao = linhas[1].split('|');
    ASSERT_EQ(configuracao.size(), 19);
    EXPECT_EQ(configuracao[14], "a!b(CR)c(CR)d(CR)e");
    EXPECT_EQ(configuracao[17], "00!000");
    EXPECT_EQ(linhas[2], "fontes=a.ttf|(CR)b.ttf|\r");
    EXPECT_EQ(linhas[4], "00000:texto0001=x(CR)y(CR)z(CR)w|1|2|\r");

    ASSERT_TRUE(CarregarProjeto(projeto()));
    EXPECT_EQ(campos(0, "texto0001")[0], "x\r\ny\r\nz\r\nw");
}

struct CasoDeLinhaGravada {
    QString naMemoria;
    QByteArray noArquivo;
};

// Every object line as the file holds it, byte for byte: data-folder fields
// of each sort, line breaks of every kind, lines the reader takes whole, and
// each class of character the code page holds or lacks.
TEST_F(ArquivoDeProjeto, EveryObjectLineIsWrittenInTheFilesOwnBytes) {
    const QString d = dados();
    const QString invertida = QString(d).replace(u'/', u'\\');
    const QByteArray noDisco = d.toLatin1();  // a path outside a data-folder field
    const CasoDeLinhaGravada casos[] = {
        // A first line that reads as the protection key gets a blank line
        // before it.
        {"Protec=1|", "\r\nProtec=1|"},
        {"00000:slide=FFFFFF|FFFFFF|0|" + d + "fundo.jpg|2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0|" +
             invertida + "m.mid|1|" + d.toUpper() + "a.wav|0|@projectdir@\\b.wav|0|" + d +
             "x\r\ny.vxs||",
         "00000:slide=FFFFFF|FFFFFF|0|%data%\\fundo.jpg|2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0|"
         "%data%\\m.mid|1|%data%\\a.wav|0|@projectdir@\\b.wav|0|%data%\\x(CR)y.vxs||"},
        {"00000:texto0001=|10|20|Tahoma|10|0|0|000000|0|2|C0C0C0||10|FFFFB7|0|FF0000|1|" + d +
             "|x" + d + "|",
         "00000:texto0001=|10|20|Tahoma|10|0|0|000000|0|2|C0C0C0||10|FFFFB7|0|FF0000|1|%data%\\|x" +
             noDisco + "|"},
        {"00000:browser0001=" + d + "pagina.htm|10|",
         "00000:browser0001=" + noDisco + "pagina.htm|10|"},
        {"00000:list0001=" + d + "i.txt|10", "00000:list0001=%data%\\i.txt|10"},
        {"00000:coisa0001=" + d + "a|", "00000:coisa0001=" + noDisco + "a|"},
        {"00000:texto0002=a\r\nb\nc\rd\n\re\r\r\nf|\r\n|",
         "00000:texto0002=a(CR)b(CR)c(CR)d(CR)(CR)e(CR)(CR)f|(CR)|"},
        {"00000:shape0001=3||10|", "00000:shape0001=3||10|"},
        {"00000:shape0002=3|10", "00000:shape0002=3|10"},
        {"00000:sem igual\r\n" + d, "00000:sem igual(CR)" + noDisco},
        {"\r", "(CR)"},
        {"", ""},
        {QString::fromUtf16(u"00000:texto0003=\u00e7\u00e3\u00a0\u00ff|\u20ac\u0178\u2014\u0081|"
                            u"\u0080\u4e2d|\U0001F600|\xd800"
                            u"a|\xdc00|"),
         "00000:texto0003=\xe7\xe3\xa0\xff|\x80\x9f\x97\x81|??|?|?a|?|"},
    };
    Modelo.Documento.ListaDePaginas = {"slide;"};
    Modelo.Documento.ListaDePropriedades.clear();
    QByteArray esperados;
    for (const CasoDeLinhaGravada& caso : casos) {
        Modelo.Documento.ListaDePropriedades.append(caso.naMemoria);
        esperados += caso.noArquivo + "\r\n";
    }
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    const QByteArray bytes = ler(projeto());
    qsizetype objetos = 0;
    for (int linha = 0; linha < 3; ++linha) objetos = bytes.indexOf("\r\n", objetos) + 2;
    EXPECT_EQ(bytes.mid(objetos), esperados);
}

// The writer finds each data-folder field on its way through the line: a
// field that ends the line, one that only starts with the folder's text, one
// past the file buffer's end, and fields of a data folder whose own name
// holds the field separator, which no field can start with.
TEST_F(ArquivoDeProjeto, DataFolderFieldsAreFoundWhereverTheyLie) {
    const QString longo(300000, u'a');  // longer than the file buffer
    const QString pastas[] = {dir.path(), caminho("a|b")};
    for (const QString& pasta : pastas) {
        const QString d = pasta + "/demo__%data%/";
        const QByteArray noDisco = d.toLatin1();
        const bool trocada = !pasta.contains(u'|');
        const QByteArray pastaGravada = trocada ? "%data%\\" : noDisco;
        const CasoDeLinhaGravada casos[] = {
            {"00000:prog0001=1|10|10|0|" + d, "00000:prog0001=1|10|10|0|" + pastaGravada},
            {"00000:prog0002=1|10|10|0|" + d + "x@|",
             "00000:prog0002=1|10|10|0|" + noDisco + "x@|"},
            {"00000:prog0003=1|10|10|0|" + d.chopped(1),
             "00000:prog0003=1|10|10|0|" + noDisco.chopped(1)},
            {"00000:texto0001=" + longo + "|||||||||||||||||" + d + "a|" + d + "b|" + d + "c",
             "00000:texto0001=" + longo.toLatin1() + "|||||||||||||||||" + pastaGravada + "a|" +
                 pastaGravada + "b|" + pastaGravada + "c"},
        };
        Modelo.Documento.ListaDePaginas = {"slide;"};
        Modelo.Documento.ListaDePropriedades.clear();
        QByteArray esperados;
        // Lines of every length around the buffer's end put a field's start,
        // and its folder, on each side of it.
        for (int i = 0; i < 2500; ++i) {
            const QString enchimento(i % 97, u'x');
            Modelo.Documento.ListaDePropriedades.append("00000:list0001=" + d + enchimento + "|" +
                                                        enchimento + "|" + d);
            esperados += "00000:list0001=" + pastaGravada + enchimento.toLatin1() + "|" +
                         enchimento.toLatin1() + "|" + noDisco + "\r\n";
        }
        for (const CasoDeLinhaGravada& caso : casos) {
            Modelo.Documento.ListaDePropriedades.append(caso.naMemoria);
            esperados += caso.noArquivo + "\r\n";
        }
        QDir().mkpath(pasta);
        const QString arquivo = pasta + "/demo.vxp";
        ASSERT_TRUE(SalvarProjeto(arquivo, pasta));
        const QByteArray bytes = ler(arquivo);
        qsizetype objetos = 0;
        for (int linha = 0; linha < 3; ++linha) objetos = bytes.indexOf("\r\n", objetos) + 2;
        EXPECT_EQ(bytes.mid(objetos), esperados) << pasta.toStdString();
    }
}

// The writer looks for separators many characters at a time: fields of
// every length before a data-folder field put each separator, the field's
// start and a line's end at every place among them, with separators side
// by side and the line shorter and longer than one look.
TEST_F(ArquivoDeProjeto, ADataFolderFieldIsFoundAfterFieldsOfEveryLength) {
    const QString d = dados();
    Modelo.Documento.ListaDePaginas = {"slide;"};
    Modelo.Documento.ListaDePropriedades.clear();
    QByteArray esperados;
    for (int tamanho = 0; tamanho < 40; ++tamanho) {
        const QString campo(tamanho, u'7');
        const QString antes = "00000:prog0001=" + campo + "|" + QString(tamanho / 2, u'8') + "||";
        Modelo.Documento.ListaDePropriedades.append(antes + "|" + d + "a.vxs|" + campo);
        Modelo.Documento.ListaDePropriedades.append(antes + "|" + d);
        Modelo.Documento.ListaDePropriedades.append(antes + d);
        esperados += (antes + "|%data%\\a.vxs|" + campo + "\r\n").toLatin1();
        esperados += (antes + "|%data%\\\r\n").toLatin1();
        esperados += (antes + d + "\r\n").toLatin1();
    }
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    const QByteArray bytes = ler(projeto());
    qsizetype objetos = 0;
    for (int linha = 0; linha < 3; ++linha) objetos = bytes.indexOf("\r\n", objetos) + 2;
    EXPECT_EQ(bytes.mid(objetos), esperados);
}

TEST_F(ArquivoDeProjeto, AFailedSaveLeavesThePreviousFileWhole) {
    // The replacement is written beside the file under a longer name, which
    // this name leaves no room for; writing over the file itself would work.
    const QString longo = caminho(QString(246, u'p') + ".vxp");
    escrever(longo, "anterior");
    ASSERT_EQ(ler(longo), "anterior");
    ASSERT_TRUE(carregar(Fixture()));
    EXPECT_FALSE(SalvarProjeto(longo, dir.path()));
    EXPECT_EQ(ler(longo), "anterior");
    EXPECT_FALSE(SalvarProjeto(caminho("nao_existe/demo.vxp"), dir.path()));
}

// A project of 100 pages of 200 shapes each, about 1.5 MB on disk.
void MontarProjetoGrande() {
    Modelo.Documento.ListaDePaginas.clear();
    Modelo.Documento.ListaDePropriedades.clear();
    const QString slide =
        QStringLiteral("slide=FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||");
    for (int pagina = 0; pagina < 100; ++pagina) {
        const QString numero = QStringLiteral("%1:").arg(pagina, 5, 10, QLatin1Char('0'));
        QString entrada = QStringLiteral("slide;");
        Modelo.Documento.ListaDePropriedades.append(numero + slide);
        for (int forma = 1; forma <= 200; ++forma) {
            const QString nome = QStringLiteral("shape%1").arg(forma, 4, 10, QLatin1Char('0'));
            entrada += nome + u';';
            Modelo.Documento.ListaDePropriedades.append(
                numero + nome +
                QStringLiteral("=3|%1|10|150|150|0|1|000000|0000FF|1|3|00FFFF|3|3|1|").arg(forma));
        }
        Modelo.Documento.ListaDePaginas.append(entrada);
    }
}

// Runs the work in a child process; its exit code, or -1 when it did not
// exit by itself.
int NoProcessoFilho(const std::function<int()>& trabalho) {
    const pid_t filho = fork();
    if (filho == 0) _exit(trabalho());
    int estado = 0;
    if (filho < 0 || waitpid(filho, &estado, 0) != filho) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// However a save dies, the file holds one whole project: the one before or
// the one written.
TEST_F(ArquivoDeProjeto, ASaveKilledAtAnyPointLeavesAWholeFile) {
    MontarProjetoGrande();
    const auto salvarComTitulo = [&](const char* titulo) {
        Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela = titulo;
        return SalvarProjeto(projeto(), dir.path());
    };
    QElapsedTimer cronometro;
    cronometro.start();
    ASSERT_TRUE(salvarComTitulo("novo"));
    const qint64 duracaoMs = std::max<qint64>(cronometro.elapsed(), 1);
    const QByteArray novo = ler(projeto());
    ASSERT_TRUE(salvarComTitulo("antigo"));
    const QByteArray antigo = ler(projeto());
    ASSERT_GT(antigo.size(), 1000000);

    QRandomGenerator sorteio(15);
    bool antigoNoDisco = true;
    for (int vez = 0; vez < 20; ++vez) {
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // Each save changes the file, the first one too.
            for (bool antigoAgora = !antigoNoDisco;; antigoAgora = !antigoAgora)
                salvarComTitulo(antigoAgora ? "antigo" : "novo");
        }
        // Anywhere within about the first three saves.
        QThread::usleep(sorteio.bounded(quint64(3 * duracaoMs * 1000)));
        kill(filho, SIGKILL);
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        const QByteArray deixado = ler(projeto());
        antigoNoDisco = deixado == antigo;
        EXPECT_TRUE(deixado == antigo || deixado == novo)
            << "kill " << vez << ": " << deixado.size() << " bytes";
        EXPECT_TRUE(CarregarProjeto(projeto())) << vez;
        EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 100) << vez;
    }
}

// A file-size limit stands in for a full disk.
TEST_F(ArquivoDeProjeto, ASaveCutShortByTheFileSizeLimitFailsAndKeepsTheOldFile) {
    MontarProjetoGrande();
    ASSERT_TRUE(SalvarProjeto(projeto(), dir.path()));
    const QByteArray antigo = ler(projeto());
    Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela = "novo";
    const int salvou = NoProcessoFilho([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{rlim_t(antigo.size() / 2), rlim_t(antigo.size() / 2)};
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
        return SalvarProjeto(projeto(), dir.path()) ? 1 : 0;
    });
    EXPECT_EQ(salvou, 0);
    EXPECT_EQ(ler(projeto()), antigo);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"demo.vxp"});
}

struct CasoDeAjuste {
    const char* tamanho;  // width|height| of the file
    const char* estilo;
    const char* ajustar;
    bool player;
    QSize pagina;
    const char* forma;  // the shape's position and size after loading
};

TEST_F(ArquivoDeProjeto, ThePlayerFitsALargerPageToTheScreen) {
    FakeScreen pequena{QSize(800, 600), 96};
    const CasoDeAjuste casos[] = {
        {"1024|768|", "1", "1", true, {625, 469}, "3|61|61|122|122|0|1|"},
        {"1920|640|", "1", "1", true, {333, 562}, "3|17|88|35|176|0|1|"},  // halves to even
        {"1024|500|", "1", "1", true, {1024, 500}, "3|100|100|200|200|0|1|"},
        {"800|768|", "1", "1", true, {800, 768}, "3|100|100|200|200|0|1|"},
        {"1024|768|", "4", "1", true, {1024, 768}, "3|100|100|200|200|0|1|"},
        {"1024|768|", "3", "0", true, {1024, 768}, "3|100|100|200|200|0|1|"},
        {"1024|768|", "1", "1", false, {1024, 768}, "3|100|100|200|200|0|1|"},
    };
    for (const CasoDeAjuste& caso : casos) {
        RegrasDoPrograma = RegrasDoPlayerOuDoEditor(caso.player);
        QList<QByteArray> linhas = Fixture();
        linhas[1] = QByteArray("config=2|2|96|") + caso.tamanho + caso.ajustar +
                    "|1|0|1|1|0|0|1|1|Demo|" + caso.estilo + "||000000|";
        linhas[5] = "00000:shape0001=3|100|100|200|200|0|1|";
        ASSERT_TRUE(carregar(linhas)) << caso.tamanho;
        const QString contexto = QStringLiteral("%1 style %2 fit %3 player %4")
                                     .arg(caso.tamanho, caso.estilo, caso.ajustar)
                                     .arg(caso.player);
        EXPECT_EQ(QSize(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina), caso.pagina)
            << contexto.toStdString();
        EXPECT_EQ(QSize(Modelo.Documento.PropriedadesDoProjeto.Largura,
                        Modelo.Documento.PropriedadesDoProjeto.Altura),
                  caso.pagina);
        EXPECT_EQ(Modelo.Vista.ImagemDaPagina.size(), caso.pagina);
        EXPECT_EQ(Modelo.Catalogo.TabelasDePropriedades[TipoShape][3].Maximo,
                  QString::number(caso.pagina.width()));
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades[2], "00000:shape0001=" + QString(caso.forma))
            << contexto.toStdString();
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades[0].left(12), "00000:slide=");
    }
}

TEST(CompletarPropriedadesComPadrao, AppendsOnlyTheMissingTrailingDefaults) {
    const std::tuple<const char*, QStringList, QStringList> casos[] = {
        {"shape0001",
         {"1", "2"},
         {"1", "2", "10", "150", "150", "0", "1", "000000", "0000FF", "1", "3", "00FFFF", "3", "3",
          "1"}},
        {"prog0002",
         {"0", "5", "6", "12", "a.vxs", "extra"},
         {"0", "5", "6", "12", "a.vxs", "extra"}},
        {"video0001", {}, {"", "10", "10", "150", "150", "1", "1", "1"}},
        {"coisa0001", {"x"}, {"x"}},
    };
    for (const auto& [nome, campos, esperados] : casos) {
        QStringList completos = campos;
        CompletarPropriedadesComPadrao(nome, completos);
        EXPECT_EQ(completos, esperados) << nome;
    }
}

// A copy of an installed font whose family names are renamed, so that its
// registration shows among the families of this run. Same-length names
// keep every offset of the file in place.
QByteArray FonteRenomeada(const QByteArray& novoNome) {
    QFile original(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!original.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = original.readAll();
    const auto utf16 = [](const QByteArray& nome) {
        QByteArray texto;
        for (char c : nome) texto += QByteArray(1, '\0') + c;
        return texto;
    };
    bytes.replace("DejaVu", novoNome);
    bytes.replace(utf16("DejaVu"), utf16(novoNome));
    return bytes;
}

TEST_F(ArquivoDeProjeto, ProjectFontsAreBareNamesRegisteredForThisRunOnly) {
    if (FonteRenomeada("Vexaaa").isEmpty()) GTEST_SKIP() << "no DejaVu Sans to copy";
    PastaDeFontes = caminho("fontes/");
    QDir().mkpath(PastaDeFontes);
    const std::tuple<const char*, QString, QByteArray> fontes[] = {
        {"propia.ttf", dados() + "propia.ttf", "Vexpra"},
        {"../fora.ttf", caminho("fora.ttf"), "Vexfra"},
        {"sub/dentro.ttf", dados() + "sub/dentro.ttf", "Vexsub"},
        {"sub\\dentro.ttf", dados() + "sub/dentro.ttf", "Vexsub"},
        {"c:x.ttf", dados() + "c:x.ttf", "Vexdrv"},
        {"instalada.ttf", dados() + "instalada.ttf", "Vexins"},
    };
    QByteArray linha = "fontes=";
    for (const auto& [nome, arquivo, familia] : fontes) {
        escrever(arquivo, FonteRenomeada(familia));
        linha += QByteArray(nome) + '|';
    }
    escrever(PastaDeFontes + "instalada.ttf", "already installed");
    QList<QByteArray> linhas = Fixture();
    linhas[2] = linha;
    ASSERT_TRUE(carregar(linhas));

    const QStringList familias = QFontDatabase::families();
    EXPECT_TRUE(familias.contains("Vexpra Sans"));
    for (const char* recusada : {"Vexfra Sans", "Vexsub Sans", "Vexdrv Sans", "Vexins Sans"})
        EXPECT_FALSE(familias.contains(recusada)) << recusada;
    EXPECT_EQ(QDir(PastaDeFontes).entryList(QDir::Files), QStringList{"instalada.ttf"});
    ASSERT_TRUE(carregar(linhas));  // a second load registers nothing twice
}

TEST_F(ArquivoDeProjeto, CollectsEachFontFamilyOnceWithItsInstalledFiles) {
    testing_fakes::TemporaryHome casa;
    Modelo.Documento.ListaDePaginas = {"slide;texto0001;label0001;memo0001;shape0001;",
                                       "slide;button0001;texto0001;"};
    Modelo.Documento.ListaDePropriedades = {
        "00000:slide=|",
        "00000:texto0001=a|10|10|DejaVu Sans|10|",
        "00000:label0001=a|10|10|dejavu sans|10|",
        "00000:memo0001=|10|10|150|150| |10|",
        "00000:shape0001=3|10|10|150|150|0|1|",
        "00001:slide=|",
        "00001:button0001=|10|10|50|50|1|FFFFFF|OK|Liberation Serif|10|",
        "00001:texto0001=a|10|10|DejaVu Sans Mono|10|",
        "00001:edit0009=|10|10|150|25|Liberation Mono|10|",  // on no page
    };
    Modelo.Vista.PaginaAtual = 1;
    ColetarFontesDoProjeto();
    const TEstrutPropPrj& p = Modelo.Documento.PropriedadesDoProjeto;
    EXPECT_EQ(p.FamiliasDeFontes, "DejaVu Sans|Liberation Serif|DejaVu Sans Mono|");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);

    QStringList arquivos = p.ArquivosDeFontes.split(u'|');
    ASSERT_TRUE(arquivos.isEmpty() || arquivos.takeLast().isEmpty());
    EXPECT_EQ(p.ArquivosDeFontes, p.ArquivosDeFontes.toLower());
    EXPECT_EQ(QSet<QString>(arquivos.begin(), arquivos.end()).size(), arquivos.size());
    for (const QString& arquivo : arquivos) EXPECT_FALSE(arquivo.contains("liberationmono"));
    if (QFileInfo::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        EXPECT_TRUE(arquivos.contains("dejavusans.ttf")) << p.ArquivosDeFontes.toStdString();
        EXPECT_TRUE(arquivos.contains("dejavusans-bold.ttf"));
        EXPECT_TRUE(arquivos.contains("dejavusansmono.ttf"));
    }
}

}  // namespace
