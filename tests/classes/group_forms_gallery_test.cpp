// The five group and team dialogs as the teacher sees them, in English and
// Chinese: the real windows, shown offscreen and grabbed.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/group_dialog_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/classes_tests --gtest_filter='GroupFormsGallery.*'
#include "grouping_fixture.h"

#include "classes/assign_number_form.h"
#include "classes/broadcast_group_form.h"
#include "classes/class_state.h"
#include "classes/exercise_team_form.h"
#include "classes/set_block_team_form.h"
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "modes/modes_state.h"
#include "support/window_shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include <functional>
#include <memory>

namespace {

// A lab in the middle of a lesson: patterns in force, block plans of 4 and
// 6 stored, groups and teams made by hand.
void dressConsole(Console &c)
{
    c.options.OptBgSelf = true;
    c.options.OptEtSelf = true;
    c.modes.BroadcastPlan = 2;
    c.modes.ExercisePlan = 1;
    c.modes.ExerciseTeamSize = 4;
    c.settings.BlockTeamUsed[4] = true;
    c.settings.BlockTeamUsed[6] = true;
    c.classes.BroadcastGroupsMade = 3;
    c.classes.ExerciseTeamsMade = 5;
}

} // namespace

TEST(GroupFormsGallery, EveryDialogInEnglishAndChinese)
{
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>(Console &)>>> forms{
        {"BroadcastGroupForm", [](Console &c) { return std::make_unique<BroadcastGroupForm>(c); }},
        {"ExerciseTeamForm", [](Console &c) { return std::make_unique<ExerciseTeamForm>(c); }},
        {"SetBlockTeamForm", [](Console &c) { return std::make_unique<SetBlockTeamForm>(c); }},
        {"BgAssignForm", [](Console &c) { return std::make_unique<BgAssignForm>(c); }},
        {"EtAssignForm", [](Console &c) { return std::make_unique<EtAssignForm>(c); }},
    };
    for (const auto &[name, make] : forms) {
        QString englishTitle;
        for (const ShotLanguage &language : ShotLanguages) {
            Room room;
            room.desksByGrid();
            UseLanguage(room.console(), language.code);
            dressConsole(room.console());
            const std::unique_ptr<QWidget> form = make(room.console());
            const QImage shot = ShootWindow(*form);
            EXPECT_FALSE(shot.isNull()) << name;
            EXPECT_FALSE(form->windowTitle().isEmpty()) << name;
            if (language.code == 2)
                englishTitle = form->windowTitle();
            else
                EXPECT_NE(form->windowTitle(), englishTitle) << name;
            if (!dir.isEmpty()) {
                const QString file = QStringLiteral("group_dialog_%1_%2.png")
                                         .arg(QLatin1String(name), QLatin1String(language.suffix));
                EXPECT_TRUE(shot.save(QDir(dir).filePath(file)));
            }
        }
    }
}
