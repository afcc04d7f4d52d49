// The course-work download (its three tabs, the Run tab during a run), the
// turn-in window and its folder window, as the teacher sees them in the
// running console, in each built-in language; every caption fits its
// control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/acc_download_*.png, docs/acc_turn_in_*.png and
// docs/acc_usb_folder_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/coursework_tests --gtest_filter='CourseworkTransferGallery.*'
#include "coursework/acc_download_form.h"
#include "coursework/acc_source_browser.h"
#include "coursework/acc_turn_in_form.h"
#include "coursework/coursework_state.h"
#include "support/class_pick.h"
#include "support/window_shots.h"
#include "usbxfer/material_lab.h"
#include "usbxfer/scan_teacher_file_form.h"
#include "usbxfer/usb_folder_form.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Adds the gallery steps to MaterialLab, using its startLab, drives, c(), write and link.
class CourseworkTransferGallery : public MaterialLab {
protected:
    // Finds the tab widget's bar as a child and clicks the centre of the tab's rectangle, as a
    // mouse would. Without a bar, the helper stops with a fatal failure.
    static void clickTab(AccDownloadForm &form, int tab)
    {
        auto *bar = form.SSTab()->findChild<QTabBar *>();
        ASSERT_TRUE(bar);
        clickAt(bar, bar->tabRect(tab).center());
    }

    // Runs the whole gallery in one language: a course-work download, then a turn-in of the same
    // students and segments, taking shots along the way.
    void shoot(int language)
    {
        ASSERT_NO_FATAL_FAILURE(startLab());
        UseLanguage(c(), language);
        const QString course = lab.app.folder() + QStringLiteral("/C/Course");
        ASSERT_TRUE(QDir().mkpath(course));
        // Two course files, each with a .MAT file beside it, all holding the same short content.
        for (const char *name : {"Unit1.mp3", "Unit1.MAT", "Unit2.wav", "Unit2.MAT"})
            write(course + QLatin1Char('/') + QLatin1String(name), QByteArrayLiteral("course"));
        // Boxes of type 4 at seats 1 and 2, the two students the download and the turn-in pick.
        drives->addBox(1, 4);
        drives->addBox(2, 4);
        // The Run tab once student 2's box is linked: student 1 done.
        lab.host.onFrame = [&](const QByteArray &frame) {
            // Every frame still reaches the simulated drives; the shot is only added on top.
            drives->hostFrame(frame);
            if (frame == link('L', 2)) {
                // The shot is queued with a zero timer so it runs from the event loop after this
                // handler returns; language is captured by value for it. The window is fetched
                // from the course-work state, and the shot is skipped when it is not a download
                // window.
                QTimer::singleShot(0, [&, language] {
                    if (auto *window = qobject_cast<AccDownloadForm *>(c().coursework.AccDownload.Window.data()))
                        CheckGalleryShot(*window, "acc_download_run", language);
                });
            }
        };
        ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
        // Any scan window that comes up is answered with no action.
        ModalAnswerer<ScanTeacherFileForm> preparation([](ScanTeacherFileForm &) {});
        const bool downloaded = workInModal<AccDownloadForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 7)); },
            [&](AccDownloadForm &form) {
                ASSERT_TRUE(form.Source()->openFolder(course));
                // Segment 3 gets Unit1.mp3 and segment 4 gets Unit2.wav; the segment list pads
                // numbers to four characters, e.g. "   3".
                for (const auto &[segment, file] : {std::pair{3, "Unit1.mp3"}, std::pair{4, "Unit2.wav"}}) {
                    PickWithKeys(form.SegNoCombo(), QString::number(segment).rightJustified(4, QLatin1Char(' ')));
                    clickLine(form.Source()->FileList(), QLatin1String(file));
                    mouseClick(form.AddButton());
                }
                CheckGalleryShot(form, "acc_download_script", language);
                mouseClick(form.NextButton());
                // After Next, students 1 to 2 are added and the Segment tab is opened for its
                // shot.
                PickWithKeys(form.StartNoCombo(), QStringLiteral("  1"));
                PickWithKeys(form.EndNoCombo(), QStringLiteral("  2"));
                mouseClick(form.AddButton());
                clickTab(form, StuffMakeLoadForm::SegmentTab);
                CheckGalleryShot(form, "acc_download_segments", language);
                mouseClick(form.CancelButton());
            });
        EXPECT_TRUE(downloaded);

        // When Start opens the folder window, it is shot and then cancelled.
        ModalAnswerer<UsbFolderForm> folder([&](UsbFolderForm &form) {
            CheckGalleryShot(form, "acc_usb_folder", language);
            mouseClick(form.CancelButton());
        });
        const bool turnedIn = workInModal<AccTurnInForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 9)); },
            [&](AccTurnInForm &form) {
                // The same students 1 and 2 and segments D03 and D04 as the download.
                PickWithKeys(form.ModeCombo(), QStringLiteral("ACC - A"));
                PickWithKeys(form.StartNoCombo(), QStringLiteral("  1"));
                PickWithKeys(form.EndNoCombo(), QStringLiteral("  2"));
                PickWithKeys(form.StartSegCombo(), QStringLiteral("D03"));
                PickWithKeys(form.EndSegCombo(), QStringLiteral("D04"));
                CheckGalleryShot(form, "acc_turn_in", language);
                mouseClick(form.StartButton());
                mouseClick(form.SetButton());
            });
        EXPECT_TRUE(turnedIn);
        EXPECT_EQ(folder.shown(), 1);
    }
};

// Each test passes its language number to shoot.
TEST_F(CourseworkTransferGallery, English) { shoot(2); }
TEST_F(CourseworkTransferGallery, Chinese) { shoot(1); }
TEST_F(CourseworkTransferGallery, Italian) { shoot(3); }

} // namespace
