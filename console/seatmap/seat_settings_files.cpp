// The seat-setup files: box codes, PC numbers, divider lines, seat-locate
// codes, video channels, booths and stage areas. Their sizes follow the
// current SeatCount, not the file.

#include "seatmap/seat_settings_files.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"

#include "boxcmd/channel_info_file.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files_io.h"
#include "seatmap/box_code_page.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"

namespace {

int seatCount(const Console &console)
{
    // Taken as is; the tables are indexed 1 to SeatCount.
    return console.core.SeatCount;
}

// What the teacher typed or chose in a seat's setup box on the main window.
QString pageText(const Console &console, SeatElement element, int seat)
{
    return console.seats.controls.at(element, seat).Caption;
}

qint16 pageListIndex(const Console &console, SeatElement element, int seat)
{
    return qint16(console.seats.controls.at(element, seat).ListIndex);
}

// The question of a page saver; only OK saves.
bool askPageSave(Console &console, const char *key)
{
    return ShowMessage(console, console.texts.value(key), 65, console.texts.value("MStr_Message"),
                       true)
        == MsgOk;
}

// After the box codes or seat-locate codes are saved: a changed seat
// arrangement voids the block-team plans.
void resetBlockTeamsAfterLocateChange(Console &console)
{
    if (!console.seatmap.SiteLocateChanged)
        return;
    // The flag is cleared before anything else, so a second save does not repeat the reset. Only
    // with OptBoxNumber 1 is the installer told, the block-team file deleted and the plans loaded
    // again.
    console.seatmap.SiteLocateChanged = false;
    if (console.options.OptBoxNumber != 1)
        return;
    ShowMessage(console, console.texts.value("MStr_ReSetSelfBlockTeam"), 64,
                console.texts.value("MStr_Message"));
    ShellDeleteFile(console.parPath(SelfDefBlockTeamFile));
    LoadSelfDefBlockTeam(console);
}

// After the box codes are saved: channels whose code was edited lose their
// audio-source entry, and the source buttons are laid out again.
void dropEditedChannels(Console &console)
{
    SeatMapState &seatmap = console.seatmap;
    if (!seatmap.ChannelSetupChanged)
        return;
    // Channel indices run 1 to ChannelCount; each channel flagged as edited has its audio-source
    // entry reset before the channel file is written.
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (seatmap.ChannelCodeEdited[size_t(ch)])
            console.settings.ChannelSetup[size_t(ch)] = {};
    }
    SaveChannelInfo(console);
    const int speaker = console.options.OptSpeakerChannel;
    // The speaker channel is range-checked before it indexes the flags; it is set to -1 when its
    // code was edited.
    if (speaker >= 0 && speaker <= ChannelCount && seatmap.ChannelCodeEdited[size_t(speaker)]) {
        console.options.OptSpeakerChannel = -1;
        SaveAdvanceOptions(console);
    }
    console.requests.sourcesChanged(console);
}

void refreshPcNoSnapshot(Console &console)
{
    // PcNoSnapshot is what roster placement matches PC-number codes against, so it is refreshed
    // after each load and save.
    for (int seat = 1; seat <= seatCount(console); ++seat)
        console.seatmap.PcNoSnapshot[size_t(seat)] = console.seatmap.PcNo[size_t(seat)];
}

} // namespace

void LoadBoxCodes(Console &console)
{
    SeatTablesState &seats = console.seats;
    SeatMapState &seatmap = console.seatmap;
    const int n = seatCount(console);
    // Rows are cleared and fixed colours reset first, so a missing or short file leaves defaults.
    for (int seat = 1; seat <= n; ++seat) {
        seats.BoxCodes[size_t(seat)] = {};
        seatmap.SeatFixedColor[size_t(seat)] = console.colors.SeatNormalColor;
    }
    const int hostVersion = console.options.OptVoqHostVer;
    // Layout: four codes per seat for every seat, then one fixed colour per seat.
    loadPar(console, console.parPath(BoxCodeFile), [&](ParLoad &io) {
        // Each code is taken as it is read: a file that ends inside a seat
        // keeps that seat's first codes.
        for (int seat = 1; seat <= n; ++seat) {
            BoxCodeRow &row = seats.BoxCodes[size_t(seat)];
            for (QString *code : {&row.Voq1, &row.Voq2, &row.Zyl1, &row.Zyl2}) {
                SettingsCell cell;
                io(cell);
                if (!io.ok())
                    break;
                *code = cell.toText();
            }
            // The file holds the first code in shown form; memory holds it in held form.
            row.Voq1 = VoqCodeHeld(row.Voq1, hostVersion);
        }
        for (int seat = 1; seat <= n; ++seat)
            io(seatmap.SeatFixedColor[size_t(seat)]);
    });
}

