/*
 * Tests that loading a language by its code sets the three font texts, the code page and the
 * language names. A language without a built-in set reads its file from the language folder, or
 * writes a template of every keyed text there when the file is missing. The fixture creates the
 * folder and leaves the face that the main window's load leaves. apply() loads a language and then
 * applies its option and message sets, in that order. fonts() reads back the font name, char set
 * and size, and fileLines() splits a written file into lines that must end in CR LF.
 */
#include "core/console.h"
#include "core/core_state.h"
#include "core/language_font.h"
#include "core/text_variables.h"
#include "platform/profile_file.h"
#include "support/test_console.h"
#include "texts/language_file.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"
#include "texts/text_table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    LanguageTest()
    {
        // A template can only be written into an existing folder; the unwritable-folder test
        // removes it to make the write fail.
        QDir().mkpath(t->core.LanguageFolder);
        // The main window's load leaves this face before any language.
        t->texts.set(QStringLiteral("SysFontName"), QStringLiteral("Lucida Console"));
        t->texts.set(QStringLiteral("SysCharSet"), QStringLiteral("0"));
    }
    // Runs the same steps as a language switch: the load first, then the built-in option and
    // message sets, which overwrite what the load set for codes 1 to 3.
    void apply(int code)
    {
        LoadLanguage(t.console(), code);
        ApplyOptionTexts(t.console(), code);
        ApplyMessageTexts(t.console(), code);
    }
    QStringList fonts()
    {
        return {t->texts.SysFontName(), t->texts.SysCharSet(), t->texts.RefFontSize()};
    }
    // Splitting "a\r\nb\r\n" gives "a\r", "b\r" and a trailing empty entry; the empty entry is
    // dropped and each CR is checked and chopped, leaving "a" and "b".
    QList<QByteArray> fileLines(const QString &name) const
    {
        QList<QByteArray> lines = t.readFile(QStringLiteral("Language/") + name).split('\n');
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        for (QByteArray &line : lines) {
            EXPECT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        return lines;
    }

    TestConsole t;
};

} // namespace

// Codes 1 to 3 have built-in sets, and each case pins the font triple and codec. Chinese uses char
// set 136, size 11 and Big5, while English and Italian share char set 0, size 9 and Windows-1252.
TEST_F(LanguageTest, BuiltInLanguagesSetTheirFontsNamesAndCodePage)
{
    struct Case {
        int code;
        QStringList fonts;
        QByteArray codec;
    };
    const Case cases[] = {
        {1, {QStringLiteral("新細明體"), "136", "11"}, "Big5"},
        {2, {QStringLiteral("MS Sans Serif"), "0", "9"}, "windows-1252"},
        {3, {QStringLiteral("Lucida Console"), "0", "9"}, "windows-1252"},
    };
    for (const Case &c : cases) {
        LoadLanguage(t.console(), c.code);
        EXPECT_EQ(fonts(), c.fonts) << c.code;
        EXPECT_EQ(t->codec.name(), c.codec);
        // The language names stay the same whichever language is loaded, so they are checked after
        // every load.
        const QStringList names = {"Chinese", "English", "Italian", "German", "French",
                                   "Russian", "Persian", "Iran",    "Finnish"};
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(t->texts.LangName(i), names[i - 1]);
    }
    // A built-in language writes no file.
    EXPECT_TRUE(QDir(t->core.LanguageFolder).isEmpty());
}

TEST_F(LanguageTest, MissingFileBecomesACompleteTemplateInKeyOrder)
{
    // Chinese leaves its own face and texts behind; the French load must still give the English
    // font and English texts.
    apply(1); // a Chinese run switches to French, whose file is missing
    LoadLanguage(t.console(), 5);
    EXPECT_EQ(fonts(), (QStringList{"MS Sans Serif", "0", "9"}));
    EXPECT_EQ(t->texts.value("MStr_Ok"), QStringLiteral("OK"));

    const QList<QByteArray> lines = fileLines(QStringLiteral("French1.Lng"));
    // 2 section headers, 123 option lines (3 font keys plus 120 option keys) and 778 message keys,
    // the same counts the text-table test checks.
    ASSERT_EQ(lines.size(), 2 + 123 + 778);
    EXPECT_EQ(lines[0], QByteArray("[Option]"));
    EXPECT_EQ(lines[1], QByteArray("SysFontName=MS Sans Serif"));
    EXPECT_EQ(lines[2], QByteArray("SysCharSet=0"));
    EXPECT_EQ(lines[3], QByteArray("RefFontSize=9"));
    EXPECT_EQ(lines[124], QByteArray("[Message]"));
    int line = 1;
    for (const TextRow &row : TextTable()) {
        if (row.section == TextSection::Keyless)
            continue;
        if (line == 124)
            ++line;
        const QByteArray expected = QByteArray(row.key) + '=';
        EXPECT_TRUE(lines[line].startsWith(expected)) << row.key;
        // Font values come from the face held before the load, so only their keys are compared.
        if (row.section != TextSection::Font) {
            // Every other value is the English set's text encoded with the current codec.
            EXPECT_EQ(lines[line], expected + t->codec.fromUnicode(builtInText(row, 2))) << row.key;
        }
        ++line;
    }
}

