/*
 * Tests the console's help texts. It covers the key-press help by options and language, and how
 * BuildKeyHelpText stores its text and fills the keyword table. It also covers which lines the F1
 * function-key help holds for given seats, options and function, and how an external language
 * reads or writes its help file. Finally it covers the English ordinal suffixes. Texts are
 * compared row by row after splitting on CR LF.
 */
#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "support/test_console.h"
#include "texts/key_help.h"
#include "texts/text_sets.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList rowsOf(const QString &text)
{
    QStringList rows = text.split(QStringLiteral("\r\n"));
    // A text ending in CR LF splits into a final empty element. That element is checked and then
    // dropped, so the count covers only real rows.
    EXPECT_TRUE(rows.back().isEmpty()); // every row ends with CR LF
    rows.removeLast();
    return rows;
}

} // namespace

// OptMaxAnswer widens the answer keys from 1 to 5 and A to E, up to 1 to 9 and A to I. English has
// 25 rows and Chinese (1) has 13. Italian (3) keeps the English row layout. Row 21 repeats row 16
// because the second answer item opens with the same line.
TEST(KeyHelp, AnswerRangeFollowsTheOption)
{
    AdvanceOptions options;
    options.OptNetPhone = false;
    options.OptCallCenter = false;
    options.OptMaxAnswer = true;
    QStringList rows = rowsOf(KeyHelpTextFor(options, 2));
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows[1], QStringLiteral("  * Key press simulation"));
    EXPECT_EQ(rows[16], QStringLiteral("       (Shift + seat number), then press 1 to 9 to act answer,"));
    EXPECT_EQ(rows[17], QStringLiteral("       , A to I response answer."));
    EXPECT_EQ(rows[21], rows[16]);
    EXPECT_EQ(rows[22], QStringLiteral("       , A to I and S response answer."));
    EXPECT_EQ(rows[23], QStringLiteral("       To do the same action to another seat number."));

    options.OptMaxAnswer = false;
    rows = rowsOf(KeyHelpTextFor(options, 2));
    EXPECT_EQ(rows[16], QStringLiteral("       (Shift + seat number), then press 1 to 5 to act answer,"));
    EXPECT_EQ(rows[22], QStringLiteral("       , A to E and S response answer."));

    rows = rowsOf(KeyHelpTextFor(options, 1));
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[9], QStringLiteral("    4. 單選考試 : Shift + 座號 切換座位 , 1-5、A-E 回應答案"));
    options.OptMaxAnswer = true;
    rows = rowsOf(KeyHelpTextFor(options, 3));
    EXPECT_EQ(rows[16], QStringLiteral("       (Shift + seat number), poi premi 1 per 9 to act answer,"));
    EXPECT_EQ(rows[22], QStringLiteral("       , A to I e S per rispondere."));
}

// Turning on both phone options adds the telephone item and then the call-centre item after the
// base rows. Each item is 2 rows in Chinese and 5 otherwise. For example, English has 25 + 2 × 5 =
// 35 rows and Chinese has 13 + 2 × 2 = 17.
TEST(KeyHelp, TelephoneThenCallCentreItems)
{
    AdvanceOptions options;
    options.OptNetPhone = true;
    options.OptCallCenter = true;
    struct Case {
        int language;
        int baseRows;
        const char *telephone;
        const char *callCentre;
    };
    const Case cases[] = {
        {1, 13, "    6. 網內互打 : Shift + 座號 切換座位 , 座號 + Insert 加入對講 , Delete 退出對講",
         "    6. 客服中心 : Shift + 座號 切換座位 , 座號 + Insert 加入對講 , Delete 退出對講"},
        {2, 25, "    6. Telephone function:", "    6. Call center function:"},
        {3, 25, "    6. Telephone function:", "    6. 客服中心:"},
    };
    for (const Case &c : cases) {
        const QStringList rows = rowsOf(KeyHelpTextFor(options, c.language));
        const int itemRows = c.language == 1 ? 2 : 5;
        ASSERT_EQ(rows.size(), c.baseRows + 2 * itemRows) << c.language;
        EXPECT_EQ(rows[c.baseRows], QString::fromUtf8(c.telephone));
        EXPECT_EQ(rows[c.baseRows + itemRows], QString::fromUtf8(c.callCentre));
        EXPECT_TRUE(rows.back().isEmpty());
        if (c.language != 1) {
            // Outside Chinese, both items share their second row.
            EXPECT_EQ(rows[c.baseRows + 1], rows[c.baseRows + itemRows + 1]);
        }
    }
    // Language 4 has no built-in key help, so the text is null.
    EXPECT_TRUE(KeyHelpTextFor(options, 4).isNull());
}

// Language 7 leaves KeyHelpText as it was and returns it. Language 2 replaces it with
// KeyHelpTextFor's text. In the keyword table, only the first entry has a short keyword, and it
// matches without regard to case.
TEST(KeyHelp, BuildSetsTheTextAndTheKeywordTable)
{
    TestConsole t;
    t->texts.KeyHelpText = QStringLiteral("previous");
    EXPECT_EQ(BuildKeyHelpText(t.console(), 7), QStringLiteral("previous"));
    EXPECT_EQ(BuildKeyHelpText(t.console(), 2), KeyHelpTextFor(t->options, 2));
    EXPECT_EQ(t->texts.HelpKeywordTable[0].LongKeyword, QStringLiteral("Key"));
    EXPECT_EQ(t->texts.HelpKeywordTable[0].ShortKeyword, QStringLiteral("K"));
    EXPECT_FALSE(t->texts.HelpKeywordTable[0].ExactCase);
    for (size_t i = 1; i < t->texts.HelpKeywordTable.size(); ++i)
        EXPECT_TRUE(t->texts.HelpKeywordTable[i].ShortKeyword.isEmpty());
}

