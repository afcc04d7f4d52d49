/*
 * The constructor points VOQ_COM1 at the fake host unit's device before any start; the destructor
 * closes the host link before unsetting it. writeLab saves the option record and box codes to
 * disk, then empties the codes in memory. frames and framesWithin poll the unit and render its
 * frames with the lab's host version.
 */
#include "fake_host_console.h"

#include "core/advance_options.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "hostlink/host_port.h"
#include "seatmap/seat_settings_files.h"
#include "support/frame_render.h"
#include "support/run_events.h"

FakeHostConsole::FakeHostConsole(TestConsoleApp::Time time)
    : app(time)
{
    qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
}

FakeHostConsole::~FakeHostConsole()
{
    CloseHostLink(console());
    qunsetenv("VOQ_COM1");
}

void FakeHostConsole::writeLab(int boxType, int hostVersion, const std::vector<int> &seats,
                               const std::function<void(AdvanceOptions &)> &adjust)
{
    Console &c = console();
    AdvanceOptions &o = c.options;
    o.OptBoxType = quint8(boxType);
    o.OptVoqHostVer = quint8(hostVersion);
    o.OptCom = 1;
    o.OptNoDelay = true;
    o.OptBackupPending = false;
    o.OptSysFileBackup = false;
    if (adjust)
        adjust(o);
    SaveAdvanceOptions(c);
    // The seat files have as many seats as the options give the lab.
    DeriveSeatGeometry(c);
    for (int seat : seats)
        c.seats.BoxCodes[seat].Voq1 = VoqCodeHeld(QString::number(seat), hostVersion);
    SaveBoxCodes(c, -1);
    // The in-memory codes are emptied after saving, so start() has to read them back from the
    // files.
    for (int seat : seats)
        c.seats.BoxCodes[seat] = {};
    hostVersion_ = hostVersion;
    // The same version renders the frames in takeFrames and is given to the fake unit.
    host.setHostVersion(hostVersion);
}

std::vector<std::string> FakeHostConsole::takeFrames()
{
    std::vector<std::string> out;
    for (const auto &frame : host.frames())
        out.push_back(renderFrame(frame.bytes, hostVersion_));
    host.clearFrames();
    return out;
}

std::vector<std::string> FakeHostConsole::frames(size_t count)
{
    runEventsUntil([&] {
        host.collect();
        return host.frames().size() >= count;
    }, 2000);
    return takeFrames();
}

std::vector<std::string> FakeHostConsole::framesWithin(int timeoutMs)
{
    runEventsUntil([&] {
        host.collect();
        return false;
    }, timeoutMs);
    return takeFrames();
}
