/*
 * Tests the console's file helpers against real files in a temporary program folder provided by
 * TestConsole. The covered helpers are code-page byte lengths and cuts, report file names,
 * splitting names, deleting files and folders, like-patterns, file name checks, and the mapping of
 * drive letters to folders and mounted volumes. TestConsole supplies the console, its state
 * (through `t->`), that folder and a clock that records waits instead of sleeping. The drive tests
 * reach the mapping through `drives`, whose `listVolumes` is swapped for a lambda over a local
 * list, so volumes can appear and vanish between calls.
 */
#include "core/core_state.h"
#include "core/drive_snapshot.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "support/test_console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

TEST(TextHelpers, ByteLengthsAndCutsInTheCodePage)
{
    // Codes 0 to 255 are single bytes; anything outside, including a negative qint16 such as the
    // one a two-byte character gives, counts as double-byte.
    EXPECT_FALSE(AnsiCodec::IsDoubleByteCode(65));
    EXPECT_FALSE(AnsiCodec::IsDoubleByteCode(255));
    EXPECT_TRUE(AnsiCodec::IsDoubleByteCode(256));
    EXPECT_TRUE(AnsiCodec::IsDoubleByteCode(-1));

    AnsiCodec big5("Big5");
    const QString text = QStringLiteral("AB\u738B");
    // In Big5, "A" and "B" take one byte each and 王 takes two: 1 + 1 + 2 = 4.
    EXPECT_EQ(big5.AnsiByteLength(text), 4);
    EXPECT_EQ(AnsiCodec("windows-1252").AnsiByteLength(QStringLiteral("abcde")), 5);
    // Positions are 1-based bytes and a length of -1 runs to the end, so byte 2 on gives "B王";
    // byte 5 lies past all 4 bytes and gives nothing.
    EXPECT_EQ(big5.AnsiMid(text, 2, -1), QStringLiteral("B\u738B"));
    EXPECT_EQ(big5.AnsiMid(text, 5, -1), QString());
    EXPECT_EQ(big5.AnsiCharCode(QChar(u'A')), 65);
    // 許 is A lead byte 0xB3 and a trail byte that is a backslash.
    EXPECT_EQ(big5.AnsiCharCode(QChar(0x8A31)), qint16(0xB35C));
    EXPECT_TRUE(AnsiCodec::IsDoubleByteCode(big5.AnsiCharCode(QChar(0x8A31))));
}

// Widths and cuts are counted a character at a time from what the codec
// learnt of each character; they must agree with converting the text whole
// and with cutting it character by character, in every code page kind (a
// double-byte one, single-byte ones, one only iconv knows), for characters
// the page lacks, surrogate pairs and a lone surrogate, and after the codec
// switched its page.
TEST(TextHelpers, ByteCountsAndCutsAgreeWithConvertingTheWholeText)
{
    const QString texts[] = {
        QStringLiteral("plain ascii"),
        QStringLiteral("A\u738B\u5C0F-B\u8A31 z"),
        QStringLiteral("caff\u00E8 \u0416\u0436 \u0531\u0561"),
        QStringLiteral("x\U0001F600y\u738B"),
        QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
        QString(),
    };
    const auto bytesOf = [](const AnsiCodec &codec, const QString &text, qsizetype from, qsizetype count) {
        return int(codec.fromUnicode(text.mid(from, count)).size());
    };
    AnsiCodec codec;
    // Big5 comes back last, so widths learnt under the single-byte pages must not carry over to
    // it.
    for (const char *name : {"Big5", "windows-1252", "windows-1251", "ARMSCII-8", "Big5"}) {
        codec.setName(name);
        for (const QString &text : texts) {
            ASSERT_EQ(codec.AnsiByteLength(text), codec.fromUnicode(text).size()) << name << " " << qPrintable(text);
            // The characters (a surrogate pair as one) with their byte spans.
            struct Piece {
                qsizetype at, units;
                int first, last;
            };
            std::vector<Piece> pieces;
            // Byte positions start at 1, as AnsiMid counts them.
            int pos = 1;
            for (qsizetype i = 0; i < text.size();) {
                // A high surrogate is taken with the unit after it as one piece, whatever that
                // unit is; only at the end of the text does it stand alone.
                const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                const int width = bytesOf(codec, text, i, units);
                // A character the page cannot encode gets width 0, so its span ends one before it
                // starts.
                pieces.push_back({i, units, pos, pos + width - 1});
                pos += width;
                i += units;
            }
            const int total = pos - 1;
            // Every start, up to one past the last byte, is paired with every length, from -1 (to
            // the end) to what remains. For example, "AB王" in Big5 has pieces A[1,1], B[2,2] and
            // 王[3,4]; start 3 with length 1 ends at byte 3, cuts 王 in half, and so expects an
            // empty string.
            for (int start = 1; start <= total + 1; ++start) {
                for (int length = -1; length <= total + 1 - start; ++length) {
                    const int last = length < 0 ? total : start + length - 1;
                    QString expected;
                    // (A character the page lacks takes no bytes; one past
                    // the last byte is not taken.)
                    for (const Piece &p : pieces)
                        if (p.first >= start && p.last <= last && p.first <= last)
                            expected += text.mid(p.at, p.units);
                    ASSERT_EQ(codec.AnsiMid(text, start, length), expected)
                        << name << " " << qPrintable(text) << " " << start << "," << length;
                }
            }
        }
    }
}

