/*
 * Holds the rectangle handlers that ApplySeatRect calls for idle, teaching, exam and the
 * interpreter system. Each handler first applies its item's refusals. It then walks the block with
 * forEachSeat, skipping seats that fail its checks, and marks and arms the rest. It toggles the
 * pending column the current item owns, resets the colour when no watched column is left changed,
 * and redraws the seat in the function's view. Items that allow one seat at a time move a flag
 * from its previous holder through takeOverFlag. Teaching item 2 adds a remote-control step that
 * decides whether the loop runs and always ends by committing at once.
 */
#include "modes/rect_selection.h"

#include "boxcmd/booths.h"
#include "boxcmd/source_table.h"
#include "core/active_seats.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/enter_undo_buttons.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "modes/function_modes.h"
#include "modes/rect_selection_steps.h"
#include "seatfaces/label_mode.h"
#include "seatfaces/seat_views.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_checks.h"

#include <QTimer>

using namespace rect_steps;

namespace {

constexpr int IntercomItemIdle = 5;      // public button "Intercom"
constexpr int IntercomItemTeaching = 18;
constexpr int IntercomItemExam = 14;
// The blink interval, in ms, of StudOperTimer for the seat that holds the remote control.
constexpr int StudOperBlinkMs = 350;

// Accepts "True" in any letter case, or any integer other than 0. Example: " 2 " reads true and
// "0" reads false; text that is not a number and not "True" reads false.
bool readsTrue(const QString &text)
{
    const QString value = text.trimmed();
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && number != 0;
}

// A seat counts as labelled when either its number label or its site-locate label is shown.
bool seatLabelShown(const Console &console, int seat)
{
    const SeatControlModel &controls = console.seats.controls;
    return controls.isShown(SeatElement::StdNoLabel, seat) || controls.isShown(SeatElement::SiteLocateLabel, seat);
}

// Returns the lowest seat, up to SeatCount and MaxSeats, whose New is set in the column, or 0 when
// there is none.
int firstSeatWithNew(const Console &console, const PendingColumn<bool> &column)
{
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        if (column[seat].New)
            return seat;
    }
    return 0;
}

// Whether takeOverFlag first requires seat s to show a label.
enum class LabelCheck { None, SeatLabelShown };

// One seat at a time holds the flag: the seat that held it gives it up
// (marked, redrawn) to seat s. False when the handler stops quietly because
// seat s shows no label.
bool takeOverFlag(Console &console, PendingColumn<bool> &column, int s, LabelCheck check,
                  void (*redraw)(Console &, int, bool))
{
    const int holder = firstSeatWithNew(console, column);
    // With no holder, or when s already holds the flag, nothing is given up and the label check is
    // skipped.
    if (holder == 0 || holder == s)
        return true;
    if (check == LabelCheck::SeatLabelShown && !seatLabelShown(console, s)) {
        quietStop(console);
        return false;
    }
    // Example: seat 4 holds the flag and s is 9. Seat 4 is marked, its New is cleared, and it is
    // redrawn in the pending view, so the loop can then set seat 9.
    mark(console, holder);
    column[holder].New = false;
    redraw(console, holder, true);
    return true;
}

// The pending view (true) and the table view (false) of the teaching seat drawing, in the shape
// release's redraw needs.
void redrawTuitionPending(Console &console, int seat)
{
    DrawSeatsTuition(console, seat, true);
}

void redrawTuitionTable(Console &console, int seat)
{
    DrawSeatsTuition(console, seat, false);
}

// MainLoop lets SelectRectTeaching run its per-seat loop before the commit; Commit skips the loop
// and goes straight to the commit.
enum class RemoteStep { MainLoop, Commit };

