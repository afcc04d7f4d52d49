/*
 * Drives the connect buttons that pair a seat's VOQ or ZYL answer box with the host. Pressing a
 * button starts a shared timer that blinks it, sends a link test and lets the host link accept box
 * replies. Pressing the same button again, calling StopBoxPairing or receiving a matching reply
 * stops the blink. The timer's tag, a letter and a seat number such as "A12", tells the timer,
 * stop and reply paths which button is pairing. With OptAutoNext set, a reply moves the pairing on
 * to the seat to the right.
 */
#include "seatmap/box_pairing.h"

#include "boxcmd/connect_sub.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/host_port.h"
#include "hostlink/host_reply.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seatmap_state.h"

#include <QTimer>

namespace {

using E = SeatElement;

struct PairingControls {
    SeatElement button;
    SeatElement picture;
    QChar tagLetter;
};

// Any kind other than ZylPairing is treated as VOQ.
constexpr PairingControls controlsOf(int kind)
{
    return kind == ZylPairing ? PairingControls{E::M_ConnectButton, E::M_Image, u'M'}
                              : PairingControls{E::A_ConnectButton, E::A_Image, u'A'};
}

// Resets the button, the timer and the host link's reply expectations together; stopping a ZYL
// pairing also resets the link mode through SetLinkMode.
void stopBlink(Console &console, int kind, int seat)
{
    SeatControlModel &m = console.seats.controls;
    if (m.exists(controlsOf(kind).button, seat)) {
        SeatControl &button = m.edit(controlsOf(kind).button, seat);
        button.BackColor = SysButtonFaceColor;
        button.Tag.clear();
    }
    BoxPairingState &p = console.seatmap.pairing;
    p.TimerTag.clear();
    if (p.BoxConnectTimer)
        p.BoxConnectTimer->stop();
    console.hostlink.ExpectedReplyMode = 0;
    console.hostlink.AcceptBoxReplies = false;
    if (kind == ZylPairing)
        SetLinkMode(console, 1, false);
}

void startTimer(Console &console, int kind, int seat)
{
    BoxPairingState &p = console.seatmap.pairing;
    // The timer is created and connected once and then reused, so repeated pairings never stack
    // timeout handlers. The handler holds console by reference.
    if (!p.BoxConnectTimer) {
        p.BoxConnectTimer = std::make_unique<QTimer>();
        QObject::connect(p.BoxConnectTimer.get(), &QTimer::timeout, p.BoxConnectTimer.get(),
                         [&console] { BoxConnectTimer_Timer(console); });
    }
    // Example: a VOQ pairing of seat 12 gives the tag "A12", which the timer handler and
    // StopBoxPairing split back with mid(1).
    p.TimerTag = controlsOf(kind).tagLetter + QString::number(seat);
    p.BoxConnectTimer->setInterval(BoxConnectInterval);
    p.BoxConnectTimer->start();
}

void pressConnectButton(Console &console, int kind, int seat)
{
    SeatControlModel &m = console.seats.controls;
    m.setFocusToKeyBox();
    console.WaitMs(0); // a box's answer may be waiting to press this button
    if (console.options.OptSkipHardware) {
        ShowMessage(console, console.texts.value("MStr_CancelFunDemo"), 64, console.texts.value("MStr_Message"));
        return;
    }
    const PairingControls c = controlsOf(kind);
    if (!m.isLoaded(SeatControlSet::ConnectPanel) || !m.exists(c.button, seat))
        return;
    // A tagged button means this seat is already pairing, so the press stops it instead of
    // starting it again.
    if (!m.at(c.button, seat).Tag.isEmpty()) {
        stopBlink(console, kind, seat);
        return;
    }
    // Only one pairing runs at a time; a press on another seat while the timer runs is ignored.
    if (console.seatmap.pairing.running())
        return;
    // The seat's grid place is kept so that PairNextSeat can find the seat to its right.
    console.seatmap.PairLocateRow = textValue(console.seats.SeatLocate[seat].Row);
    console.seatmap.PairLocateCol = textValue(console.seats.SeatLocate[seat].Col);
    SeatControl &button = m.edit(c.button, seat);
    button.BackColor = SysButtonFaceColor;
    button.Tag = QStringLiteral("*");
    startTimer(console, kind, seat);
    SeatControl &picture = m.edit(c.picture, seat);
    picture.Picture = QStringLiteral("WhiteImage");
    picture.ToolTip.clear();
    if (kind == ZylPairing)
        ConnectSub::TestZylBoxLink(console, seat);
    else
        ConnectSub::TestBoxLink(console, seat, false);
    // Replies are accepted only after the test has been sent.
    console.hostlink.AcceptBoxReplies = true;
    EndLogLine(console);
}

void showLinked(Console &console, SeatElement picture, int seat, const QString &tooltip)
{
    if (!console.seats.controls.exists(picture, seat))
        return;
    SeatControl &image = console.seats.controls.edit(picture, seat);
    image.Picture = QStringLiteral("RedImage");
    image.ToolTip = tooltip;
}

} // namespace

