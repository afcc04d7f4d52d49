/*
 * Tests the atomic file helpers: writeFileAtomically and copyFileAtomically must replace a target
 * whole, with nothing left beside it, or leave the old content as it was; isAtomicTempName and
 * removeAtomicTempFiles must find and clear what an interrupted write left. The anonymous helpers
 * read, write and list files directly through Qt, so every check goes around the code under test.
 */
#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An empty array stands for both an unreadable file and an empty one, so a check on a missing
// target fails by comparison instead of aborting the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, so the calling test goes on after a
// failed open.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden files are listed too, so a leftover whose name begins with a dot would still count;
// sorting by name lets the result be compared with a fixed list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(AtomicFile, AWriteReplacesTheFileWholeAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    // The folder sub does not exist yet, so the first write must create it.
    const QString path = dir.filePath(QStringLiteral("sub/TeacherInfo.Par"));
    ASSERT_TRUE(writeFileAtomically(path, "first\r\n"));
    ASSERT_TRUE(writeFileAtomically(path, "second\r\n"));
    EXPECT_EQ(readAll(path), QByteArray("second\r\n"));
    // Exactly one entry: no temporary file from either write remains beside the target.
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("sub"))), QStringList{QStringLiteral("TeacherInfo.Par")});

    // Read-only: replaced when asked to clear it, kept otherwise (the
    // super-user writes read-only files anyway).
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // Guarded because a user who can still write the file, such as the super-user, would see the
    // refused write succeed.
    if (!QFileInfo(path).isWritable()) {
        EXPECT_FALSE(writeFileAtomically(path, "third\r\n", nullptr, false));
        EXPECT_EQ(readAll(path), QByteArray("second\r\n"));
    }
    // The last argument asks for the read-only mark to be cleared; the final check shows the file
    // is left writable.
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

    // A missing source fails, and the previous copy stays byte for byte.
    EXPECT_FALSE(copyFileAtomically(dir.filePath(QStringLiteral("missing.Par")), dest));
    EXPECT_EQ(readAll(dest), QByteArray("previous copy"));
    // A folder in the source's place cannot be read as a file either.
    QDir().mkpath(dir.filePath(QStringLiteral("folder.Par")));
    EXPECT_FALSE(copyFileAtomically(dir.filePath(QStringLiteral("folder.Par")), dest));
    EXPECT_EQ(readAll(dest), QByteArray("previous copy"));

    // 300 KiB that begins with a zero byte, so a copy that treated the data as text and stopped at
    // the first zero would be caught.
    QByteArray big(300 * 1024, 'x');
    big[0] = '\0';
    write(source, big);
    ASSERT_TRUE(copyFileAtomically(source, dest));
    EXPECT_EQ(readAll(dest), big);
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("backup"))), QStringList{QStringLiteral("BoxCode.Par")});
}

// The kernel copies a file to a file of the same file system; every other
// source is copied as well: an empty file, a file of another file system,
// and a pseudo-file that the kernel's copy sees as empty.
TEST(AtomicFile, ACopyTakesEveryByteWhereverTheSourceLies)
{
    QTemporaryDir dir;
    const QString dest = dir.filePath(QStringLiteral("copy.MP3"));
    write(dest, "previous copy");

    const QString empty = dir.filePath(QStringLiteral("empty.MP3"));
    write(empty, QByteArray());
    ASSERT_TRUE(copyFileAtomically(empty, dest));
    EXPECT_EQ(QFileInfo(dest).size(), 0);

    // 3 MiB plus 17 bytes, so the size is not a whole number of blocks; each 4096-byte block has
    // its own pattern (byte 4096 is char(4096 * 7 + 1)), so a block copied twice or out of order
    // shows up.
    QByteArray song(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < song.size(); ++i)
        song[i] = char(i * 7 + i / 4096);
    const QString same = dir.filePath(QStringLiteral("song.MP3"));
    write(same, song);
    ASSERT_TRUE(copyFileAtomically(same, dest));
    EXPECT_EQ(readAll(dest), song);

    // Tried only when a folder can be made there; the test goes on without that case otherwise.
    QTemporaryDir memory(QStringLiteral("/dev/shm/voq-XXXXXX"));
    if (memory.isValid()) {
        const QString other = memory.filePath(QStringLiteral("song.MP3"));
        write(other, song.left(200 * 1024));
        ASSERT_TRUE(copyFileAtomically(other, dest));
        EXPECT_EQ(readAll(dest), song.left(200 * 1024));
    }

    const QByteArray version = readAll(QStringLiteral("/proc/version"));
    ASSERT_FALSE(version.isEmpty());
    // The copy is compared with a direct read of the same file, so only equality matters, not the
    // content itself.
    ASSERT_TRUE(copyFileAtomically(QStringLiteral("/proc/version"), dest));
    EXPECT_EQ(readAll(dest), version);
    // None of the four copies left a temporary file in the folder.
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("copy.MP3"), QStringLiteral("empty.MP3"),
                                                QStringLiteral("song.MP3")}));
}

TEST(AtomicFile, TemporaryFilesOfInterruptedWritesAreFoundAndRemoved)
{
    QTemporaryDir dir;
    // What a write killed before its rename leaves, beside files that only
    // look alike.
    write(dir.filePath(QStringLiteral("TeacherInfo.Par.4242.voq-tmp")), "half");
    // An empty leftover is still a leftover: the name alone decides.
    write(dir.filePath(QStringLiteral("BoxCode.Par.1.voq-tmp")), "");
    write(dir.filePath(QStringLiteral("TeacherInfo.Par")), "kept");
    write(dir.filePath(QStringLiteral("TeacherInfo.Par.backup")), "kept");
    write(dir.filePath(QStringLiteral("voq-tmp")), "kept");
    // The number must sit between the target's name and the suffix, and the suffix must end the
    // name.
    EXPECT_TRUE(isAtomicTempName(QStringLiteral("a.Par.12.voq-tmp")));
    EXPECT_FALSE(isAtomicTempName(QStringLiteral("a.Par.voq-tmp.txt")));
    // Two removed: the .4242. and .1. names; the bare suffix and the .backup file stay.
    EXPECT_EQ(removeAtomicTempFiles(dir.path()), 2);
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("TeacherInfo.Par"), QStringLiteral("TeacherInfo.Par.backup"),
                                                QStringLiteral("voq-tmp")}));
}
