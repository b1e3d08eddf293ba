/*
 * Checks how preferences are loaded from an ini file, saved back and edited in the dialog, with a
 * temporary home folder and a fake secret store in place of the user's own. The storage tests
 * write raw bytes, load them into a TEstrutPreferencias, save it, and then look at the file, the
 * store and the "vex.editor" log. The dialog tests call ExibirPreferencias, while a modal host
 * works the form's widgets and answers its message boxes. The secret store and the modal host are
 * set for the whole process, so a test that changes one must restore it before later steps depend
 * on it.
 */
#include "editor/dialogs/mPrefere.h"

#include "platform/inifile.h"
#include "platform/secrets.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"
#include "tests/common/logcapture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace editor;

namespace {

class Preferencias : public ::testing::Test {
protected:
    // A missing file and an empty one both come back as an empty array, so a check that some text
    // is absent also passes when nothing was written. Pair it with a check that needs the file.
    QByteArray Conteudo() const {
        QFile file(ini);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Each call truncates, so the bytes given become the whole file, and the QFile's destructor
    // flushes them before the caller loads. A failed ASSERT leaves only this helper: the test
    // itself runs on.
    void Escrever(const QByteArray& bytes) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TEstrutPreferencias Lidas() const {
        TEstrutPreferencias preferencias;
        // The default is true, so a load that left absent keys alone would return false here, and
        // the test without an ini file would fail.
        preferencias.MostrarDicas = false;  // whatever was there before
        CarregarPreferencias(ini, preferencias);
        return preferencias;
    }

    // Must stay ahead of ini: members are built in the order they are declared, and ini is put
    // together from casa.home.
    testing_fakes::TemporaryHome casa;
    // Saved passwords turn up here without a test installing the store first. A test that switches
    // to another store has to set this one again by hand.
    testing_fakes::FakeSecretStore segredos;
    const QString ini = casa.home + "/vextrona.ini";
};

TEST_F(Preferencias, WithoutAnIniFileEveryPreferenceHasItsDefault) {
    // The capture has to exist before the load, or a message logged by it would be missed.
    testing_fakes::LogCapture registro;
    const TEstrutPreferencias p = Lidas();
    // A first start is no failure.
    EXPECT_EQ(registro.messages("vex.editor"), QStringList());
    // A comparison with a fresh struct passes whatever the defaults are, so the checks that follow
    // pin the values themselves.
    EXPECT_EQ(p, TEstrutPreferencias{});
    EXPECT_TRUE(p.SalvarMiniaturaProjeto);
    EXPECT_TRUE(p.MinimizarAoExecutar);
    EXPECT_TRUE(p.SalvarScriptAutomaticamente);
    EXPECT_FALSE(p.AutoDimensionarObjetos);
    EXPECT_TRUE(p.MostrarDicas);
    EXPECT_EQ(p.NomeFonte_InspetorAcoes, "Tahoma");
    EXPECT_EQ(p.TamFonte_InspetorAcoes, 8);
    EXPECT_EQ(p.CorFonte_InspetorAcoes, "000000");
    EXPECT_EQ(p.CorMemo_InspetorAcoes, "FFFFFF");
    EXPECT_EQ(p.UsarAplicRegister_Imagem, 0);
    EXPECT_FALSE(p.AppWebInformarURL.isEmpty());
    EXPECT_TRUE(p.Upload_Pwd.isEmpty());
    // Loading only reads: it must not leave a new ini file behind.
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(Preferencias, KeysAreReadAsTheFileHoldsThem) {
    struct Caso {
        const char* linhas;  // of the "Preferencias" section
        std::function<bool(const TEstrutPreferencias&)> confere;
    };
    // Flags are numbers: 0 is false, 2 is as true as 1, and "no", being no number, gives the
    // default, which is true for MostrarDicas. Key names match in any case and blanks around the
    // equals sign are dropped. Long text is cut: the 38 letters of the font name become its first
    // 30, and the eight digits FF00FF00 become FF00FF.
    const Caso casos[] = {
        {"MostrarDicas=0", [](auto& p) { return !p.MostrarDicas; }},
        {"MostrarDicas=2", [](auto& p) { return p.MostrarDicas; }},
        {"mostrardicas = 0", [](auto& p) { return !p.MostrarDicas; }},
        {"MostrarDicas=no", [](auto& p) { return p.MostrarDicas; }},
        {"AutoDimensionarObjetos=1", [](auto& p) { return p.AutoDimensionarObjetos; }},
        {"UsarAplicRegister_Filme=1\r\nNomeAplicDefinida_Filme=/usr/bin/mpv",
         [](auto& p) {
             return p.UsarAplicRegister_Filme == 1 && p.NomeAplicDefinida_Filme == "/usr/bin/mpv";
         }},
        {"TamFonte_InspetorAcoes=12", [](auto& p) { return p.TamFonte_InspetorAcoes == 12; }},
        {"NomeFonte_InspetorAcoes=UnNombreDeFuenteQuePasaDeTreintaLetras",
         [](auto& p) { return p.NomeFonte_InspetorAcoes == "UnNombreDeFuenteQuePasaDeTrein"; }},
        {"CorFonte_InspetorAcoes=FF00FF00",
         [](auto& p) { return p.CorFonte_InspetorAcoes == "FF00FF"; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linhas);
        // The section header and the last line end are added here, so a case holds bare lines.
        // Rewriting the file each time keeps one case's keys out of the next.
        Escrever(QByteArray("[Preferencias]\r\n") + caso.linhas + "\r\n");
        EXPECT_TRUE(caso.confere(Lidas()));
    }
}

TEST_F(Preferencias, SavingWritesEveryKeyInOrderAndThePasswordOnlyToTheSecretStore) {
    TEstrutPreferencias p;
    p.Upload_User = "autor";
    p.Upload_Pwd = "s3creta";
    p.Upload_Host = "ftp.example.com";
    p.TamFonte_InspetorAcoes = 10;
    p.MostrarDicas = false;
    SalvarPreferencias(ini, p);

    // Reads the names through IniFile rather than through the loader: a key misspelt alike in
    // loading and saving would survive a round trip unnoticed.
    const platform::IniFile arquivo(ini);
    EXPECT_EQ(arquivo.readSections(), QStringList({"Preferencias", "Publicar Projeto"}));
    EXPECT_EQ(
        arquivo.readSection("Preferencias"),
        QStringList({"UsarAplicRegister_Imagem", "NomeAplicDefinida_Imagem",
                     "UsarAplicRegister_Filme", "NomeAplicDefinida_Filme",
                     "UsarAplicRegister_Musica", "NomeAplicDefinida_Musica",
                     "SalvarMiniaturaProjeto", "MinimizarAoExecutar", "SalvarScriptAutomaticamente",
                     "AutoDimensionarObjetos", "MostrarDicas", "NomeFonte_InspetorAcoes",
                     "TamFonte_InspetorAcoes", "CorFonte_InspetorAcoes", "CorMemo_InspetorAcoes"}));
    // Upload_Pwd is missing from this list on purpose: with a working secret store the password
    // has no line in the file.
    EXPECT_EQ(arquivo.readSection("Publicar Projeto"),
              QStringList({"PastaDePublicacao", "UsarPastaComoPadrao", "AbrirPastaAposCompilar",
                           "GravarNoCDAposCompilar", "AppWebInformarURL", "Upload_Host",
                           "Upload_Folder", "Upload_User"}));
    // Checked on the raw bytes, because the form matters too: a flag is written as 0 or 1 and a
    // line ends in CRLF.
    EXPECT_TRUE(Conteudo().contains("MostrarDicas=0\r\n"));
    EXPECT_TRUE(Conteudo().contains("TamFonte_InspetorAcoes=10\r\n"));
    EXPECT_FALSE(Conteudo().contains("s3creta"));
    EXPECT_EQ(segredos.lookup("Upload_Pwd"), "s3creta");
    // The file has no password by now, so this equality also shows that loading fetches it from
    // the secret store and puts it in the struct.
    EXPECT_EQ(Lidas(), p);
}

TEST_F(Preferencias, AClearTextPasswordOfAnOlderFileMovesToTheSecretStore) {
    Escrever("[Publicar Projeto]\r\nUpload_User=autor\r\nUpload_Pwd=vieja\r\n");
    TEstrutPreferencias p = Lidas();
    // Nothing has been stored yet, so this value can only come from the file.
    EXPECT_EQ(p.Upload_Pwd, "vieja");
    SalvarPreferencias(ini, p);
    EXPECT_FALSE(Conteudo().contains("Upload_Pwd"));
    EXPECT_FALSE(Conteudo().contains("vieja"));
    // The two checks before this one showed the file without the password, so this load must have
    // found it in the store.
    EXPECT_EQ(Lidas().Upload_Pwd, "vieja");
}

// Without a keyring to take it, the clear-text password of an older file
// stays where it is, and the editor's log says why.
TEST_F(Preferencias, AClearTextPasswordStaysInTheFileUntilAKeyringHoldsIt) {
    platform::MemorySecretStore memoria;  // what the programs use when no keyring answers
    struct Caso {
        const char* chaveiro;
        std::function<void()> preparar;
        const char* aviso;
    };
    // Two ways to lack a keyring: a store that refuses the password, and the in-memory store,
    // which would lose it when the program ends. Both must leave the line in the file, but each
    // has its own warning.
    const Caso casos[] = {
        {"failing", [&] { segredos.failing = true; },
         "The keyring did not take the upload password"},
        {"none", [&] { platform::setSecretStore(&memoria); },
         "No keyring answers: the upload password stays in the ini file, in clear text, until a "
         "keyring answers"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chaveiro);
        // Comes before the load, so loading and saving both meet the same store.
        caso.preparar();
        Escrever("[Publicar Projeto]\r\nUpload_User=autor\r\nUpload_Pwd=vieja\r\n");
        TEstrutPreferencias p = Lidas();
        ASSERT_EQ(p.Upload_Pwd, "vieja");
        // Opened after the load, so that only what the save logs is counted.
        testing_fakes::LogCapture registro;
        SalvarPreferencias(ini, p);
        EXPECT_TRUE(Conteudo().contains("Upload_Pwd=vieja\r\n")) << Conteudo().toStdString();
        const QStringList avisos = registro.warnings("vex.editor");
        // An ASSERT, because the next line indexes the list and would run past its end if nothing
        // had been logged.
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_EQ(avisos[0], caso.aviso);
        // The next case expects the fixture's store, working, and sets up its own trouble from
        // there.
        platform::setSecretStore(&segredos);
        segredos.failing = false;
    }
}

// A new password, with no keyring to hold it and none in the file, lasts
// for the run only, and the log says so.
TEST_F(Preferencias, WithoutAKeyringANewPasswordIsKeptForTheRunOnly) {
    platform::MemorySecretStore memoria;
    // A working store that forgets: the save can hand it the password, yet the author must be
    // warned that it will not outlast the run.
    platform::setSecretStore(&memoria);
    TEstrutPreferencias p;
    p.Upload_Pwd = "nueva";
    testing_fakes::LogCapture registro;
    SalvarPreferencias(ini, p);
    // Done before the local store goes out of scope, which would leave the process pointing at a
    // destroyed object.
    platform::setSecretStore(&segredos);
    EXPECT_FALSE(Conteudo().contains("nueva"));
    EXPECT_EQ(registro.warnings("vex.editor"),
              QStringList{"No keyring answers: the upload password is kept for this run only"});
}

TEST_F(Preferencias, AFailingSecretStoreCostsThePasswordOnly) {
    Escrever("[Preferencias]\r\nMostrarDicas=0\r\n[Publicar Projeto]\r\nUpload_User=autor\r\n");
    // Set before the load, so the first half shows that a failing lookup empties the password and
    // leaves the other keys as the file has them.
    segredos.failing = true;
    TEstrutPreferencias p = Lidas();
    EXPECT_FALSE(p.MostrarDicas);
    EXPECT_EQ(p.Upload_User, "autor");
    EXPECT_TRUE(p.Upload_Pwd.isEmpty());
    p.Upload_Pwd = "nueva";
    testing_fakes::LogCapture registro;
    SalvarPreferencias(ini, p);
    EXPECT_FALSE(Conteudo().contains("nueva"));
    // This load also meets the failing store while the capture is open, so the single warning
    // expected below covers the save and this load together.
    EXPECT_EQ(Lidas().Upload_User, "autor");
    // The user is not told; the editor's log is, without the password.
    const QStringList avisos = registro.warnings("vex.editor");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("upload password")) << avisos[0].toStdString();
    EXPECT_FALSE(avisos[0].contains("nueva"));
}

TEST_F(Preferencias, AFileThatCannotBeReadGivesTheDefaultsAndIsLogged) {
    // A folder under the ini's name exists but cannot be opened as a file, whoever runs the test.
    // Taking away the read permission would not stop root.
    ASSERT_TRUE(QDir().mkdir(ini));  // there, and no file to read
    testing_fakes::LogCapture registro;
    // Lidas starts from false, so true here means the defaults were really assigned after the
    // failed read.
    EXPECT_TRUE(Lidas().MostrarDicas);
    const QStringList avisos = registro.warnings("vex.editor");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(ini)) << avisos[0].toStdString();
}

TEST_F(Preferencias, PreferencesThatCannotBeWrittenAreLoggedOnce) {
    testing_fakes::LogCapture registro;
    // The parent folders do not exist, and the save must neither create them nor log once for each
    // key it cannot write. The password is empty by default.
    const QString semPasta = casa.home + "/no/existe/vextrona.ini";
    SalvarPreferencias(semPasta, TEstrutPreferencias());
    EXPECT_FALSE(QFile::exists(semPasta));
    const QStringList avisos = registro.warnings("vex.editor");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(semPasta)) << avisos[0].toStdString();
}

TEST_F(Preferencias, OtherSectionsSurviveASaveByteForByte) {
    // The single bytes C1 here and ED further on are not valid UTF-8 where they stand. A save that
    // decoded the whole file as UTF-8 and encoded it again would change them.
    const QByteArray recentes =
        "[Projetos Recentes]\r\n0=/home/yo/Proyectos/\xC1lbum.vxp\r\n1=\r\n";
    // Indentation, blanks around the equals sign, a trailing remark, a comment line and an empty
    // line: details that parsing and rewriting would lose.
    const QByteArray album = "[Album - Config]\r\n  Columnas = 3 ;tres\r\n; comentario\r\n\r\n";
    // A line without an equals sign is no key, and must still be kept.
    const QByteArray animacao = "[Animacao - Imagens]\r\nuna l\xEDnea sin igual\r\n";
    // The two sections that a save writes stand between foreign ones, so they have to be replaced
    // where they are. Removing and appending them would break the check on the file's end.
    Escrever(recentes + "[Preferencias]\r\nMostrarDicas=0\r\n" + album +
             "[Publicar Projeto]\r\nUpload_Host=ftp.x\r\n" + animacao);
    SalvarPreferencias(ini, Lidas());
    const QByteArray depois = Conteudo();
    EXPECT_TRUE(depois.startsWith(recentes));
    EXPECT_TRUE(depois.contains(album));
    EXPECT_TRUE(depois.endsWith(animacao));
}

TEST_F(Preferencias, FilesOpenWithTheDesktopOrTheNamedApplicationAsSeparateArguments) {
    // The blank and the semicolon would split this name if it went through a shell command line.
    // It has to arrive as one argument.
    const QString arquivo = casa.home + "/mi foto; rm -rf.jpg";
    const QString aplicativo = casa.home + "/bin/visor";
    // Both must exist, as a missing document or application is not launched. Empty files will do,
    // since the launcher is a fake and runs nothing.
    for (const QString& caminho : {arquivo, aplicativo}) {
        QDir().mkpath(QFileInfo(caminho).path());
        QFile file(caminho);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Caso {
        int modo;
        QString aplicativo;
        QString arquivo;
        QStringList abertos;
        int iniciados;
    };
    // Mode 0 hands the document to the desktop, mode 1 starts the named application. In either
    // mode a path that does not exist leads to no launch at all.
    const Caso casos[] = {
        {0, "", arquivo, {arquivo}, 0},
        {0, "", casa.home + "/no_existe.jpg", {}, 0},
        {1, aplicativo, arquivo, {}, 1},
        {1, casa.home + "/bin/no_existe", arquivo, {}, 0},
    };
    for (const Caso& caso : casos) {
        // A new launcher for each case, so its lists start empty.
        testing_fakes::FakeLauncher lancador;
        AbrirArquivoComAplicativo(caso.modo, caso.aplicativo, caso.arquivo);
        EXPECT_EQ(lancador.opened, caso.abertos);
        ASSERT_EQ(lancador.started.size(), caso.iniciados);
        if (caso.iniciados == 0) continue;
        EXPECT_EQ(lancador.started[0].program, aplicativo);
        EXPECT_EQ(lancador.started[0].arguments, QStringList{arquivo});
        // The working folder is the application's, not the document's, and ends in a slash.
        EXPECT_EQ(lancador.started[0].workingFolder, casa.home + "/bin/");
    }
}

// --- the dialog -------------------------------------------------------------------

// Drives the preferences dialog and answers the message boxes it shows.
class AnfitriaoDoDialogo final : public platform::ModalHost {
public:
    explicit AnfitriaoDoDialogo(std::function<void(TfrmPrefere&)> conduzir)
        : conduzir_(std::move(conduzir)) {
        platform::setModalHost(this);
    }
    // Clears the host instead of restoring an earlier one, so hosts must not overlap: if an older
    // one were destroyed later, it would remove the newer one.
    ~AnfitriaoDoDialogo() override { platform::setModalHost(nullptr); }
    platform::ModalOutcome run(QDialog& dialogo, const platform::ModalPrompt& pergunta) override {
        // The type tells the dialog under test from a message box. A box can arrive while the
        // dialog is still being driven, as when a click on OK reports an error, so this method is
        // entered again from inside conduzir_. The box's text is recorded and its default answer
        // given.
        auto* form = dynamic_cast<TfrmPrefere*>(&dialogo);
        if (!form) {
            mensagens.append(pergunta.text);
            return {pergunta.defaultResult, QString(), false};
        }
        form->show();
        // Clicks and visibility checks need a window that is really on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        conduzir_(*form);
        // No event loop follows the driving function, so the form is closed by now only if a click
        // closed it. If OK was refused, the form is still visible and its result is not an
        // acceptance.
        aberto = form->isVisible();
        return {form->result(), QString(), true};
    }
    QStringList mensagens;
    bool aberto = false;

private:
    std::function<void(TfrmPrefere&)> conduzir_;
};

// setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it is
// emitted by hand. The index goes first, so that a slot reading the list finds the new choice.
void EscolherModo(QComboBox* lista, int modo) {
    lista->setCurrentIndex(modo);
    emit lista->activated(modo);
}

TEST_F(Preferencias, TheDialogKeepsItsChoicesOnAcceptOnly) {
    Escrever("[Preferencias]\r\nMostrarDicas=0\r\n");
    const QString visor = casa.home + "/visor";
    {
        // OK refuses an application that is not there, so an empty file takes its place. The inner
        // block closes it before the dialog looks.
        QFile file(visor);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TEstrutPreferencias p;
    {
        // The braces end this host before the second one is made, as its destructor leaves the
        // process without a host.
        AnfitriaoDoDialogo anfitriao([&](TfrmPrefere& form) {
            EXPECT_EQ(form.windowTitle(), "Preferencias");
            EXPECT_EQ(form.pgcPreferencias->currentIndex(), 0);
            EXPECT_TRUE(form.Grupos[1].Aplicativo->isHidden());
            EscolherModo(form.Grupos[1].Modo, 1);
            EXPECT_FALSE(form.Grupos[1].Aplicativo->isHidden());
            form.Grupos[1].Aplicativo->setText(visor);
            EscolherModo(form.cbxPref_GrupoOpcoes, 1);
            EXPECT_EQ(form.pgcPreferencias->currentIndex(), 1);
            EXPECT_FALSE(form.Opcoes[4]->isChecked());  // as the file had it
            form.Opcoes[4]->setChecked(true);
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        });
        ExibirPreferencias(ini, p);
        EXPECT_TRUE(anfitriao.mensagens.isEmpty());
    }
    EXPECT_EQ(p.UsarAplicRegister_Filme, 1);
    EXPECT_EQ(p.NomeAplicDefinida_Filme, visor);
    EXPECT_TRUE(p.MostrarDicas);
    // What the caller got back and what was saved must be the same.
    EXPECT_EQ(Lidas(), p);

    AnfitriaoDoDialogo cancelado([](TfrmPrefere& form) {
        form.Opcoes[0]->setChecked(false);
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
    // Starts with defaults, which differ from p in the film's mode and application. Equality after
    // Cancel therefore shows that the dialog loaded the file's values and dropped the unticked
    // box.
    TEstrutPreferencias depois;
    ExibirPreferencias(ini, depois);
    EXPECT_EQ(depois, p);
}

TEST_F(Preferencias, AnApplicationThatCannotBeFoundKeepsTheDialogOpen) {
    struct Caso {
        QString aplicativo;
        QString mensagem;
        bool selecionado;
    };
    // Blanks alone count as no application, and nothing is selected. A path that does not exist
    // stays selected, so the author can type over it.
    const Caso casos[] = {
        {"   ", "Usted necesita seleccionar un archivo.", false},
        {casa.home + "/no/existe", "Error al abrir el archivo especificado.", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        AnfitriaoDoDialogo anfitriao([&](TfrmPrefere& form) {
            EscolherModo(form.Grupos[2].Modo, 1);
            form.Grupos[2].Aplicativo->setText(caso.aplicativo);
            // Moves to the second page first; otherwise finding page 0 afterwards would not show
            // that the error brought its field back into view.
            EscolherModo(form.cbxPref_GrupoOpcoes, 1);
            // The error box is shown and answered inside this click, so the checks after it see
            // the form as the error left it.
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
            EXPECT_EQ(form.pgcPreferencias->currentIndex(), 0);
            EXPECT_EQ(form.cbxPref_GrupoOpcoes->currentIndex(), 0);
            EXPECT_EQ(form.Grupos[2].Aplicativo->hasSelectedText(), caso.selecionado);
        });
        TEstrutPreferencias p;
        ExibirPreferencias(ini, p);
        EXPECT_EQ(anfitriao.mensagens, QStringList{caso.mensagem});
        EXPECT_TRUE(anfitriao.aberto);
        // The dialog was not accepted, so nothing may have been saved.
        EXPECT_FALSE(QFile::exists(ini));
    }
}

}  // namespace