TEST(FileHelpers, ReportNamesUseFixedFormats)
{
    TestConsole t;
    const QDateTime now(QDate(2024, 5, 7), QTime(10, 23, 45));
    // Months and days are not padded, hours and minutes are (7:05 gives 0705), and with no class
    // set this kind is named "Public".
    EXPECT_EQ(MakeReportFileName(t.console(), 2, now), QStringLiteral("Public(2024-5-7 1023)"));
    t->core.CurrentClass = QStringLiteral(" Class1 ");
    // The class name is trimmed before use.
    EXPECT_EQ(MakeReportFileName(t.console(), 5, now), QStringLiteral("Class1(2024-5-7 1023)"));
    EXPECT_EQ(MakeReportFileName(t.console(), 6, now, QStringLiteral("3")), QStringLiteral("Class1 3(2024-5-7 1023)"));
    // Kind 6 appends the given suffix, or "All" when none is given.
    EXPECT_EQ(MakeReportFileName(t.console(), 6, now), QStringLiteral("Class1 All(2024-5-7 1023)"));
    EXPECT_EQ(MakeReportFileName(t.console(), 2, QDateTime(QDate(2024, 12, 1), QTime(7, 5))),
              QStringLiteral("Class1(2024-12-1 0705)"));
    t->folders.RatingScanFolder = QStringLiteral("D:\\Work\\Class1(2024-5-7)\\");
    // Kind 7 takes the last folder name of RatingScanFolder as it stands, with no time added.
    EXPECT_EQ(MakeReportFileName(t.console(), 7, now), QStringLiteral("Class1(2024-5-7)"));
    t->folders.VoiceRatingFolder = QStringLiteral("Voice");
    EXPECT_EQ(MakeReportFileName(t.console(), 8, now), QString());
    EXPECT_EQ(MakeReportFileName(t.console(), 1, now), QString());
    EXPECT_EQ(MakeReportFileName(t.console(), 9, now), QString());
}

