// The twenty system-settings buttons on the started console: windows that
// close within one press, pages that stay until pressed again, the items
// refused while box codes are missing, and the IP setting.
#include "modes_lab.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "netbox/ip_form.h"
#include "panel/panel_state.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Closes the console's own modal windows with Cancel as soon as they are
// open, keeping the names of their classes.
class WindowCanceller {
public:
    WindowCanceller()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                closed << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        timer.start();
    }
    QStringList closed;

private:
    QTimer timer;
};

class SystemItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        c().core.CurrentFunction = 99;
    }
    Console &c() { return lab.console(); }
    bool marked(int item) { return c().panel.SystemButtonOn[size_t(item)]; }
    bool loaded(SeatControlSet set) { return c().seats.controls.isLoaded(set); }
    // A press as the click hands it over.
    bool press(int item, bool on)
    {
        c().core.CurrentFunctionItem = on ? item : 0;
        const bool done = HandleSystemButton(c(), item, on);
        if (!done)
            c().core.CurrentFunctionItem = 0;
        return done;
    }
    ModesLab lab;
};

struct WindowItem {
    int item;
    const char *window;
};

TEST_F(SystemItems, WindowItemsCloseWithinThePress)
{
    // The source linkage, the reference colours, the web link, the channel
    // test, the camera setup and the options dialog (the full one with the
    // login's rights), the IP publish, the box format and the USB link are
    // the console's own windows.
    WindowCanceller canceller;
    EXPECT_TRUE(press(20, true));
    EXPECT_FALSE(marked(20));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_TRUE(press(2, true));
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_TRUE(press(8, true));
    EXPECT_FALSE(marked(8));
    EXPECT_TRUE(press(16, true));
    EXPECT_FALSE(marked(16));
    EXPECT_TRUE(press(18, true));
    EXPECT_FALSE(marked(18));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_TRUE(press(13, true));
    EXPECT_FALSE(marked(13));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    c().mainwinState.AdvancedRights = false;
    EXPECT_TRUE(press(1, true));
    EXPECT_FALSE(marked(1));
    c().mainwinState.AdvancedRights = true;
    EXPECT_TRUE(press(1, true));
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_TRUE(press(10, true));
    EXPECT_FALSE(marked(10));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_TRUE(press(11, true));
    EXPECT_FALSE(marked(11));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    // Off does nothing for a window.
    EXPECT_TRUE(press(11, false));
    EXPECT_EQ(canceller.closed,
              QStringList({"IpDownloadForm", "MusicConnectForm", "RefColorForm", "NetworkLinkForm", "VoiceChTestForm", "MoveCcdForm", "PartOptionForm",
                           "AdvanceOptionForm", "Mp3FormatForm", "UsbConnectForm"}));
}

struct PageItem {
    int item;
    SeatControlSet set;
};

TEST_F(SystemItems, PageItemsStayOpenUntilPressedAgain)
{
    const PageItem pages[] = {{3, SeatControlSet::BoxCodePanel},      {4, SeatControlSet::ConnectPanel},
                              {5, SeatControlSet::DeskCodePanel},     {6, SeatControlSet::DividerPanel},
                              {7, SeatControlSet::PcNoPanel},         {12, SeatControlSet::VideoChannelPanel},
                              {14, SeatControlSet::BoothPanel},       {15, SeatControlSet::BoothCodePanel},
                              {17, SeatControlSet::HubPanel}};
    for (const PageItem &p : pages) {
        EXPECT_TRUE(press(p.item, true)) << p.item;
        EXPECT_TRUE(marked(p.item)) << p.item;
        EXPECT_TRUE(loaded(p.set)) << p.item;
        EXPECT_EQ(c().core.CurrentFunctionItem, p.item);
        EXPECT_TRUE(press(p.item, false)) << p.item;
        EXPECT_FALSE(marked(p.item)) << p.item;
        EXPECT_FALSE(loaded(p.set)) << p.item;
    }
}

TEST_F(SystemItems, LeavingTheBoxLinkPageEndsTheLinkTest)
{
    press(4, true);
    lab.frames();
    press(4, false);
    // The boxes leave the link test's pairing ("I" "A" "A"), and the link
    // test ends.
    EXPECT_EQ(lab.frames(), std::vector<QByteArray>({frame("IAA00"), frame("w0000")}));
}

TEST_F(SystemItems, TheSeatAllocationPageRebuildsTheSeatsOnlyWhenSaved)
{
    // A seat taken out by hand comes back only from a rebuild.
    press(5, true);
    c().seats.SeatInfo[2].Active = false;
    press(5, false);
    EXPECT_FALSE(c().seats.SeatInfo[2].Active);
    press(5, true);
    c().settings.SettingsSaved = true;
    press(5, false);
    EXPECT_TRUE(c().seats.SeatInfo[2].Active);
    EXPECT_FALSE(c().settings.SettingsSaved);
    // The booth page rebuilds whenever it closes.
    press(14, true);
    c().seats.SeatInfo[3].Active = false;
    press(14, false);
    EXPECT_TRUE(c().seats.SeatInfo[3].Active);
}

