// Stopping a collection from the window's side: the pause owed to a box in
// hand, its switch-off, the step captions the teacher reads in turn, the
// demonstration's halved waits, and the Stop button's two presses.
#include "collection_fixture.h"

#include "core/advance_options.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/submit_stop.h"
#include "usbxfer/submit_work_form.h"
#include "usbxfer/usbxfer_state.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Builds the collection window on the console and records the captions it shows, starting from a
// collection already under way.
class SubmitStop : public CollectionTest {
protected:
    SubmitStop()
    {
        // With UsbStepTips at 1 the stop steps put their captions in the window title, which the
        // title checks read.
        c().hostlink.Delays.UsbStepTips = 1;
        form = std::make_unique<SubmitWorkForm>(c());
        QObject::connect(form.get(), &QWidget::windowTitleChanged, [this](const QString &title) {
            // A caption is kept only when it differs from the last one, so a title set twice in a
            // row counts once.
            if (titles.isEmpty() || titles.last() != title)
                titles << title;
        });
        UsbXferState &x = c().usbxfer;
        // These values put the window in its running state: a scan in round 1 over 7 seats, with
        // Stop enabled and the choice and Close disabled. Round 1 shows as "R 2" in the captions.
        x.Collection.ScanFlag = true;
        x.SubmitRound = 1;
        x.SubmitScanSeatCount = 7;
        x.Collection.SubmitView.ChoiceEnabled = false;
        x.Collection.SubmitView.StopEnabled = true;
        x.Collection.SubmitView.CloseEnabled = false;
        x.Collection.SubmitView.BoxesDone = 3;
    }
    QStringList shownTitles() const { return titles; }
    // Waits run on the test clock, so its tick count is the total time the stop waited.
    qint64 waited() { return tc.clock().tickCount(); }

    std::unique_ptr<SubmitWorkForm> form;
    // The captions the window showed, in turn.
    QStringList titles;
};

TEST_F(SubmitStop, ABoxInHandGetsItsPauseAndSwitchOffThenTheWindowIsIdle)
{
    c().usbxfer.UsbRunActive = c().usbxfer.UsbBoxLinked = true;
    StopScanSub(c());
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("R 2     Stop    ->   A student export finished"),
                                          QStringLiteral("R 2     Stop    ->   USB Offline Delay"),
                                          QStringLiteral(" Hand in work ")}));
    // The two captions' waits in turn: 1500 ms after the export and 4000 ms for the switch-off.
    EXPECT_EQ(waited(), 1500 + 4000);
    const UsbXferState &x = c().usbxfer;
    EXPECT_FALSE(x.Collection.ScanFlag);
    EXPECT_FALSE(x.UsbRunActive);
    EXPECT_FALSE(x.UsbBoxLinked);
    EXPECT_TRUE(x.StopRequested) << "every pending wait of the run ends";
    EXPECT_TRUE(form->SiteNoFrame()->isEnabled());
    EXPECT_FALSE(form->StopButton()->isEnabled());
    EXPECT_TRUE(form->SetButton()->isEnabled());
    EXPECT_EQ(form->Mp3Bar()->value(), 0);
}

TEST_F(SubmitStop, WithNoBoxInHandOnlyTheWindowIsReset)
{
    StopScanSub(c());
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral(" Hand in work ")});
    EXPECT_EQ(waited(), 0);
    EXPECT_FALSE(c().usbxfer.Collection.ScanFlag);
}

TEST_F(SubmitStop, TheDemonstrationHalvesTheWaitsButTheForcedStopForAllBoxesDoesNot)
{
    // With OptSkipHardwareCopy set, each wait is halved and an exact half is rounded to even: 1501
    // gives 750 and 1503 gives 752.
    c().options.OptSkipHardwareCopy = true;
    c().hostlink.Delays.UsbCollectDelay = 1501;
    c().hostlink.Delays.UsbUnlinkDelay = 1503;
    c().usbxfer.UsbRunActive = c().usbxfer.UsbBoxLinked = true;
    StopScanSub(c());
    EXPECT_EQ(waited(), 750 + 752);

    // The run is active again but no box is linked, and the earlier stop request is cleared so
    // this call starts clean.
    c().usbxfer.Collection.ScanFlag = c().usbxfer.UsbRunActive = true;
    c().usbxfer.StopRequested = false;
    titles.clear();
    Tog_StopScanSub(c());
    // The forced stop waits the full 1503 ms, not the halved 752, and its captions have no "R n"
    // prefix.
    EXPECT_EQ(waited(), 750 + 752 + 1503) << "not linked: only the switch-off's wait";
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral(" Stop    ->   A student export finished"),
                                          QStringLiteral(" Stop    ->   USB Offline Delay"),
                                          QStringLiteral(" Hand in work ")}));
}

TEST_F(SubmitStop, TheFirstStopPressAsksTheSecondStopsAtOnce)
{
    // With OptBoxType at 3, the first press only asks for a stop: the scan goes on and both
    // buttons grey.
    c().options.OptBoxType = 3;
    SubmitStopClick(c());
    EXPECT_TRUE(c().usbxfer.TransferStopRequested);
    EXPECT_TRUE(c().usbxfer.Collection.ScanFlag) << "the box in hand finishes first";
    EXPECT_FALSE(form->StopButton()->isEnabled());
    EXPECT_FALSE(form->SetButton()->isEnabled());

    // The second press ends the scan at once and makes the choice editable again.
    SubmitStopClick(c());
    EXPECT_FALSE(c().usbxfer.Collection.ScanFlag);
    EXPECT_TRUE(c().usbxfer.StopRequested);
    EXPECT_TRUE(form->SetButton()->isEnabled());
}

} // namespace
