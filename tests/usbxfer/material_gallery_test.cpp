// The material download (its three tabs, the Run tab during a run), its
// preparation window and the box diagnosis after a run, as the teacher
// sees them in the running console, in each built-in language; every
// caption fits its control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/stuff_make_load_*.png, docs/scan_teacher_file_*.png and
// docs/box_doctor_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/usbxfer_tests --gtest_filter='MaterialGallery.*'
#include "material_lab.h"
#include "support/window_shots.h"
#include "usbxfer/box_doctor_form.h"
#include "usbxfer/scan_teacher_file_form.h"
#include "usbxfer/stuff_make_load_form.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

class MaterialGallery : public MaterialLab {
protected:
    static void clickTab(StuffMakeLoadForm &form, int tab)
    {
        auto *bar = form.SSTab()->findChild<QTabBar *>();
        ASSERT_TRUE(bar);
        clickAt(bar, bar->tabRect(tab).center());
    }

    void shoot(int language)
    {
        ASSERT_NO_FATAL_FAILURE(startLab());
        UseLanguage(c(), language);
        drives->addBox(81, 4, {{{QStringLiteral("009.VOA"), TeacherRecording}}});
        drives->addBox(1, 4);
        drives->addBox(2, 4, {{}, true, 0, 0, 1024 * 1024});
        // The Run tab once student 2's box is linked: student 1 done.
        lab.host.onFrame = [&](const QByteArray &frame) {
            drives->hostFrame(frame);
            if (frame == link('L', 2)) {
                QTimer::singleShot(0, [&, language] {
                    if (auto *window = qobject_cast<StuffMakeLoadForm *>(c().download.Material.Window.data()))
                        CheckGalleryShot(*window, "stuff_make_load_run", language);
                });
            }
        };
        ModalAnswerer<ScanTeacherFileForm> preparation(
            [&](ScanTeacherFileForm &form) { CheckGalleryShot(form, "scan_teacher_file", language); });
        download({{true, true, 7, QStringLiteral("LESSON.WAV"), QStringLiteral("Lesson")},
                  {false, true, 8, QStringLiteral("SONG.MP3"), QStringLiteral("Song")},
                  {false, true, 9, QStringLiteral("  No. 09"), QStringLiteral("Box")}},
                 1, 2, [&](StuffMakeLoadForm &form) {
                     clickTab(form, StuffMakeLoadForm::ScriptTab);
                     CheckGalleryShot(form, "stuff_make_load_script", language);
                     clickTab(form, StuffMakeLoadForm::SegmentTab);
                     CheckGalleryShot(form, "stuff_make_load_segments", language);
                 });
        EXPECT_EQ(preparation.shown(), 1);
        detect(1, 3, [&](BoxDoctorForm &form) { CheckGalleryShot(form, "box_doctor", language); });
    }
};

TEST_F(MaterialGallery, English) { shoot(2); }
TEST_F(MaterialGallery, Chinese) { shoot(1); }
TEST_F(MaterialGallery, Italian) { shoot(3); }

} // namespace
