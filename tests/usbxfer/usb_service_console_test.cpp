// The USB service windows on the running console, its host on the fake host
// unit, worked with the teacher's mouse and keys: the link window of the
// system settings switches the teacher box's storage on and off, the
// options' OK switches a link left on off again, the lock window opens the
// boxes' USB access, and a hub place typed on the hub page reaches
// HubPos.Par when the page is left.
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "options/advance_option_form.h"
#include "options/window_input.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"
#include "support/window_shots.h"
#include "usbxfer/hub_pos_form.h"
#include "usbxfer/usb_connect_form.h"
#include "usbxfer/usb_control_form.h"
#include "usbxfer/usbxfer_state.h"
#include "usbxfer/window_clicks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class UsbServiceWindows : public ::testing::Test {
protected:
    // Students 1 to 4 at seats 1 to 4 of a lab of this box type, its
    // start's frames done with.
    void startLab(int boxType)
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(boxType, 2, {1, 2, 3, 4}, [](AdvanceOptions &o) {
            o.OptTextLang = 2;
            o.OptStudentDigRecorder = true;
            o.OptIgnorePassword = true;
            o.OptUsbControl = true;
        });
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
            lab, 4, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }));
        frames();
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    void enterSettings()
    {
        lab.app.login.answerWith([](AskForm &ask) {
            ask.PasswordText()->setText(QStringLiteral("quintel"));
            keyClick(ask.PasswordText(), Qt::Key_Return);
        });
        keyClick(main().TempText(), Qt::Key_F9);
        ASSERT_EQ(c().core.CurrentFunction, 99);
        frames();
    }
    // The frames the host received, byte for byte.
    QList<QByteArray> frames()
    {
        runEventsUntil([&] {
            lab.host.collect();
            return false;
        }, 100);
        QList<QByteArray> out;
        for (const auto &frame : lab.host.frames())
            out << frame.bytes;
        lab.host.clearFrames();
        return out;
    }
    // Only the frames that link boxes (the box numbers + 100 in the
    // frame, not the busy marks "L" and "l" 00 00).
    QList<QByteArray> linkFrames()
    {
        QList<QByteArray> out;
        for (const QByteArray &frame : frames()) {
            if ((frame.startsWith('L') || frame.startsWith('l')) && quint8(frame.at(1)) > 100)
                out << frame;
        }
        return out;
    }
    // System item 11, the teacher working in the link window.
    bool openLinkWindow(const std::function<void(UsbConnectForm &)> &teacher)
    {
        return workInModal<UsbConnectForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 99, 11)); }, teacher);
    }
    // Data management item 8, the teacher working in the lock window.
    bool openLockWindow(const std::function<void(UsbControlForm &)> &teacher)
    {
        return workInModal<UsbControlForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 1, 8)); }, teacher);
    }

    FakeHostConsole lab;
};

QByteArray link(char letter, int box)
{
    return QByteArray(1, letter) + char(box + 100) + char(box + 100) + "00\r";
}