QString VoqCodeShown(const QString &held, int hostVersion)
{
    // Below host version 3, or for blank text, only trimming happens. Otherwise shown is held
    // minus VoqChannelOffset, and VoqCodeHeld adds it back. So with version 3, shown '5' is held
    // as 5 + VoqChannelOffset and shows as '5' again, and '05' comes back as '5'.
    if (hostVersion < 3 || held.trimmed().isEmpty())
        return held.trimmed();
    return QString::number(textValue(held) - VoqChannelOffset);
}

QString VoqCodeHeld(const QString &shown, int hostVersion)
{
    if (hostVersion < 3 || shown.trimmed().isEmpty())
        return shown.trimmed();
    return QString::number(textValue(shown) + VoqChannelOffset);
}

bool SaveBoxCodes(Console &console, int mode)
{
    SeatTablesState &seats = console.seats;
    SeatMapState &seatmap = console.seatmap;
    // SettingsSaved is cleared first and set only once the page question is answered OK.
    console.settings.SettingsSaved = false;
    if (mode == PageSaveFromPage) {
        // Cancel reloads the file, which discards the page edits, and returns false.
        if (!askPageSave(console, "MStr_AskSaveBoxCode")) {
            LoadBoxCodes(console);
            return false;
        }
        console.settings.SettingsSaved = true;
    }
    const int n = seatCount(console);
    const int hostVersion = console.options.OptVoqHostVer;
    // Other modes skip the question and the page copy and write what is already in memory.
    if (mode == PageSaveFromPage)
        CopyBoxCodesFromPage(console);
    const bool written = savePar(console, console.parPath(BoxCodeFile), [&](ParSave &io) {
        for (int seat = 1; seat <= n; ++seat) {
            const BoxCodeRow &row = seats.BoxCodes[size_t(seat)];
            // Blank first codes are written empty; other codes are written as the number of their
            // shown form, the inverse of the load conversion.
            if (row.Voq1.trimmed().isEmpty())
                io(QString());
            else
                io(SettingsCell::number(textValue(VoqCodeShown(row.Voq1, hostVersion))));
            io(row.Voq2);
            io(row.Zyl1);
            io(row.Zyl2);
        }
        for (int seat = 1; seat <= n; ++seat)
            io(seatmap.SeatFixedColor[size_t(seat)]);
    });
    // These follow-ups run even when the write failed.
    resetBlockTeamsAfterLocateChange(console);
    dropEditedChannels(console);
    return written;
}

void LoadPcNo(Console &console)
{
    const int n = seatCount(console);
    for (int seat = 1; seat <= n; ++seat)
        console.seatmap.PcNo[size_t(seat)].clear();
    loadPar(console, console.parPath(PcNoFile), [&](ParLoad &io) {
        for (int seat = 1; seat <= n; ++seat) {
            SettingsCell cell;
            io(cell);
            // A cell that fails to read leaves that seat's number empty.
            if (io.ok())
                console.seatmap.PcNo[size_t(seat)] = cell.toText();
        }
    });
    refreshPcNoSnapshot(console);
}

bool SavePcNo(Console &console, int mode)
{
    console.settings.SettingsSaved = false;
    const int n = seatCount(console);
    if (mode == PageSaveFromPage) {
        // Cancel leaves both the page text and the in-memory numbers unchanged.
        if (!askPageSave(console, "MStr_AskSavePcNo"))
            return false;
        console.settings.SettingsSaved = true;
        for (int seat = 1; seat <= n; ++seat)
            console.seatmap.PcNo[size_t(seat)] = pageText(console, SeatElement::PcNoText, seat);
    }
    const bool written = savePar(console, console.parPath(PcNoFile), [&](ParSave &io) {
        for (int seat = 1; seat <= n; ++seat)
            io(console.seatmap.PcNo[size_t(seat)]);
    });
    refreshPcNoSnapshot(console);
    return written;
}

namespace {

// One layout serves both reading and writing, so the two stay in step: the line colour, then per
// seat the vertical and horizontal colours and their on/off flags.
template <typename Io, typename SeatMap>
void siteLineColorLayout(Io &io, SeatMap &seatmap, int n)
{
    io(seatmap.SiteLineColor);
    for (int seat = 1; seat <= n; ++seat) {
        auto &row = seatmap.Dividers[size_t(seat)];
        io(row.VColor);
        io(row.HColor);
        io(row.VSet);
        io(row.HSet);
    }
}

} // namespace

