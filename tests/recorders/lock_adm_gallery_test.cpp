// Segment management as the teacher sees it in the running console, in
// each built-in language, with two segments open; every caption fits its
// control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/segment_locks_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/recorders_tests --gtest_filter='SegmentLocksGallery.*'
#include "core/console.h"
#include "core/settings_tables.h"
#include "core/utilities.h"
#include "recorders/lock_adm_form.h"
#include "support/control_pc_lab.h"
#include "support/modal_windows.h"
#include "support/window_shots.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(SegmentLocksGallery, TwoOpenSegmentsInEveryBuiltInLanguage)
{
    for (const int language : {2, 1, 3}) {
        SCOPED_TRACE(language);
        ControlPcLab lab;
        ASSERT_TRUE(lab.start());
        UseLanguage(lab.c(), language);
        lab.c().settings.MaterialCatalogue[1].ClassName = SettingsCell::text(QStringLiteral("Public"));
        ASSERT_TRUE(lab.clickFunction(9));
        const bool opened = workInModal<LockAdmForm>([&] { lab.clickItem(9, 3); }, [&](LockAdmForm &form) {
            for (const char *segment : {"[ 03 ]", "[ 04 ]"}) {
                EXPECT_TRUE(ControlPcLab::clickEntry(form.UnlockList(), QLatin1String(segment)));
                EXPECT_TRUE(ControlPcLab::click(form.UnlockButton()));
            }
            EXPECT_EQ(form.LockList()->count(), 2);
            CheckGalleryShot(form, "segment_locks", language);
            ControlPcLab::closeBox(&form);
        });
        EXPECT_TRUE(opened);
    }
}