TEST(FileHelpers, SplitsFileNames)
{
    struct Case {
        const char *path;
        const char *base;
        const char *ext;
        bool wholePath;
    } cases[] = {{"a.b.c", "a", "bc", false},     {"   ", "", "", false},
                 {"noext", "noext", "", false},   {"C:\\x\\y.mp3", "y", "mp3", true},
                 {"C:y.wav", "y", "wav", true},   {"z.txt", "z", "txt", true},
                 {"C:\\x\\", "", "", true},       {"/home/u/r.Par", "r", "Par", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Both outputs start non-empty so the cases expecting "" show that they are always
        // written.
        QString base = QStringLiteral("old");
        QString ext = QStringLiteral("old");
        if (c.wholePath)
            SplitPathFileName(QString::fromLatin1(c.path), base, ext);
        else
            SplitFileNameAtDot(QString::fromLatin1(c.path), base, ext);
        EXPECT_EQ(base, QString::fromLatin1(c.base));
        EXPECT_EQ(ext, QString::fromLatin1(c.ext));
    }
}

TEST(FileHelpers, DeletionAndAttributes)
{
    TestConsole t;
    const QString dir = t.folder() + QStringLiteral("/work");
    // A folder that does not exist counts as deleted.
    EXPECT_TRUE(DeleteFolderTree(dir + QStringLiteral("/nothing/")));

    t.writeFile(QStringLiteral("work/a.txt"), "abc");
    t.writeFile(QStringLiteral("work/sub/b.BIN"), "12345");
    QFile::setPermissions(dir + QStringLiteral("/a.txt"), QFileDevice::ReadOwner);
    MakeFileWritable(dir + QStringLiteral("/a.txt"));
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/a.txt")).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(GetFileSizeBytes(dir + QStringLiteral("/a.txt")), 3);
    EXPECT_EQ(GetFileSizeBytes(dir + QStringLiteral("/none")), -1);
    ShellDeleteFile(dir + QStringLiteral("/sub/b.BIN"));
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/sub/b.BIN")));
    // A second delete of the missing file must neither fail nor throw.
    ShellDeleteFile(dir + QStringLiteral("/sub/b.BIN")); // nothing happens

    t.writeFile(QStringLiteral("work/sub/deep/c.txt"), "x");
    QFile::setPermissions(dir + QStringLiteral("/sub/deep/c.txt"), QFileDevice::ReadOwner);
    // A read-only file deep inside the tree does not stop the deletion.
    EXPECT_TRUE(DeleteFolderTree(dir + QStringLiteral("/")));
    EXPECT_FALSE(QFileInfo::exists(dir));

    t.writeFile(QStringLiteral("t.txt"), "content");
    EXPECT_TRUE(TruncateFile(t.console(), t.folder() + QStringLiteral("/t.txt")));
    EXPECT_EQ(GetFileSizeBytes(t.folder() + QStringLiteral("/t.txt")), 0);
    // Truncating makes exactly one wait of 50 on the test clock.
    EXPECT_EQ(t.clock().waits(), std::vector<int>{50});
}

// A folder whose name was never set up is empty; deleting it must not take
// the working folder (where the program or a test runs) with it.
TEST(FileHelpers, AnEmptyFolderNameDeletesNothing)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QFile file(work.filePath(QStringLiteral("keep.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString before = QDir::currentPath();
    // The empty name is tried from inside the temporary folder, so a name resolved against the
    // current folder would delete keep.txt.
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    const bool deleted = DeleteFolderTree(QString());
    const bool blankDeleted = DeleteFolderTree(QStringLiteral("  "));
    // The current folder is restored before the checks and before `work` removes its folder at
    // scope end.
    QDir::setCurrent(before);
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(blankDeleted);
    EXPECT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral("keep.txt"))));
}

TEST(FileHelpers, LikePatterns)
{
    struct Case {
        const char *name;
        const char *pattern;
        bool match;
    } cases[] = {{"REC01.BIN", "*.BIN", true},   {"rec01.bin", "REC##.BIN", true},
                 {"RECA1.BIN", "REC##.BIN", false}, {"A.TXT", "?.TXT", true},
                 {"B.TXT", "[AB].TXT", true},    {"B.TXT", "[!AB].TXT", false},
                 {"C.TXT", "[A-C].TXT", true},   {"X.BIN.OLD", "*.BIN", false}};
    for (const Case &c : cases)
        EXPECT_EQ(MatchesLikePattern(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)), c.match)
            << c.name << " " << c.pattern;
}

TEST(FileHelpers, SafeFileNameParts)
{
    // Spaces, parentheses and non-ASCII letters are allowed. Empty or blank names, dots only,
    // separators, "..", a drive colon and control characters are refused.
    for (const char *good : {"1A", "Class 1(2)", "\xE7\x8E\x8B"})
        EXPECT_TRUE(IsSafeFileNamePart(QString::fromUtf8(good))) << good;
    for (const char *bad : {"", "  ", ".", " . ", "..", "a/b", "a\\b", "x..y", "C:", "a\nb", "a\x7f"})
        EXPECT_FALSE(IsSafeFileNamePart(QString::fromUtf8(bad))) << bad;
}