// The fixture uses English with 64 seats and the single-exam option on. Handle send and history
// are off, and hardware is not skipped. English message texts are applied, so every F1 test starts
// from the same lines.
class F1HelpTest : public ::testing::Test {
protected:
    F1HelpTest()
    {
        t->options.OptTextLang = 2;
        t->options.OptSiteNumber = 64;
        t->options.OptExamOneSta = true;
        t->options.OptHandleSend = false;
        t->options.OptHistory = false;
        t->options.OptSkipHardware = false;
        ApplyMessageTexts(t.console(), 2);
    }
    TestConsole t;
};

TEST_F(F1HelpTest, LinesFollowSeatsOptionsAndFunction)
{
    const QString f1 = QStringLiteral("    F1  : Help\r\n");
    const QString f2 = QStringLiteral("    F2  : Display, hidden control panel\r\n");
    const QString f5 = QStringLiteral("    F5  : The summary of a single subject window\r\n\r\n");
    const QString f6 = QStringLiteral("    F6  : Protocol transmission window\r\n");
    const QString f9 = QStringLiteral("    F9  : System management\r\n");
    QString help = BuildF1HelpText(t.console(), 0);
    EXPECT_TRUE(help.startsWith(QStringLiteral("\r\n  * Function key\r\n\r\n") + f1));
    EXPECT_FALSE(help.contains(f2));
    EXPECT_FALSE(help.contains(f5));
    EXPECT_FALSE(help.contains(f6));
    EXPECT_TRUE(help.endsWith(f9));
    // With these options, no line falls back to '?', the form used for an external help file's
    // path.
    EXPECT_FALSE(help.contains(u'?'));

    // Raising the seats to 80 and turning on OptHandleSend together, with function 6, adds F2
    // after F1 and adds F5 and F6.
    t->options.OptSiteNumber = 80;
    t->options.OptHandleSend = true;
    help = BuildF1HelpText(t.console(), 6);
    EXPECT_TRUE(help.contains(f1 + f2));
    EXPECT_TRUE(help.contains(f5 + f6));
    t->options.OptExamOneSta = false;
    EXPECT_FALSE(BuildF1HelpText(t.console(), 6).contains(f5));

    // Skipping hardware appends the key help after a blank line following F9.
    t->options.OptSkipHardware = true;
    EXPECT_TRUE(BuildF1HelpText(t.console(), 0).endsWith(f9 + QStringLiteral("\r\n\r\n")
                                                         + t->texts.KeyHelpText));
}

TEST_F(F1HelpTest, ExternalLanguageOpensItsHelpFileOrCreatesIt)
{
    // Language 4 with only German1.Lng builds the help and writes it to German2.Lng, in the
    // console's codec with a closing CR LF.
    t->options.OptTextLang = 4;
    t.writeFile(QStringLiteral("Language/German1.Lng"), "[Option]\r\n");
    const QString built = BuildF1HelpText(t.console(), 0);
    EXPECT_TRUE(built.endsWith(QStringLiteral("\r\n\r\n") + t->texts.KeyHelpText));
    EXPECT_EQ(t.readFile(QStringLiteral("Language/German2.Lng")), t->codec.fromUnicode(built + "\r\n"));

    t.writeFile(QStringLiteral("Language/German2.Lng"), "Hilfe\r\n");
    const QString path = t.folder() + QStringLiteral("/Language/German2.Lng");
    // Once German2.Lng exists, the result is '?' followed by that file's full path, and the file
    // is left unchanged.
    EXPECT_EQ(BuildF1HelpText(t.console(), 0), u'?' + path);
    EXPECT_EQ(t.readFile(QStringLiteral("Language/German2.Lng")), QByteArray("Hilfe\r\n"));
}

TEST(F1Help, StartStraightIntoAFileLanguageWritesTheEnglishHelp)
{
    TestConsole t;
    // Language 6 with only Russian1.Lng gets the English help text, and that text is the one
    // written to Russian2.Lng.
    t->options.OptTextLang = 6;
    t->options.OptSiteNumber = 64;
    t->options.OptSkipHardware = false;
    t.writeFile(QStringLiteral("Language/Russian1.Lng"), "[Option]\r\n");
    const QString help = BuildF1HelpText(t.console(), 0);
    EXPECT_TRUE(help.contains(QStringLiteral("    F1  : Help\r\n")));
    EXPECT_TRUE(help.contains(QStringLiteral("  * Key press simulation")));
    const QByteArray file = t.readFile(QStringLiteral("Language/Russian2.Lng"));
    EXPECT_TRUE(file.contains("F9  : System management"));
}

TEST(OrdinalSuffix, EnglishEndingsOnly)
{
    // Only 1, 2 and 3 take st, nd and rd. 11, 12, 21 and 0 all take "th".
    const std::pair<int, const char *> english[] = {{1, "st"},  {2, "nd"},  {3, "rd"}, {4, "th"},
                                                    {11, "th"}, {12, "th"}, {21, "th"}, {0, "th"}};
    for (const auto &[n, suffix] : english)
        EXPECT_EQ(OrdinalSuffix(2, n), QLatin1String(suffix)) << n;
    for (int language : {1, 3, 4, 9})
        EXPECT_TRUE(OrdinalSuffix(language, 1).isEmpty());
}
