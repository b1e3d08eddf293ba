#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::IniFile;

namespace {

// A file as the editor and scripts leave it: CR LF, Windows-1252 bytes,
// blanks around "=", quotes, a comment, plain lines and an empty section.
const QByteArray Sample =
    "; gerado pelo Vextrona\r\n"
    "[Preferencias]\r\n"
    "MostrarDicas=1\r\n"
    "  NomeFonte_InspetorAcoes = Tahoma  \r\n"
    "Pasta=\"C:\\Arquivos de programas\\\"\r\n"
    "Texto=A\xE7\xE3o \x80\x81\x9D\x9F\xA0\r\n"
    "Formula=a=b\r\n"
    "Vazio=\r\n"
    "\r\n"
    "[Projetos Recentes]\r\n"
    "0=/home/ana/Um.vxp\r\n"
    "1=/home/ana/Dois.vxp\r\n"
    "\r\n"
    "[Album - Labels]\r\n"
    "linha sem igual\r\n"
    "; nota\r\n"
    "  outra=linha\r\n"
    "\r\n"
    "[Vazia]\r\n";

class Ini : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path;

    void SetUp() override {
        path = dir.filePath("vextrona.ini");
        put(Sample);
    }
    void put(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Bytes as std::string, so a mismatch shows as a readable diff.
    std::string bytes() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }
    // The sample with one stretch of it replaced.
    static std::string sampleWith(const QByteArray& before, const QByteArray& after) {
        EXPECT_TRUE(Sample.contains(before));
        QByteArray edited = Sample;
        return edited.replace(before, after).toStdString();
    }
    static std::string sample(const char* tail = "") { return (Sample + tail).toStdString(); }
};

}  // namespace

TEST_F(Ini, ReadsIgnoringCaseAndTrimmingBlanksOnly) {
    const IniFile ini(path);
    struct Case {
        const char *section, *key;
        QString value;
    } cases[] = {
        {"Preferencias", "MostrarDicas", "1"},
        {"PREFERENCIAS", "mostrardicas", "1"},
        {" preferencias ", " NOMEFONTE_INSPETORACOES ", "Tahoma"},
        {"Preferencias", "Pasta", "\"C:\\Arquivos de programas\\\""},  // quotes kept
        {"Preferencias", "Texto", QString::fromUtf16(u"Ação €\u0081\u009D\u0178\u00A0")},
        {"Preferencias", "Formula", "a=b"},
        {"Preferencias", "Vazio", ""},  // present but empty: not the default
        {"projetos recentes", "1", "/home/ana/Dois.vxp"},
        {"Album - Labels", "OUTRA", "linha"},
        {"Album - Labels", "linha sem igual", ""},
        {"Preferencias", "Falta", "padrao"},
        {"Falta", "MostrarDicas", "padrao"},
        {"Projetos Recentes", "MostrarDicas", "padrao"},  // keys belong to their section
        {"Album - Labels", "; nota", "padrao"},           // comments are no keys
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "padrao"), c.value) << c.section << "/" << c.key;
}

TEST_F(Ini, AFileThatIsThereButCannotBeReadIsNotReadable) {
    EXPECT_TRUE(IniFile(path).readable());
    EXPECT_TRUE(IniFile(dir.filePath("falta.ini")).readable());
    ASSERT_TRUE(QDir().mkdir(dir.filePath("pasta.ini")));
    const IniFile pasta(dir.filePath("pasta.ini"));
    EXPECT_FALSE(pasta.readable());
    EXPECT_EQ(pasta.readString("Preferencias", "MostrarDicas", "d"), "d");
}

TEST_F(Ini, ListsSectionsKeysValuesAndRawLines) {
    const IniFile ini(path);
    EXPECT_EQ(ini.readSections(),
              QStringList({"Preferencias", "Projetos Recentes", "Album - Labels", "Vazia"}));
    EXPECT_EQ(ini.readSection("projetos recentes"), QStringList({"0", "1"}));
    EXPECT_EQ(ini.readSectionValues("Projetos Recentes"),
              QStringList({"0=/home/ana/Um.vxp", "1=/home/ana/Dois.vxp"}));
    EXPECT_EQ(ini.readSection("Album - Labels"), QStringList({"linha sem igual", "outra"}));
    EXPECT_EQ(ini.readSectionLines("album - labels"),
              QStringList({"linha sem igual", "; nota", "  outra=linha"}));
    EXPECT_TRUE(ini.sectionExists("PREFERENCIAS"));
    EXPECT_FALSE(ini.sectionExists("Vazia"));  // a section without entries counts as absent
    EXPECT_FALSE(ini.sectionExists("Falta"));
    EXPECT_TRUE(ini.readSection("Falta").isEmpty());
}

TEST_F(Ini, ChangingAKeyRewritesOnlyItsLine) {
    IniFile ini(path);
    ASSERT_TRUE(
        ini.writeString("projetos recentes", "1", QString::fromUtf16(u"/home/ana/Três.vxp")));
    EXPECT_EQ(bytes(), sampleWith("1=/home/ana/Dois.vxp", "1=/home/ana/Tr\xEAs.vxp"));
    ASSERT_TRUE(ini.writeString("PREFERENCIAS", "nomefonte_inspetoracoes", "Arial"));
    EXPECT_EQ(ini.readString("Preferencias", "NomeFonte_InspetorAcoes", ""), "Arial");
    // The key keeps its stored spelling.
    EXPECT_NE(bytes().find("\r\nNomeFonte_InspetorAcoes=Arial\r\n"), std::string::npos);
    EXPECT_NE(bytes().find("Texto=A\xE7\xE3o \x80\x81\x9D\x9F\xA0\r\n"), std::string::npos);
}