// Teaching item 2: the remote control moves to one seat at a time; what the
// teacher leaves behind blinks until it is committed.
RemoteStep chooseRemoteSeat(Console &console, const SeatBlock &block, int s)
{
    SeatTablesState &seats = console.seats;
    // Any refusal or skipped seat here returns Commit, so nothing is toggled and commitRemoteSeat
    // still runs.
    if (!block.isOneSeat()) {
        refusalKey(console, "MStr_OnlySelectOneSite");
        return RemoteStep::Commit;
    }
    if (isExcludedBooth(console, s))
        return RemoteStep::Commit;
    if (!passesAttendance(console, s) || !seats.SeatInfo[s].Active || !seats.SeatInfo[s].Selected)
        return RemoteStep::Commit;
    // The seat must already have flag 7 committed.
    if (!seats.PendingFlag7[s].Committed) {
        refusalKey(console, "MStr_BeforeRunStudentOper");
        return RemoteStep::Commit;
    }
    // current is the last seat whose flag 8 is committed; chosen is the last seat whose flag 8 is
    // newly set but not yet committed.
    int current = 0;
    int chosen = 0;
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        if (seats.PendingFlag8[seat].Committed)
            current = seat;
        if (seats.PendingFlag8[seat].New && !seats.PendingFlag8[seat].Committed)
            chosen = seat;
    }
    QTimer &blink = console.windowState.timers[QStringLiteral("StudOperTimer")];
    // Withdraws the chosen seat's pending flag 8 and redraws it in the pending or the table view.
    auto releaseChosen = [&](bool pendingView) {
        if (chosen != 0)
            release(console, chosen, seats.PendingFlag8,
                    [&](int seat) { pendingView ? redrawTuitionPending(console, seat) : redrawTuitionTable(console, seat); });
    };
    if (current != 0) {
        // Clicking the newly chosen seat again withdraws it, stops the blink, shows the current
        // holder's labels and commits.
        if (s == chosen) {
            releaseChosen(true);
            blink.stop();
            ShowSeatLabels(console, current);
            return RemoteStep::Commit;
        }
        // Clicking the current holder stops a running blink, shows its keyboard image and
        // withdraws the other choice. The main loop then toggles that seat's flag 8.
        if (s == current) {
            if (blink.isActive()) {
                blink.stop();
                if (seats.controls.exists(SeatElement::KeyboardImage, current))
                    seats.controls.edit(SeatElement::KeyboardImage, current).Visible = true;
                releaseChosen(false);
            }
            return RemoteStep::MainLoop;
        }
        // Clicking any other seat starts the blink on the holder, tagged with its number, if it is
        // not already running. The holder's flag 8 is unmarked as pending and the earlier choice
        // is withdrawn, so the loop can set seat s.
        if (!blink.isActive()) {
            WindowTimers::setTag(blink, QString::number(current));
            blink.start(StudOperBlinkMs);
        }
        seats.PendingFlag8[current].New = false;
        mark(console, current);
        redrawTuitionPending(console, current);
        releaseChosen(false);
        return RemoteStep::MainLoop;
    }
    // With no holder: if nothing is chosen, the loop sets s. If a different seat was chosen, it is
    // dropped and the loop sets s. If s itself was chosen, it is withdrawn, Enter and Undo are
    // disabled, and the step commits.
    if (chosen == 0)
        return RemoteStep::MainLoop;
    const int withdrawn = chosen;
    releaseChosen(false);
    if (s != withdrawn)
        return RemoteStep::MainLoop;
    DisableEnterUndo(console);
    return RemoteStep::Commit;
}

