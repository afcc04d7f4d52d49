#pragma once

#include "hostlink/hostlink_state.h"

#include <QByteArray>
#include <QString>

class Console;

// Filling the command buffer. Senders call SetCommandHeader (or
// SetBoxCommandBytes), for a routing command ClearChannelMarks, mark
// channels in console.hostlink.Marks and PackChannelBitmap, then
// SendBoxCommand (or SendShortBoxCommand in the single-box demonstration).
void ClearCommandBuffer(Console &console);
// Letter in slot 1, each argument (0 to 99) as two decimal digits in slots
// 2-3 and 4-5.
void SetCommandHeader(Console &console, const QString &letter, int arg1, int arg2, bool clearFirst);
// Letter, two raw bytes in slots 2-3 and the number as two digits in 4-5.
void SetBoxCommandBytes(Console &console, const QString &letter, quint8 byte1, quint8 byte2, int number,
                        bool clearFirst);
void ClearChannelMarks(Console &console);
// Marks one channel (0 to 96); others are ignored.
void MarkChannel(Console &console, int channel);
// Writes the 9 (host versions 1-2) or 10 (3-4) bitmap bytes into slots 6 on.
void PackChannelBitmap(Console &console);
// Empties the copy of the channel marks the box models read.
void ClearChannelMarkCopy(Console &console);

// Number of bitmap bytes for a host version.
int ChannelBitmapLength(int hostVersion);
// Whether the buffer's letter carries the bitmap: R, S, F, and N with "A".
bool CarriesChannelBitmap(const BoxCommandBuffer &buffer);
// The frame the buffer holds: every slot up to the first -1, then CR; all 20
// slots without CR when none is -1.
QByteArray BuildHostCommandFrame(const BoxCommandBuffer &buffer);

// Sends the buffer as a full frame when the host port is open and hardware
// is used: sets HostFrameSent and the expected reply mode (by the current
// function, else replyMode), cuts the bitmap for letters that carry none,
// writes the frame, waits the send delay and logs it when the history
// option is on. Returns the bytes written (empty when nothing was sent).
QByteArray SendBoxCommand(Console &console, int replyMode);
// The reply mode a full frame sent now with replyMode leaves: the
// free-source, interpreter and exam functions read replies in modes of
// their own.
int ReplyModeOfSend(const Console &console, int replyMode);
// Letter, first argument and CR only; the reply mode is always replyMode.
QByteArray SendShortBoxCommand(Console &console, int replyMode);

// The audio channel of the teacher (73 when none is set up) and of the
// control PC (0 when none).
int GetTeacherChannel(Console &console);
int GetControlPcChannel(Console &console);

// Marks a box operation of several frames as under way. The receive poll
// still runs in its waits (the replies an operation waits for arrive then),
// but hands the operation back its command buffer, channel marks and switch
// lists after the replies it handled. Nests.
class CommandSequence {
public:
    explicit CommandSequence(Console &console);
    ~CommandSequence();
    CommandSequence(const CommandSequence &) = delete;
    CommandSequence &operator=(const CommandSequence &) = delete;

private:
    Console &console_;
};

bool HostPortOpen(const Console &console);
// True while a box operation is under way.
bool CommandSequenceActive(const Console &console);
