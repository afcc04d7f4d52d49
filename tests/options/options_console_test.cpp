// The options dialog and the reference colour editor on the console started
// as the program starts it, opened as the system buttons open them and
// worked with the mouse and the keyboard: what the teacher clicks reaches
// the option record on disk, Esc drops the changes and the previewed
// language, and the editor's Default and OK write the built-in colours.
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console_look.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "options_fixture.h"
#include "options_lab.h"

#include "core/message_box.h"
#include "core/option_record.h"
#include "mainwin/windows_as_shown.h"
#include "options/advance_option_form.h"
#include "options/options_dialogs.h"
#include "options/options_state.h"
#include "options/part_option_form.h"
#include "options/ref_color_form.h"
#include "seatfaces/seat_views.h"
#include "support/window_shots.h"
#include "window_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QCheckBox *checkBox(const AdvanceOptionForm &form, const char *name)
{
    return qobject_cast<QCheckBox *>(form.control(QString::fromLatin1(name)));
}

TEST(OptionsOnTheStartedConsole, TheTeachersClicksAndOkReachTheRecordOnDisk)
{
    OptionsLab lab([](Console &c) {
        c.options.OptSpeaker = true;
        c.options.OptTalkSpeaker = true;
        c.options.OptTrSpeaker = true;
    });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    c.optionDialogs.OptionLastTab = 1; // the page with the amplifier, as left last time
    withWindow<AdvanceOptionForm>(ShowAdvanceOptionForm, c, [](AdvanceOptionForm &form) {
        EXPECT_EQ(form.SSTab()->currentIndex(), 1);
        mouseClick(checkBox(form, "SpeakerCheck"));
        EXPECT_FALSE(checkBox(form, "SpeakerCheck")->isChecked());
        EXPECT_FALSE(checkBox(form, "TalkSpeakerCheck")->isEnabled());
        EXPECT_FALSE(checkBox(form, "TalkSpeakerCheck")->isChecked());
        EXPECT_FALSE(checkBox(form, "TrSpeakerCheck")->isChecked());
        form.SSTab()->setCurrentIndex(3);
        mouseClick(form.SetButton());
    });

    EXPECT_FALSE(c.options.OptSpeaker);
    EXPECT_EQ(c.optionDialogs.OptionLastTab, 3);
    // What the record holds on disk, read back as the next start reads it.
    c.options.OptSpeaker = true;
    c.options.OptTalkSpeaker = true;
    c.options.OptTrSpeaker = true;
    LoadAdvanceOptions(c);
    EXPECT_FALSE(c.options.OptSpeaker);
    EXPECT_FALSE(c.options.OptTalkSpeaker);
    EXPECT_FALSE(c.options.OptTrSpeaker);
}

// 8x8 to 10x8 in the seat-count list, then OK: the teacher is asked first,
// told what goes and where the present setup is kept. No keeps the dialog
// open and the seat setup as it was; yes changes the count, moves the
// seat files aside and lists no paths afterwards.
TEST(OptionsOnTheStartedConsole, ANewSeatCountIsAskedForBeforeItClearsTheSeatSetup)
{
    OptionsLab lab;
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    const QByteArray boxCodes = lab.parFile("BoxCode.Par");
    ASSERT_FALSE(boxCodes.isEmpty());
    bool keptOpen = false;
    withWindow<AdvanceOptionForm>(ShowAdvanceOptionForm, c, [&](AdvanceOptionForm &form) {
        auto *seats = qobject_cast<QComboBox *>(form.control(QStringLiteral("SiteNumberCombo")));
        ASSERT_TRUE(seats);
        form.SSTab()->setCurrentWidget(seats->parentWidget());
        seats->setFocus();
        pressKey(seats, Qt::Key_Down);
        ASSERT_EQ(seats->currentText().trimmed(), QStringLiteral("10x8"));
        lab.app.answer = MsgCancel;
        mouseClick(form.SetButton());
        keptOpen = form.isVisible();
        lab.app.answer = MsgOk;
        mouseClick(form.SetButton());
    });
    ASSERT_TRUE(keptOpen) << "No leaves the dialog open";
    ASSERT_GE(lab.app.messages.size(), 2);
    EXPECT_EQ(lab.app.messages[0], SeatSetupResetQuestion(c));
    EXPECT_EQ(lab.app.messages[1], SeatSetupResetQuestion(c));
    for (const QString &message : lab.app.messages.mid(2))
        EXPECT_FALSE(message.contains(QStringLiteral("ParFile"))) << message.toStdString();
    EXPECT_EQ(c.options.OptSiteNumber, 80);
    EXPECT_EQ(c.core.SeatCount, 80);
    ExpectSeatFilesSetAside(lab);
}

TEST(OptionsOnTheStartedConsole, EscDropsTheChangesAndThePreviewedLanguage)
{
    OptionsLab lab([](Console &c) { c.options.OptSpeaker = true; });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    ASSERT_EQ(c.options.OptTextLang, 2);
    const QByteArray record = lab.parFile("AdvanceOption.Par");
    withWindow<AdvanceOptionForm>(ShowAdvanceOptionForm, c, [&c](AdvanceOptionForm &form) {
        // Up from English in the language list: Chinese, shown at once.
        auto *languages = qobject_cast<QComboBox *>(form.control(QStringLiteral("LangCombo")));
        ASSERT_TRUE(languages);
        languages->setFocus();
        pressKey(languages, Qt::Key_Up);
        EXPECT_EQ(languages->currentIndex(), 0);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8("進階選項"));
        EXPECT_EQ(c.texts.value("MStr_Ok"), QString::fromUtf8("確定"));
        form.SSTab()->setCurrentIndex(1);
        mouseClick(checkBox(form, "SpeakerCheck"));
        EXPECT_FALSE(checkBox(form, "SpeakerCheck")->isChecked());
        pressKey(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    });

    EXPECT_EQ(c.options.OptTextLang, 2);
    EXPECT_EQ(c.texts.value("MStr_Ok"), QStringLiteral("OK"));
    EXPECT_TRUE(c.options.OptSpeaker);
    EXPECT_EQ(lab.parFile("AdvanceOption.Par"), record) << "nothing stored";
}

