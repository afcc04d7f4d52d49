/*
 * Checks the shape of the text table: the row count of each section, where the sections start,
 * that keys are unique and that sections never go down. It also checks that every array element
 * has a row, which texts are empty, and sample texts from each built-in set. Two tests cover
 * applying sets: a built-in set replaces every text of the previous one, and a code without a set
 * keeps the texts but rebuilds the help keywords. The last test requires every Chinese text to
 * survive a Big5 round trip. countSection and findRow are linear scans over TextTable().
 */
#include "core/console.h"
#include "core/text_variables.h"
#include "platform/ansi_codec.h"
#include "support/test_console.h"
#include "texts/text_sets.h"
#include "texts/text_table.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Adds each comparison's bool as 0 or 1.
int countSection(TextSection section)
{
    int n = 0;
    for (const TextRow &row : TextTable())
        n += row.section == section;
    return n;
}

// Compares keys exactly, with case, and returns a pointer into the table or nullptr when no row
// matches.
const TextRow *findRow(const QString &key)
{
    for (const TextRow &row : TextTable())
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

} // namespace

TEST(TextTable, HoldsTheKeysOfBothSectionsInFileOrder)
{
    // 3 font rows plus 120 option rows put the last option key at index 122 and the first message
    // key at 123. With 778 message rows, the last message key is at index 900.
    EXPECT_EQ(countSection(TextSection::Font), 3);
    EXPECT_EQ(countSection(TextSection::Option), 120);
    EXPECT_EQ(countSection(TextSection::Message), 778);
    EXPECT_EQ(countSection(TextSection::Keyless), 10 + 24); // the sets' and our own

    const auto table = TextTable();
    EXPECT_STREQ(table[0].key, "SysFontName");
    EXPECT_STREQ(table[3].key, "MStr_FirstParPage");
    EXPECT_STREQ(table[122].key, "MStr_V_Right");
    EXPECT_STREQ(table[123].key, "MStr_ExeFileDoubleRun");
    EXPECT_STREQ(table[900].key, "MStr_BackupTime");

    QSet<QString> keys;
    bool sectionsInOrder = true;
    int lastSection = 0;
    // A section may repeat or rise from one row to the next but never fall; any repeated key is
    // reported under its own name.
    for (const TextRow &row : table) {
        EXPECT_FALSE(keys.contains(QLatin1String(row.key))) << row.key;
        keys.insert(QLatin1String(row.key));
        sectionsInOrder = sectionsInOrder && int(row.section) >= lastSection;
        lastSection = int(row.section);
    }
    EXPECT_TRUE(sectionsInOrder);
}

TEST(TextTable, ArraysHaveEveryElementButTheTwoWithoutKey)
{
    // Each array is checked at indices 1 to count, using keys such as "MStr_SystemItem(1)".
    // MStr_TuitionItem(10) has no row at all, and MStr_DataAdItem(8) is keyless, so it has no key
    // in a language file.
    for (const TextArray &array : TextArrays) {
        for (int i = 1; i <= array.count; ++i) {
            const QString key = arrayElementKey(QLatin1String(array.name), i);
            const TextRow *row = findRow(key);
            if (key == QLatin1String("MStr_TuitionItem(10)")) {
                EXPECT_EQ(row, nullptr);
            } else if (key == QLatin1String("MStr_DataAdItem(8)")) {
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(row->section, TextSection::Keyless);
            } else {
                ASSERT_NE(row, nullptr) << qPrintable(key);
                EXPECT_EQ(row->section, TextSection::Message);
            }
        }
    }
    EXPECT_EQ(findRow(QStringLiteral("MStr_MusicSource(13)")), nullptr);
}

