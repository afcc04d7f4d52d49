/*
 * Tests for SettingsTextWriter and SettingsTextReader, which keep settings as one value per
 * CRLF-ended line (numbers as digits, flags as #TRUE# or #FALSE#, strings in double quotes)
 * encoded through an AnsiCodec, along with writeFileAtomically and AnsiCodec's byte counting. The
 * reader reads in order and stays failed: once a value is bad, later reads fail too and leave
 * their targets unchanged. Bytes the code page cannot decode are dropped and mark the read as
 * lossy without failing it.
 */
#include "platform/ansi_codec.h"
#include "platform/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>


TEST(SettingsText, WritesTheDialectExactly)
{
    AnsiCodec codec("windows-1252");
    SettingsTextWriter writer(codec);
    writer.writeNumber(64);
    writer.writeNumber(-1);
    writer.writeFlag(true);
    writer.writeFlag(false);
    writer.writeString(QStringLiteral("C:"));
    writer.writeString(QString());
    // Each value is one CRLF-ended line; a negative number keeps its sign, and an empty string is
    // written as two quotes.
    EXPECT_EQ(writer.bytes(), QByteArray("64\r\n-1\r\n#TRUE#\r\n#FALSE#\r\n\"C:\"\r\n\"\"\r\n"));
}

TEST(SettingsText, FirstBadValueEndsTheRead)
{
    AnsiCodec codec;
    // The byte and the flag succeed; "xyz" is no integer, so reading stops there and the 5 after
    // it is never reached.
    SettingsTextReader reader(QByteArray("12\r\n#TRUE#\r\nxyz\r\n5\r\n"), codec);
    quint8 b = 0;
    bool f = false;
    qint16 i = 7;
    EXPECT_TRUE(reader.readByte(b));
    EXPECT_TRUE(reader.readFlag(f));
    EXPECT_FALSE(reader.readInteger(i));
    EXPECT_FALSE(reader.readInteger(i)); // stays failed
    EXPECT_EQ(b, 12);
    EXPECT_TRUE(f);
    // The failed reads leave i at its earlier value, 7.
    EXPECT_EQ(i, 7);
}

TEST(SettingsText, RangeAndQuotesAreChecked)
{
    AnsiCodec codec;
    struct Case {
        QByteArray line;
        bool byteOk;
        bool stringOk;
    } cases[] = {{"255", true, false}, {"256", false, false}, {"-1", false, false},
                 {"\"a\"", false, true}, {"\"", false, false}, {"", false, false}};
    for (const Case &c : cases) {
        quint8 b = 0;
        QString s;
        EXPECT_EQ(SettingsTextReader(c.line + "\r\n", codec).readByte(b), c.byteOk) << c.line.constData();
        EXPECT_EQ(SettingsTextReader(c.line + "\r\n", codec).readString(s), c.stringOk) << c.line.constData();
    }
}

// Bytes the code page has no character for are left out of the text and
// the reading goes on, marked lossy; what was read can be written again.
TEST(SettingsText, BytesTheCodePageCannotReadAreLeftOutAndMarked)
{
    struct Case {
        const char *codePage;
        QByteArray line;
        QString text;
        bool lossy;
    } cases[] = {
        {"Big5", "\"\xA4\xFD\xB3\x5C\"", QStringLiteral("\u738B\u8A31"), false},
        {"Big5", "\"\xA4\xFD\xA3\xDF\xB3\x5C\"", QStringLiteral("\u738B\u8A31"), true}, // a pair of no character
        {"Big5", "\"A\xA4\x30\"", QStringLiteral("A0"), true}, // a lead byte without a trail
        {"windows-1252", "\"caf\xE9\"", QStringLiteral("caf\u00E9"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toHex(' ').constData());
        AnsiCodec codec(c.codePage);
        // The same line is read three times, as a string, past a number and as a cell, so dropped
        // bytes must not throw the reader off the following lines.
        SettingsTextReader reader(c.line + "\r\n7\r\n" + c.line + "\r\n", codec);
        QString text;
        SettingsCell cell;
        qint16 number = 0;
        EXPECT_TRUE(reader.readString(text));
        EXPECT_TRUE(reader.readInteger(number));
        EXPECT_TRUE(reader.readCell(cell));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(number, 7);
        EXPECT_EQ(cell.toText(), c.text);
        // ok stays true even for lossy text; lossy only marks that bytes were dropped.
        EXPECT_TRUE(reader.ok());
        EXPECT_EQ(reader.lossy(), c.lossy);
        QTemporaryDir folder;
        SettingsTextWriter writer(codec);
        writer.writeString(text);
        // Text read with the codec must be writable with it again; errorText is shown when the
        // commit fails.
        EXPECT_TRUE(writer.commit(folder.filePath(QStringLiteral("Text.Par")), false)) << writer.errorText().toStdString();
    }
}

TEST(SettingsText, MissingFileFailsAtOnce)
{
    AnsiCodec codec;
    // fromFile on a missing path gives a reader that has already failed, so the first read fails
    // and b keeps 3.
    SettingsTextReader reader = SettingsTextReader::fromFile(QStringLiteral("/nonexistent/x.Par"), codec);
    quint8 b = 3;
    EXPECT_FALSE(reader.readByte(b));
    EXPECT_EQ(b, 3);
}

TEST(SettingsText, FailedWriteIsReportedAndLeavesNoHalfFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("A.Par"));
    // This first successful write makes A.Par the only regular file, for the listing at the end.
    ASSERT_TRUE(writeFileAtomically(path, "old\r\n"));
    // A folder standing where the file should go cannot be replaced, even by root.
    const QString blocked = dir.filePath(QStringLiteral("B.Par"));
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    QString error;
    // The failed write must report an error text, leave the folder in place and leave no temporary
    // file beside it, so the listing shows only A.Par.
    EXPECT_FALSE(writeFileAtomically(blocked, "new\r\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("A.Par")});
}

TEST(AnsiCodec, CountsAndCutsBytesWithoutSplittingCharacters)
{
    AnsiCodec big5("Big5");
    const QString name = QStringLiteral("A\u738B\u5C0FB"); // A, two CJK characters, B
    // Worked count: A and B take one byte each and the two CJK characters two each, so 1 + 2 + 2 +
    // 1 = 6.
    EXPECT_EQ(big5.AnsiByteLength(name), 6);
    // AnsiMid takes a 1-based byte start and a byte count: from byte 1, 3 bytes cover A and the
    // first CJK character.
    EXPECT_EQ(big5.AnsiMid(name, 1, 3), QStringLiteral("A\u738B"));
    EXPECT_EQ(big5.AnsiMid(name, 1, 2), QStringLiteral("A")); // would split the second byte
    // Byte 3 is the second half of the first CJK character; starting there drops that half and
    // gives the second CJK character and B.
    EXPECT_EQ(big5.AnsiMid(name, 3, 4), QStringLiteral("\u5C0FB"));
    EXPECT_TRUE(AnsiCodec::IsDoubleByteCode(big5.AnsiCharCode(QChar(0x738B))));
    EXPECT_FALSE(AnsiCodec::IsDoubleByteCode(big5.AnsiCharCode(QLatin1Char('B'))));
    // A round trip through Big5 bytes gives back the same string.
    EXPECT_EQ(big5.toUnicode(big5.fromUnicode(name)), name);

    AnsiCodec latin("windows-1252");
    EXPECT_EQ(latin.fromUnicode(QStringLiteral("caf\u00E9")), QByteArray("caf\xE9"));
}
