/*
 * Builds and sends box command frames after range-checking their fields, recording each refused
 * frame in a bounded list instead of sending it. Header frames take two numbers from 0 to 99, and
 * byte frames take bytes from 0 to 255. A failed check logs a SkippedFrame entry and returns
 * false. The mark helpers wrap the channel marks that sendUnmarked clears and packs before its
 * header.
 */
#include "boxcmd/frames.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"

namespace boxcmd {

namespace {
bool fitsTwoDigits(int v)
{
    return v >= 0 && v <= 99;
}
bool fitsByte(int v)
{
    return v >= 0 && v <= 255;
}
QString letterText(char letter)
{
    return QString(QChar::fromLatin1(letter));
}
bool headerFits(Console &c, char letter, int a, int b)
{
    if (fitsTwoDigits(a) && fitsTwoDigits(b))
        return true;
    logSkip(c, QStringLiteral("%1 %2 %3").arg(letterText(letter)).arg(a).arg(b));
    return false;
}
} // namespace

void recordRefusal(Console &c, const QString &what)
{
    QStringList &refusals = c.boxcmd.Refusals;
    // Refusals holds at most MaxRefusals entries. Once it is full, the oldest entry is dropped
    // before each append.
    if (refusals.size() >= BoxCmdState::MaxRefusals)
        refusals.removeFirst();
    refusals.append(what);
}

void logSkip(Console &c, const QString &why)
{
    recordRefusal(c, QStringLiteral("SkippedFrame(%1)").arg(why));
}

bool sendHeader(Console &c, char letter, int a, int b, int replyMode)
{
    if (!headerFits(c, letter, a, b))
        return false;
    SetCommandHeader(c, letterText(letter), a, b, false);
    SendBoxCommand(c, replyMode);
    return true;
}

// Differs from sendHeader only in passing true as SetCommandHeader's last argument.
bool sendCleared(Console &c, char letter, int a, int b, int replyMode)
{
    if (!headerFits(c, letter, a, b))
        return false;
    SetCommandHeader(c, letterText(letter), a, b, true);
    SendBoxCommand(c, replyMode);
    return true;
}

bool sendUnmarked(Console &c, char letter, int a, int b, int replyMode)
{
    // Marks are cleared and packed before the range check, so a refused header still leaves the
    // marks empty.
    ClearChannelMarks(c);
    PackChannelBitmap(c);
    return sendHeader(c, letter, a, b, replyMode);
}

bool sendUnmarkedOrShort(Console &c, char letter, int a, int b)
{
    if (!headerFits(c, letter, a, b))
        return false;
    ClearChannelMarks(c);
    PackChannelBitmap(c);
    SetCommandHeader(c, letterText(letter), a, b, false);
    // The demonstration box receives the short form of the command.
    if (c.options.OptOneBoxDemo)
        SendShortBoxCommand(c, 0);
    else
        SendBoxCommand(c, 0);
    return true;
}

bool sendBytes(Console &c, char letter, int byte1, int byte2, int number, bool clearFirst)
{
    if (!fitsByte(byte1) || !fitsByte(byte2) || !fitsTwoDigits(number)) {
        logSkip(c, QStringLiteral("%1 %2 %3 %4").arg(letterText(letter)).arg(byte1).arg(byte2).arg(number));
        return false;
    }
    SetBoxCommandBytes(c, letterText(letter), quint8(byte1), quint8(byte2), number, clearFirst);
    SendBoxCommand(c, 0);
    return true;
}

bool sendThreeBytes(Console &c, char letter, int byte1, int byte2)
{
    if (!fitsByte(byte1) || !fitsByte(byte2)) {
        logSkip(c, QStringLiteral("%1 %2 %3").arg(letterText(letter)).arg(byte1).arg(byte2));
        return false;
    }
    // Bypasses SetBoxCommandBytes. After clearing, entries 1 to 3 hold the letter and the two
    // bytes, and entry 0 keeps its cleared value.
    ClearCommandBuffer(c);
    BoxCommandBuffer &buf = c.hostlink.CommandBuffer;
    buf[1] = qint16(quint8(letter));
    buf[2] = qint16(byte1);
    buf[3] = qint16(byte2);
    SendBoxCommand(c, 0);
    return true;
}

void mark(Console &c, int channel)
{
    MarkChannel(c, channel);
}

void markOpt(Console &c, std::optional<int> channel)
{
    if (channel)
        MarkChannel(c, *channel);
}

void clearMarks(Console &c)
{
    ClearChannelMarks(c);
}

void pack(Console &c)
{
    PackChannelBitmap(c);
}

std::optional<int> seatChannel(const Console &c, int seat)
{
    // An out-of-range seat, or one whose Voq1 code is blank after trimming, has no channel, so
    // markOpt marks nothing for it.
    if (!isSeatNumber(seat) || c.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
        return std::nullopt;
    return SeatAudioChannel(c, seat);
}

int teacherChannel(Console &c)
{
    return GetTeacherChannel(c);
}

} // namespace boxcmd
