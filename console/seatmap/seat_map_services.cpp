/*
 * Supplies the default operations of SeatMapServices and the table helpers they use. The
 * constructor gives each std::function a lambda that appends its call as "Name(args)" to callLog,
 * with booleans written as -1 or 0, and returns a fixed answer. Some of them also act: TestBoxLink
 * sets the link-test fields, ShowSeatOperLayout reaches the seat faces, and FindSeatOfStudent and
 * CheckSeatCode answer from the seat tables. The Enter and Undo buttons commit or drop pending
 * seat edits and reset the main window's buttons. The lambdas capture this, which is why copying
 * is deleted: a copy would still log into the original.
 */
#include "seat_map_services.h"

#include "core/console.h"
#include "seatfaces/seat_face_dispatcher.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seat_views.h"

namespace {

QString flagText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// The seat of a student: column 3 when set, else column 2.
int findSeatOfStudent(const Console &console, int student)
{
    // The loop stops at SeatCount and never passes MaxSeats; the first active seat whose number
    // matches wins, and 0 comes back when none does.
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        const int number = row.StudentNo != 0 ? row.StudentNo : row.SeatText;
        if (row.Active && number == student)
            return seat;
    }
    return 0;
}

// A seat code "row-column" as the roster binding checks it: 1 a seat has
// it, 3 no seat has it, 2 the code is malformed (left trimmed, upper case).
int checkSeatCode(const Console &console, QString &code)
{
    // ' 3-12 ' becomes '3-12': one dash, no letter, length 3 to 5, both parts 1 to 99, so it is
    // looked up. '1-100' fails on 100, and 'a-1' fails on the upper-cased A; the trimmed,
    // upper-cased text is left in code even when 2 is returned.
    code = code.trimmed().toUpper();
    const bool hasLetter = std::any_of(code.begin(), code.end(),
                                       [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
    if (code.count(QLatin1Char('-')) != 1 || hasLetter || code.size() < 3 || code.size() > 5)
        return 2;
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    bool okA = false, okB = false;
    const int a = code.left(dash).trimmed().toInt(&okA);
    const int b = code.mid(dash + 1).trimmed().toInt(&okB);
    if (!okA || !okB || a <= 0 || b <= 0 || a >= 100 || b >= 100)
        return 2;
    // Leading zeros are dropped here, so '03-5' becomes '3-5', before the comparison with each
    // seat's trimmed Row-Col.
    code = QStringLiteral("%1-%2").arg(a).arg(b);
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[seat];
        const QString seatCode = locate.Row.trimmed() + QLatin1Char('-') + locate.Col.trimmed();
        // A matching seat counts only when its Voq1 box code is filled; otherwise the search goes
        // on and may end in 3.
        if (seatCode == code && !console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
            return 1;
    }
    return 3;
}

// Marked seats go back to the normal colour and lose their mark.
void unmarkSeats(Console &console)
{
    SeatControlModel &controls = console.seats.controls;
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        if (!controls.exists(SeatElement::BackColorShap, seat))
            continue;
        const SeatControl &shape = controls.at(SeatElement::BackColorShap, seat);
        // Any non-empty Tag is cleared, but only the select colour is reset; edit is taken only
        // for seats that change.
        if (shape.BackColor == console.colors.SelectColor || !shape.Tag.isEmpty()) {
            SeatControl &edited = controls.edit(SeatElement::BackColorShap, seat);
            if (edited.BackColor == console.colors.SelectColor)
                edited.BackColor = console.colors.SeatNormalColor;
            edited.Tag.clear();
        }
    }
}

// The table side of Enter: commit, resynchronise, unmark, and hide the help
// marks of unselected seats (they stay queued).
void commitSeatEdits(Console &console)
{
    // The pending copies are written to the table and then reloaded from it, so both agree before
    // the marks are cleared.
    PendingToSeatTable(console);
    SeatTableToPending(console);
    unmarkSeats(console);
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        SeatInfoRow &row = console.seats.SeatInfo[seat];
        if (row.Active && !row.Selected && row.HelpRequested) {
            row.HelpRequested = false;
            DrawHelpMark(console, seat, false);
        }
    }
}

void disableEnterUndo(Console &console)
{
    console.mainwin.EnterButtonEnabled = false;
    console.mainwin.UndoButtonEnabled = false;
    console.mainwin.EnterFlashTimer.Enabled = false;
    console.mainwin.EnterFlashTimer.Tag.clear();
    console.mainwin.EnterPictureAtRest = true;
}

bool anySeatMarked(const Console &console)
{
    const SeatControlModel &controls = console.seats.controls;
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        if (!controls.exists(SeatElement::BackColorShap, seat))
            continue;
        const SeatControl &shape = controls.at(SeatElement::BackColorShap, seat);
        // A '*' Tag or the select colour counts as marked; unmarkSeats clears either.
        if (shape.Tag == QLatin1String("*") || shape.BackColor == console.colors.SelectColor)
            return true;
    }
    return false;
}

} // namespace

QStringList SeatMapServices::callsOf(const QString &name) const
{
    QStringList calls;
    for (const QString &call : callLog) {
        // The '(' after the name keeps 'Save' from matching 'SaveBoxCodes(...)'.
        if (call.startsWith(name + QLatin1Char('(')))
            calls.append(call);
    }
    return calls;
}