void LoadSiteLineColor(Console &console)
{
    SeatMapState &seatmap = console.seatmap;
    const int n = seatCount(console);
    // Defaults come first, so a missing file leaves the default divider colour and default rows.
    seatmap.SiteLineColor = DefaultDividerColor;
    for (int seat = 1; seat <= n; ++seat)
        seatmap.Dividers[size_t(seat)] = DividerRow{};
    loadPar(console, console.parPath(SiteLineColorFile),
            [&](ParLoad &io) { siteLineColorLayout(io, seatmap, n); });
}

bool SaveSiteLineColor(Console &console)
{
    // There is no mode here: every save asks, and the dividers are written straight from memory
    // with no page copy.
    if (!askPageSave(console, "MStr_AskSaveSiteLine"))
        return false;
    return savePar(console, console.parPath(SiteLineColorFile),
                   [&](ParSave &io) { siteLineColorLayout(io, console.seatmap, seatCount(console)); });
}

void LoadSiteLocate(Console &console)
{
    SeatTablesState &seats = console.seats;
    SeatMapState &seatmap = console.seatmap;
    const int n = seatCount(console);
    for (int seat = 1; seat <= n; ++seat)
        seats.SeatLocate[size_t(seat)] = {};
    // Colour-table entries from index 1 on are reset and stored; index 0 is never in the file.
    for (size_t i = 1; i < seatmap.LocateColorTable.size(); ++i)
        seatmap.LocateColorTable[i] = console.colors.SeatNormalColor;
    loadPar(console, console.parPath(SiteLocateFile), [&](ParLoad &io) {
        // Layout: Row and Col per seat, then the colour table.
        for (int seat = 1; seat <= n; ++seat) {
            for (QString *part : {&seats.SeatLocate[size_t(seat)].Row, &seats.SeatLocate[size_t(seat)].Col}) {
                SettingsCell cell;
                io(cell);
                if (io.ok())
                    *part = cell.toText();
            }
        }
        for (size_t i = 1; i < seatmap.LocateColorTable.size(); ++i)
            io(seatmap.LocateColorTable[i]);
    });
    // When the code check returns 2, seat-locate display and colour partition are switched off.
    if (CheckSiteLocateCodes(console) == 2) {
        console.options.OptDispSiteLocate = 0;
        console.options.OptSiteLocateColorPartition = false;
    }
}

bool SaveSiteLocate(Console &console, int mode)
{
    SeatTablesState &seats = console.seats;
    SeatMapState &seatmap = console.seatmap;
    const int n = seatCount(console);
    console.settings.SettingsSaved = false;
    if (mode == PageSaveFromPage) {
        if (!askPageSave(console, "MStr_AskSaveSiteArrange")) {
            // Cancel reloads both files, discarding any in-memory box-code edits as well.
            LoadSiteLocate(console);
            LoadBoxCodes(console);
            return false;
        }
        // The box codes are written first, without a question. That forced save clears
        // SettingsSaved and, if SiteLocateChanged is set, runs the block-team reset before the
        // seat-locate file is written; this is why SettingsSaved is set only afterwards.
        SaveBoxCodes(console, PageSaveForced);
        console.settings.SettingsSaved = true;
        for (int seat = 1; seat <= n; ++seat) {
            seats.SeatLocate[size_t(seat)] = {pageText(console, SeatElement::Desk_CodeText1, seat),
                                              pageText(console, SeatElement::Desk_CodeText2, seat)};
        }
    }
    const bool written = savePar(console, console.parPath(SiteLocateFile), [&](ParSave &io) {
        for (int seat = 1; seat <= n; ++seat) {
            io(seats.SeatLocate[size_t(seat)].Row);
            io(seats.SeatLocate[size_t(seat)].Col);
        }
        for (size_t i = 1; i < seatmap.LocateColorTable.size(); ++i)
            io(seatmap.LocateColorTable[i]);
    });
    resetBlockTeamsAfterLocateChange(console);
    return written;
}

void LoadVideoChannel(Console &console)
{
    const int n = seatCount(console);
    // Clearing first leaves channels empty when the file is missing or short.
    for (int seat = 1; seat <= n; ++seat)
        console.settings.SeatVideoChannel[size_t(seat)].clear();
    loadPar(console, console.parPath(VideoChannelFile), [&](ParLoad &io) {
        for (int seat = 1; seat <= n; ++seat)
            io(console.settings.SeatVideoChannel[size_t(seat)]);
    });
}

