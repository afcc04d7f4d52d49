// OK of the options dialog without advanced rights on a started console:
// the same sequence as the dialog with all pages where it agrees, and its
// own steps (the block-team option, the colours kept on a new seat count,
// the history window only with its option).
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "options_fixture.h"
#include "options_lab.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/status_bar.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// OK with nothing changed must still redo its side work: item-button layout, the record-quality
// list, the status hint and the saves of the record and WorkDriver.Par, while leaving the seat
// files and colours untouched.
TEST(PartOptionOk, NothingChangedStillStoresLaysOutAndSavesAndLeavesNoHistoryWindow)
{
    OptionsLab lab([](Console &c) { c.options.OptHistory = false; });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    const QByteArray record = lab.parFile("AdvanceOption.Par");
    const QByteArray colours = lab.parFile("RefColor.Par");
    // WorkDriver.Par is deleted first, so finding it again afterwards proves this OK wrote it.
    QFile::remove(lab.app.folder() + QStringLiteral("/ParFile/WorkDriver.Par"));
    c.mainwin.StatusPanelText[1] = QStringLiteral("  before");
    // Layouts forgotten and the list emptied: the OK lays the item buttons
    // out and builds the record-quality list again.
    for (ItemFamilyButtons &family : c.panel.ItemFamilies)
        family.HighestSlot = -1;
    c.panel.RecQualityTable = {};
    lab.openPart();
    lab.ok();

    for (int family : {2, 3, 6, 99})
        EXPECT_GE(c.panel.ItemFamilies[size_t(familyIndex(family))].HighestSlot, 0) << family;
    EXPECT_TRUE(c.panel.RecQualityTable[12].Enabled);
    // The system hint of the first access level is shown again.
    ASSERT_FALSE(StatusHintText(c, SystemHint, 1).isEmpty());
    EXPECT_EQ(c.mainwin.StatusPanelText[1], QStringLiteral("  ") + StatusHintText(c, SystemHint, 1));
    // A byte-for-byte match works because the lab saved the record again after start-up, so
    // load-and-store must change nothing.
    EXPECT_EQ(lab.parFile("AdvanceOption.Par"), record) << "every field stored back as loaded";
    EXPECT_TRUE(lab.parExists("WorkDriver.Par"));
    // The lab cleared the messages after start-up, so any message here came from this OK.
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QLatin1Char('|')).toStdString();
    for (const char *file : SeatSettingsFiles)
        EXPECT_EQ(lab.parFile(file), QByteArray("\"kept\"\r\n")) << file;
    EXPECT_EQ(lab.parFile("RefColor.Par"), colours);
    EXPECT_FALSE(c.hostlink.HistoryForm) << "no history window without its option";
    EXPECT_FALSE(c.hostlink.HistoryWindowOpen);
}

TEST(PartOptionOk, WithTheHistoryOptionTheWindowComesBackEmpty)
{
    // With OptHistory on, OK creates and opens the history window and empties its text, so the
    // line added below must be gone afterwards.
    OptionsLab lab([](Console &c) { c.options.OptHistory = true; });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    c.hostlink.History.append(QStringLiteral("an old line"));
    lab.openPart();
    lab.ok();
    ASSERT_TRUE(c.hostlink.HistoryForm);
    EXPECT_TRUE(c.hostlink.HistoryWindowOpen);
    EXPECT_TRUE(c.hostlink.History.text().isEmpty());
}

