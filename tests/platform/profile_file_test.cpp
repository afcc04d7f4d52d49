/*
 * Tests for ProfileFile, which reads and writes sectioned key=value text through an AnsiCodec. The
 * fixture writes raw bytes to one file in a temporary folder and reads files back as raw bytes.
 * Each test builds a ProfileFile on a path, reads with readString (which falls back to a given
 * default), changes values with writeString, and compares the bytes that save or bytes() give. The
 * cases cover blanks and quotes around values, names matched regardless of case, a 255-byte cut
 * that keeps double-byte characters whole, where new keys and sections are placed, saves that are
 * refused, and a size bound on what is read at all.
 */
#include "platform/ansi_codec.h"
#include "platform/profile_file.h"
#include "support/held_pipe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    // Every call writes to the same name, so a second call in one test replaces the first file; a
    // failed open counts as a test failure, but the path is still returned.
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("Test1.Lng"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Gives empty bytes when the file cannot be opened, so a missing file and an empty one compare
    // alike.
    QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    AnsiCodec codec{"windows-1252"};
};

} // namespace

TEST_F(ProfileFileTest, ReadsValuesAsThePrivateProfileFunctionsDo)
{
    // 300 bytes is past the 255-byte cut that the Long case expects.
    const QByteArray value300(300, 'x');
    const QString path = write("[Option]\r\n"
                               "  Plain  =   Text with blanks   \r\n"
                               "Quoted=\"  kept blanks  \"\r\n"
                               "Single='one pair'\r\n"
                               "Twice=\"\"inner\"\"\r\n"
                               "Unbalanced=\"open\r\n"
                               "mstr_lower=found\r\n"
                               "Empty=\r\n"
                               "Long="
                               + value300
                               + "\r\n"
                                 "Plain=second\r\n"
                                 "[message]\n"
                                 "Text=Unix line end\n");
    // Expected here: the outer blanks of key and value are dropped; one matching pair of quotes,
    // double or single, is removed and the blanks inside it kept; Twice loses only its outer pair;
    // an unmatched quote stays; names match regardless of case; Long is cut to 255 characters;
    // LF-only line ends are read; of the two Plain keys, the first wins.
    const ProfileFile file(path, codec);
    struct Case {
        const char *section;
        const char *key;
        QString expected;
    };
    // The last two cases return the default, here the key itself, for a missing key and for a
    // missing section; Empty= gives an empty string, not the default.
    const Case cases[] = {
        {"Option", "Plain", QStringLiteral("Text with blanks")},
        {"Option", "Quoted", QStringLiteral("  kept blanks  ")},
        {"Option", "Single", QStringLiteral("one pair")},
        {"Option", "Twice", QStringLiteral("\"inner\"")},
        {"Option", "Unbalanced", QStringLiteral("\"open")},
        {"OPTION", "MStr_Lower", QStringLiteral("found")},
        {"Option", "Empty", QString()},
        {"Option", "Long", QString(255, u'x')},
        {"Message", "Text", QStringLiteral("Unix line end")},
        {"Option", "Missing", QStringLiteral("Missing")},
        {"Nowhere", "Plain", QStringLiteral("Plain")},
    };
    // Streaming the section and key into the check names the case that fails.
    for (const Case &c : cases)
        EXPECT_EQ(file.readString(QLatin1String(c.section), QLatin1String(c.key),
                                  QLatin1String(c.key)),
                  c.expected)
            << c.section << " " << c.key;
}

TEST_F(ProfileFileTest, Big5ValuesReadWithTrailBytesThatLookLikeSyntax)
{
    // 功 is A5 5C in Big5: its trail byte is a backslash; 許 is B3 5C.
    AnsiCodec big5("Big5");
    // The brackets inside the value must not be taken as a section header, and the value must come
    // back whole through the codec.
    const QString text = QStringLiteral("功能 許可 [確定]");
    const QString path = write("[Message]\r\nMStr_Text=" + big5.fromUnicode(text) + "\r\n");
    EXPECT_EQ(ProfileFile(path, big5).readString(QStringLiteral("Message"),
                                                 QStringLiteral("MStr_Text"), QString()),
              text);
}

