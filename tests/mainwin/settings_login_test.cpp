// The system settings' login: the level an entry grants on a date, with or
// without IntensifyFile.Dat.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/settings_login.h"

#include <gtest/gtest.h>

namespace {

// Each row gives an entry, whether IntensifyFile.Dat is present, the date and the expected level,
// where 0 means refused. With the flag on 5 March, the level-2 entry must read MERIDA35: month 3,
// then day 5. MERIDA0305 with its zeros fails, the bare MERIDA fails, and OWL35 on 25 December
// fails. The master entries pass whatever the flag and the date.
TEST(SettingsLogin, TheLevelOfAnEntryByFlagFileAndDate)
{
    const QDate march5(2024, 3, 5);
    const QDate dec25(2026, 12, 25);
    const QDate oct1(2026, 10, 1);
    struct Case {
        const char *entry;
        bool intensify;
        QDate date;
        int level;
    };
    const Case cases[] = {
        // The master user name and password, in any case and with blanks around.
        {"quintel", false, march5, 1},
        {"  QuinTEL ", true, march5, 1},
        {"318462", true, dec25, 1},
        {" 318462\t", false, dec25, 1},
        // Without the flag file the words alone.
        {"MERIDA", false, march5, 2},
        {" merida ", false, dec25, 2},
        {"OWL", false, march5, 3},
        {"owl", false, oct1, 3},
        {"MERIDA35", false, march5, 0},
        // With it, the word, the month and the day without leading zeros.
        {"MERIDA35", true, march5, 2},
        {"merida1225", true, dec25, 2},
        {"OWL101", true, oct1, 3},
        {"MERIDA", true, march5, 0},
        {"OWL", true, oct1, 0},
        {"MERIDA0305", true, march5, 0},
        {"OWL1001", true, oct1, 0},
        {"OWL35", true, dec25, 0},
        // Anything else.
        {"", false, march5, 0},
        {"GoRidge", false, march5, 0},
        {"quintel318462", false, march5, 0},
        {"MERID", false, march5, 0},
    };
    // The message names the entry, the flag and the date, so a failing row can be told apart from
    // the others.
    for (const Case &k : cases)
        EXPECT_EQ(SettingsLoginLevelFor(QString::fromLatin1(k.entry), k.date, k.intensify), k.level)
            << '"' << k.entry << "\" flag " << k.intensify << ' ' << k.date.toString().toStdString();
}

TEST(SettingsLogin, TheCodeOfAWordCarriesTheDateOnlyWithTheFlagFile)
{
    // The month comes before the day, and neither is padded. 9 January gives 1 then 9, so OWL19;
    // 30 November gives 11 then 30, so OWL1130.
    EXPECT_EQ(SettingsLoginCode("OWL", QDate(2026, 1, 9), true), QStringLiteral("OWL19"));
    EXPECT_EQ(SettingsLoginCode("OWL", QDate(2026, 11, 30), true), QStringLiteral("OWL1130"));
    // Without the flag file the date is dropped, and the code is the word alone.
    EXPECT_EQ(SettingsLoginCode("OWL", QDate(2026, 11, 30), false), QStringLiteral("OWL"));
    // The two words are six and three capitals.
    EXPECT_EQ(QString::fromLatin1(LoginCodes.EngineerWord).size(), 6);
    EXPECT_EQ(QString::fromLatin1(LoginCodes.UserWord).size(), 3);
    // A word equal to its own upper-case form holds no lower-case letters.
    EXPECT_EQ(QString::fromLatin1(LoginCodes.EngineerWord).toUpper(), QString::fromLatin1(LoginCodes.EngineerWord));
}

} // namespace

#include "mainwin_fixture.h"

#include "core/ask_form.h"
#include "mainwin/status_bar.h"
#include "support/modal_answerer.h"

#include <QLineEdit>
#include "mainwin/teacher_class_change.h"

