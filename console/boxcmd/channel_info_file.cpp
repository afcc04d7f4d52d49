/*
 * Loads and saves the enabled mark and type of each audio channel through one layout template
 * shared by both directions, so the field order of the file is defined in one place. A load first
 * resets the table and puts three default entries in place, chosen by host version. It then lets
 * the file override them and rebuilds the source button table. When the file is incomplete, it
 * also moves the video combination file aside and reloads it.
 */
#include "boxcmd/channel_info_file.h"

#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/damaged_files.h"
#include "core/settings_files.h"
#include "core/settings_files_io.h"
#include "core/settings_tables.h"

namespace {

// Channels 1 to ChannelCount come first and entry 0 comes last. Load and save both use this order,
// so changing it changes the file format in both directions.
template <typename Io>
void channelInfoLayout(Io &io, SettingsTables &t)
{
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        io(t.ChannelSetup[size_t(ch)].Enabled);
        io(t.ChannelSetup[size_t(ch)].Type);
    }
    io(t.ChannelSetup[0].Enabled);
    io(t.ChannelSetup[0].Type);
}

} // namespace

void LoadChannelInfo(Console &console)
{
    SettingsTables &t = console.settings;
    t.ChannelSetup.fill({});
    // Host version 3 and up gets defaults on channels 0, 5 and 6, and older hosts on channels 2, 3
    // and 4. Every other entry stays as fill left it.
    if (console.options.OptVoqHostVer >= 3) {
        t.ChannelSetup[0] = {1, 1};
        t.ChannelSetup[5] = {1, 2};
        t.ChannelSetup[6] = {1, 3};
    } else {
        t.ChannelSetup[2] = {1, 1};
        t.ChannelSetup[3] = {1, 2};
        t.ChannelSetup[4] = {1, 3};
    }
    const bool complete = loadPar(console, console.parPath(ChannelInfoFile),
                                  [&](ParLoad &io) { channelInfoLayout(io, t); });
    // The source button table is rebuilt whether or not the file was complete.
    BuildSourceButtonTable(console);
    if (!complete) {
        // The video combination follows the channels back to its defaults;
        // the file is set aside rather than lost.
        MoveSettingsFileAside(console, console.parPath(VideoCombFile), console.parPath(ChannelInfoFile));
        LoadVideoComb(console);
    }
}

bool SaveChannelInfo(Console &console)
{
    return savePar(console, console.parPath(ChannelInfoFile),
                   [&](ParSave &io) { channelInfoLayout(io, console.settings); });
}