TEST_F(LanguageTest, TemplateFacesFollowThePreviousLanguage)
{
    // The template's face is whatever SysFontName held before the load: the fixture's Lucida
    // Console here, and MS Sans Serif after English.
    LoadLanguage(t.console(), 4); // at start-up: the main window's face
    EXPECT_EQ(fileLines(QStringLiteral("German1.Lng"))[1], QByteArray("SysFontName=Lucida Console"));
    apply(2);
    LoadLanguage(t.console(), 6);
    EXPECT_EQ(fileLines(QStringLiteral("Russian1.Lng"))[1], QByteArray("SysFontName=MS Sans Serif"));
    apply(1);
    LoadLanguage(t.console(), 7);
    // After Chinese, language 7 keeps the Chinese face but gets char set 0 and size 9.
    EXPECT_EQ(fonts(), (QStringList{QStringLiteral("新細明體"), "0", "9"}));
}

TEST_F(LanguageTest, TemplateReadsBackToTheEnglishTexts)
{
    // The first load finds no file and writes one; the second load reads that file back.
    LoadLanguage(t.console(), 9); // writes the template
    apply(1);                     // every text Chinese again
    LoadLanguage(t.console(), 9); // reads the template
    EXPECT_EQ(fonts(), (QStringList{"MS Sans Serif", "0", "9"}));
    for (const TextRow &row : TextTable()) {
        if (row.section == TextSection::Font || row.section == TextSection::Keyless)
            continue;
        const QString english = builtInText(row, 2);
        if (QLatin1String(row.key) == QLatin1String("MStr_GroupModify")) {
            // Chinese has no place in Windows-1252.
            EXPECT_NE(t->texts.value(row.key), english);
            continue;
        }
        // Blanks around a value do not survive a profile file.
        EXPECT_EQ(t->texts.value(row.key), english.trimmed()) << row.key;
    }
    // Keyless texts keep what the last built-in set gave them.
    EXPECT_EQ(t->texts.item("MStr_DataAdItem", 8), QStringLiteral(" 隨身碟管制 "));
}

// Section and key names match without regard to case, as with "[option]" and "sysfontname".
// Unquoted values are trimmed, quotes keep a trailing blank, and byte 0xE9 decodes through
// Windows-1252.
TEST_F(LanguageTest, ExistingFileReplacesFontsAndEveryKeyedText)
{
    apply(2);
    // Windows-1252 bytes: a translator's French file with only a few keys.
    t.writeFile(QStringLiteral("Language/French1.Lng"),
                "[option]\r\nsysfontname = Tahoma \r\nSysCharSet=0\r\nRefFontSize=12\r\n"
                "MStr_Language=\"Langue \"\r\n"
                "[Message]\r\nMStr_Ok=Valid\xe9\r\nMStr_Cancel=  Annuler\r\n");
    LoadLanguage(t.console(), 5);
    EXPECT_EQ(fonts(), (QStringList{"Tahoma", "0", "12"}));
    EXPECT_EQ(t->texts.value("MStr_Language"), QStringLiteral("Langue "));
    EXPECT_EQ(t->texts.value("MStr_Ok"), QStringLiteral("Validé"));
    EXPECT_EQ(t->texts.value("MStr_Cancel"), QStringLiteral("Annuler"));
    // A keyed text missing from the file becomes its key name, and an array element becomes
    // name(index). Keyless texts keep the English set's value.
    EXPECT_EQ(t->texts.value("MStr_Message"), QStringLiteral("MStr_Message"));
    EXPECT_EQ(t->texts.item("MStr_SystemItem", 1), QStringLiteral("MStr_SystemItem(1)"));
    EXPECT_EQ(t->texts.item("MStr_DataAdItem", 8), QStringLiteral(" USB Lock / Unlock "));
}

