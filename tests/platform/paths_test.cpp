#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(Paths, CuttingTakesBothSeparatorsAndKeepsTheText) {
    struct Case {
        const char *path, *folder, *name, *ext;
    } cases[] = {
        {"/home/ana/show.vxp", "/home/ana/", "show.vxp", ".vxp"},
        {"%data%\\Foto.JPG", "%data%\\", "Foto.JPG", ".JPG"},
        {"@projectdir@\\img\\a.jpg", "@projectdir@\\img\\", "a.jpg", ".jpg"},
        {"dir/sub\\mixed.tar.gz", "dir/sub\\", "mixed.tar.gz", ".gz"},
        {"v1.2/readme", "v1.2/", "readme", ""},  // a dot in a folder is no extension
        {"v1.2\\readme", "v1.2\\", "readme", ""},
        {"name.", "", "name.", "."},
        {".hidden", "", ".hidden", ".hidden"},
        {"folder/", "folder/", "", ""},
        {"plain", "", "plain", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(paths::folderOf(c.path), c.folder);
        EXPECT_EQ(paths::fileName(c.path), c.name);
        EXPECT_EQ(paths::extension(c.path), c.ext);
        EXPECT_EQ(paths::folderOf(c.path) + paths::fileName(c.path), c.path);
    }
}

TEST(Paths, ChangeExtensionReplacesOnlyTheLastOne) {
    struct Case {
        const char *path, *ext, *result;
    } cases[] = {
        {"notas.txt", ".dat", "notas.dat"},
        {"notas", ".dat", "notas.dat"},
        {"a.b\\notas", ".dat", "a.b\\notas.dat"},
        {"arq.tar.gz", ".zip", "arq.tar.zip"},
        {"show.vxp", "", "show"},
        {"name.", ".x", "name.x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths::changeExtension(c.path, c.ext), c.result) << c.path;
}

TEST(Paths, SeparatorsJoinAndNormalize) {
    EXPECT_EQ(paths::withTrailingSeparator("/tmp/x"), "/tmp/x/");
    EXPECT_EQ(paths::withTrailingSeparator("/tmp/x/"), "/tmp/x/");
    EXPECT_EQ(paths::withTrailingSeparator("c:\\x\\"), "c:\\x\\");
    EXPECT_EQ(paths::withTrailingSeparator(""), "");
    EXPECT_EQ(paths::join("/a", "b.txt"), "/a/b.txt");
    EXPECT_EQ(paths::join("/a/", "b.txt"), "/a/b.txt");
    EXPECT_EQ(paths::join("%data%\\", "b.txt"), "%data%\\b.txt");
    EXPECT_EQ(paths::join("", "b.txt"), "b.txt");
    EXPECT_EQ(paths::normalize("@projectdir@\\img\\A.jpg"), "@projectdir@/img/A.jpg");
    EXPECT_EQ(paths::normalize("/already/native/"), "/already/native/");
}

TEST(Paths, BareFileNames) {
    struct Case {
        const char* name;
        bool bare;
        const char* reduced;
    } cases[] = {
        {"foto.jpg", true, "foto.jpg"},
        {"..foto", true, "..foto"},
        {"../../etc/passwd", false, "passwd"},
        {"..\\..\\win.ini", false, "win.ini"},
        {"C:fonte.ttf", false, "fonte.ttf"},
        {"/abs/x.wav", false, "x.wav"},
        {"sub/", false, ""},
        {"..", false, ""},
        {".", false, ""},
        {"a/..", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::isBareFileName(c.name), c.bare) << c.name;
        EXPECT_EQ(paths::bareFileName(c.name), c.reduced) << c.name;
    }
}

class PathsOnDisk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root;

    void SetUp() override {
        root = dir.path() + "/";
        ASSERT_TRUE(QDir().mkpath(root + "Fotos/Viagem 2009"));
        touch("Fotos/Viagem 2009/Praia.JPG");
        touch("Fotos/leia.txt");
    }
    void touch(const QString& relative) {
        QFile file(root + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(PathsOnDisk, ResolveFindsTheRealSpelling) {
    struct Case {
        QString asked, found;
    } cases[] = {
        {"Fotos/Viagem 2009/Praia.JPG", "Fotos/Viagem 2009/Praia.JPG"},
        {"fotos/viagem 2009/praia.jpg", "Fotos/Viagem 2009/Praia.JPG"},
        {"FOTOS\\VIAGEM 2009\\praia.Jpg", "Fotos/Viagem 2009/Praia.JPG"},
        {"fotos/./LEIA.TXT", "Fotos/./leia.txt"},
        {"fotos/viagem 2009/", "Fotos/Viagem 2009/"},
        // The folders match, the file is still to be made: it goes there.
        {"FOTOS\\Nova.jpg", "Fotos/Nova.jpg"},
        {"fotos/Falta/x.jpg", "Fotos/Falta/x.jpg"},
        // Nothing matches: the path as asked, normalized.
        {"Outra\\Pasta\\y.JPG", "Outra/Pasta/y.JPG"},
        // A file is no folder to look inside.
        {"fotos/leia.txt/x", "Fotos/leia.txt/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths::resolve(root + c.asked), root + c.found) << c.asked.toStdString();
    EXPECT_EQ(paths::resolve(""), "");
}

TEST_F(PathsOnDisk, ResolveKeepsAnExactNameWhenCaseVariantsExist) {
    touch("Fotos/LEIA.TXT");
    EXPECT_EQ(paths::resolve(root + "Fotos/leia.txt"), root + "Fotos/leia.txt");
    EXPECT_EQ(paths::resolve(root + "Fotos/LEIA.TXT"), root + "Fotos/LEIA.TXT");
}

TEST_F(PathsOnDisk, ResolveWorksOnRelativePaths) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root + "Fotos"));
    const QString found = paths::resolve("VIAGEM 2009\\praia.jpg");
    const QString plain = paths::resolve("LEIA.txt");
    QDir::setCurrent(before);
    EXPECT_EQ(found, "Viagem 2009/Praia.JPG");
    EXPECT_EQ(plain, "leia.txt");
}

TEST_F(PathsOnDisk, SameFileComparesWhatThePathsOpen) {
    ASSERT_TRUE(QFile::link(root + "Fotos/leia.txt", root + "atalho.txt"));
    const QString praia = root + "Fotos/Viagem 2009/Praia.JPG";
    EXPECT_TRUE(paths::sameFile(praia, root + "fotos\\viagem 2009\\PRAIA.jpg"));
    EXPECT_TRUE(paths::sameFile(praia, root + "Fotos/../Fotos/Viagem 2009/Praia.JPG"));
    EXPECT_TRUE(paths::sameFile(root + "atalho.txt", root + "Fotos/leia.txt"));
    EXPECT_FALSE(paths::sameFile(praia, root + "Fotos/leia.txt"));
    EXPECT_TRUE(paths::sameFile(root + "novo/a.txt", root + "novo/./a.txt"));
    EXPECT_FALSE(paths::sameFile("", ""));
}
