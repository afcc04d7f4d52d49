// The in-class phone over type-5 network boxes: students dial, answer and
// hang up with messages; the console keeps the call in the phone table,
// rings and releases with host frames like the host's own phone keys, and
// tells every member who is in the call. With software voice the members'
// terminals are also told whom to talk with over the network.
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/mode_box_tables.h"
#include "boxcmd/phone_calls.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "netbox/net_phone.h"
#include "netbox/netbox_state.h"
#include "netbox/text_handlers.h"
#include "netbox/text_links.h"

#include <algorithm>
#include <map>

using texttag::Tag;

namespace {

enum PhoneState { Idle = 0, Calling = 1, Ringing = 2, InCall = 3 };

PhoneSeatRow &phoneOf(Console &console, int seat)
{
    return console.modeBoxTables.PhoneSeatTable[size_t(seat)];
}

bool ipTalk(const Console &console)
{
    return console.options.OptPellar;
}

void answer(Console &console, int slot, Tag tag)
{
    SendTextMessage(console, LinkKind::Command, slot, tag);
}

// The members' student numbers in ascending order, joined by " , ". The
// numbers are ordered as texts with a blank before a one-digit number, so
// 3 comes before 12.
QByteArray callListText(Console &console, const std::vector<int> &members)
{
    std::vector<QByteArray> numbers;
    for (int member : members) {
        const int student = GetSeatStudentNo(console, member);
        numbers.push_back((student >= 0 && student < 10 ? " " : "") + QByteArray::number(student));
    }
    std::sort(numbers.begin(), numbers.end());
    QByteArray text;
    for (const QByteArray &number : numbers)
        text += (text.isEmpty() ? "" : " , ") + number.trimmed();
    return text;
}

void sendTalkList(Console &console, const std::vector<int> &members)
{
    const QByteArray data = texttag::field("LIST", callListText(console, members));
    for (int member : members)
        SendToSeat(console, member, Tag::TalkList, data);
}

void sendToEach(Console &console, std::initializer_list<int> seats, Tag tag)
{
    for (int seat : seats)
        SendToSeat(console, seat, tag);
}

// The dialled seat rings with the caller's seat-locate code and number:
// the caller's student number when the called seat has one, else its
// shown number, at least two digits.
void ringCalledSeat(Console &console, int caller, int called)
{
    const TcpClientRow &link = console.netbox.TcpClientTable[size_t(caller)];
    const SeatInfoRow &callerRow = console.seats.SeatInfo[size_t(caller)];
    const int number = console.seats.SeatInfo[size_t(called)].StudentNo != 0 ? callerRow.StudentNo : callerRow.SeatText;
    QByteArray digits = QByteArray::number(number);
    if (digits.size() < 2)
        digits.prepend('0');
    SendToSeat(console, called, Tag::AskHear,
               texttag::field("ZYL", texttag::writtenLocateCode(link.LocateRow, link.LocateCol))
                   + texttag::field("No", digits));
}

} // namespace

namespace ConnectSub_VOQKDSoft {

void SendCallAddressLists(Console &console, const std::vector<int> &members)
{
    std::map<int, QString> table;
    for (int member : members) {
        const QString address = SeatAddress(console, member);
        if (SeatLinkUp(console, member) && !address.isEmpty())
            table[member] = address;
    }
    for (int member : members) {
        if (!table.count(member))
            continue;
        QByteArray list;
        int count = 0;
        for (const auto &[seat, address] : table) {
            if (seat == member)
                continue;
            list += address.toLatin1() + ',';
            ++count;
        }
        SendToSeat(console, member, Tag::StartIpTalk, texttag::field("COUNT", count) + texttag::field("IP", list));
    }
}

void DialSeatIp(Console &console, int caller, int called)
{
    NetDialOut(console, caller, called);
}

void AnswerCallIp(Console &console, int seat)
{
    NetAcceptDial(console, seat, true);
}

void HangUpCallIp(Console &console, int seat)
{
    NetEndCall(console, seat, true);
}

} // namespace ConnectSub_VOQKDSoft

void NetDialOut(Console &console, int caller, int called)
{
    if (!PhoneCalls::BeginDial(console, caller, called)) {
        SendToSeat(console, caller, Tag::AbortDial);
        return;
    }
    ringCalledSeat(console, caller, called);
}

