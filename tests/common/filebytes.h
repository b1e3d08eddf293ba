#pragma once
// A file's bytes read and written whole, for tests of the writers.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace testing_fakes {

// As std::string, so a mismatch shows as a readable diff.
inline std::string fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

inline void putBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The bytes, then zeros up to size bytes: a hole, which takes no disk and no
// time to make however large.
inline void putBytesThenHole(const QString& path, const QByteArray& bytes, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.resize(size));
}

}  // namespace testing_fakes
