/*
 * Resets the channel tables of the recorder transfers. InitTranChannels clears the run's rows and
 * copy marks. Unless keep is set, it also resets which channels the list picks, the segment range
 * and the run's date folder. InitTranLoadChannels clears only the load's rows and marks.
 */
#include "interpreter/audio_routing.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "interpreter/interpreter_state.h"
#include "usbxfer/usb_transfer.h"

namespace {

// The names the result lines give a channel until a run renames it.
QString defaultChannelName(int channel)
{
    if (channel == AudioSourceChannel)
        return QStringLiteral("Audio Source Channel");
    if (channel == TeacherChannel)
        return QStringLiteral("Teacher Channel");
    return QStringLiteral("Students Channel %1").arg(channel);
}

void resetChannels(TranChannelRows &table, TranMarkTable &marks)
{
    for (auto &row : marks)
        row.fill(false);
    for (int channel = 1; channel <= TranChannelCount; ++channel)
        table[size_t(channel)] = {false, defaultChannelName(channel), QString(), 0};
}

// With the audio integrator the booths 1 to 12 and the teacher take part,
// without it the booths 1 to 10.
bool listedByDefault(const Console &console, int channel)
{
    // With the integrator, every channel except the audio source is listed.
    if (console.options.OptTranVoice)
        return channel != AudioSourceChannel;
    // Without it, only channels 1 to 10 are listed.
    return channel <= 10;
}

} // namespace

void InitTranChannels(Console &console, bool keep)
{
    InterpreterState &tran = console.interpreter;
    resetChannels(tran.TranChannelTable, tran.TranCopyMarks);
    if (keep)
        return;
    SettingsTables &list = console.settings;
    for (int channel = 1; channel <= TranChannelCount; ++channel)
        list.TranListFlags[size_t(channel)] = listedByDefault(console, channel);
    // With both at 0, CopyRoomChannelFiles copies no segment: the last segment works out to 0, and
    // the loop runs from 1 to 0.
    list.TranListFirst = 0;
    list.TranListLast = 0;
    // Each fresh init names a new run folder, which TranRunFolder places under VoiceFolder.
    tran.TranDateFolder = MakeSubmitFolderName(console);
}

void InitTranLoadChannels(Console &console)
{
    resetChannels(console.interpreter.TranLoadChannelTable, console.interpreter.TranLoadMarks);
}