TEST_F(LanguageTest, FileWithOnlyMessagesGivesFontsTheirKeyNames)
{
    t.writeFile(QStringLiteral("Language/Finnish1.Lng"), "[Message]\r\nMStr_Ok=OK\r\n");
    LoadLanguage(t.console(), 9);
    // With no [Option] section, the three font texts also become their key names.
    EXPECT_EQ(fonts(), (QStringList{"SysFontName", "SysCharSet", "RefFontSize"}));
    EXPECT_EQ(t->texts.value("MStr_FirstParPage"), QStringLiteral("MStr_FirstParPage"));
    // The windows fall back to a usable font.
    const QFont font = UiFont(t->texts);
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_FALSE(font.family().isEmpty());
}

// Loading code 6 switches the codec to Windows-1251 before reading. ProfileFile matches section
// and key names without regard to case, and it finds a key only in its own section.
TEST_F(LanguageTest, FileLanguagesReadTheirCodePage)
{
    // Russian files are Windows-1251.
    AnsiCodec cyrillic("windows-1251");
    t.writeFile(QStringLiteral("Language/Russian1.Lng"),
                "[Message]\r\nMStr_Ok=" + cyrillic.fromUnicode(QStringLiteral("Готово")) + "\r\n");
    LoadLanguage(t.console(), 6);
    EXPECT_EQ(t->texts.value("MStr_Ok"), QStringLiteral("Готово"));
    const ProfileFile file(t->core.LanguageFolder + QStringLiteral("/Russian1.Lng"), t->codec);
    EXPECT_EQ(file.readString(QStringLiteral("message"), QStringLiteral("mstr_ok"), QString()), QStringLiteral("Готово"));
    EXPECT_EQ(file.readString(QStringLiteral("Option"), QStringLiteral("MStr_Ok"), QString()), QString());
}

TEST_F(LanguageTest, UnwritableFolderLeavesEnglishCurrentAndTriesAgain)
{
    // Without the folder the template write fails. The texts still come out English, and the next
    // load, once the folder exists, writes the file.
    QDir(t->core.LanguageFolder).removeRecursively();
    LoadLanguage(t.console(), 8);
    EXPECT_EQ(t->texts.value("MStr_Ok"), QStringLiteral("OK"));
    EXPECT_FALSE(QFile::exists(LanguageTextFilePath(t.console(), 8)));
    QDir().mkpath(t->core.LanguageFolder);
    LoadLanguage(t.console(), 8);
    EXPECT_TRUE(QFile::exists(LanguageTextFilePath(t.console(), 8)));
}

TEST_F(LanguageTest, DamagedCodeTakesTheEnglishFontAndWritesNothing)
{
    // Code 12 lies outside the nine languages; the load falls back to the English font and codec
    // and writes nothing.
    LoadLanguage(t.console(), 12);
    EXPECT_EQ(fonts(), (QStringList{"MS Sans Serif", "0", "9"}));
    EXPECT_EQ(t->codec.name(), QByteArray("windows-1252"));
    EXPECT_TRUE(QDir(t->core.LanguageFolder).isEmpty());
}

// UiFont maps the stored face to an installed family and takes its size from RefFontSize (11 for
// Chinese), while SysFontName keeps the stored name.
TEST(LanguageFont, StoredFacesMapToInstalledOnes)
{
    TestConsole t;
    LoadLanguage(t.console(), 1);
    QFont font = UiFont(t->texts);
    EXPECT_EQ(font.family(), QStringLiteral("Noto Sans CJK TC"));
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_EQ(t->texts.SysFontName(), QStringLiteral("新細明體")); // the stored name stays
    LoadLanguage(t.console(), 3);
    EXPECT_EQ(UiFont(t->texts).family(), QStringLiteral("DejaVu Sans Mono"));
    LoadLanguage(t.console(), 2);
    EXPECT_EQ(UiFont(t->texts).family(), QStringLiteral("DejaVu Sans"));
}