TEST_F(ProfileFileTest, CutAt255BytesLeavesNoHalfCharacter)
{
    AnsiCodec big5("Big5");
    // 1 byte, then double-byte characters: byte 255 is the first half of one.
    const QString text = u'a' + QString(200, QChar(0x529F));
    const QString path = write("[Message]\r\nK=" + big5.fromUnicode(text) + "\r\n");
    const QString read = ProfileFile(path, big5).readString(QStringLiteral("Message"),
                                                            QStringLiteral("K"), QString());
    // Worked numbers: 'a' takes 1 byte and each character 2 bytes, so 1 + 127 × 2 = 255; the 128th
    // character would need bytes 256 and 257, so it is left out whole.
    EXPECT_EQ(read, u'a' + QString(127, QChar(0x529F)));
    EXPECT_EQ(big5.AnsiByteLength(read), 255);
}

TEST_F(ProfileFileTest, NewFileHasSectionsInOrderWithoutBlankLines)
{
    const QString path = dir.filePath(QStringLiteral("New1.Lng"));
    ProfileFile file(path, codec);
    // A file that does not exist reads as Unreadable, yet writing and saving still create it.
    EXPECT_EQ(file.readResult(), ImportFileRead::Unreadable) << "no file to read";
    file.writeString(QStringLiteral("Option"), QStringLiteral("SysFontName"),
                     QStringLiteral("MS Sans Serif"));
    file.writeString(QStringLiteral("Option"), QStringLiteral("SysCharSet"), QStringLiteral("0"));
    file.writeString(QStringLiteral("Message"), QStringLiteral("MStr_Ok"), QStringLiteral("Schön"));
    // The lower-case "option" goes into the existing Option section, after its last key, without
    // starting a new section; the codec writes ö as a single byte.
    file.writeString(QStringLiteral("option"), QStringLiteral("RefFontSize"), QStringLiteral("9"));
    ASSERT_TRUE(file.save());
    // Sections appear in the order they were first written, every line ends in CRLF, and no blank
    // line separates sections.
    EXPECT_EQ(read(path), QByteArray("[Option]\r\nSysFontName=MS Sans Serif\r\nSysCharSet=0\r\n"
                                     "RefFontSize=9\r\n[Message]\r\nMStr_Ok=Sch\xf6n\r\n"));
}

TEST_F(ProfileFileTest, WriteReplacesInPlaceOrAddsAfterTheSectionsLastKey)
{
    const QString path = write("; translator's note\r\n"
                               "[Option]\r\n"
                               "  SysFontName = Old Face\r\n"
                               "Other=1\r\n"
                               "\r\n"
                               "[Message]\r\n"
                               "MStr_Ok=OK\r\n");
    ProfileFile file(path, codec);
    // The key is found regardless of case, and its line is rewritten whole as SysFontName=New
    // Face, so the leading blanks and the blanks around = go. The comment line and the blank line
    // stay; Added goes after Other, before the blank line; Extra is added at the end.
    file.writeString(QStringLiteral("OPTION"), QStringLiteral("sysfontname"), QStringLiteral("New Face"));
    file.writeString(QStringLiteral("Option"), QStringLiteral("Added"), QStringLiteral("2"));
    file.writeString(QStringLiteral("Extra"), QStringLiteral("Key"), QStringLiteral("3"));
    EXPECT_TRUE(file.save());
    EXPECT_EQ(read(path), QByteArray("; translator's note\r\n"
                                     "[Option]\r\n"
                                     "SysFontName=New Face\r\n"
                                     "Other=1\r\n"
                                     "Added=2\r\n"
                                     "\r\n"
                                     "[Message]\r\n"
                                     "MStr_Ok=OK\r\n"
                                     "[Extra]\r\n"
                                     "Key=3\r\n"));
    // A fresh ProfileFile reads the saved file, confirming that the rewritten line parses.
    EXPECT_EQ(ProfileFile(path, codec).readString(QStringLiteral("Option"), QStringLiteral("SysFontName"), QString()),
              QStringLiteral("New Face"));
}

TEST_F(ProfileFileTest, ReadOnlyFileOrMissingFolderIsNotWritten)
{
    const QString path = write("[Option]\r\nA=1\r\n");
    // Only the owner's read permission is left on the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // The second target lies in a folder that does not exist; save must fail for both targets.
    for (const QString &target : {path, dir.filePath(QStringLiteral("none/File1.Lng"))}) {
        ProfileFile file(target, codec);
        file.writeString(QStringLiteral("Option"), QStringLiteral("A"), QStringLiteral("2"));
        EXPECT_FALSE(file.save()) << target.toStdString();
    }
    // The read-only file keeps its original bytes.
    EXPECT_EQ(read(path), QByteArray("[Option]\r\nA=1\r\n"));
}

