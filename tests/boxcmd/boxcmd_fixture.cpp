/*
 * Builds a console on memory ports for box-command tests. The constructor fixes the options the
 * tests rely on (no link delays, the hardware path taken, no recorder, exam timer or speaker),
 * opens the host link, configures box type 4 on host version 3 and then discards whatever setup
 * wrote, so each test sees only its own frames. The helpers write straight into the console's
 * seat, settings and panel tables, and frames() renders what the host port has received so far.
 */
#include "boxcmd_fixture.h"

#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/command_frame.h"
#include "panel/panel_state.h"

BoxCmdRig::BoxCmdRig()
{
    c().options.OptNoDelay = true;
    c().options.OptSkipHardware = false;
    c().options.OptStudentDigRecorder = false;
    c().options.OptExamTime = false;
    c().options.OptSpeaker = false;
    c().options.OptSpeakerChannel = -1;
    c().runtime.launcher = launcher;
    // A progress window not shown leaves its range as this.
    c().runtime.dialogs.ProgressMax = NotShown;
    ports = openMemoryHostLink(c());
    // As after start-up: the buffer holds end marks, not zeros.
    ClearCommandBuffer(c());
    configure(4, 3);
    clearFrames();
}

void BoxCmdRig::configure(int boxType, int hostVersion)
{
    // Type 55 is stored as box type 5 with OptPellar set, so configure(55, 3) and configure(5, 3)
    // differ only in that flag.
    c().options.OptBoxType = quint8(boxType == 55 ? 5 : boxType);
    c().options.OptPellar = boxType == 55;
    c().options.OptVoqHostVer = quint8(hostVersion);
}

void BoxCmdRig::seatCode(int seat, int channel)
{
    c().seats.BoxCodes[seat].Voq1 = QString::number(channel);
}

void BoxCmdRig::activeSeats(std::initializer_list<int> seats)
{
    for (int seat : seats) {
        c().seats.SeatInfo[seat].Active = true;
        seatCode(seat, seat);
    }
}

void BoxCmdRig::teacherChannel(int channel)
{
    c().settings.ChannelSetup[channel] = {1, 1};
    c().panel.SourceButtonSlots[1] = {true, 1, channel};
    // The count is only raised, never lowered, so a teacher channel set after higher source
    // buttons keeps their count.
    if (c().panel.SourceButtonCount < 1)
        c().panel.SourceButtonCount = 1;
}

void BoxCmdRig::sourceButton(int button, int type, int channel, bool on)
{
    c().panel.SourceButtonSlots[std::size_t(button)] = {true, type, channel};
    c().panel.MusicButtonOn[button] = on;
    // The count only grows: sourceButton(3, ...) after teacherChannel leaves it at 3, and a later
    // button 2 keeps it at 3.
    if (c().panel.SourceButtonCount < button)
        c().panel.SourceButtonCount = button;
}

void BoxCmdRig::amplifier(int channel)
{
    c().options.OptSpeaker = true;
    c().options.OptSpeakerChannel = qint16(channel);
}

std::vector<std::string> BoxCmdRig::frames()
{
    std::vector<std::string> out;
    // Every frame is rendered with the host version current at this call, not the one in force
    // when it was written.
    for (const QByteArray &f : ports.host->written)
        out.push_back(renderFrame(f, c().options.OptVoqHostVer));
    return out;
}