void NetAcceptDial(Console &console, int seat, bool ipTalkLists)
{
    if (phoneOf(console, seat).State != Ringing)
        return;
    const int caller = PhoneCalls::FindCaller(console, seat);
    if (caller == 0)
        return;
    SendToSeat(console, caller, Tag::AcceptTalk);
    const std::vector<int> members = PhoneCalls::AnsweredCallMembers(console, caller, seat);
    PhoneCalls::ConnectMembers(console, members);
    if (ipTalkLists)
        ConnectSub_VOQKDSoft::SendCallAddressLists(console, members);
    console.boxcmd.followUps.joinCallGroup(console, caller, seat);
    sendTalkList(console, members);
}

void NetEndCall(Console &console, int seat, bool ipTalkLists)
{
    if (PhoneCalls::EndDial(console, seat) || phoneOf(console, seat).State != InCall)
        return;
    const PhoneSeatRow &row = phoneOf(console, seat);
    if (CountCallPartners(console, seat) == 2) {
        const int first = row.Members[1];
        const int second = row.Members[2];
        sendToEach(console, {first, second}, Tag::InterruptTalk);
        PhoneCalls::ReleasePair(console, first, second, true);
        if (ipTalkLists)
            sendToEach(console, {first, second}, Tag::StopIpTalk);
    } else {
        const std::vector<int> others = PhoneCalls::OtherMembers(console, seat);
        if (ipTalkLists) {
            SendToSeat(console, seat, Tag::StopIpTalk);
            ConnectSub_VOQKDSoft::SendCallAddressLists(console, others);
        }
        PhoneCalls::ReleaseMember(console, seat, others, true);
        sendTalkList(console, others);
    }
    console.boxcmd.followUps.leaveCallGroup(console, seat);
}

namespace {

// The seat of the message's seat-locate code; a code that names no seat is
// answered with "[ZylAvoid]" on the slot the message came on.
int senderSeat(Console &console, int slot, const QByteArray &data)
{
    const int seat = SeatOfMessage(console, data);
    if (seat < 1)
        answer(console, slot, Tag::ZylAvoid);
    return seat;
}

// A dial message's caller and the called seat (0 for a student number
// that has no seat); nothing without a number or a known caller.
struct Dial {
    int caller;
    int called;
};

std::optional<Dial> dialOf(Console &console, int slot, const QByteArray &data)
{
    const std::optional<int> number = texttag::keyNumber(data, "No");
    if (!number)
        return std::nullopt;
    const int caller = senderSeat(console, slot, data);
    if (caller < 1)
        return std::nullopt;
    return Dial{caller, FindSeatOfStudent(console, *number)};
}

void endCall(Console &console, int seat)
{
    if (ipTalk(console))
        ConnectSub_VOQKDSoft::HangUpCallIp(console, seat);
    else
        NetEndCall(console, seat);
}

} // namespace

void PhoneDialOut(Console &console, int slot, const QByteArray &data)
{
    const std::optional<Dial> dial = dialOf(console, slot, data);
    if (!dial)
        return;
    const auto [caller, called] = *dial;
    if (called == caller)
        answer(console, slot, Tag::AbortDial);
    else if (called < 1 || !console.netbox.TcpClientTable[size_t(called)].Online)
        answer(console, slot, Tag::ZylAvoid);
    else if (ipTalk(console))
        ConnectSub_VOQKDSoft::DialSeatIp(console, caller, called);
    else
        NetDialOut(console, caller, called);
}

void PhoneAcceptDial(Console &console, int slot, const QByteArray &data)
{
    const int seat = senderSeat(console, slot, data);
    if (seat < 1)
        return;
    if (ipTalk(console))
        ConnectSub_VOQKDSoft::AnswerCallIp(console, seat);
    else
        NetAcceptDial(console, seat);
}

void PhoneInterruptTalk(Console &console, int slot, const QByteArray &data)
{
    const int seat = senderSeat(console, slot, data);
    if (seat >= 1)
        endCall(console, seat);
}

void PhoneAbortDial(Console &console, int slot, const QByteArray &data)
{
    const std::optional<Dial> dial = dialOf(console, slot, data);
    if (!dial)
        return;
    endCall(console, dial->caller);
    // The called seat still rings: it is told the dial was given up.
    const int called = dial->called;
    if (called >= 1 && SeatLinkUp(console, called))
        SendToSeat(console, called, Tag::AbortDial);
}