// A language picked in the open window: every control takes the language's
// face, fitted buttons and labels included, and no text is cut on any page.
TEST(OptionsOnTheStartedConsole, APickedLanguageReachesEveryControlAndItsTextsFit)
{
    OptionsLab lab;
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    withWindow<AdvanceOptionForm>(ShowAdvanceOptionForm, c, [](AdvanceOptionForm &form) {
        auto *languages = qobject_cast<QComboBox *>(form.control(QStringLiteral("LangCombo")));
        ASSERT_TRUE(languages);
        languages->setFocus();
        pressKey(languages, Qt::Key_Down); // English to Italian
        ASSERT_EQ(form.windowTitle(), QStringLiteral("Opzione VOQ"));
        EXPECT_EQ(form.SetButton()->font().family(), form.font().family());
        EXPECT_EQ(form.LastLabel()->font().family(), form.font().family());
        for (int page = 0; page < form.SSTab()->count(); ++page) {
            form.SSTab()->setCurrentIndex(page);
            QApplication::processEvents();
            EXPECT_EQ(TextsCutOff(form), QStringList()) << "page " << page;
        }
        pressKey(languages, Qt::Key_Up); // and back
        EXPECT_EQ(form.SetButton()->font().family(), form.font().family());
        pressKey(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_Escape);
    });
}

TEST(OptionsOnTheStartedConsole, TheColourEditorsDefaultAndOkWriteTheBuiltInColours)
{
    OptionsLab lab([](Console &c) { c.options.OptSystem = 3; });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    c.colors.SelectColor = 0x010203;
    c.colors.GroupPalette[2] = {0x445566, false};
    withWindow<RefColorForm>(ShowRefColorForm, c, [](RefColorForm &form) {
        mouseClick(form.PreSetButton());
        mouseClick(form.SetButton());
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(lab.parFile("RefColor.Par"), BuiltInRefColorFile("16777215", "8355711", "8388863"));
    EXPECT_EQ(c.colors.RandomPickColor, c.colors.SelectColor);
}

// The default colours are in force as soon as the teacher clicks for them:
// the console's frame lines and seats show them while the window is open.
TEST(OptionsOnTheStartedConsole, TheColourEditorsDefaultIsShownAtOnceBehindTheWindow)
{
    OptionsLab lab([](Console &c) { c.options.OptSystem = 3; });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    c.colors.SeatNormalColor = 0x123456;
    c.colors.DarkLineColor = 0x0000FF;
    ApplyColorScheme(c);
    RefreshSeatMap(c, 0, 0);
    const auto seatColour = [&c] { return c.seats.controls.at(SeatElement::BackColorShap, 1).BackColor; };
    ASSERT_EQ(seatColour(), 0x123456);
    withWindow<RefColorForm>(ShowRefColorForm, c, [&](RefColorForm &form) {
        mouseClick(form.PreSetButton());
        EXPECT_EQ(seatColour(), SysButtonFaceColor) << "the seats";
        EXPECT_EQ(c.windowState.FrameDarkLineColor, c.colors.DarkLineColor) << "the frames' dark lines";
        EXPECT_NE(c.colors.DarkLineColor, 0x0000FF);
        EXPECT_EQ(StaleWindowWidgets(c), QStringList());
        mouseClick(form.CancelButton());
    });
}

// Without advanced rights: one frame, the hidden options carried along,
// what the teacher clicks stored on disk.
TEST(OptionsOnTheStartedConsole, TheReducedDialogStoresTheClicksAndKeepsTheHiddenOptions)
{
    OptionsLab lab([](Console &c) {
        c.options.OptSpeaker = true;
        c.options.OptTalkSpeaker = true;
        c.options.OptHandleSend = true;
    });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    withWindow<PartOptionForm>(ShowPartOptionForm, c, [](PartOptionForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("VOQ option"));
        EXPECT_EQ(form.control(QStringLiteral("HandleSendCheck")), nullptr);
        EXPECT_FALSE(form.control(QStringLiteral("BoxNumberCombo"))->isEnabled());
        auto *speaker = qobject_cast<QCheckBox *>(form.control(QStringLiteral("SpeakerCheck")));
        mouseClick(speaker);
        EXPECT_FALSE(speaker->isChecked());
        EXPECT_FALSE(form.model().controls.checked(QStringLiteral("TalkSpeakerCheck")));
        mouseClick(form.SetButton());
    });
    EXPECT_FALSE(c.options.OptSpeaker);
    EXPECT_FALSE(c.options.OptTalkSpeaker) << "a hidden option follows its rule";
    c.options = AdvanceOptions{};
    LoadAdvanceOptions(c);
    EXPECT_FALSE(c.options.OptSpeaker);
    EXPECT_TRUE(c.options.OptHandleSend) << "a hidden option keeps its value";
}

} // namespace
