#include "panel/panel_settings_files.h"

#include "core/settings_files.h"
#include "core/settings_files_io.h"
#include "panel/button_panel.h"

namespace {

const QString DefaultWebLinkAddress = QStringLiteral("http://localhost/");
const QString DefaultSupplierTitle = QStringLiteral("VOQ Language Laboratory");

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

template <typename Io>
void networkLayout(Io &io, SettingsTables &t)
{
    io(t.WebLinkAddress);
    io(t.SupplierTitle);
}

void showWebLinkTip(Console &console)
{
    const QString title = console.settings.SupplierTitle.trimmed();
    SetTuitionButtonTip(
        console, 10, title.isEmpty() ? QStringLiteral(" ? ") : QLatin1Char(' ') + title + QLatin1Char(' '));
}

} // namespace

void LoadChannelInfo(Console &console)
{
    SettingsTables &t = console.settings;
    t.ChannelSetup.fill({});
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

void LoadNetwork(Console &console)
{
    SettingsTables &t = console.settings;
    t.WebLinkAddress = DefaultWebLinkAddress;
    t.SupplierTitle = DefaultSupplierTitle;
    loadPar(console, console.parPath(NetworkFile), [&](ParLoad &io) { networkLayout(io, t); });
    showWebLinkTip(console);
}

bool SaveNetwork(Console &console)
{
    const bool written = savePar(console, console.parPath(NetworkFile),
                                 [&](ParSave &io) { networkLayout(io, console.settings); });
    showWebLinkTip(console);
    return written;
}