TEST(PartOptionOk, ANewSeatCountRebuildsTheGridAndKeepsTheColoursInUse)
{
    OptionsLab lab([](Console &c) {
        c.colors.SelectColor = 0x123456;
        SaveRefColor(c, 1);
    });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    const QByteArray colours = lab.parFile("RefColor.Par");
    lab.openPart();
    // Item 1 of the seat-count combo gives 80 seats laid out as 10 columns, and cell 80 must then
    // exist in the rebuilt grid.
    lab.pick("SiteNumberCombo", 1);
    lab.ok();
    EXPECT_EQ(c.options.OptSiteNumber, 80);
    EXPECT_EQ(c.core.GridCols, 10);
    EXPECT_EQ(c.core.SeatCount, 80);
    EXPECT_TRUE(c.seats.controls.exists(SeatElement::BackColorShap, 80));
    // The colour saved by prepare survives and RefColor.Par is unchanged, because the reduced
    // dialog keeps the colours on a new seat count.
    EXPECT_EQ(c.colors.SelectColor, 0x123456);
    EXPECT_EQ(lab.parFile("RefColor.Par"), colours);
    EXPECT_FALSE(c.seatmap.RedrawLock);
    ExpectSeatFilesSetAside(lab);
    EXPECT_TRUE(c.seats.BoxCodes[1].Voq1.isEmpty());
    // The colours are not applied again: the new cells' lines keep their
    // template's colour.
    EXPECT_EQ(c.seats.controls.at(SeatElement::U_Line_Out, 80).BorderColor,
              c.seats.controls.templateOf(SeatElement::U_Line_Out).BorderColor);
    EXPECT_NE(c.seats.controls.at(SeatElement::U_Line_Out, 80).BorderColor, c.colors.DarkLineColor);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*")) << "the floating console, docked";
    EXPECT_EQ(c.mainwinState.HandBoxHeight, 4730);
    // Exactly two messages, in order: the reset question, which was answered so that OK went on,
    // and the forced-backup notice that goes with OptSysFileBackup turning true.
    EXPECT_EQ(lab.app.messages,
              QStringList({SeatSetupResetQuestion(c),
                           QStringLiteral("Force to backup system file for parameter modified.")}));
    EXPECT_TRUE(c.options.OptSysFileBackup);
}

TEST(PartOptionOk, TheZylBoxesSwitchedOffLoseTheirCodes)
{
    OptionsLab lab([](Console &c) {
        c.options.OptZylBox = true;
        c.options.OptFailureParModify = true;
        c.seats.BoxCodes[3].Zyl1 = QStringLiteral("Z3");
    });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    // BoxCode.Par is saved with the Zyl code in it first, so the later check proves the OK rewrote
    // the file without it.
    ASSERT_TRUE(SaveBoxCodes(c, PageSaveForced));
    lab.openPart();
    lab.click("ZylBoxCheck");
    lab.ok();
    EXPECT_FALSE(c.options.OptZylBox);
    EXPECT_TRUE(c.seats.BoxCodes[3].Zyl1.isEmpty());
    EXPECT_FALSE(lab.parFile("BoxCode.Par").contains("Z3"));
    // OptFailureParModify is on, yet no message may appear once the Zyl box check is off.
    EXPECT_TRUE(lab.app.messages.isEmpty()) << "no comparison with the check off";
}

TEST(PartOptionOk, TheContentPcCascadeSwitchedOnClearsTheCascadedChannels)
{
    OptionsLab lab([](Console &c) {
        c.options.OptStuffCascade = false;
        c.settings.ChannelSetup[5] = {1, 3};
    });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    // The channel is set again after start-up and CascadeChannels is emptied, so the state before
    // OK is known and any list afterwards was rebuilt by the OK.
    c.settings.ChannelSetup[5] = {1, 3};
    c.panel.CascadeChannels = {};
    PartOptionDialog &d = lab.openPart();
    // The check is set to 1 by value; OK must then take the option over and clear channel 5's
    // type.
    d.setValue(QStringLiteral("StuffCascadeCheck"), 1);
    lab.ok();
    EXPECT_TRUE(c.options.OptStuffCascade);
    EXPECT_EQ(c.settings.ChannelSetup[5].Type, 0);
    // The cascaded channels are ordered again, without the cleared one.
    EXPECT_NE(c.panel.CascadeChannels[1].Type, 0);
    for (const SourceButtonRow &row : c.panel.CascadeChannels)
        EXPECT_NE(row.Channel, 5);
}

TEST(PartOptionOk, TheBlockTeamOptionIsTakenOver)
{
    OptionsLab lab([](Console &c) {
        c.options.OptBoxNumber = 1;
        c.options.OptSelfDefBlock = false;
    });
    ASSERT_TRUE(lab.started);
    PartOptionDialog &d = lab.openPart();
    // With one box a seat the block-team check loads enabled, so ticking it must reach
    // OptSelfDefBlock through the reduced dialog's own OK step.
    d.setValue(QStringLiteral("SelfDefBlockCheck"), 1);
    lab.ok();
    EXPECT_TRUE(lab->options.OptSelfDefBlock);
}

} // namespace