TEST_F(Ini, NewKeysEndTheirSectionAndNewSectionsEndTheFile) {
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("Projetos Recentes", "2", "/home/ana/Novo.vxp"));
    EXPECT_EQ(bytes(), sampleWith("Dois.vxp\r\n\r\n", "Dois.vxp\r\n2=/home/ana/Novo.vxp\r\n\r\n"));
    put(Sample);
    ASSERT_TRUE(ini.writeString("Vazia", "k", "v"));
    EXPECT_EQ(bytes(), sample("k=v\r\n"));
    ASSERT_TRUE(ini.writeString("Animacao - Config", "Espelhar", "0"));
    EXPECT_EQ(bytes(), sample("k=v\r\n\r\n[Animacao - Config]\r\nEspelhar=0\r\n"));
}

TEST_F(Ini, WritesCreateAMissingFileInCp1252) {
    QFile::remove(path);
    IniFile ini(path);
    ASSERT_TRUE(
        ini.writeString("Album - Config", "TituloAlbum_txt", QString::fromUtf16(u"Mi álbum €")));
    ASSERT_TRUE(ini.writeInteger("Album - Config", "EstiloDoGradiente", -6));
    ASSERT_TRUE(ini.writeBool("Album - Config", "TituloFoto_cbx", true));
    ASSERT_TRUE(ini.writeBool("Album - Config", "TituloAlbum_cmb", false));
    EXPECT_EQ(bytes(), std::string("[Album - Config]\r\n"
                                   "TituloAlbum_txt=Mi \xE1lbum \x80\r\n"
                                   "EstiloDoGradiente=-6\r\n"
                                   "TituloFoto_cbx=1\r\n"
                                   "TituloAlbum_cmb=0\r\n"));
    EXPECT_FALSE(IniFile(dir.filePath("falta/x.ini")).writeString("S", "k", "v"));
}

TEST_F(Ini, DeletingKeysAndErasingSections) {
    IniFile ini(path);
    ASSERT_TRUE(ini.deleteKey("PROJETOS RECENTES", "0"));
    EXPECT_EQ(bytes(), sampleWith("0=/home/ana/Um.vxp\r\n", ""));
    ASSERT_TRUE(ini.deleteKey("Projetos Recentes", "9"));  // absent: nothing changes
    ASSERT_TRUE(ini.deleteKey("Falta", "0"));
    EXPECT_EQ(bytes(), sampleWith("0=/home/ana/Um.vxp\r\n", ""));

    put(Sample);
    ASSERT_TRUE(ini.eraseSection("projetos recentes"));
    EXPECT_EQ(bytes(), sampleWith("[Projetos Recentes]\r\n"
                                  "0=/home/ana/Um.vxp\r\n"
                                  "1=/home/ana/Dois.vxp\r\n"
                                  "\r\n",
                                  ""));
    ASSERT_TRUE(ini.eraseSection("Falta"));
    EXPECT_FALSE(ini.readSections().contains("Projetos Recentes"));
}

TEST_F(Ini, NumbersAndBooleans) {
    struct Case {
        const char* text;
        int integer;  // with default 7
        bool flag;    // with default true
    } cases[] = {
        {"12", 12, true},
        {"-5", -5, true},
        {"+3", 3, true},
        {"0", 0, false},
        {"$1F", 31, true},
        {"0x1f", 31, true},
        {"-$10", -16, true},
        {"", 7, true},
        {"abc", 7, true},
        {"1.5", 7, true},
        {"12a", 7, true},
        {"99999999999", 7, true},
        {"-2147483648", INT32_MIN, true},
        {"true", 7, true},
        {"$", 7, true},
    };
    IniFile ini(path);
    for (const Case& c : cases) {
        ASSERT_TRUE(ini.writeString("N", "v", c.text));
        EXPECT_EQ(ini.readInteger("n", "V", 7), c.integer) << c.text;
        EXPECT_EQ(ini.readBool("n", "V", true), c.flag) << c.text;
    }
    EXPECT_FALSE(ini.readBool("N", "falta", false));
}

TEST_F(Ini, SeparateObjectsSeeEachOthersWrites) {
    IniFile writer(path);
    const IniFile reader(path);
    EXPECT_EQ(reader.readString("Preferencias", "MostrarDicas", ""), "1");
    ASSERT_TRUE(writer.writeString("Preferencias", "MostrarDicas", "0"));
    EXPECT_EQ(reader.readString("Preferencias", "MostrarDicas", ""), "0");
}

TEST_F(Ini, WindowsMadePathsAndUnreadableFiles) {
    const IniFile byOtherName(dir.path() + "\\VEXTRONA.INI");
    EXPECT_EQ(byOtherName.readString("Preferencias", "MostrarDicas", ""), "1");

    // Something that exists but cannot be read is never written over.
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.ini"));
    IniFile folder(dir.filePath("pasta.ini"));
    EXPECT_FALSE(folder.writeString("S", "k", "v"));
    EXPECT_FALSE(folder.eraseSection("S"));
    EXPECT_FALSE(folder.deleteKey("S", "k"));
    EXPECT_TRUE(QFileInfo(dir.filePath("pasta.ini")).isDir());
    EXPECT_EQ(folder.readString("S", "k", "d"), "d");
}