TEST_F(UsbServiceWindows, TheTeacherBoxIsLinkedAndUnlinkedAndALinkLeftOnEndsWithTheOptionsOk)
{
    ASSERT_NO_FATAL_FAILURE(startLab(4));
    ASSERT_NO_FATAL_FAILURE(enterSettings());
    ASSERT_TRUE(openLinkWindow([&](UsbConnectForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("USB diagnostics"));
        EXPECT_EQ(form.StartNoCombo()->count(), 6) << "blank, T, students 1 to 4";
        EXPECT_FALSE(form.OnButton()->isEnabled());
        EXPECT_FALSE(form.OffButton()->isEnabled());
        PickWithKeys(form.StartNoCombo(), QStringLiteral("  T"));
        EXPECT_TRUE(form.OnButton()->isEnabled());
        EXPECT_FALSE(form.OffButton()->isEnabled());
        clickControl(form.OnButton());
        EXPECT_TRUE(form.OffButton()->isEnabled());
        clickControl(form.OffButton());
        clickControl(form.SetButton());
    }));
    EXPECT_EQ(linkFrames(), (QList<QByteArray>{link('L', 81), link('l', 81)}));
    EXPECT_FALSE(c().usbxfer.UsbLinkOn);

    // On alone, then Close: the link stays, and the window opens on T.
    ASSERT_TRUE(openLinkWindow([&](UsbConnectForm &form) {
        EXPECT_EQ(form.StartNoCombo()->currentText(), QStringLiteral("  T"));
        EXPECT_TRUE(form.OffButton()->isEnabled());
        clickControl(form.OnButton());
        clickControl(form.SetButton());
    }));
    EXPECT_EQ(linkFrames(), QList<QByteArray>{link('L', 81)});
    EXPECT_TRUE(c().usbxfer.UsbLinkOn);

    // OK in the options: the teacher box and every box are switched off.
    ASSERT_TRUE(workInModal<AdvanceOptionForm>(
        [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 99, 1)); },
        [&](AdvanceOptionForm &form) { mouseClick(form.SetButton()); }));
    const QList<QByteArray> unlinks = linkFrames();
    ASSERT_GE(unlinks.size(), 2);
    EXPECT_EQ(unlinks[0], link('l', 81));
    EXPECT_EQ(unlinks[1], QByteArray("l") + char(101) + char(c().core.SeatCount + 100) + "00\r");
    EXPECT_FALSE(c().usbxfer.UsbLinkOn);
    EXPECT_EQ(c().usbxfer.UsbConnectFrom, 0);

    // A second OK has nothing to switch off.
    ASSERT_TRUE(workInModal<AdvanceOptionForm>(
        [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 99, 1)); },
        [&](AdvanceOptionForm &form) { mouseClick(form.SetButton()); }));
    EXPECT_TRUE(linkFrames().isEmpty());
}

TEST_F(UsbServiceWindows, TheLockWindowOpensTheBoxesUsbAccessOnBoxTypeFour)
{
    ASSERT_NO_FATAL_FAILURE(startLab(4));
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 1));
    frames();
    ASSERT_TRUE(openLockWindow([&](UsbControlForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("USB Lock / Unlock"));
        EXPECT_EQ(c().core.CurrentFunctionItem, 8);
        EXPECT_TRUE(form.TypeOption(2)->isChecked());
        clickControl(form.TypeOption(1));
        clickControl(form.SetButton());
    }));
    EXPECT_EQ(frames(), QList<QByteArray>{"NL100\r"});
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    // Escape leaves it as it is; Enter is OK.
    ASSERT_TRUE(openLockWindow([&](UsbControlForm &form) {
        EXPECT_TRUE(form.TypeOption(1)->isChecked());
        clickControl(form.TypeOption(2));
        keyClick(&form, Qt::Key_Escape);
    }));
    EXPECT_TRUE(frames().isEmpty());
    ASSERT_TRUE(openLockWindow([&](UsbControlForm &form) {
        EXPECT_TRUE(form.TypeOption(1)->isChecked());
        clickControl(form.TypeOption(2));
        keyClick(&form, Qt::Key_Return);
    }));
    EXPECT_EQ(frames(), QList<QByteArray>{"NL200\r"});
}

TEST_F(UsbServiceWindows, OnBoxTypeThreeTheLockWindowSendsNothingButRemembers)
{
    ASSERT_NO_FATAL_FAILURE(startLab(3));
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 1));
    frames();
    ASSERT_TRUE(openLockWindow([&](UsbControlForm &form) {
        clickControl(form.TypeOption(1));
        clickControl(form.SetButton());
    }));
    EXPECT_TRUE(frames().isEmpty());
    ASSERT_TRUE(openLockWindow([&](UsbControlForm &form) {
        EXPECT_TRUE(form.TypeOption(1)->isChecked());
        clickControl(form.CancelButton());
    }));
}

