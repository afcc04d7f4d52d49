/*
 * Sends three recorder frames over the host link. The audio path and the teacher stop first clear
 * the channel marks and pack the channel bitmap, then set the header and send. The stop to every
 * box sets its header with true as the last argument and packs no bitmap.
 */
#include "recorders/box_recorder_frames.h"

#include "core/console.h"
#include "hostlink/command_frame.h"

namespace {
int audioPath(int state)
{
    // For example, state 11 gives path 4 and state 7 gives 0.
    switch (state) {
    case 3:
    case 12: return 1;
    case 4: return 2;
    case 5: return 3;
    case 10:
    case 11: return 4;
    default: return 0;
    }
}
} // namespace

void SendBoxAudioPath(Console &console, int state)
{
    ClearChannelMarks(console);
    PackChannelBitmap(console);
    if (const int path = audioPath(state); path != 0)
        SetCommandHeader(console, QStringLiteral("P"), path, 0, false);
    SendBoxCommand(console, 0);
}

void SendTeacherBoxStop(Console &console)
{
    ClearChannelMarks(console);
    PackChannelBitmap(console);
    SetCommandHeader(console, QStringLiteral("s"), 81, 0, false);
    SendBoxCommand(console, 0);
}

void SendAllBoxesStop(Console &console)
{
    if (!console.options.OptStudentDigRecorder)
        return;
    SetCommandHeader(console, QStringLiteral("s"), 0, 0, true);
    SendBoxCommand(console, 0);
}