BoxPairingState::BoxPairingState() = default;
BoxPairingState::~BoxPairingState() = default;

bool BoxPairingState::running() const
{
    return BoxConnectTimer && BoxConnectTimer->isActive();
}

void A_ConnectButton_Click(Console &console, int seat)
{
    pressConnectButton(console, VoqPairing, seat);
}

void M_ConnectButton_Click(Console &console, int seat)
{
    pressConnectButton(console, ZylPairing, seat);
}

void BoxConnectTimer_Timer(Console &console)
{
    const QString &tag = console.seatmap.pairing.TimerTag;
    SeatControlModel &m = console.seats.controls;
    if (tag.isEmpty() || !m.isLoaded(SeatControlSet::ConnectPanel))
        return;
    const int seat = textValue(tag.mid(1));
    const SeatElement buttonElement = tag.startsWith(u'A') ? E::A_ConnectButton : E::M_ConnectButton;
    if (!m.exists(buttonElement, seat))
        return;
    SeatControl &button = m.edit(buttonElement, seat);
    // Each tick swaps the button between the face colour and the active colour, which makes it
    // blink; a tag that does not start with 'A' selects the ZYL button.
    button.BackColor =
        button.BackColor == SysButtonFaceColor ? console.colors.ActiveButtonColor : SysButtonFaceColor;
}

void StopBoxPairing(Console &console)
{
    const QString tag = console.seatmap.pairing.TimerTag;
    // Does nothing unless a pairing is running and its tag is set.
    if (!console.seatmap.pairing.running() || tag.isEmpty())
        return;
    stopBlink(console, tag.startsWith(u'M') ? ZylPairing : VoqPairing, textValue(tag.mid(1)));
}

void ShowSeatLinked(Console &console, int seat, const QString &tooltip)
{
    showLinked(console, E::A_Image, seat, tooltip);
}

void ShowZylLinked(Console &console, int seat, const QString &tooltip)
{
    showLinked(console, E::M_Image, seat, tooltip);
}

bool ConnectButtonVisible(const Console &console, int kind, int seat)
{
    return console.seats.controls.isShown(controlsOf(kind).button, seat);
}

void PairNextSeat(Console &console, int kind)
{
    const SeatTablesState &seats = console.seats;
    const SeatMapState &seatmap = console.seatmap;
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        bool rowOk = false;
        bool colOk = false;
        const int row = seats.SeatLocate[seat].Row.trimmed().toInt(&rowOk);
        const int col = seats.SeatLocate[seat].Col.trimmed().toInt(&colOk);
        // Seats whose row or column is not a number are skipped. Example: after pairing the seat
        // at row 2, column 3, the search looks for row 2, column 4.
        if (!rowOk || !colOk || row != seatmap.PairLocateRow || col != seatmap.PairLocateCol + 1)
            continue;
        // The first match ends the search; if that seat's button is hidden, the chain stops there.
        if (!ConnectButtonVisible(console, kind, seat))
            return;
        if (kind == 1)
            A_ConnectButton_Click(console, seat);
        else if (kind == 2)
            M_ConnectButton_Click(console, seat);
        return;
    }
}

void HandleSeatLinkReply(Console &c, const HostReply &r)
{
    HostLinkState &h = c.hostlink;
    // Replies for any seat other than the one under test are ignored.
    if (r.seat != h.LinkTestSeat || !isSeatNumber(r.seat))
        return;
    ShowSeatLinked(c, r.seat, ReplyTip(QString::number(r.seat)));
    if (c.options.OptVoqBeep)
        BeepTimes(c, 3);
    // Pressing the still-tagged button again stops its blink and the timer. This must happen
    // before PairNextSeat, because a press is ignored while a pairing runs.
    A_ConnectButton_Click(c, r.seat);
    h.LinkTestSeat = 0;
    h.ExpectedReplyMode = 0;
    ConnectSub_VOQKD::SendNetSeatSetup(c, r.seat);
    if (c.options.OptAutoNext)
        PairNextSeat(c, 1);
}

void HandleZylLinkReply(Console &c, const HostReply &)
{
    HostLinkState &h = c.hostlink;
    // The content of the ZYL reply is not read; the seat is taken from the link test that is
    // running.
    const int seat = h.ZylLinkTestSeat;
    if (!isSeatNumber(seat))
        return;
    ShowZylLinked(c, seat, ReplyTip(QString::number(seat)));
    if (c.options.OptZylBeep)
        BeepTimes(c, 3);
    // Stops the ZYL blink before any automatic next pairing, for the same reason as the VOQ reply.
    M_ConnectButton_Click(c, seat);
    h.ZylLinkTestSeat = 0;
    h.ExpectedReplyMode = 0;
    if (c.options.OptAutoNext)
        PairNextSeat(c, 2);
}