namespace {

// The system settings entered from the console: the login asked or not,
// the level kept for the run, the consoles turned into the settings page
// and back.
class SystemSettingsEntry : public ::testing::Test, protected MainWinFixture {
protected:
    // The prompt answers `entry` (nullptr: Cancel) and counts its showings.
    void answer(const char *entry)
    {
        // Each showing of the prompt bumps asked. A null entry rejects the form, as Cancel would.
        // Otherwise the text goes into the password field, and returnPressed submits it as the
        // Return key does.
        prompt.answerWith([this, entry](AskForm &form) {
            ++asked;
            if (!entry) {
                form.reject();
                return;
            }
            form.PasswordText()->setText(QString::fromLatin1(entry));
            emit form.PasswordText()->returnPressed();
        });
    }
    // Answers each AskForm shown modally, using the callback set by answer().
    ModalAnswerer<AskForm> prompt;
    // Leaves only when the entry was granted, since a refused or cancelled login keeps the console
    // out of the settings function.
    void enterAndLeave()
    {
        EnterSystemSettings(console());
        if (console().core.CurrentFunction == SystemSettingsFunction)
            LeaveSystemSettings(console());
    }
    // The panel text expected for the system hint at a level: the status bar puts two spaces
    // before each hint.
    QString systemHint(int level) { return QStringLiteral("  ") + StatusHintText(console(), SystemHint, level); }
    // Showings of the prompt; a test that counts them resets this first.
    int asked = 0;
};

// Levels 1 and 2 are remembered once granted, so the second entry shows no prompt and asked stays
// at 1. Level 3 is not remembered, so the prompt comes back and asked reaches 2. Only levels 1 and
// 2 grant AdvancedRights.
TEST_F(SystemSettingsEntry, LevelsOneAndTwoAreRememberedForTheRunLevelThreeIsAskedAgain)
{
    Console &c = console();
    struct Case {
        const char *entry;
        int level;
        bool rights;
        int askedTwice; // showings of the prompt over two entries
    };
    const Case cases[] = {{"quintel", 1, true, 1}, {"merida", 2, true, 1}, {"OWL", 3, false, 2}};
    for (const Case &k : cases) {
        // Forgets the previous case's login; otherwise a level remembered from that case would
        // skip this case's prompt.
        c.mainwinState.selectors.SettingsLoginRemembered = false;
        asked = 0;
        answer(k.entry);
        EnterSystemSettings(c);
        EXPECT_EQ(c.core.CurrentFunction, SystemSettingsFunction) << k.entry;
        EXPECT_EQ(c.mainwinState.SettingsLoginLevel, k.level) << k.entry;
        EXPECT_EQ(c.mainwinState.AdvancedRights, k.rights) << k.entry;
        // Panel 1 carries the system hint for the granted level.
        EXPECT_EQ(c.mainwin.StatusPanelText[1], systemHint(k.level)) << k.entry;
        LeaveSystemSettings(c);
        EXPECT_EQ(c.core.CurrentFunction, 0);
        // The second entry, after leaving, is where remembering shows: the prompt is shown again
        // only for level 3.
        EnterSystemSettings(c);
        EXPECT_EQ(asked, k.askedTwice) << k.entry;
        EXPECT_EQ(c.core.CurrentFunction, SystemSettingsFunction);
        LeaveSystemSettings(c);
    }
}

TEST_F(SystemSettingsEntry, AWrongOrCancelledEntryChangesNothing)
{
    Console &c = console();
    // With the flag file present the bare words are refused, and only the code carrying today's
    // date passes.
    c.runtime.IntensifyFilePresent = true; // the test clock says 5 March
    for (const char *entry : {"MERIDA", "OWL", static_cast<const char *>(nullptr)}) {
        messages.clear();
        answer(entry);
        EnterSystemSettings(c);
        // A refused or cancelled entry leaves the function at 0, grants no level and keeps the
        // settings frame hidden.
        EXPECT_EQ(c.core.CurrentFunction, 0);
        EXPECT_EQ(c.mainwinState.SettingsLoginLevel, 0);
        EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::Main, SystemSettingsFunction));
        // A wrong entry reports MStr_PasswordErr once; Cancel reports nothing.
        EXPECT_EQ(messages, entry ? QStringList{text("MStr_PasswordErr")} : QStringList());
    }
    // On the test clock's 5 March the dated code is OWL followed by 3 and 5, and lower case is
    // accepted.
    answer("owl35");
    EnterSystemSettings(c);
    EXPECT_EQ(c.mainwinState.SettingsLoginLevel, 3);
}

