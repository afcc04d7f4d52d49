// The recorder windows as the teacher sees them in the running console,
// in English and Chinese: the WAV recorder recording and playing, the MP3
// recorder, the recording quality dialog. Every caption fits its control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/recorder_*.png and docs/rec_quality_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/rating_tests --gtest_filter='RecorderGallery.*'
#include "recorder_lab.h"

#include "rating/rating_state.h"
#include "rating/rec_quality_form.h"
#include "rating/recorder_form.h"
#include "rating/recorder_form_v2.h"
#include "support/modal_answerer.h"
#include "support/run_events.h"
#include "support/window_shots.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The captions that do not fit their control, by text.
QStringList cutOff(QWidget &window)
{
    // Gathers the text of every caption whose width in its own font is wider than the room the
    // control gives it. An empty list means every caption fits.
    QStringList out;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->isVisible() && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            out << label->text();
    }
    // A group box's title sits inside the frame's border, so 8 pixels are added to the title's
    // width before comparing it with the box.
    for (QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        if (frame->fontMetrics().horizontalAdvance(frame->title()) + 8 > frame->width())
            out << frame->title();
    }
    // Buttons with no text, such as icon-only tool buttons, are skipped because they have no
    // caption to cut off.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty() && button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            out << button->text();
    }
    // Each item is measured against the list's viewport rather than the whole widget, since the
    // frame and any scroll bar take room from the items.
    for (QListWidget *list : window.findChildren<QListWidget *>()) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->fontMetrics().horizontalAdvance(list->item(i)->text()) > list->viewport()->width())
                out << list->item(i)->text();
        }
    }
    return out;
}

void keep(const QImage &shot, const QString &name)
{
    // A null image fails the test in every run. It is saved only when VOQ_SCREENSHOT_DIR is set,
    // so an ordinary run writes nothing.
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name))) << name.toStdString();
    }
}

} // namespace

TEST(RecorderGallery, TheRecorderWindowsInEnglishAndChinese)
{
    // Each language gets a new lab, so no state from one language's run carries into the next.
    for (const ShotLanguage &language : ShotLanguages) {
        SCOPED_TRACE(language.suffix);
        const QString suffix = QLatin1String(language.suffix);
        RecorderLab lab;
        ASSERT_TRUE(lab.start());
        UseLanguage(lab.c(), language.code);
        // After these three panel presses the test expects the WAV recorder window to exist.
        ASSERT_TRUE(lab.clickFunction(2));
        ASSERT_TRUE(lab.clickSource(2));
        ASSERT_TRUE(lab.clickItem(2, 4));
        RecorderForm *form = lab.wav();
        ASSERT_NE(form, nullptr);

        ASSERT_TRUE(lab.click(form->Button(RecordButtonIndex)));
        // The time counts the clock's seconds from tick to tick.
        lab.clock().advance(40000);
        ASSERT_TRUE(lab.runUntil([&] { return form->LenLabel()->text() == QStringLiteral("00 : 00 : 40"); }));
        lab.clock().advance(35000);
        ASSERT_TRUE(lab.runUntil([&] { return form->LenLabel()->text() == QStringLiteral("00 : 01 : 15"); }));
        EXPECT_EQ(cutOff(*form), QStringList());
        keep(ShootWindow(*form), QStringLiteral("recorder_recording_%1.png").arg(suffix));

        ASSERT_TRUE(lab.click(form->Button(StopButtonIndex)));
        ASSERT_TRUE(lab.click(form->Button(PlayButtonIndex)));
        // Playing starts its own count, so 31000 ms after Play reads "00 : 00 : 31", whatever the
        // recording's length.
        lab.clock().advance(31000);
        ASSERT_TRUE(lab.runUntil([&] { return form->PosLabel()->text() == QStringLiteral("00 : 00 : 31"); }));
        EXPECT_EQ(cutOff(*form), QStringList());
        keep(ShootWindow(*form), QStringLiteral("recorder_playing_%1.png").arg(suffix));
        ASSERT_TRUE(lab.click(form->Button(StopButtonIndex)));

        // The answerer handles the quality dialog while it is open: it checks the captions, takes
        // the picture and rejects the dialog so the menu choice below returns. shown() confirms
        // the dialog opened exactly once.
        ModalAnswerer<RecQualityForm> quality([&](RecQualityForm &dialog) {
            EXPECT_EQ(cutOff(dialog), QStringList());
            keep(ShootWindow(dialog), QStringLiteral("rec_quality_%1.png").arg(suffix));
            dialog.reject();
        });
        ASSERT_TRUE(lab.choose(form->QualityAction()));
        EXPECT_EQ(quality.shown(), 1);
    }
}

TEST(RecorderGallery, TheMp3RecorderInEnglishAndChinese)
{
    for (const ShotLanguage &language : ShotLanguages) {
        SCOPED_TRACE(language.suffix);
        RecorderLab lab;
        // Passing true creates the MP3 recorder's file in the program folder before start-up, so
        // the console opens the MP3 recorder instead of the WAV one.
        ASSERT_TRUE(lab.start(true));
        UseLanguage(lab.c(), language.code);
        ASSERT_TRUE(lab.clickFunction(2));
        ASSERT_TRUE(lab.clickItem(2, 4));
        RecorderForm_V2 *form = lab.mp3();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(lab.click(form->Button(RecordButtonIndex)));
        // The clock is advanced only once Stop is enabled, so the 42000 ms count as recording time
        // and the label reads "00 : 00 : 42".
        ASSERT_TRUE(lab.runUntil([&] { return form->Button(StopButtonIndex)->isEnabled(); }));
        lab.clock().advance(42000);
        ASSERT_TRUE(lab.runUntil([&] { return form->LenLabel()->text() == QStringLiteral("00 : 00 : 42"); }));
        EXPECT_EQ(cutOff(*form), QStringList());
        keep(ShootWindow(*form), QStringLiteral("recorder_mp3_%1.png").arg(QLatin1String(language.suffix)));
        ASSERT_TRUE(lab.click(form->Button(StopButtonIndex)));
    }
}