// The remote control is committed at once, and the talk follows it.
void commitRemoteSeat(Console &console)
{
    SeatTablesState &seats = console.seats;
    // Both seats are read before Enter is pressed, so the talk can follow the remote-control
    // change.
    const int before = FindSeatByFlag7(console, -1);
    const int after = FindSeatByFlag7(console, 0);
    if (console.mainwin.UndoButtonEnabled)
        console.requests.enterClick(console);
    // The pending talk moves from before to after. When both are 0 the function ends after the
    // single Enter.
    if (before > 0)
        seats.PendingTalk[before].New = false;
    if (after > 0)
        seats.PendingTalk[after].New = true;
    if (before == 0 && after == 0)
        return;
    DrawSeatsTuition(console, before, true);
    DrawSeatsTuition(console, after, true);
    // Enter is pressed again with CurrentFunctionItem set to 0, so the talk change is committed as
    // with no item selected; the item is then put back.
    const int item = console.core.CurrentFunctionItem;
    console.core.CurrentFunctionItem = 0;
    console.requests.enterClick(console);
    console.core.CurrentFunctionItem = item;
}

} // namespace

void SelectRectIdle(Console &console, const SeatBlock &block)
{
    const int item = console.core.CurrentFunctionItem;
    // The video-spy limit applies only when no item is selected.
    if (item == 0 && videoSpyRefuses(console, block))
        return;
    SeatTablesState &seats = console.seats;
    forEachSeat(console, block, [&](int seat) {
        // helpRelease runs for every seat in the block, including inactive ones.
        helpRelease(console, seat);
        if (!seats.SeatInfo[seat].Active)
            return;
        // Attendance only decides the marking; active seats that fail it still get the intercom
        // rule and are redrawn.
        if (passesAttendance(console, seat))
            markAndArm(console, seat);
        if (console.options.OptStEar)
            intercomRule(console, seat, itemButtonOn(console, 0, IntercomItemIdle));
        // A seat whose talk is not left changed gets its normal or region colour back.
        if (!changed(seats.PendingTalk[seat]))
            colourReset(console, seat);
        DrawSeatsIdle(console, seat, false);
    });
    if (item == 0)
        videoSpyRelease(console, [&](int seat) { DrawSeatsIdle(console, seat, false); });
}