TEST(TextTable, OnlyTheEmptyPiecesAreEmpty)
{
    // Texts that are empty in a set as they stand: pieces of split messages,
    // MStr_NULL and the second F1 piece.
    const QSet<QString> emptyEnglish = {
        "MStr_NowHasSiteNoTeam_1", "MStr_GetOneAnswerFinish_1", "MStr_ByteSendOk_1",
        "MStr_FilesImportOk_1",    "MStr_NULL",                 "MStr_TitleNo_2",
        "MStr_TranRoomNo_2",       "F1HelpPart2",
    };
    const QSet<QString> emptyChinese = {
        "MStr_StudentNameSpace_1", "MStr_StudentNoDuplex_1", "MStr_NoSetLimitFormatErr_1",
        "MStr_AnswerNoAssign_1",   "MStr_AnswerQuestion_1",  "MStr_AnswerDuplex_1",
        "MStr_ByteSendOk_1",       "MStr_FilesImportOk_1",   "MStr_SubmitWorkOk_1",
        "MStr_ComPortChange_2",    "MStr_DiskNoUse_1",       "MStr_LocateTeachingOk_1",
        "MStr_NULL",               "F1HelpPart2",
    };
    // Font rows carry no set texts and are skipped. A split message may be empty in one language
    // and not in the other, so each language has its own list.
    for (const TextRow &row : TextTable()) {
        if (row.section == TextSection::Font)
            continue;
        const QString key = QLatin1String(row.key);
        EXPECT_EQ(QString::fromUtf8(row.english).isEmpty(), emptyEnglish.contains(key)) << row.key;
        EXPECT_EQ(QString::fromUtf8(row.chinese).isEmpty(), emptyChinese.contains(key)) << row.key;
    }
}

TEST(TextTable, TextsStandAsTheSystemHasThem)
{
    struct Case {
        const char *key;
        int language;
        const char *text;
    };
    // Language 1 is Chinese, 2 English and 3 Italian. Leading and trailing blanks, CR LF, doubled
    // spaces and borrowed texts must come out of builtInText exactly as they stand.
    const Case cases[] = {
        {"MStr_Ok", 1, "確定"},
        {"MStr_Message", 2, "Information"},
        {"MStr_SystemItem(1)", 2, " VOQ option "},
        {"MStr_SystemItem(1)", 1, " 進階選項 "},
        {"MStr_BroadcastItem(2)", 2, " Video broadcast"},
        {"MStr_CnannelLocatedMusicUse_2", 2, " has been set for a audio source.Do you want to override ?"},
        {"MStr_CnannelLocatedMusicUse_2", 1, " , 已配置給音源使用\r\n是否覆蓋 ?"},
        {"MStr_AskSaveBoxCode", 2, "The internal code of box has been modified. Do you want to save it?"},
        {"MStr_NoIncludeErrChar", 2, "The following characters are not allowed:  \\  /  :  *  ?  \"  <  >  |"},
        {"MStr_SysFileBackupMessage_2", 2, "     recovery later in case."},
        {"MStr_SysFileBackupMessage_2", 1, "    起來，以利日後系統還原之用。"},
        {"MStr_AskDelClass_2", 2, " \" or not?"},
        {"MStr_StudentNameSpace_1", 2, "The seat number "},
        {"MStr_VoqConnectPcBeep", 2, "The \"Bi\" sound of VOQ box linkage"},
        {"MStr_LargeFonts", 1, "Large Fonts"},
        {"MStr_GroupModify", 2, "分組修改"},
        {"MStr_DataAdItem(8)", 1, " 隨身碟管制 "},
        {"F1HelpPart4", 1, "    F1  : 求助視窗\r\n\r\n"},
        // The Italian set, with its Chinese and English borrowings.
        {"MStr_TuitionItem(11)", 3, " 螢幕黑屏 "},
        {"MStr_ConsoleItem(1)", 3, " 遠端命令 "},
        {"MStr_Ok", 3, "OK"},
        {"MStr_NullItem(3)", 3, " CU/CME "},
        {"MStr_NullItem(4)", 3, " Autorizza controllo remoto "},
        {"MStr_Undo", 3, " Elimina"},
        {"MStr_V_Right", 3, "Verticale+ Destra"},
        {"MStr_ExamItem(7)", 3, " Impostare come compito"},
        {"MStr_SysInitDuring", 3, "系統初始化,請稍後 !"},
        {"MStr_DataAdItem(8)", 3, " 隨身碟控制 "},
        {"MStr_MenuDefGroupTeamColor", 3, "Definire colore"},
        {"MStr_AskSaveBoxCode", 3, "Il codice interno del box e' stato modificato.\r\n Vuoi salvarlo?"},
        {"F1HelpPart9", 3, "    F8  : Display seat allocation and its number\r\n    F9  : System management\r\n"},
    };
    for (const Case &c : cases) {
        const TextRow *row = findRow(QLatin1String(c.key));
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(builtInText(*row, c.language), QString::fromUtf8(c.text))
            << c.key << " in " << c.language;
    }
}