bool SaveVideoChannel(Console &console, int mode)
{
    const int n = seatCount(console);
    // Cancel leaves both the page and memory as they were.
    if (mode == PageSaveFromPage) {
        if (!askPageSave(console, "MStr_AskSaveVideoChannel"))
            return false;
        console.settings.SettingsSaved = true;
        for (int seat = 1; seat <= n; ++seat)
            console.settings.SeatVideoChannel[size_t(seat)] =
                pageText(console, SeatElement::VideoChannelText, seat);
    }
    return savePar(console, console.parPath(VideoChannelFile), [&](ParSave &io) {
        for (int seat = 1; seat <= n; ++seat)
            io(console.settings.SeatVideoChannel[size_t(seat)]);
    });
}

void LoadTranRoom(Console &console)
{
    SettingsTables &t = console.settings;
    const int n = seatCount(console);
    // -1 is the no-booth default for the colour and for each seat, and it is kept when the file is
    // missing.
    t.BoothColor = -1;
    for (int seat = 1; seat <= n; ++seat)
        t.SeatBoothTable[size_t(seat)] = -1;
    loadPar(console, console.parPath(TranRoomFile), [&](ParLoad &io) {
        // Layout: booth colour, then one booth index per seat.
        io(t.BoothColor);
        for (int seat = 1; seat <= n; ++seat)
            io(t.SeatBoothTable[size_t(seat)]);
    });
}

bool SaveTranRoom(Console &console, int mode)
{
    SettingsTables &t = console.settings;
    const int n = seatCount(console);
    if (mode == PageSaveFromPage) {
        if (!askPageSave(console, "MStr_AskSaveTranRoomNo"))
            return false;
        t.SettingsSaved = true;
        // The booth index is the combo's list position as the page left it.
        for (int seat = 1; seat <= n; ++seat)
            t.SeatBoothTable[size_t(seat)] = pageListIndex(console, SeatElement::TranRoomCombo, seat);
    }
    return savePar(console, console.parPath(TranRoomFile), [&](ParSave &io) {
        io(t.BoothColor);
        for (int seat = 1; seat <= n; ++seat)
            io(t.SeatBoothTable[size_t(seat)]);
    });
}

void LoadPlayArea(Console &console)
{
    SeatMapState &seatmap = console.seatmap;
    const int n = seatCount(console);
    // -1 again means none; labels start empty.
    seatmap.PlayAreaColor = -1;
    for (int seat = 1; seat <= n; ++seat) {
        seatmap.SeatAreaTable[size_t(seat)] = -1;
        seatmap.SeatAreaLabel[size_t(seat)].clear();
    }
    loadPar(console, console.parPath(PlayAreaFile), [&](ParLoad &io) {
        // Layout: area colour, then all area indexes, then all labels.
        io(seatmap.PlayAreaColor);
        for (int seat = 1; seat <= n; ++seat)
            io(seatmap.SeatAreaTable[size_t(seat)]);
        for (int seat = 1; seat <= n; ++seat)
            io(seatmap.SeatAreaLabel[size_t(seat)]);
    });
}

bool SavePlayArea(Console &console, int mode)
{
    SeatMapState &seatmap = console.seatmap;
    const int n = seatCount(console);
    if (mode == PageSaveFromPage) {
        if (!askPageSave(console, "MStr_AskSavePlayAreaNo"))
            return false;
        console.settings.SettingsSaved = true;
        for (int seat = 1; seat <= n; ++seat) {
            // The stage-area page reuses the booth combo for the area index, and uses the first
            // code box, checked as a stage audio code, for the label.
            seatmap.SeatAreaTable[size_t(seat)] = pageListIndex(console, SeatElement::TranRoomCombo, seat);
            seatmap.SeatAreaLabel[size_t(seat)] = pageText(console, SeatElement::A_CodeText1, seat);
        }
    }
    return savePar(console, console.parPath(PlayAreaFile), [&](ParSave &io) {
        io(seatmap.PlayAreaColor);
        for (int seat = 1; seat <= n; ++seat)
            io(seatmap.SeatAreaTable[size_t(seat)]);
        for (int seat = 1; seat <= n; ++seat)
            io(seatmap.SeatAreaLabel[size_t(seat)]);
    });
}
