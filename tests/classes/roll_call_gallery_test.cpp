// The roll-call, switch, teacher and seat windows as the teacher sees them,
// in English and Chinese: the real windows, shown offscreen and grabbed.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/roll_call_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/classes_tests --gtest_filter='RollCallGallery.*'
#include "core/core_state.h"
#include "grouping_fixture.h"
#include "records/roll_call_window.h"

#include "classes/class_state.h"
#include "classes/group_seat_forms.h"
#include "classes/roll_call.h"
#include "classes/roll_call_forms.h"
#include "classes/switch_forms.h"
#include "classes/teacher_form.h"
#include "core/seat_tables_state.h"
#include "support/window_shots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <functional>
#include <memory>

namespace {

// A class after a roll call: present, late, absent and left-early seats,
// three exercise teams, two teachers.
void dressConsole(Console &c)
{
    // Student n takes names[n - 1], so students 1 to 8 are Ann to Hal in order.
    const char *names[] = {"Ann", "Bob", "Cy", "Dee", "Eli", "Fay", "Gus", "Hal"};
    c.core.CurrentClass = QStringLiteral("7B");
    c.core.SeatCount2 = 64;
    for (int n = 1; n <= 8; ++n)
        c.classes.Students[n].Name = QString::fromLatin1(names[n - 1]);
    // Raw attendance codes stored per seat, with seat n taking states[n - 1], so the eight seats
    // show a mix of states.
    const int states[] = {1, 1, 2, 3, 1, 4, 1, 1};
    for (int seat = 1; seat <= 8; ++seat)
        c.classes.Presence[seat].State = quint8(states[seat - 1]);
    // Unsaved results and a taken roll call with a spot check, so the roll-call windows open in
    // their with-results state.
    c.classes.RollCallUnsaved = true;
    c.classes.RollCallType = TakeTheRoll;
    c.classes.RollCallKind = SpotCheck;
    // Three teams are made and seat 2 sits in team 2.
    c.classes.ExerciseTeamsMade = 3;
    c.seats.SeatInfo[2].TeamNo = 2;
    for (int row = 1; row <= 2; ++row) {
        // Teacher rows 1 and 2 are filled, and TeacherCount below has to match them. Only the
        // first three cells of each row are written.
        c.core.Teachers[size_t(row)][1] = SettingsCell::text(QStringLiteral("*"));
        c.core.Teachers[size_t(row)][2] = SettingsCell::text(row == 1 ? QStringLiteral("Lee") : QStringLiteral("Kim"));
        c.core.Teachers[size_t(row)][3] = SettingsCell::text(QStringLiteral("English"));
    }
    c.core.TeacherCount = 2;
    // The current teacher is the name in row 1.
    c.core.CurrentTeacher = QStringLiteral("Lee");
}

} // namespace

TEST(RollCallGallery, EveryWindowInEnglishAndChinese)
{
    // When the variable is unset the test only checks that each window can be grabbed, and writes
    // no files.
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    // Each entry pairs a window's name, used in failure messages and file names, with a factory
    // that builds that window on the given console.
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>(Console &)>>> forms{
        {"CallingEnterForm", [](Console &c) { return std::make_unique<CallingEnterForm>(c); }},
        {"CallingExitForm", [](Console &c) { return std::make_unique<CallingExitForm>(c); }},
        {"CallModifyForm", [](Console &c) { return std::make_unique<CallModifyForm>(c); }},
        {"BoxHelpForm", [](Console &c) { return std::make_unique<BoxHelpForm>(c); }},
        {"HelpCallForm", [](Console &c) { return std::make_unique<HelpCallForm>(c); }},
        {"PublicCallForm", [](Console &c) { return std::make_unique<PublicCallForm>(c); }},
        {"TeacherForm", [](Console &c) { return std::make_unique<TeacherForm>(c); }},
        {"AskSelfPeopleForm", [](Console &c) { return std::make_unique<AskSelfPeopleForm>(c); }},
        {"GroupModifyForm",
         [](Console &c) { return std::make_unique<GroupModifyForm>(c, *LoadGroupModifyDialog(c, 2)); }},
    };
    for (const auto &[name, make] : forms) {
        for (const ShotLanguage &language : ShotLanguages) {
            // A fresh room for every window and language, so no state from one grab reaches the
            // next.
            Room room;
            room.desksByGrid();
            // The language is set before the console is dressed and before the window is built, so
            // the window reads its texts in that language.
            UseLanguage(room.console(), language.code);
            dressConsole(room.console());
            const std::unique_ptr<QWidget> form = make(room.console());
            const QImage shot = ShootWindow(*form);
            EXPECT_FALSE(shot.isNull()) << name;
            if (!dir.isEmpty()) {
                // The file name is roll_call_ followed by the window's name and the language
                // suffix, for example roll_call_TeacherForm_ plus the suffix, with .png at the
                // end.
                const QString file = QStringLiteral("roll_call_%1_%2.png")
                                         .arg(QLatin1String(name), QLatin1String(language.suffix));
                EXPECT_TRUE(shot.save(QDir(dir).filePath(file)));
            }
        }
    }
}