TEST_F(SystemItems, ItemsNeedingBoxCodesAreRefusedWhileTheyAreIncomplete)
{
    // A seat with a desk position and no box code.
    c().seats.SeatLocate[6] = {QStringLiteral("1"), QStringLiteral("6")};
    for (int item : {7, 10, 11, 12, 13, 14}) {
        lab.app.messages.clear();
        EXPECT_FALSE(press(item, true)) << item;
        EXPECT_FALSE(marked(item)) << item;
        EXPECT_EQ(lab.app.messages, QStringList{"Internal code of box failure."}) << item;
    }
    // No box code at all.
    for (int seat = 1; seat <= 80; ++seat)
        c().seats.BoxCodes[seat] = {};
    lab.app.messages.clear();
    EXPECT_FALSE(press(12, true));
    EXPECT_EQ(lab.app.messages, QStringList{"Please set up box's internal code in advance."});
    EXPECT_FALSE(c().seats.controls.isLoaded(SeatControlSet::VideoChannelPanel));
    // The others open anyway.
    EXPECT_TRUE(press(6, true));
    EXPECT_TRUE(marked(6));
}

TEST_F(SystemItems, OptionsWindowWarnsOfSeatCodesAndColoursTheLabelsOfVoqBoxes)
{
    c().seats.SeatLocate[2] = {QStringLiteral("?"), QStringLiteral("2")};
    WindowCanceller canceller; // the options dialog opens after the warning
    press(1, true);
    EXPECT_EQ(lab.app.messages, QStringList{"Seat location set up not completely."});
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(c().seats.controls.at(SeatElement::StdNoLabel, seat).ForeColor, 0xC00000) << seat;
        EXPECT_EQ(c().seats.controls.at(SeatElement::SiteLocateLabel, seat).ForeColor, 0xC00000) << seat;
    }
    // Network boxes keep their labels' link colours: red, no box is online.
    c().seats.controls.edit(SeatElement::StdNoLabel, 1).ForeColor = 0x123456;
    c().options.OptBoxType = 5;
    press(1, true);
    EXPECT_EQ(c().seats.controls.at(SeatElement::StdNoLabel, 1).ForeColor, 0x0000FF);
}

TEST_F(SystemItems, IpSettingOpensItsPageWhateverAnEarlierWindowAnsweredAndSavesOnClose)
{
    // Only the IP window's own cancel keeps its page shut; the answer an
    // earlier window left (none after the start, OK, Cancel) changes
    // nothing. The teacher fills the window's five fields and confirms.
    ModalAnswerer<IpForm> ipWindow([](IpForm &form) {
        for (QLineEdit *field : {form.StartText(1), form.StartText(2), form.StartText(3), form.TeacherText(4),
                                 form.ControlText(4)})
            field->setText(QStringLiteral("10"));
        form.SetButton()->click();
    });
    for (const int earlier : {0, 1, 2}) {
        c().runtime.dialogs.DialogResult = earlier;
        EXPECT_TRUE(press(19, true)) << earlier;
        EXPECT_TRUE(marked(19)) << earlier;
        EXPECT_TRUE(loaded(SeatControlSet::IpPanel)) << earlier;
        EXPECT_EQ(c().core.CurrentFunctionItem, 19) << earlier;
        EXPECT_TRUE(press(19, false));
        EXPECT_FALSE(loaded(SeatControlSet::IpPanel));
    }

    // The page open, an address typed and the item closed: it is stored.
    EXPECT_TRUE(press(19, true));
    EXPECT_TRUE(marked(19));
    ASSERT_TRUE(loaded(SeatControlSet::IpPanel));
    c().seats.controls.edit(SeatElement::IpText, 2).Caption = QStringLiteral(" 42 ");
    EXPECT_TRUE(press(19, false));
    EXPECT_FALSE(marked(19));
    EXPECT_FALSE(loaded(SeatControlSet::IpPanel));
    EXPECT_EQ(c().settings.IpTable[2][3], QStringLiteral("42"));
    // Saved: the stored table reads back the same.
    c().settings.IpTable[2][3].clear();
    LoadBoxIP(c());
    EXPECT_EQ(c().settings.IpTable[2][3], QStringLiteral("42"));

    // The IP window cancelled: no page, the item goes off.
    ipWindow.answerWith([](IpForm &form) { form.CancelButton()->click(); });
    EXPECT_TRUE(press(19, true));
    EXPECT_FALSE(marked(19));
    EXPECT_FALSE(loaded(SeatControlSet::IpPanel));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_EQ(ipWindow.shown(), 5);

    // Closed without its page (never opened): nothing typed, nothing stored.
    c().settings.IpTable[2][3] = QStringLiteral("42");
    EXPECT_TRUE(press(19, false));
    EXPECT_EQ(c().settings.IpTable[2][3], QStringLiteral("42"));
}

} // namespace
