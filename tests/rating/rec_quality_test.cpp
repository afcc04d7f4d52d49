// The recording quality dialog: what it offers, what its OK takes (the
// option, the format of the next recording, the option file written every
// time), and the dialog when the current quality is not offered.
#include "core/advance_options.h"
#include "rating/rec_quality.h"
#include "recorder_lab.h"

#include "core/option_record.h"
#include "core/settings_file_names.h"
#include "panel/button_panel.h"
#include "rating/rating_state.h"
#include "rating/rec_quality_form.h"
#include "rating/recorder_form.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"
#include "support/test_console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Reads the text of each list row, top to bottom, so a test can compare exactly what the dialog
// offers.
QStringList entries(const RecQualityForm &form)
{
    QStringList out;
    for (int i = 0; i < form.QualityList()->count(); ++i)
        out << form.QualityList()->item(i)->text();
    return out;
}

// The teacher clicks an entry of the list, then OK.
void pick(RecQualityForm &form, int row)
{
    // The click lands in the middle of the row's drawn area inside the viewport. The row is chosen
    // through the list's own mouse handling rather than setCurrentRow, and OK is pressed after it.
    QListWidget *list = form.QualityList();
    const QRect place = list->visualItemRect(list->item(row));
    ClickAt(list->viewport(), place.center());
    ClickAt(form.SetButton(), form.SetButton()->rect().center());
}

} // namespace

TEST(RecQuality, TheChosenQualityIsKeptAndReachesTheNextRecording)
{
    RecorderLab lab;
    // With the MP3 recorder not installed the recorder item opens the WAV window. With
    // OptBetterRec off the full list of 16 qualities is offered.
    ASSERT_TRUE(lab.start(false, [](AdvanceOptions &o) { o.OptBetterRec = false; }));
    Console &c = lab.c();
    ASSERT_TRUE(lab.clickFunction(2));
    ASSERT_TRUE(lab.clickItem(2, 4));
    RecorderForm *form = lab.wav();
    ASSERT_NE(form, nullptr);

    QStringList offered;
    QString selected;
    // The answerer runs this when the modal dialog shows. It notes the entries and the preselected
    // row before picking the first row.
    ModalAnswerer<RecQualityForm> dialog([&](RecQualityForm &d) {
        offered = entries(d);
        selected = d.QualityList()->currentItem() ? d.QualityList()->currentItem()->text() : QString();
        EXPECT_TRUE(d.SetButton()->isEnabled());
        pick(d, 0);
    });
    // The path is taken once here, so the later remove and exists checks look at the same file the
    // dialog writes.
    const QString optionFile = c.parPath(QLatin1String(AdvanceOptionFile));
    ASSERT_TRUE(lab.choose(form->QualityAction()));
    ASSERT_EQ(dialog.shown(), 1);
    EXPECT_EQ(offered.size(), 16);
    EXPECT_EQ(offered.first(), QStringLiteral("  8000 Hz ,  8 Bit , Monotony ,   8 kb/sec"));
    EXPECT_EQ(offered.last(), QStringLiteral(" 44100 Hz , 16 Bit , Stereo   , 172 kb/sec"));
    EXPECT_EQ(selected, QStringLiteral(" 22050 Hz , 16 Bit , Stereo   ,  86 kb/sec")) << "the current quality, 12";
    // Row 0 of the full list is stored as quality 1. Its rate, bits and channels match the row's
    // text: 8000 Hz, 8 bit, mono.
    EXPECT_EQ(c.options.OptRecQuality, 1);
    EXPECT_EQ(c.rating.RecSampleRate, 8000);
    EXPECT_EQ(c.rating.RecBitsPerSample, 8);
    EXPECT_EQ(c.rating.RecChannels, 1);
    // The option file holds the choice as the options load it.
    {
        // A fresh console loads a copy of the written file. This shows the choice reached the
        // file, not only the in-memory options.
        TestConsole other;
        const QString copy = other->parPath(QLatin1String(AdvanceOptionFile));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // The old copy is removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(optionFile, copy));
        LoadAdvanceOptions(other.console());
        EXPECT_EQ(other->options.OptRecQuality, 1);
    }

    // The next recording takes it.
    ASSERT_TRUE(lab.clickSource(2));
    // The commands sent so far are read and dropped, so the check after Record looks at what the
    // recording sends.
    lab.commands();
    ASSERT_TRUE(lab.click(form->Button(RecordButtonIndex)));
    EXPECT_TRUE(lab.commands().contains(FormatCommand(8000, 8, 1)));
    lab.clock().advance(1000);
    ASSERT_TRUE(lab.click(form->Button(StopButtonIndex)));

    // The same entry taken again writes the file again.
    lab.app().answer = 1;
    // With the file deleted, its return proves that OK writes it again even when the chosen
    // quality is unchanged.
    ASSERT_TRUE(QFile::remove(optionFile));
    dialog.answerWith([&](RecQualityForm &d) { pick(d, 0); });
    ASSERT_TRUE(lab.choose(form->QualityAction()));
    EXPECT_TRUE(QFile::exists(optionFile));

    // Cancel changes nothing.
    dialog.answerWith([&](RecQualityForm &d) {
        // Another row is selected before Cancel, so a kept quality of 1 shows the selection was
        // not applied.
        d.QualityList()->setCurrentRow(15);
        ClickAt(d.CancelButton(), d.CancelButton()->rect().center());
    });
    ASSERT_TRUE(lab.choose(form->QualityAction()));
    EXPECT_EQ(c.options.OptRecQuality, 1);
}

TEST(RecQuality, WithTheBetterQualityOnlySixEntriesAreOffered)
{
    RecorderLab lab;
    ASSERT_TRUE(lab.start(false, [](AdvanceOptions &o) {
        o.OptBetterRec = true;
        o.OptRecQuality = 15;
    }));
    RecQualityForm form(lab.c());
    EXPECT_EQ(entries(form), QStringList({" 11025 Hz , 16 Bit , Monotony ,  22 kb/sec",
                                          " 11025 Hz , 16 Bit , Stereo   ,  43 kb/sec",
                                          " 22050 Hz , 16 Bit , Monotony ,  43 kb/sec",
                                          " 22050 Hz , 16 Bit , Stereo   ,  86 kb/sec",
                                          " 44100 Hz , 16 Bit , Monotony ,  86 kb/sec",
                                          " 44100 Hz , 16 Bit , Stereo   , 172 kb/sec"}));
    // Quality 15 shows on row 4 of the six-row list. The option counts rows of the full list, not
    // of the list on screen.
    EXPECT_EQ(form.QualityList()->currentRow(), 4);
    EXPECT_TRUE(form.SetButton()->isEnabled());
}

TEST(RecQuality, AQualityNotOfferedSelectsNothingAndOnlyCancelWorks)
{
    TestConsole t;
    t->options.OptBetterRec = true;
    // The list is built with the better qualities only, and then quality 1 (8000 Hz, 8 bit) is
    // set. That quality is not among the six rows, so nothing is selected and OK stays off.
    BuildRecQualityList(t.console());
    t->options.OptRecQuality = 1;
    RecQualityForm form(t.console());
    EXPECT_EQ(form.QualityList()->count(), 6);
    EXPECT_EQ(form.QualityList()->currentItem(), nullptr);
    EXPECT_FALSE(form.SetButton()->isEnabled());
    EXPECT_TRUE(form.CancelButton()->isEnabled());
}
