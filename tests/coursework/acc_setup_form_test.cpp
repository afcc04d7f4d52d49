// The course-work setup in the running console: material item 6 opens it
// on a box-type-4 lab; the teacher opens a prepared MP3, marks a segment
// while it plays and closes, which leaves the segment file beside the MP3;
// a file opened only to listen takes the segments that stand.
#include "support/control_pc_lab.h"

#include "core/text_variables.h"
#include "coursework/acc_setup_form.h"
#include "coursework/acc_source_browser.h"
#include "platform/folder_list_box.h"
#include "platform/mp3_encoder.h"
#include "support/fake_audio_devices.h"
#include "support/modal_windows.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

class AccSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Mp3EncoderAvailable())
            GTEST_SKIP() << "no MP3 encoder to prepare the files";
        ASSERT_TRUE(lab.start());
        ASSERT_TRUE(QDir().mkpath(lab.app().folder() + QStringLiteral("/C/Course")));
        for (const char *name : {"Lesson1.mp3", "Lesson2.mp3"})
            ASSERT_TRUE(WriteToneMp3(lab.app().folder() + QStringLiteral("/C/Course/") + QLatin1String(name),
                                     {22050, 16, 1}, 20 * 22050, 128000));
        lab.app().writeFile(QStringLiteral("C/Course/Lesson2.MAT"), "made by an earlier run");
        ASSERT_TRUE(lab.clickFunction(9));
        lab.framesWithin(200);
    }
    // Opens the setup with material item 6 and works in it.
    bool inSetup(const std::function<void(AccSetupForm &)> &teacher)
    {
        return workInModal<AccSetupForm>([&] { lab.clickItem(9, 6); }, teacher);
    }
    bool positionIs(AccSetupForm &form, const char *text)
    {
        return lab.runUntil([&] { return form.PosLabel()->text() == QLatin1String(text); });
    }
    QString line(AccSetupForm &form, int row) { return form.PointList()->item(row)->text(); }

    ControlPcLab lab;
};

} // namespace

TEST_F(AccSetup, MarkedSegmentsAreSavedBesideTheAudioAndAFileOnlyHeardKeepsItsSegmentFile)
{
    const bool opened = inSetup([&](AccSetupForm &form) {
        EXPECT_TRUE(lab.controlPcOn()) << "the control PC's source feeds the boxes while it is open";
        EXPECT_EQ(form.PointList()->count(), 20);
        EXPECT_EQ(form.PointList()->currentRow(), 0);
        EXPECT_EQ(line(form, 0), QStringLiteral("  1.  [A] --:--    [B] --:--"));
        EXPECT_FALSE(form.AButton()->isEnabled());
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->PathList(), QStringLiteral("Course")));
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->FileList(), QStringLiteral("Lesson1.mp3")));
        // It plays from the start at once.
        EXPECT_EQ(form.LenLabel()->text(), QStringLiteral("00 : 00 : 20"));
        EXPECT_TRUE(form.StopButton()->isEnabled());
        EXPECT_FALSE(form.PlayButton()->isEnabled());
        lab.app().clock().advance(5000);
        EXPECT_TRUE(positionIs(form, "00 : 00 : 05"));
        EXPECT_EQ(form.PosSlider()->value(), 5);
        EXPECT_TRUE(ControlPcLab::click(form.AButton()));
        EXPECT_EQ(line(form, 0), QStringLiteral("  1.  [A] 00:05    [B] --:--"));
        EXPECT_EQ(form.PointList()->currentRow(), 0) << "A keeps the line";
        lab.app().clock().advance(7000);
        EXPECT_TRUE(positionIs(form, "00 : 00 : 12"));
        EXPECT_TRUE(ControlPcLab::click(form.BButton()));
        EXPECT_EQ(line(form, 0), QStringLiteral("  1.  [A] 00:05    [B] 00:12"));
        EXPECT_EQ(form.PointList()->currentRow(), 1) << "B moves on";
        // Played to its end: stopped, slider and position at the length.
        lab.app().clock().advance(9000);
        EXPECT_TRUE(positionIs(form, "00 : 00 : 20"));
        EXPECT_TRUE(lab.runUntil([&] { return form.PlayButton()->isEnabled(); }));
        EXPECT_EQ(form.PosSlider()->value(), 20);
        ControlPcLab::click(form.SetButton());
    });
    ASSERT_TRUE(opened);
    QByteArray expected(1024, '\0');
    expected[3] = 5;
    expected[4] = 7;
    expected[16] = 1;
    expected[19] = 5;
    expected[20] = 7;
    expected[32] = char(0xFF);
    EXPECT_EQ(lab.app().readFile(QStringLiteral("C/Course/Lesson1.MAT")).toHex(), expected.toHex());
    EXPECT_FALSE(lab.controlPcOn());

    // Opened again on the folder of the last closing, with the segments
    // as the save left them; Lesson2 only heard, and closing writes the
    // segments that stand beside it.
    inSetup([&](AccSetupForm &form) {
        EXPECT_EQ(QDir(form.Browser()->fileFolder()), QDir(lab.app().folder() + QStringLiteral("/C/Course")));
        EXPECT_EQ(line(form, 0), QStringLiteral("  1.  [A] 00:05    [B] 00:12"));
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->FileList(), QStringLiteral("Lesson2.mp3")));
        EXPECT_TRUE(form.StopButton()->isEnabled());
        ControlPcLab::closeBox(&form);
    });
    EXPECT_EQ(lab.app().readFile(QStringLiteral("C/Course/Lesson2.MAT")).toHex(), expected.toHex());
    EXPECT_TRUE(lab.app().messages.isEmpty()) << lab.app().messages.join(u'|').toStdString();
}