void SelectRectTeaching(Console &console, const SeatBlock &block)
{
    SeatTablesState &seats = console.seats;
    const int item = console.core.CurrentFunctionItem;
    // s is the block's first seat in grid order, which the one-seat items act on.
    const int s = block.firstSeat(console.core.GridCols);
    const auto selectedActive = [&](int seat) {
        return passesAttendance(console, seat) && seats.SeatInfo[seat].Active && seats.SeatInfo[seat].Selected;
    };

    if ((item == 0 || item == 9) && videoSpyRefuses(console, block))
        return;
    // Items 16 and 17 take one seat. If s is selected and active, another seat holding the talk
    // loses its pending talk and is redrawn, so only s ends up with it.
    if (item == 16 || item == 17) {
        if (!block.isOneSeat()) {
            refusalKey(console, "MStr_OnlySelectOneSite");
            return;
        }
        const int talking = FindSeatByTalkFlag(console, -1);
        if (selectedActive(s) && talking > 0 && talking != s) {
            mark(console, talking);
            seats.PendingTalk[talking].New = false;
            DrawSeatsTuition(console, talking, true);
        }
    }
    if (item == 0)
        networkTalkStep(console);

    // Item 2 may skip the loop, but it always ends in commitRemoteSeat.
    bool runMainLoop = true;
    if (item == 2)
        runMainLoop = chooseRemoteSeat(console, block, s) == RemoteStep::MainLoop;

    if (runMainLoop) {
        // Item 3 refuses the whole block when any seat in it has talk, screen or remote control
        // on.
        if (item == 3) {
            bool busy = false;
            forEachSeat(console, block, [&](int seat) {
                const SeatInfoRow &row = seats.SeatInfo[seat];
                busy = busy || row.Talk || row.Screen || row.RemoteControl;
            });
            if (busy) {
                refusalKey(console, "MStr_BeforeCancelSiteOperate");
                return;
            }
        }
        // Item 5 needs one seat and an active source channel. If s is selected and active, a
        // different seat found by FindSeatByFlag24 loses its pending flag 25.
        if (item == 5) {
            if (!block.isOneSeat()) {
                refusalKey(console, "MStr_OnlySelectOneSite");
                return;
            }
            if (GetActiveSourceChannel(console, true) == -1) {
                refusalKey(console, "MStr_NoSelectMusicType");
                return;
            }
            const int translating = FindSeatByFlag24(console, -1);
            if (selectedActive(s) && translating > 0 && translating != s) {
                mark(console, translating);
                seats.PendingFlag25[translating].New = false;
                DrawSeatsTuition(console, translating, true);
            }
        }
        forEachSeat(console, block, [&](int seat) {
            helpRelease(console, seat);
            const SeatInfoRow &row = seats.SeatInfo[seat];
            if (!passesAttendance(console, seat) || !row.Active)
                return;
            if (isExcludedBooth(console, seat))
                return;
            // Only item 3 acts on seats that are not selected.
            if (item != 3 && !row.Selected)
                return;
            // Seats already in the select colour skip the mark but are still toggled. Item 1
            // leaves remote-controlled seats untouched, and item 3 leaves busy seats untouched.
            if (fillColor(console, seat) != console.colors.SelectColor) {
                if (item == 1 && row.RemoteControl)
                    return;
                if (item == 3 && (row.Talk || row.Screen || row.RemoteControl))
                    return;
                mark(console, seat);
                arm(console);
            }
            // The column the item toggles; any item not listed only marks the seat.
            switch (item) {
            case 0: intercomRule(console, seat, itemButtonOn(console, 2, IntercomItemTeaching)); break;
            case 2: toggle(seats.PendingFlag8[seat]); break;
            case 3: toggle(seats.PendingSelect[seat]); break;
            case 5: toggle(seats.PendingFlag25[seat]); break;
            case 7:
            case 9:
            case 16:
            case 17: toggle(seats.PendingTalk[seat]); break;
            // Item 8 toggles talk only while RecWindowTab is 0.
            case 8:
                if (console.modeFlags.RecWindowTab == 0)
                    toggle(seats.PendingTalk[seat]);
                break;
            default: break;
            }
            // The colour returns to normal only when none of the five teaching columns is left
            // changed.
            if (!changed(seats.PendingSelect[seat]) && !changed(seats.PendingTalk[seat]) &&
                !changed(seats.PendingFlag7[seat]) && !changed(seats.PendingFlag8[seat]) &&
                !changed(seats.PendingFlag25[seat]))
                colourReset(console, seat);
            DrawSeatsTuition(console, seat, true);
        });
        if (item == 0 || item == 9)
            videoSpyRelease(console, [&](int seat) { DrawSeatsTuition(console, seat, true); });
    }
    if (item == 2)
        commitRemoteSeat(console);
}

void SelectRectExam(Console &console, const SeatBlock &block)
{
    SeatTablesState &seats = console.seats;
    const int item = console.core.CurrentFunctionItem;
    const int s = block.firstSeat(console.core.GridCols);
    if (item == 0 && videoSpyRefuses(console, block))
        return;
    if (item == 0)
        networkTalkStep(console);
    // Items 9 and 10 need one seat and a nonzero RecWindowRecording, or they stop quietly. Flag 10
    // then moves from its holder to s, which must show a label.
    if (item == 9 || item == 10) {
        if (!block.isOneSeat() || console.modeFlags.RecWindowRecording == 0) {
            quietStop(console);
            return;
        }
        if (!takeOverFlag(console, seats.PendingFlag10, s, LabelCheck::SeatLabelShown, DrawSeatsExam))
            return;
    }
    forEachSeat(console, block, [&](int seat) {
        helpRelease(console, seat);
        if (!passesAttendance(console, seat) || !seats.SeatInfo[seat].Active)
            return;
        if (fillColor(console, seat) != console.colors.SelectColor) {
            // With fixed team colours the seat keeps its colour and carries
            // only the mark.
            if (!console.options.OptExamFix)
                setFillColor(console, seat, console.colors.SelectColor);
            // The * tag is the mark that release later clears.
            if (seats.controls.exists(SeatElement::BackColorShap, seat))
                seats.controls.edit(SeatElement::BackColorShap, seat).Tag = QStringLiteral("*");
            arm(console);
        }
        switch (item) {
        case 0:
            if (console.options.OptStEar)
                intercomRule(console, seat, itemButtonOn(console, 6, IntercomItemExam));
            break;
        case 5: toggle(seats.PendingFlag7[seat]); break;
        case 9: toggle(seats.PendingFlag10[seat]); break;
        // Item 10 toggles flag 10 only when OptRecEarSpy reads true.
        case 10:
            if (readsTrue(console.options.OptRecEarSpy))
                toggle(seats.PendingFlag10[seat]);
            break;
        default: break;
        }
        // Exam resets the colour when neither talk nor flag 7 is changed; flag 10 is not checked.
        if (!changed(seats.PendingTalk[seat]) && !changed(seats.PendingFlag7[seat]))
            colourReset(console, seat);
        DrawSeatsExam(console, seat, false);
    });
    if (item == 0)
        videoSpyRelease(console, [&](int seat) { DrawSeatsExam(console, seat, false); });
}