// With OptIgnorePassword the prompt is never shown and full rights are given. The level stays 0,
// so the hint is the MStr_System text rather than a level's hint.
TEST_F(SystemSettingsEntry, IgnoredPasswordsEnterWithFullRightsAndNoLevel)
{
    Console &c = console();
    c.options.OptIgnorePassword = true;
    answer("quintel");
    EnterSystemSettings(c);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(c.mainwinState.AdvancedRights);
    EXPECT_EQ(c.mainwinState.SettingsLoginLevel, 0);
    EXPECT_EQ(c.mainwin.StatusPanelText[1], QStringLiteral("  ") + text("MStr_System"));
}

TEST_F(SystemSettingsEntry, EnteringLeavesTheFunctionAndTheTeacherAndShowsOnlyTheSettingsPage)
{
    Console &c = console();
    // Row 5 of the teacher table is marked with an asterisk and named Eve, so choosing entry 1 of
    // the combo makes her current.
    c.core.Teachers[5][1] = SettingsCell::text(QStringLiteral("*"));
    c.core.Teachers[5][2] = SettingsCell::text(QStringLiteral("Eve"));
    c.options.OptIgnorePassword = true;
    FillTeacherCombos(c);
    ChooseTeacherEntry(c, ConsoleWindow::Main, 1);
    ASSERT_EQ(c.core.CurrentTeacher, QStringLiteral("Eve"));
    c.mainwinState.selectors.ClassComboIndex = {0, 0};
    // The password is asked for the entry itself, which starts from function 2 and is answered
    // with the master name.
    c.options.OptIgnorePassword = false;
    c.core.CurrentFunction = 2;
    answer("quintel");

    EnterSystemSettings(c);
    EXPECT_EQ(c.core.CurrentFunction, SystemSettingsFunction);
    // The settings page appears in the main window only, not in the HandBox window, and item
    // frames 0 to 11 are all hidden.
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::Main, SystemSettingsFunction));
    EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::HandBox, SystemSettingsFunction));
    for (int frame = 0; frame <= 11; ++frame)
        EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::Main, frame)) << frame;
    EXPECT_FALSE(c.mainwinState.TeacherClassPanelsVisible);
    // The teacher is cleared: the teacher combos go to entry 0 and the class combos to -1.
    EXPECT_TRUE(c.core.CurrentTeacher.isEmpty()) << "the empty teacher made current";
    EXPECT_EQ(c.mainwinState.selectors.TeacherComboIndex, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(c.mainwinState.selectors.ClassComboIndex, (std::array<int, 2>{-1, -1}));
    // ItemFrame99Tag holds an asterisk while the settings page is up, and it is emptied on
    // leaving.
    EXPECT_EQ(c.mainwinState.selectors.ItemFrame99Tag, QStringLiteral("*"));

    // Leaving brings the console back, with its selectors while boxes are set up.
    LeaveSystemSettings(c);
    // Leaving returns to function 0 with item frame 0 shown. The teacher and class panels come
    // back because the seats still have box codes.
    EXPECT_EQ(c.core.CurrentFunction, 0);
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::Main, 0));
    EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::Main, SystemSettingsFunction));
    EXPECT_TRUE(c.mainwinState.selectors.ItemFrame99Tag.isEmpty());
    EXPECT_TRUE(c.mainwinState.TeacherClassPanelsVisible);

    // Without box codes they stay hidden.
    for (int seat = 1; seat <= MaxSeats; ++seat)
        c.seats.BoxCodes[size_t(seat)] = {};
    // With the box code of every seat from 1 to MaxSeats emptied, a further entry and leave keeps
    // the teacher and class panels hidden.
    EnterSystemSettings(c);
    LeaveSystemSettings(c);
    EXPECT_FALSE(c.mainwinState.TeacherClassPanelsVisible);
}

} // namespace