TEST_F(AccSetup, AFileThatIsNoAudioIsRefusedAndBOnTheLastLineGoesBackToTheFirst)
{
    lab.app().writeFile(QStringLiteral("C/Course/notes.txt"), "text");
    inSetup([&](AccSetupForm &form) {
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->PathList(), QStringLiteral("Course")));
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->FileList(), QStringLiteral("notes.txt")));
        EXPECT_EQ(lab.app().messages, QStringList{lab.c().texts.value("MStr_OpenFileFail")});
        EXPECT_FALSE(form.AButton()->isEnabled());
        EXPECT_FALSE(form.PlayButton()->isEnabled());
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->FileList(), QStringLiteral("Lesson1.mp3")));
        EXPECT_TRUE(ControlPcLab::clickEntry(form.PointList(), line(form, 19).trimmed()));
        EXPECT_TRUE(ControlPcLab::click(form.BButton()));
        EXPECT_EQ(form.PointList()->currentRow(), 0);
        // Clear empties every line.
        EXPECT_TRUE(ControlPcLab::click(form.ClearButton()));
        for (int row = 0; row < 20; ++row)
            EXPECT_TRUE(line(form, row).endsWith(QStringLiteral("[A] --:--    [B] --:--"))) << row;
        ControlPcLab::click(form.SetButton());
    });
    // Cleared, the chosen file has no segment file.
    EXPECT_FALSE(QFile::exists(lab.app().folder() + QStringLiteral("/C/Course/Lesson1.MAT")));
}

// A segment file whose save was killed half-way left its temporary beside
// the audio: the folder shown in the setup loses it, and never lists it.
TEST_F(AccSetup, AKilledSegmentSaveLeavesNoTemporaryInTheFolder)
{
    const QString left = QStringLiteral("C/Course/Lesson1.MAT.4711.voq-tmp");
    lab.app().writeFile(left, "half a segment file");
    inSetup([&](AccSetupForm &form) {
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->PathList(), QStringLiteral("Course")));
        EXPECT_TRUE(form.Browser()->FileList()->findItems(QStringLiteral("*voq-tmp"), Qt::MatchWildcard).isEmpty());
        EXPECT_EQ(form.Browser()->FileList()->count(), 3) << "the two MP3 files and Lesson2.MAT";
        ControlPcLab::closeBox(&form);
    });
    EXPECT_FALSE(QFile::exists(lab.app().folder() + QLatin1Char('/') + left));
}