void SelectRectTranSys(Console &console, const SeatBlock &block)
{
    SeatTablesState &seats = console.seats;
    const int item = console.core.CurrentFunctionItem;
    const int s = block.firstSeat(console.core.GridCols);
    // The seat's entry in SeatBoothTable; the items here treat a value above 0 as a booth seat.
    const auto booth = [&](int seat) { return console.settings.SeatBoothTable[seat]; };
    if (item == 0 && videoSpyRefuses(console, block))
        return;
    // Item 7 listens to one booth seat: a non-booth s stops quietly, and otherwise flag 10 moves
    // to s without a label check.
    if (item == 7) {
        if (!block.isOneSeat()) {
            refusalKey(console, "MStr_OnlyHearSpyOneSite");
            return;
        }
        if (booth(s) <= 0) {
            quietStop(console);
            return;
        }
        takeOverFlag(console, seats.PendingFlag10, s, LabelCheck::None, DrawSeatsTranSys);
    }
    // During a phone talk only one non-booth seat may be picked, and the talk moves to it only if
    // it shows a label.
    if (console.modeFlags.PhoneTalkFlag) {
        if (!block.isOneSeat()) {
            refusalKey(console, "MStr_OnlySelectOneSite");
            return;
        }
        if (booth(s) > 0) {
            quietStop(console);
            return;
        }
        if (!takeOverFlag(console, seats.PendingTalk, s, LabelCheck::SeatLabelShown, DrawSeatsTranSys))
            return;
    }
    forEachSeat(console, block, [&](int seat) {
        helpRelease(console, seat);
        if (!seats.SeatInfo[seat].Active)
            return;
        // Unlike teaching, every active seat is marked here, with no attendance or selection test.
        markAndArm(console, seat);
        // For item 2, a seat in the booth list gets the normal colour and a message; other seats
        // toggle talk only when OptStEar is on.
        if (item == 2) {
            if (IsSeatInBoothList(console, seat)) {
                setFillColor(console, seat, console.colors.SeatNormalColor);
                ShowMessage(console, console.texts.value("MStr_StudentInRoom"), 64,
                            console.texts.value("MStr_Message"), false, false);
            } else if (console.options.OptStEar) {
                toggle(seats.PendingTalk[seat]);
            }
        } else if (item == 7) {
            if (booth(seat) > 0)
                toggle(seats.PendingFlag10[seat]);
        }
        if (!changed(seats.PendingTalk[seat]))
            colourReset(console, seat);
        DrawSeatsTranSys(console, seat, true);
    });
    // The spy release redraws with false, while the loop above redraws with true.
    if (item == 0)
        videoSpyRelease(console, [&](int seat) { DrawSeatsTranSys(console, seat, false); });
}
