// A drag over the seat map widget with real mouse events: press on one
// seat, release over another, one move, and the selection-end timer
// applies the rectangle.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/option_record.h"
#include "core/settings_files.h"
#include "mainwin/main_form.h"
#include "seatmap/seat_map_widget.h"
#include "support/run_events.h"
#include "support/test_console_app.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "mouse_events.h"
#include "seatmap/seat_settings_files.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The started console without hardware, every seat with a box code; the
// events go to its main window's seat map.
class SeatDrag : public ::testing::Test {
protected:
    // Options and box codes are saved before t.start() so they are on file when the console
    // starts; the 64 seats match the loop below, and the map pointer is taken only once the start
    // reports Running.
    void SetUp() override
    {
        AdvanceOptions &o = console().options;
        o.OptSkipHardware = true;
        o.OptBackupPending = false;
        o.OptSysFileBackup = false;
        o.OptSiteNumber = 64;
        ASSERT_TRUE(SaveAdvanceOptions(console()));
        // Seats are numbered from 1, so index 0 of BoxCodes is left untouched, and each code is
        // the seat's own number as text.
        for (int seat = 1; seat <= 64; ++seat)
            console().seats.BoxCodes[seat].Voq1 = QString::number(seat);
        ASSERT_TRUE(SaveBoxCodes(console(), -1));
        ASSERT_EQ(t.start(), StartupResult::Running);
        map = console().mainwin.MainWindow->SeatMap();
    }
    Console &console() { return t.console(); }
    QString tag(int seat) { return console().seats.controls.at(SeatElement::BackColorShap, seat).Tag; }
    QPoint centre(int seat) { return console().seats.SeatPos[size_t(seat)].center(); }
    // Press, a move with the left button held, release, then a move with no button, in the order a
    // real pointer sends them; the drag pointer is read right after the press because the tests
    // expect it cleared by the end.
    void dragFromTo(const QPoint &from, const QPoint &to)
    {
        mousePress(map, from);
        pointerDuringDrag = console().mainwinState.MainDragPointer;
        mouseMove(map, to, Qt::LeftButton);
        mouseRelease(map, to);
        mouseMove(map, to);
        QTimer &area = console().mainwinState.timers[QStringLiteral("SetAreaTimer")];
        // The selection-end timer is looked up by name, and events run until it has stopped, with
        // 500 as the limit.
        runEventsUntil([&] { return !area.isActive(); }, 500);
    }
    TestConsoleApp t;
    SeatMapWidget *map = nullptr;
    bool pointerDuringDrag = false;
};

} // namespace

TEST_F(SeatDrag, DraggedRectangleSelectsItsSeatsAndEnterCommitsThem)
{
    console().core.CurrentFunction = 0;
    // The map has eight seats to a row, so seat 11 is column 3 of row 2 and seat 2 is column 2 of
    // row 1: the rectangle is seats 2, 3, 10 and 11, with 1, 4, 9 and 12 just outside it.
    dragFromTo(centre(11), centre(2));
    EXPECT_TRUE(pointerDuringDrag);
    for (int seat : {2, 3, 10, 11})
        EXPECT_TRUE(console().seats.SeatInfo[size_t(seat)].Talk) << seat;
    for (int seat : {1, 4, 9, 12})
        EXPECT_FALSE(console().seats.SeatInfo[size_t(seat)].Talk) << seat;
    EXPECT_FALSE(console().mainwin.UndoButtonEnabled) << "Enter committed the drag";
    EXPECT_FALSE(console().mainwinState.MainDragPointer);
}

TEST_F(SeatDrag, AReleaseOffTheSeatsIsIgnored)
{
    // Two pixels in from the widget's bottom-right corner, where no seat lies.
    dragFromTo(centre(5), QPoint(map->width() - 2, map->height() - 2));
    EXPECT_FALSE(console().seats.SeatInfo[5].Talk);
    EXPECT_TRUE(tag(5).isEmpty());
    EXPECT_FALSE(console().mainwinState.MainDragPointer);
}

TEST_F(SeatDrag, NothingWhileTheConsoleIsBusy)
{
    // With UiIdle false, even a press and release on the same seat selects nothing.
    console().core.UiIdle = false;
    dragFromTo(centre(5), centre(5));
    EXPECT_FALSE(console().seats.SeatInfo[5].Talk);
}