// Keys and sections are looked up by their folded names; the look-up keeps
// up with writes into the same file and with a section that comes twice.
TEST_F(ProfileFileTest, LookUpsFollowWritesAndRepeatedSections)
{
    const QString path = write("[Message]\r\n"
                               "A=first\r\n"
                               "; a note between keys\r\n"
                               "B=second\r\n"
                               "\r\n"
                               "[MESSAGE]\r\n"
                               "A=from the repeated section\r\n"
                               "C=only in the repeated section\r\n");
    ProfileFile file(path, codec);
    // Every lookup passes "-" as the default, so an expected "-" means not found.
    const auto read = [&](const char *section, const char *key) {
        return file.readString(QLatin1String(section), QLatin1String(key), QStringLiteral("-"));
    };
    EXPECT_EQ(read("message", "a"), QStringLiteral("first"));
    EXPECT_EQ(read("Message", "C"), QStringLiteral("-")) << "the first of two equal sections is read";
    // These writes mix cases and add a section; the reads that follow must reflect each write at
    // once, without a save or reload.
    file.writeString(QStringLiteral("Message"), QStringLiteral("D"), QStringLiteral("added"));
    file.writeString(QStringLiteral("message"), QStringLiteral("b"), QStringLiteral("replaced"));
    file.writeString(QStringLiteral("Message"), QStringLiteral("E"), QStringLiteral("added too"));
    file.writeString(QStringLiteral("New"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_EQ(read("Message", "D"), QStringLiteral("added"));
    EXPECT_EQ(read("Message", "E"), QStringLiteral("added too"));
    EXPECT_EQ(read("Message", "B"), QStringLiteral("replaced"));
    // A still reads from the first section, even though lines were inserted ahead of the repeated
    // one.
    EXPECT_EQ(read("Message", "A"), QStringLiteral("first"));
    EXPECT_EQ(read("new", "k"), QStringLiteral("v"));
    // bytes() gives the unsaved contents: new keys follow B, the last key of the first Message
    // section, before its blank line, and nothing is added to the repeated [MESSAGE].
    EXPECT_EQ(file.bytes(), QByteArray("[Message]\r\n"
                                       "A=first\r\n"
                                       "; a note between keys\r\n"
                                       "B=replaced\r\n"
                                       "D=added\r\n"
                                       "E=added too\r\n"
                                       "\r\n"
                                       "[MESSAGE]\r\n"
                                       "A=from the repeated section\r\n"
                                       "C=only in the repeated section\r\n"
                                       "[New]\r\n"
                                       "K=v\r\n"));
}

// A file of the bound's size is read; one byte more, or a named pipe with a
// whole file waiting in it, is not read at all and says why.
TEST_F(ProfileFileTest, ReadsRegularFilesUpToTheBoundOnly)
{
    // The head ends in an open value, so the blank padding only lengthens MStr_Tail and leaves
    // MStr_Ok readable.
    const QByteArray head = "[Message]\r\nMStr_Ok=Read\r\nMStr_Tail=";
    const QString path = write(head);
    struct Case {
        const char *name;
        qint64 size;
        ImportFileRead result;
    };
    const Case cases[] = {
        {"at the bound", ProfileFile::MaxFileBytes, ImportFileRead::Done},
        {"one byte past it", ProfileFile::MaxFileBytes + 1, ImportFileRead::TooLarge},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The rest of the size is one long value of blanks.
        ASSERT_TRUE(QFile::resize(path, head.size()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // Blanks fill up to exactly test.size bytes: the size minus the head's length.
        file.write(QByteArray(test.size - head.size(), ' '));
        file.close();
        const ProfileFile profile(path, codec);
        EXPECT_EQ(profile.readResult(), test.result);
        // tooLargeSize reports the file's size only when the file was refused, and 0 otherwise.
        EXPECT_EQ(profile.tooLargeSize(), test.result == ImportFileRead::TooLarge ? test.size : 0);
        // A refused file reads as having no keys, so the default comes back.
        EXPECT_EQ(profile.readString(QStringLiteral("Message"), QStringLiteral("MStr_Ok"), QStringLiteral("none")),
                  test.result == ImportFileRead::Done ? QStringLiteral("Read") : QStringLiteral("none"));
    }

    const QString fifo = dir.filePath(QStringLiteral("Pipe1.Lng"));
    const HeldPipe pipe(fifo, head);
    ASSERT_TRUE(pipe.made());
    const ProfileFile profile(fifo, codec);
    EXPECT_EQ(profile.readResult(), ImportFileRead::NotRegular);
    EXPECT_FALSE(profile.contains(QStringLiteral("Message"), QStringLiteral("MStr_Ok")));
    // The pipe still holds all of the head, so not a byte was taken out of it.
    EXPECT_EQ(pipe.waiting(), head.size());
}