TEST(Drives, LettersStandForFoldersAndVolumes)
{
    TestConsole t;
    DriveMap &drives = t->folders.drives;
    const QString e = t.folder() + QStringLiteral("/usb-e");
    QList<MountedVolume> volumes;
    drives.listVolumes = [&] { return volumes; };
    // Letters are accepted in either case, with or without a colon; C is set up by TestConsole and
    // D is not.
    EXPECT_TRUE(DriveExists(t.console(), QStringLiteral("c")));
    EXPECT_TRUE(DriveIsReady(t.console(), QStringLiteral("C:")));
    EXPECT_FALSE(DriveExists(t.console(), QStringLiteral("D")));
    // A drive path becomes a folder named after its letter below the test folder, for either
    // slash, without the trailing separator; an unknown letter gives "".
    EXPECT_EQ(drives.toLocalPath(QStringLiteral("C:\\Voq\\Temp\\")), t.folder() + QStringLiteral("/C/Voq/Temp"));
    EXPECT_EQ(drives.toLocalPath(QStringLiteral("C:/Voq/Temp")), t.folder() + QStringLiteral("/C/Voq/Temp"));
    EXPECT_EQ(drives.toLocalPath(QStringLiteral("Q:\\x")), QString());

    SnapshotDriveTypes(t.console(), 1);
    SnapshotDriveTypes(t.console(), 2);
    // Two snapshots of unchanged drives show no changed drive.
    EXPECT_EQ(FindChangedDrive(t.console()), QString());

    // A box's storage shows up as a new volume; another drive goes away
    // (the letters are configured again, without it).
    const DriveMap withoutG = drives;
    // G exists only in snapshot 1, as a configured drive.
    drives.setDrive(QLatin1Char('G'), t.folder() + QStringLiteral("/g"), DriveRemovable);
    SnapshotDriveTypes(t.console(), 1);
    drives = withoutG;
    volumes.append({e, DriveRemovable});
    SnapshotDriveTypes(t.console(), 2);
    // The drive that appeared is reported, not G which vanished; the new volume takes D, the first
    // letter neither configured nor held.
    EXPECT_EQ(FindChangedDrive(t.console()), QStringLiteral("D"));
    EXPECT_EQ(drives.root(QLatin1Char('D')), e);
    // G's slot (index 6) in snapshot 2 reads as having no root.
    EXPECT_EQ(t->folders.DriveTypeSnapshots[2][size_t('G' - 'A')], DriveNoRoot);
}

TEST(Drives, AVolumeKeepsItsLetterWhileItStaysMounted)
{
    TestConsole t;
    DriveMap &drives = t->folders.drives;
    const QString stick = t.folder() + QStringLiteral("/media/zz-stick");
    const QString box = t.folder() + QStringLiteral("/media/aa-box");
    const QString later = t.folder() + QStringLiteral("/media/mm-card");
    QList<MountedVolume> volumes{{stick, DriveRemovable}};
    drives.listVolumes = [&] { return volumes; };
    EXPECT_EQ(drives.root(QLatin1Char('D')), stick);

    // A box's storage that sorts before the stick appears: the stick stays
    // on D:, and the changed drive is the box's, not the stick's.
    SnapshotDriveTypes(t.console(), 1);
    volumes.append({box, DriveRemovable});
    SnapshotDriveTypes(t.console(), 2);
    // Letters held by mounted volumes do not move when a volume that sorts earlier appears; the
    // newcomer gets the next free letter.
    EXPECT_EQ(FindChangedDrive(t.console()), QStringLiteral("E"));
    EXPECT_EQ(drives.root(QLatin1Char('D')), stick);
    EXPECT_EQ(drives.root(QLatin1Char('E')), box);

    // The stick goes: the box keeps E:, and the next volume takes the free D:.
    volumes.removeFirst();
    // The volume list is read on each query, so D is free as soon as the stick leaves, without a
    // new snapshot.
    EXPECT_EQ(drives.driveType(QLatin1Char('D')), DriveNoRoot);
    EXPECT_EQ(drives.root(QLatin1Char('E')), box);
    volumes.append({later, DriveRemovable});
    EXPECT_EQ(drives.root(QLatin1Char('D')), later);
    EXPECT_EQ(drives.root(QLatin1Char('E')), box);

    // A letter configured meanwhile wins over the volume that held it.
    drives.setDrive(QLatin1Char('E'), t.folder() + QStringLiteral("/fixed"), DriveFixed);
    EXPECT_EQ(drives.root(QLatin1Char('E')), t.folder() + QStringLiteral("/fixed"));
    // The displaced volume moves to the next free letter.
    EXPECT_EQ(drives.root(QLatin1Char('F')), box);
}
