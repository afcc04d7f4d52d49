/*
 * Loads and saves the network settings file, whose two fields, the web link address and the
 * supplier title, are read and written in the same order by one layout template. After either a
 * load or a save, tuition button 10's tooltip is refreshed from the title.
 */
#include "panel/panel_settings_files.h"

#include "core/settings_files.h"
#include "core/settings_files_io.h"
#include "core/settings_tables.h"
#include "panel/button_panel.h"

namespace {

// A load first sets these defaults, so any field that loadPar leaves unset keeps them.
const QString DefaultWebLinkAddress = QStringLiteral("http://localhost/");
const QString DefaultSupplierTitle = QStringLiteral("VOQ Language Laboratory");

template <typename Io>
void networkLayout(Io &io, SettingsTables &t)
{
    io(t.WebLinkAddress);
    io(t.SupplierTitle);
}

void showWebLinkTip(Console &console)
{
    // A blank or all-space title shows " ? "; any other title is trimmed and padded with one space
    // on each side, so "  Lab" becomes " Lab ".
    const QString title = console.settings.SupplierTitle.trimmed();
    SetTuitionButtonTip(
        console, 10, title.isEmpty() ? QStringLiteral(" ? ") : QLatin1Char(' ') + title + QLatin1Char(' '));
}

} // namespace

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
    // The tip is refreshed even when the write fails; the returned flag tells the caller whether
    // the file was written.
    const bool written = savePar(console, console.parPath(NetworkFile),
                                 [&](ParSave &io) { networkLayout(io, console.settings); });
    showWebLinkTip(console);
    return written;
}