SeatMapServices::SeatMapServices()
{
    SeatTableToPending = [this] { record(QStringLiteral("SeatTableToPending()")); };
    ColorSeatsByBooth = [this] { record(QStringLiteral("ColorSeatsByBooth()")); };
    ColorIdleSeatsByBooth = [this] { record(QStringLiteral("ColorIdleSeatsByBooth()")); };
    SelectColorForm = [this](int kind) {
        record(QStringLiteral("SelectColorForm(%1)").arg(kind));
        // -1 means nothing was picked, so callers see a cancelled choice.
        return qint32(-1);
    };
    ShowColorDialog = [this](qint32 current) {
        record(QStringLiteral("ShowColorDialog(%1)").arg(current));
        return qint32(-1);
    };
    TestBoxLink = [this](Console &console, int seat, bool teacher) {
        record(QStringLiteral("TestBoxLink(%1,%2)").arg(seat).arg(teacher ? -1 : 0));
        // A teacher test is directed at TeacherSeat; reply mode 2 is set either way.
        console.hostlink.LinkTestSeat = teacher ? TeacherSeat : seat;
        console.hostlink.ExpectedReplyMode = 2;
    };

    // The faces exist: the call goes to them, and the log keeps the states
    // the seat views chose.
    ShowSeatOperLayout = [this](Console &console, int seat, int state) {
        // The global function is named with :: on the next line because inside the lambda the
        // plain name would find this std::function member and call it again.
        record(QStringLiteral("ShowSeatOperLayout(%1,%2)").arg(seat).arg(state));
        ::ShowSeatOperLayout(console, seat, state);
    };
    // No log entry is made: the answer comes straight from findSeatOfStudent.
    FindSeatOfStudent = [](Console &console, int student) { return findSeatOfStudent(console, student); };
    RestoreKeyFocus = [this](Console &console) {
        record(QStringLiteral("RestoreKeyFocus()"));
        console.seats.controls.setFocusToKeyBox();
    };
    // Builds the saver lambdas: SaveBoxCodes(true) logs 'SaveBoxCodes(-1)' and false logs '(0)';
    // the names are literals, so the stored pointer stays valid.
    const auto forcedSaver = [this](const char *name) {
        return [this, name](Console &, bool forced) {
            record(QStringLiteral("%1(%2)").arg(QLatin1String(name), flagText(forced)));
        };
    };
    const auto plain = [this](const char *name) {
        return [this, name](Console &) { record(QStringLiteral("%1()").arg(QLatin1String(name))); };
    };
    SaveBoxCodes = forcedSaver("SaveBoxCodes");
    LoadBoxCodes = plain("LoadBoxCodes");
    SavePcNo = forcedSaver("SavePcNo");
    // Always answers true.
    SaveSiteLineColor = [this](Console &) {
        record(QStringLiteral("SaveSiteLineColor()"));
        return true;
    };
    LoadSiteLineColor = plain("LoadSiteLineColor");
    SaveSiteLocate = forcedSaver("SaveSiteLocate");
    LoadSiteLocate = plain("LoadSiteLocate");
    SaveVideoChannel = forcedSaver("SaveVideoChannel");
    SaveTranRoom = forcedSaver("SaveTranRoom");
    SavePlayArea = forcedSaver("SavePlayArea");
    SaveHubPos = plain("SaveHubPos");
    LoadHubPos = plain("LoadHubPos");


    ClearBoxCall = [this](Console &, int seat) { record(QStringLiteral("ClearBoxCall(%1)").arg(seat)); };
    SendNetExamMode = [this](Console &, bool on) { record(QStringLiteral("SendNetExamMode(%1)").arg(flagText(on))); };

    ShowStatusHint = [this](Console &, int hint) { record(QStringLiteral("ShowStatusHint(%1)").arg(hint)); };
    EnterButton_Click = [this](Console &console) {
        record(QStringLiteral("EnterButton_Click()"));
        // While a broadcast or an exercise is being assigned, Enter only records the call.
        if (console.modes.BroadcastAssigning || console.modes.ExerciseAssigning)
            return;
        commitSeatEdits(console);
        disableEnterUndo(console);
        RefreshSeatMap(console, console.modes.CurrentFunction, console.modes.CurrentFunctionItem);
    };
    UndoButton_Click = [this](Console &console) {
        record(QStringLiteral("UndoButton_Click()"));
        // Undo clears the marks and reloads the pending copies from the table without writing them
        // back, so uncommitted seat edits are dropped; the :: picks the free function over the
        // member of the same name.
        unmarkSeats(console);
        ::SeatTableToPending(console);
        disableEnterUndo(console);
        RefreshSeatMap(console, console.modes.CurrentFunction, console.modes.CurrentFunctionItem);
    };

    CheckEnterUndoState = [this](Console &console) {
        record(QStringLiteral("CheckEnterUndoState()"));
        // This only ever disables; nothing here enables the buttons.
        if (!anySeatMarked(console))
            disableEnterUndo(console);
    };
    SelectSourceTeaching = [this](Console &, int button) {
        record(QStringLiteral("SelectSourceTeaching(%1)").arg(button));
    };

    // letterForm is ignored, and nothing is logged.
    CheckSeatCode = [](Console &console, QString &code, bool) { return checkSeatCode(console, code); };
    SelectRectTeams = [this](Console &, int x1, int y1, int x2, int y2, int width, int height) {
        record(QStringLiteral("SelectRectTeams(%1,%2,%3,%4,%5,%6)").arg(x1).arg(y1).arg(x2).arg(y2).arg(width).arg(height));
    };
    ClearStudentAnswers = plain("ClearStudentAnswers");
    IsSeatInBoothList = [this](Console &, int seat) {
        record(QStringLiteral("IsSeatInBoothList(%1)").arg(seat));
        // No seat counts as in a booth list.
        return false;
    };
}