// English followed by Chinese on one console must match Chinese alone, key by key and in
// KeyHelpText. MStr_TuitionItem(10) is never set by either.
TEST(TextSets, ABuiltInSetOverwritesEveryTextOfThePreviousOne)
{
    TestConsole a;
    ApplyOptionTexts(a.console(), 2);
    ApplyMessageTexts(a.console(), 2);
    ApplyOptionTexts(a.console(), 1);
    ApplyMessageTexts(a.console(), 1);
    TestConsole b;
    ApplyOptionTexts(b.console(), 1);
    ApplyMessageTexts(b.console(), 1);
    for (const TextRow &row : TextTable()) {
        if (row.section == TextSection::Font)
            continue;
        EXPECT_EQ(a->texts.value(row.key), b->texts.value(row.key)) << row.key;
        EXPECT_EQ(a->texts.value(row.key), builtInText(row, 1)) << row.key;
    }
    EXPECT_EQ(a->texts.KeyHelpText, b->texts.KeyHelpText);
    EXPECT_FALSE(a->texts.contains(QStringLiteral("MStr_TuitionItem(10)")));
}

// Code 5 has no built-in set, so every keyed text stays Italian and KeyHelpText is unchanged. The
// help keyword table is rebuilt anyway: the stale entry at index 3 is cleared and entry 0 reads
// "Key".
TEST(TextSets, CodesWithoutABuiltInSetChangeNoTextButRebuildTheKeywords)
{
    TestConsole t;
    ApplyOptionTexts(t.console(), 3);
    ApplyMessageTexts(t.console(), 3);
    const QString keyHelp = t->texts.KeyHelpText;
    t->texts.HelpKeywordTable[3].LongKeyword = QStringLiteral("stale");
    ApplyOptionTexts(t.console(), 5);
    ApplyMessageTexts(t.console(), 5);
    for (const TextRow &row : TextTable()) {
        if (row.section != TextSection::Font) {
            EXPECT_EQ(t->texts.value(row.key), builtInText(row, 3)) << row.key;
        }
    }
    EXPECT_EQ(t->texts.KeyHelpText, keyHelp);
    EXPECT_TRUE(t->texts.HelpKeywordTable[3].LongKeyword.isEmpty());
    EXPECT_EQ(t->texts.HelpKeywordTable[0].LongKeyword, QStringLiteral("Key"));
    EXPECT_EQ(t->texts.item("MStr_TuitionItem", 11), QStringLiteral(" 螢幕黑屏 "));
}

TEST(TextTable, ChineseTextsFitTheChineseCodePage)
{
    // Chinese settings and reports are written in Big5: a simplified or
    // otherwise foreign character would not survive them.
    const AnsiCodec big5("Big5");
    // Encoding and decoding gives back the same text only if every character has a Big5 code. This
    // loop includes the font rows as well.
    for (const TextRow &row : TextTable()) {
        const QString text = builtInText(row, 1);
        EXPECT_EQ(big5.toUnicode(big5.fromUnicode(text)), text) << row.key;
    }
}
