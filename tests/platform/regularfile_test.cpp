#include "platform/regularfile.h"

#include "tests/common/specialfiles.h"

#include <gtest/gtest.h>

#include <QFile>

TEST(RegularFile, OpensARegularFileAndNothingElseWithoutWaiting) {
    const testing_fakes::SpecialFiles files(16);
    struct Case {
        QString path;
        bool opens;
    } cases[] = {
        {files.plain(), true},
        {files.sparse(), true},  // a bound is for the reader to apply
        {files.fifo(), false},
        {QStringLiteral("/dev/zero"), false},
        {QStringLiteral("/tmp"), false},
        {files.plain() + QStringLiteral(".missing"), false},
    };
    for (const Case& c : cases) {
        QFile file(c.path);
        EXPECT_EQ(platform::openRegularFile(file, QIODevice::Unbuffered), c.opens)
            << c.path.toStdString();
        EXPECT_EQ(file.isOpen(), c.opens) << c.path.toStdString();
    }
    QFile plain(files.plain());
    ASSERT_TRUE(platform::openRegularFile(plain));
    EXPECT_EQ(plain.readAll(), QByteArray(testing_fakes::SpecialFiles::PlainText));
}
