#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(AtomicFile, AWriteReplacesTheFileWholeAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/TeacherInfo.Par"));
    ASSERT_TRUE(writeFileAtomically(path, "first\r\n"));
    ASSERT_TRUE(writeFileAtomically(path, "second\r\n"));
    EXPECT_EQ(readAll(path), QByteArray("second\r\n"));
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("sub"))), QStringList{QStringLiteral("TeacherInfo.Par")});

    // Read-only: replaced when asked to clear it, kept otherwise (the
    // super-user writes read-only files anyway).
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (!QFileInfo(path).isWritable()) {
        EXPECT_FALSE(writeFileAtomically(path, "third\r\n", nullptr, false));
        EXPECT_EQ(readAll(path), QByteArray("second\r\n"));
    }
    EXPECT_TRUE(writeFileAtomically(path, "third\r\n", nullptr, true));
    EXPECT_EQ(readAll(path), QByteArray("third\r\n"));
    EXPECT_TRUE(QFileInfo(path).isWritable());
}

TEST(AtomicFile, AFailedCopyLeavesThePreviousCopy)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("BoxCode.Par"));
    const QString dest = dir.filePath(QStringLiteral("backup/BoxCode.Par"));
    QDir().mkpath(dir.filePath(QStringLiteral("backup")));
    write(dest, "previous copy");

    EXPECT_FALSE(copyFileAtomically(dir.filePath(QStringLiteral("missing.Par")), dest));
    EXPECT_EQ(readAll(dest), QByteArray("previous copy"));
    // A folder in the source's place cannot be read as a file either.
    QDir().mkpath(dir.filePath(QStringLiteral("folder.Par")));
    EXPECT_FALSE(copyFileAtomically(dir.filePath(QStringLiteral("folder.Par")), dest));
    EXPECT_EQ(readAll(dest), QByteArray("previous copy"));

    QByteArray big(300 * 1024, 'x');
    big[0] = '\0';
    write(source, big);
    ASSERT_TRUE(copyFileAtomically(source, dest));
    EXPECT_EQ(readAll(dest), big);
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("backup"))), QStringList{QStringLiteral("BoxCode.Par")});
}

TEST(AtomicFile, TemporaryFilesOfInterruptedWritesAreFoundAndRemoved)
{
    QTemporaryDir dir;
    // What a write killed before its rename leaves, beside files that only
    // look alike.
    write(dir.filePath(QStringLiteral("TeacherInfo.Par.4242.voq-tmp")), "half");
    write(dir.filePath(QStringLiteral("BoxCode.Par.1.voq-tmp")), "");
    write(dir.filePath(QStringLiteral("TeacherInfo.Par")), "kept");
    write(dir.filePath(QStringLiteral("TeacherInfo.Par.backup")), "kept");
    write(dir.filePath(QStringLiteral("voq-tmp")), "kept");
    EXPECT_TRUE(isAtomicTempName(QStringLiteral("a.Par.12.voq-tmp")));
    EXPECT_FALSE(isAtomicTempName(QStringLiteral("a.Par.voq-tmp.txt")));
    EXPECT_EQ(removeAtomicTempFiles(dir.path()), 2);
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("TeacherInfo.Par"), QStringLiteral("TeacherInfo.Par.backup"),
                                                QStringLiteral("voq-tmp")}));
}