TEST_F(UsbServiceWindows, AHubPlaceWithALineBreakIsSavedOnOneLineWhenThePageIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(startLab(4));
    ASSERT_NO_FATAL_FAILURE(enterSettings());
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 99, 17));
    ASSERT_TRUE(workInModal<HubPosForm>([&] { EXPECT_TRUE(clickSeatButton(c(), SeatElement::HubButton, 3)); },
                                        [&](HubPosForm &form) {
                                            EXPECT_EQ(form.windowTitle(), QStringLiteral("HUB Location"));
                                            EXPECT_EQ(form.focusWidget(), form.PosText());
                                            typeText(form.PosText(), QStringLiteral("  Rack 2"));
                                            keyClick(form.PosText(), Qt::Key_Return);
                                            typeText(form.PosText(), QStringLiteral("port 3 "));
                                            clickControl(form.SetButton());
                                        }));
    EXPECT_EQ(c().settings.HubPosTable[3].Edit, QStringLiteral("Rack 2 port 3"));
    EXPECT_EQ(c().seats.controls.at(SeatElement::HubButton, 3).BackColor, c().colors.ActiveButtonColor);
    // Cancel keeps what was typed before.
    ASSERT_TRUE(workInModal<HubPosForm>([&] { EXPECT_TRUE(clickSeatButton(c(), SeatElement::HubButton, 3)); },
                                        [&](HubPosForm &form) {
                                            EXPECT_EQ(form.PosText()->toPlainText(), QStringLiteral("Rack 2 port 3"));
                                            typeText(form.PosText(), QStringLiteral("x"));
                                            clickControl(form.CancelButton());
                                        }));
    EXPECT_EQ(c().settings.HubPosTable[3].Edit, QStringLiteral("Rack 2 port 3"));

    // Leaving the page asks; Yes saves.
    lab.app.messages.clear();
    lab.app.answer = 1;
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 99, 17));
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("HUB Location changed, save?")});
    QByteArray expected;
    for (int seat = 1; seat <= 80; ++seat)
        expected += seat == 3 ? QByteArray("\"Rack 2 port 3\"\r\n") : QByteArray("\"\"\r\n");
    EXPECT_EQ(lab.app.readFile(QStringLiteral("ParFile/HubPos.Par")), expected);
}

// The three windows as the teacher sees them, in each built-in language,
// every text whole. With VOQ_SCREENSHOT_DIR set the pictures are written
// there; the docs/usb_connect_*.png, usb_control_*.png and hub_pos_*.png
// files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/usbxfer_tests --gtest_filter='Languages/UsbServiceGallery.*'
class UsbServiceGallery : public UsbServiceWindows, public ::testing::WithParamInterface<int> {};

TEST_P(UsbServiceGallery, TheLockLinkAndHubWindows)
{
    const int language = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLab(4));
    UseLanguage(c(), language);
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 1));
    ASSERT_TRUE(openLockWindow([&](UsbControlForm &form) {
        clickControl(form.TypeOption(1));
        CheckGalleryShot(form, "usb_control", language);
        clickControl(form.CancelButton());
    }));
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 1));
    ASSERT_NO_FATAL_FAILURE(enterSettings());
    ASSERT_TRUE(openLinkWindow([&](UsbConnectForm &form) {
        PickWithKeys(form.StartNoCombo(), QStringLiteral("  2"));
        clickControl(form.OnButton());
        CheckGalleryShot(form, "usb_connect", language);
        clickControl(form.OffButton());
        clickControl(form.SetButton());
    }));
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 99, 17));
    ASSERT_TRUE(workInModal<HubPosForm>([&] { EXPECT_TRUE(clickSeatButton(c(), SeatElement::HubButton, 2)); },
                                        [&](HubPosForm &form) {
                                            typeText(form.PosText(), QStringLiteral("Hub 1, port 2"));
                                            CheckGalleryShot(form, "hub_pos", language);
                                            clickControl(form.CancelButton());
                                        }));
}

INSTANTIATE_TEST_SUITE_P(Languages, UsbServiceGallery, ::testing::Values(2, 1, 3));

} // namespace
