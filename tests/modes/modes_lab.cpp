/*
 * Sets up a console test lab on top of TestConsoleApp and the fake host unit. The constructor
 * points COM1 at the host's pseudo-terminal and presets the options. start() saves the options,
 * writes and saves a box code and a desk code for each seat, starts the app, opens the host port
 * and drops the start-up frames. frames() drains what the host collected since the last call.
 * Callers must change options() before start(), because start() saves them first.
 */
#include "modes_lab.h"

#include "core/advance_options.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "seatmap/seat_settings_files.h"

#include <poll.h>

ModesLab::ModesLab()
{
    // The variable is set only when the host is ready; otherwise start() returns false before
    // saving anything.
    if (host.isReady())
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
    AdvanceOptions &o = options();
    o.OptBoxType = 4;
    o.OptVoqHostVer = 2;
    o.OptCom = 1;
    o.OptNoDelay = true;
    o.OptBackupPending = false;
    o.OptSysFileBackup = false;
    o.OptClassicTapeRec = true;
    o.OptSpeaker = false;
    o.OptSpeakerChannel = -1;
}

ModesLab::~ModesLab()
{
    CloseHostLink(app.console());
    qunsetenv("VOQ_COM1");
}

bool ModesLab::start(int seats, bool zylBoxes)
{
    Console &c = console();
    c.options.OptZylBox = zylBoxes;
    if (!host.isReady() || !SaveAdvanceOptions(c))
        return false;
    // Seats run from 1 to seats inclusive, and seat n gets code n: start(4, true) writes Voq1 and
    // Zyl2 as "1" to "4".
    for (int seat = 1; seat <= seats; ++seat) {
        c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
        c.seats.SeatLocate[seat] = deskCode(seat);
        if (zylBoxes)
            c.seats.BoxCodes[seat].Zyl2 = QString::number(seat);
    }

    if (!SaveBoxCodes(c, -1) || !SaveSiteLocate(c, 1))
        return false;
    host.setHostVersion(c.options.OptVoqHostVer);
    if (app.start() != StartupResult::Running || !HostPortOpen(c))
        return false;
    // The start-up's frames are not what these tests look at.
    host.waitForFrames(1000, 300);
    // Clearing here means the first frames() call returns only frames sent after start().
    host.clearFrames();
    return true;
}

std::vector<QByteArray> ModesLab::frames()
{
    // Whatever the console wrote has reached the pseudo-terminal once its
    // call returned; a short settle lets the last bytes through.
    for (int i = 0; i < 5; ++i) {
        // Five rounds with a 2 ms poll give roughly 10 ms of settling, with a collect before each
        // wait.
        host.collect();
        ::poll(nullptr, 0, 2);
    }
    std::vector<QByteArray> out;
    for (const auto &f : host.frames())
        out.push_back(f.bytes);
    // Clearing makes each call return only the frames since the previous call.
    host.clearFrames();
    return out;
}

QByteArray frame(const char *letterAndDigits)
{
    // For example, frame("A0102") gives the bytes "A0102\r".
    return QByteArray(letterAndDigits) + '\r';
}

QByteArray zyl(quint8 command, quint8 data)
{
    // zyl(0x11, 0) gives the three bytes AA 11 00.
    QByteArray bytes(3, char(0xAA));
    bytes[1] = char(command);
    bytes[2] = char(data);
    return bytes;
}
