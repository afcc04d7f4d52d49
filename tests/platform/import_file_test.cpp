// What an import takes from the file the teacher picked, and what a save
// refuses to write: a text the code page has no byte for.
#include "platform/ansi_codec.h"
#include "platform/import_file.h"
#include "platform/settings_text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Builds the byte order mark, then each UTF-16 code unit in the chosen order; for example, ë
// (U+00EB) becomes EB 00 little-endian and 00 EB big-endian.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

} // namespace

TEST(ImportText, ByteOrderMarksChooseTheEncodingElseTheCodePage)
{
    AnsiCodec codec("windows-1252");
    // Mixes ë, which windows-1252 holds, with 王, which it does not, so only the Unicode cases can
    // bring the whole line back.
    const QString text = QStringLiteral("1,Zoë,王\r\n");
    struct Case {
        const char *what;
        QByteArray bytes;
        QString read;
    };
    const Case cases[] = {
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text},
        {"UTF-16 little-endian", utf16(text, true), text},
        {"UTF-16 big-endian", utf16(text, false), text},
        {"the code page", QByteArray("1,Zo\xEB\r\n"), QStringLiteral("1,Zoë\r\n")},
        {"UTF-8 without a mark is the code page", QByteArray("\xC3\xAB"), QStringLiteral("Ã«")},
        {"empty", QByteArray(), QString()},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(DecodeImportText(codec, k.bytes), k.read);
    }
}

TEST(ImportFileRead, OnlyARegularFileOfBoundedSizeIsRead)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("a.txt"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,Ann\r\n");
    file.close();
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QElapsedTimer timer;
    timer.start();
    // Opening a FIFO that has no writer would block, so the timer below shows that the check
    // happens without opening it.
    EXPECT_EQ(ReadImportFile(fifo).result, ImportFileRead::NotRegular) << "a FIFO without a writer";
    EXPECT_EQ(ReadImportFile(QStringLiteral("/dev/zero")).result, ImportFileRead::NotRegular);
    EXPECT_EQ(ReadImportFile(dir.path()).result, ImportFileRead::NotRegular);
    // A path that does not exist is unreadable, not irregular.
    EXPECT_EQ(ReadImportFile(dir.filePath(QStringLiteral("none"))).result, ImportFileRead::Unreadable);
    EXPECT_LT(timer.elapsed(), 2000) << "nothing waits";

    const ImportFile read = ReadImportFile(plain);
    EXPECT_EQ(read.result, ImportFileRead::Done);
    EXPECT_EQ(read.bytes, QByteArray("1,Ann\r\n"));
    // A limit of 6 bytes against the 7-byte file: refused whole, with no partial bytes handed
    // back.
    const ImportFile large = ReadImportFile(plain, 6);
    EXPECT_EQ(large.result, ImportFileRead::TooLarge);
    EXPECT_TRUE(large.bytes.isEmpty());
}

TEST(CodePage, NamesTheCharactersItCannotHoldAndTheSaveRefusesThem)
{
    struct Case {
        const char *codec;
        const char *text;
        const char *unheld;
    };
    // The unheld text lists each character once, in the order it first appears; the emoji is a
    // surrogate pair yet counts as one character.
    const Case cases[] = {
        {"windows-1252", "Müller €", ""},
        {"windows-1252", "王老师 and 王", "王老师"},
        {"Big5", "王老師", ""},
        {"Big5", "王老师", "师"},
        {"windows-1252", "😀x", "😀"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        AnsiCodec codec(k.codec);
        EXPECT_EQ(codec.UnheldCharacters(QString::fromUtf8(k.text)), QString::fromUtf8(k.unheld));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TeacherInfo.Par"));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("\"Lee\"\r\n");
    before.close();
    AnsiCodec codec("windows-1252");
    SettingsTextWriter writer(codec);
    writer.writeString(QStringLiteral("王老师"));
    // The refused text makes commit fail before the file is touched, and an error text is set for
    // the teacher.
    EXPECT_FALSE(writer.commit(path));
    EXPECT_FALSE(writer.errorText().isEmpty());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("\"Lee\"\r\n")) << "the file as it was, no substitute bytes";
}
