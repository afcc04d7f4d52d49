// The course-work windows as the teacher sees them in the running console,
// in English and Chinese: the setup with a file playing and the practice
// window. Every caption fits its
// control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/coursework_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/coursework_tests --gtest_filter='CourseworkGallery.*'
#include "support/control_pc_lab.h"

#include "coursework/acc_practice_form.h"
#include "coursework/acc_setup_form.h"
#include "coursework/acc_source_browser.h"
#include "modes/function_modes.h"
#include "platform/folder_list_box.h"
#include "support/fake_audio_devices.h"
#include "support/modal_windows.h"
#include "support/window_shots.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A null picture fails the test in every run. The picture is written to disk only when
// VOQ_SCREENSHOT_DIR is set, under the given file name.
void keep(const QImage &shot, const QString &name)
{
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name))) << name.toStdString();
    }
}

// Writes a tone of the given length into a temporary folder and returns its bytes. The file is
// read before the QTemporaryDir goes out of scope and removes it. The length passed is seconds
// times 8000, e.g. 95 gives 760000.
QByteArray toneWave(int seconds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.wav"));
    WriteToneWave(path, {8000, 8, 1}, qint64(seconds) * 8000);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(CourseworkGallery, TheCourseworkWindowsInEnglishAndChinese)
{
    // Each language gets a fresh lab, so the language and files of one run can't carry into the
    // next.
    for (const ShotLanguage &language : ShotLanguages) {
        SCOPED_TRACE(language.suffix);
        const QString suffix = QLatin1String(language.suffix);
        ControlPcLab lab;
        ASSERT_TRUE(lab.start());
        UseLanguage(lab.c(), language.code);
        // The 95-second file is long enough for the A and B marks at 12 and 21 seconds.
        lab.app().writeFile(QStringLiteral("C/Course/Lesson1.wav"), toneWave(95));
        ASSERT_TRUE(lab.clickFunction(9));

        workInModal<AccSetupForm>([&] { lab.clickItem(9, 6); }, [&](AccSetupForm &form) {
            EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->PathList(), QStringLiteral("Course")));
            EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->FileList(), QStringLiteral("Lesson1.wav")));
            // Advancing the clock by 12000 must show as "00 : 00 : 12" before A is pressed; 9000
            // more shows "00 : 00 : 21" before B.
            lab.app().clock().advance(12000);
            EXPECT_TRUE(lab.runUntil([&] { return form.PosLabel()->text() == QStringLiteral("00 : 00 : 12"); }));
            ControlPcLab::click(form.AButton());
            lab.app().clock().advance(9000);
            EXPECT_TRUE(lab.runUntil([&] { return form.PosLabel()->text() == QStringLiteral("00 : 00 : 21"); }));
            ControlPcLab::click(form.BButton());
            // An empty list means no caption is cut off by its control; it is checked before the
            // shot in every language.
            EXPECT_EQ(TextsCutOff(form), QStringList());
            keep(ShootWindow(form), QStringLiteral("coursework_setup_%1.png").arg(suffix));
            ControlPcLab::closeBox(&form);
        });

        // The practice window is opened through the button handler directly rather than by a
        // click.
        workInModal<AccPracticeForm>([&] { HandleStuffMakeButton(lab.c(), 8, true); }, [&](AccPracticeForm &form) {
            EXPECT_EQ(TextsCutOff(form), QStringList());
            keep(ShootWindow(form), QStringLiteral("coursework_practice_%1.png").arg(suffix));
            ControlPcLab::closeBox(&form);
        });
    }
}
