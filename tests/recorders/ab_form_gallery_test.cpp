// The A-B repeat points window as the teacher sees it in the running
// console, in each built-in language, a WAV file playing and three points
// set; every caption fits its control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/ab_points_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/recorders_tests --gtest_filter='AbPointsGallery.*'
#include "core/utilities.h"
#include "coursework/acc_source_browser.h"
#include "platform/folder_list_box.h"
#include "rating/audio_file_player_view.h"
#include "recorders/ab_form.h"
#include "support/control_pc_lab.h"
#include "support/fake_audio_devices.h"
#include "support/modal_windows.h"
#include "support/window_shots.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(AbPointsGallery, TheWindowWithPointsSetInEveryBuiltInLanguage)
{
    for (const int language : {2, 1, 3}) {
        SCOPED_TRACE(language);
        ControlPcLab lab;
        ASSERT_TRUE(lab.start());
        UseLanguage(lab.c(), language);
        const QString lessons = lab.app().folder() + QStringLiteral("/C/Lessons/");
        ASSERT_TRUE(QDir().mkpath(lessons));
        ASSERT_TRUE(WriteToneWave(lessons + QStringLiteral("Lesson1.wav"), {8000, 8, 1}, 215 * 8000));
        ASSERT_TRUE(lab.clickFunction(9));

        const bool opened = workInModal<ABForm>([&] { lab.clickItem(9, 5); }, [&](ABForm &form) {
            EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->PathList(), QStringLiteral("Lessons")));
            EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->FileList(), QStringLiteral("Lesson1.wav")));
            int second = 0;
            for (const auto &[row, a, b] : {std::tuple{1, 4, 19}, std::tuple{2, 27, 58}, std::tuple{3, 75, 131}}) {
                EXPECT_TRUE(ControlPcLab::clickEntry(form.PointList(), form.PointList()->item(row - 1)->text().trimmed()));
                for (const auto &[at, button] : {std::pair{a, form.AButton()}, std::pair{b, form.BButton()}}) {
                    lab.app().clock().advance((at - second) * 1000);
                    second = at;
                    const QString shows = FormatSecondsHms(at);
                    EXPECT_TRUE(lab.runUntil([&] { return form.Player()->PosLabel()->text() == shows; }));
                    EXPECT_TRUE(ControlPcLab::click(button));
                }
            }
            CheckGalleryShot(form, "ab_points", language);
            ControlPcLab::closeBox(&form);
        });
        EXPECT_TRUE(opened);
    }
}
