// The box-recorder and material recording windows as the teacher sees them
// in the running console, in English, Chinese and Italian: recording on
// every box, both tabs of the record-and-play window (the record tab while
// the boxes record, the play tab while a student's box plays), one booth's
// box playing, and both tabs of the material window. Every text fits its
// control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/assign_*.png and docs/stuff_make_record_*.png files come from this
// test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/recorders_tests --gtest_filter='*/BoxRecorderGallery.*'
#include "box_recorder_lab.h"

#include "core/console.h"
#include "core/settings_tables.h"
#include "mainwin/mouse_events.h"
#include "panel/item_marks.h"
#include "recorders/stuff_make_record.h"
#include "recorders/stuff_make_record_form.h"
#include "support/window_shots.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

class BoxRecorderGallery : public BoxRecorderTest, public ::testing::WithParamInterface<int> {
protected:
    int language() const override { return GetParam(); }
    void shoot(QWidget &window, const char *name) { CheckGalleryShot(window, name, language()); }
};

} // namespace

TEST_P(BoxRecorderGallery, RecordingOnEveryBox)
{
    BoxRecorderWindow &window = open(BroadcastFunction, 3);
    chooseSegment(5);
    press(RecorderSide::Record, BoxRecStart);
    lab.reply(3, "U", [&] { return !BoxRec_FullList(c()).isEmpty(); });
    shoot(window, "assign_rec");
}

TEST_P(BoxRecorderGallery, RecordingAndPlayingInTeaching)
{
    BoxRecorderWindow &window = open(TuitionFunction, 7);
    chooseSegment(3);
    ASSERT_TRUE(lab.clickSource(1));
    press(RecorderSide::Record, BoxRecStart);
    shoot(window, "assign_rec_play_record");
    ASSERT_TRUE(RecorderWindowLab::clickTab(window.Tabs(), 1));
    chooseEntry(QStringLiteral("  2. Student 2"));
    press(RecorderSide::Play, BoxRecStart);
    shoot(window, "assign_rec_play_play");
}

TEST_P(BoxRecorderGallery, PlayingOneBooth)
{
    c().settings.SeatBoothTable[3] = 1;
    c().settings.SeatBoothTable[1] = 3;
    BoxRecorderWindow &window = open(TranSysFunction, 3);
    chooseSegment(4);
    chooseEntry(QStringLiteral("  0"));
    press(RecorderSide::Play, BoxRecStart);
    shoot(window, "assign_play");
}

TEST_P(BoxRecorderGallery, MaterialRecording)
{
    for (int segment : {2, 6}) {
        CatalogueEntry &e = c().settings.MaterialCatalogue[size_t(segment)];
        e.ClassName = SettingsCell::text(QStringLiteral("Ann"));
        e.Date = SettingsCell::text(QStringLiteral("2024/5/7"));
        e.Time = SettingsCell::text(QStringLiteral("10:00:00"));
        e.Title = SettingsCell::text(QStringLiteral("Unit %1").arg(segment));
        e.Length = SettingsCell::text(QStringLiteral("00 : 03 : 15"));
    }
    ASSERT_TRUE(lab.clickFunction(StuffMakeFunction));
    ASSERT_TRUE(lab.clickItem(StuffMakeFunction, 1));
    ASSERT_NE(lab.stuffForm(), nullptr);
    StuffMakeRecordForm &window = *lab.stuffForm();
    mouseClickMark(window.StudentCheck());
    mouseClickMark(window.TeacherCheck());
    RecorderWindowLab::choose(window.SegNoCombo(), QStringLiteral("   6"));
    ASSERT_TRUE(lab.clickSource(1));
    ASSERT_TRUE(RecorderWindowLab::click(window.Button(StuffRecordButton)));
    RecorderWindowLab::tick(window.SimTimer());
    shoot(window, "stuff_make_record_record");
    ASSERT_TRUE(RecorderWindowLab::clickTab(window.Tabs(), 1));
    shoot(window, "stuff_make_record_segments");
}

INSTANTIATE_TEST_SUITE_P(Languages, BoxRecorderGallery, ::testing::Values(2, 1, 3));
