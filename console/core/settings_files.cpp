// Settings files that belong to the colours, block teams, manual send
// window, material catalogue, camera lines, video and music combinations,
// transfers, hub positions and box addresses.

#include "core/settings_files.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/program_folders.h"
#include "core/settings_files_io.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "platform/program_folder.h"

#include <QFileInfo>

namespace {

// Version 3 or higher switches LoadVideoComb and LoadMusicComb to their preset rows.
bool newHost(const Console &console)
{
    return console.options.OptVoqHostVer >= 3;
}

// Colours of the frames and the active buttons by operating system.
struct SystemColors {
    int system;
    qint32 light;
    qint32 dark;
    qint32 activeButton;
};
// Looked up by console.options.OptSystem when the colours are set.
constexpr SystemColors SystemColorTable[] = {
    {6, 0xFFFFFF, 0x9F9F9F, 0x8000FF},
    {5, 0xFFFFFF, 0x7F7F7F, 0xDCFEFC},
    {3, 0xFFFFFF, 0x7F7F7F, 0x8000FF},
};
// Used when OptSystem matches no row of the table.
constexpr SystemColors OtherSystemColors = {0, 0xDFDFDF, 0x8A8A8A, 0xDCFEFC};

// The palette's in-use mark is stored as 1 or 0.
void refColorLayout(ParLoad &io, ColorScheme &c)
{
    for (qint32 *color : {&c.SelectColor, &c.SeatNormalColor, &c.LightLineColor, &c.DarkLineColor,
                          &c.ActiveButtonColor})
        io(*color);
    for (int i = 1; i <= PaletteSize; ++i) {
        SettingsCell color;
        SettingsCell inUse;
        io(color);
        if (io.ok())
            c.GroupPalette[size_t(i)].Color = qint32(color.toNumber());
        io(inUse);
        if (io.ok())
            c.GroupPalette[size_t(i)].InUse = inUse.toNumber() != 0;
    }
    io(c.RandomPickColor);
}

// Must write exactly the order the loading overload reads. Palette element 0 is neither read nor
// written.
void refColorLayout(ParSave &io, const ColorScheme &c)
{
    for (qint32 color : {c.SelectColor, c.SeatNormalColor, c.LightLineColor, c.DarkLineColor,
                         c.ActiveButtonColor})
        io(color);
    for (int i = 1; i <= PaletteSize; ++i) {
        io(SettingsCell::number(c.GroupPalette[size_t(i)].Color));
        // The mark is written as the number 1 or 0, which the loader turns back into a bool by
        // comparing with 0.
        io(SettingsCell::number(c.GroupPalette[size_t(i)].InUse ? 1 : 0));
    }
    io(c.RandomPickColor);
}

// One template serves both ParLoad and ParSave, so one list fixes the field order for both
// directions.
template <typename Io>
void blockTeamLayout(Io &io, SettingsTables &t, int n)
{
    for (int plan = 1; plan <= BlockTeamPlans; ++plan) {
        io(t.BlockTeamUsed[size_t(plan)]);
        // The number of seats per plan comes from console.core.SeatCount, so a file must be read
        // with the same count it was written with.
        for (int seat = 1; seat <= n; ++seat) {
            io(t.BlockTeamLayout[size_t(plan)][size_t(seat)].TeamNo);
            io(t.BlockTeamLayout[size_t(plan)][size_t(seat)].TeamColor);
        }
    }
}

// A fixed sequence: port, settings and type, then text and data type for each line, then the
// target.
template <typename Io>
void protocolLayout(Io &io, SettingsTables &t)
{
    io(t.ManualSendPort);
    io(t.ManualSendSettings);
    io(t.ManualSendType);
    for (int i = 1; i <= ManualSendLineCount; ++i) {
        io(t.ManualSendLines[size_t(i)].Text);
        io(t.ManualSendLines[size_t(i)].DataType);
    }
    io(t.ManualSendTarget);
}

template <typename Io>
void musicMakeLayout(Io &io, SettingsTables &t)
{
    for (int i = 1; i <= CatalogueSize; ++i) {
        CatalogueEntry &e = t.MaterialCatalogue[size_t(i)];
        io(e.ClassName);
        io(e.Date);
        io(e.Time);
        io(e.Title);
        io(e.Length);
    }
}

template <typename Io>
void segAdmLayout(Io &io, SettingsTables &t)
{
    for (int i = 1; i <= CatalogueSize; ++i) {
        io(t.SegmentLockTable[size_t(i)].Open);
        io(t.SegmentLockTable[size_t(i)].OpenedBy);
    }
}

template <typename Io>
void moveCcdInfoLayout(Io &io, SettingsTables &t)
{
    // The three camera tables are stored one after another in A, B, C order, each with rows 1 to
    // CameraRows.
    for (CameraInfoTable *table : {&t.CameraInfoA, &t.CameraInfoB, &t.CameraInfoC}) {
        for (int row = 1; row <= CameraRows; ++row) {
            CameraInfoRow &r = (*table)[size_t(row)];
            io(r.Label);
            io(r.Type);
            io(r.Port);
            io(r.CameraNo);
            io(r.VideoChannel);
        }
    }
}

template <typename Io>
void videoCombLayout(Io &io, SettingsTables &t)
{
    for (int i = 1; i <= VideoCombSize; ++i) {
        io(t.VideoCombTable[size_t(i)].Source);
        io(t.VideoCombTable[size_t(i)].Target);
    }
    io(t.VideoCombChoice);
}

// Takes the fields separately so the same layout fills either the settings or a caller's
// VoiceTransferList.
template <typename Io>
void transferListLayout(Io &io, qint16 &first, qint16 &last, std::array<bool, TransferFlagCount + 1> &flags)
{
    io(first);
    io(last);
    for (int i = 1; i <= TransferFlagCount; ++i)
        io(flags[size_t(i)]);
}

template <typename Io>
void transferListLayout(Io &io, SettingsTables &t)
{
    transferListLayout(io, t.TranListFirst, t.TranListLast, t.TranListFlags);
}

template <typename Io>
void transferTableLayout(Io &io, ExamineeTable &table)
{
    // Stored column by column. Columns run from 1 but rows run from 0 to ExamineeRows - 1.
    for (int col = 1; col <= ExamineeColumns; ++col) {
        for (int row = 0; row < ExamineeRows; ++row)
            io(table[size_t(col)][size_t(row)]);
    }
}

template <typename Io>
void transferTableLayout(Io &io, SettingsTables &t)
{
    transferTableLayout(io, t.ExamineeList);
}

template <typename Io>
void musicCombLayout(Io &io, SettingsTables &t)
{
    for (int i = 1; i <= MusicCombSize; ++i) {
        MusicCombEntry &e = t.MusicCombTable[size_t(i)];
        io(e.SourceCode);
        io(e.VolumeChannel);
        io(e.Volume);
    }
    io(t.Channel6Volume);
    io(t.Channel7Volume);
}

template <typename Io>
void boxIpLayout(Io &io, SettingsTables &t)
{
    // Prefixes 1 to 3, then every row from 1 to IpRows.
    for (int i = 1; i <= 3; ++i)
        io(t.IpPrefix[size_t(i)]);
    for (int row = 1; row <= IpRows; ++row) {
        // The range-for covers every element of the row, including any at index 0, unlike the
        // 1-based loops elsewhere in this file.
        for (QString &cell : t.IpTable[size_t(row)])
            io(cell);
    }
}

} // namespace

void LoadSysFileBackupInfo(Console &console)
{
    SettingsTables &t = console.settings;
    // The names are cleared first, so a missing or unreadable file leaves them empty; loadPar's
    // result is not used.
    t.BackupSchool.clear();
    t.BackupRoom.clear();
    t.BackupPeople.clear();
    loadPar(console, console.parPath(SysFileBackupInfoFile), [&](ParLoad &io) {
        io(t.BackupSchool);
        io(t.BackupRoom);
        io(t.BackupPeople);
    });
}

bool SaveSysFileBackupInfo(Console &console)
{
    const SettingsTables &t = console.settings;
    // Written in the same order the loader reads them: school, room, people.
    return savePar(console, console.parPath(SysFileBackupInfoFile), [&](ParSave &io) {
        io(t.BackupSchool);
        io(t.BackupRoom);
        io(t.BackupPeople);
    });
}

void LoadRefColor(Console &console, bool defaultsOnly)
{
    ColorScheme &c = console.colors;
    // The defaults are applied first and the file only overrides them. OptSystem chooses the line
    // colours, and when several rows match, the last one wins.
    const ColorScheme defaults;
    c.SelectColor = defaults.SelectColor;
    c.RandomPickColor = defaults.RandomPickColor;
    c.SeatNormalColor = SysButtonFaceColor;
    SystemColors colors = OtherSystemColors;
    for (const SystemColors &s : SystemColorTable) {
        if (s.system == console.options.OptSystem)
            colors = s;
    }
    c.LightLineColor = colors.light;
    c.DarkLineColor = colors.dark;
    c.ActiveButtonColor = colors.activeButton;
    c.GroupPalette = defaults.GroupPalette;
    // With defaultsOnly the scheme stays at these defaults and the file is not read.
    if (defaultsOnly)
        return;
    loadPar(console, console.parPath(RefColorFile), [&](ParLoad &io) { refColorLayout(io, c); });
}

// Mode 0 with a palette first takes the dialog's entries 1 to PaletteSize; any other call saves
// the scheme as it is held.
bool SaveRefColor(Console &console, int mode, const std::array<PaletteEntry, 21> *dialogPalette)
{
    ColorScheme &c = console.colors;
    if (mode == 0 && dialogPalette) {
        for (int i = 1; i <= PaletteSize; ++i) {
            const PaletteEntry &entry = (*dialogPalette)[size_t(i)];
            // The face colour is stored as 0: an entry with SysButtonFaceColor marked in use
            // becomes {0, true}.
            c.GroupPalette[size_t(i)] = {entry.Color == SysButtonFaceColor ? 0 : entry.Color, entry.InUse};
        }
    }
    // The random pick always shows in the selection colour.
    c.RandomPickColor = c.SelectColor;
    return savePar(console, console.parPath(RefColorFile), [&](ParSave &io) { refColorLayout(io, c); });
}

void LoadSelfDefBlockTeam(Console &console)
{
    SettingsTables &t = console.settings;
    // Every plan and seat is cleared first, so seats beyond the file's end stay empty.
    t.BlockTeamUsed.fill(false);
    for (auto &plan : t.BlockTeamLayout)
        plan.fill({});
    loadPar(console, console.parPath(SelfDefBlockTeamFile),
            [&](ParLoad &io) { blockTeamLayout(io, t, console.core.SeatCount); });
}

bool SaveSelfDefBlockTeam(Console &console)
{
    return savePar(console, console.parPath(SelfDefBlockTeamFile), [&](ParSave &io) {
        blockTeamLayout(io, console.settings, console.core.SeatCount);
    });
}

void LoadProtocol(Console &console)
{
    SettingsTables &t = console.settings;
    const SettingsTables defaults;
    t.ManualSendPort = defaults.ManualSendPort;
    t.ManualSendSettings = defaults.ManualSendSettings;
    t.ManualSendType = defaults.ManualSendType;
    for (ManualSendLine &line : t.ManualSendLines)
        line = {SettingsCell::text({}), SettingsCell::number(t.ManualSendType - 1)};
    t.ManualSendTarget = defaults.ManualSendTarget;
    loadPar(console, console.parPath(ProtocolFile), [&](ParLoad &io) { protocolLayout(io, t); });
}

bool SaveProtocol(Console &console)
{
    return savePar(console, console.parPath(ProtocolFile),
                   [&](ParSave &io) { protocolLayout(io, console.settings); });
}

void ClearCatalogueEntry(Console &console, int entry)
{
    // Entries outside 1 to CatalogueSize are ignored without any message.
    if (entry >= 1 && entry <= CatalogueSize)
        console.settings.MaterialCatalogue[size_t(entry)] = CatalogueEntry{};
}

void LoadMusicMake(Console &console)
{
    // The catalogue is emptied first, so a missing file leaves every entry blank.
    for (int i = 1; i <= CatalogueSize; ++i)
        ClearCatalogueEntry(console, i);
    loadPar(console, console.parPath(MusicMakeFile),
            [&](ParLoad &io) { musicMakeLayout(io, console.settings); });
}

bool SaveMusicMake(Console &console)
{
    return savePar(console, console.parPath(MusicMakeFile),
                   [&](ParSave &io) { musicMakeLayout(io, console.settings); });
}

void LoadSegAdm(Console &console)
{
    console.settings.SegmentLockTable.fill({});
    loadPar(console, console.parPath(SegAdmFile),
            [&](ParLoad &io) { segAdmLayout(io, console.settings); });
}

bool SaveSegAdm(Console &console)
{
    return savePar(console, console.parPath(SegAdmFile),
                   [&](ParSave &io) { segAdmLayout(io, console.settings); });
}

void LoadMoveCcdInfo(Console &console)
{
    SettingsTables &t = console.settings;
    t.CameraInfoA.fill({});
    t.CameraInfoB.fill({});
    t.CameraInfoC.fill({});
    loadPar(console, console.parPath(MoveCcdInfoFile), [&](ParLoad &io) { moveCcdInfoLayout(io, t); });
}

bool SaveMoveCcdInfo(Console &console)
{
    return savePar(console, console.parPath(MoveCcdInfoFile),
                   [&](ParSave &io) { moveCcdInfoLayout(io, console.settings); });
}

void LoadVideoComb(Console &console)
{
    SettingsTables &t = console.settings;
    t.VideoCombTable.fill({});
    if (newHost(console)) {
        // With the newer host, rows 1 to 3 default to source i and target 0; otherwise every row
        // stays empty.
        for (int i = 1; i <= 3; ++i)
            t.VideoCombTable[size_t(i)] = {SettingsCell::number(i), SettingsCell::number(0)};
    }
    // The choice starts at -1 and only the file can set it.
    t.VideoCombChoice = -1;
    loadPar(console, console.parPath(VideoCombFile), [&](ParLoad &io) { videoCombLayout(io, t); });
}

bool SaveVideoComb(Console &console)
{
    return savePar(console, console.parPath(VideoCombFile),
                   [&](ParSave &io) { videoCombLayout(io, console.settings); });
}

bool LoadVoiceTransferList(Console &console, const QString &path)
{
    // No defaults: a failed read keeps what the list held.
    SettingsTables &t = console.settings;
    // Snapshots the three fields so a failed read can put them back. The other loaders in this
    // file reset to defaults instead.
    const qint16 first = t.TranListFirst;
    const qint16 last = t.TranListLast;
    const auto flags = t.TranListFlags;
    // True only when the whole layout was read.
    if (loadPar(console, path, [&](ParLoad &io) { transferListLayout(io, t); }))
        return true;
    t.TranListFirst = first;
    t.TranListLast = last;
    t.TranListFlags = flags;
    return false;
}

bool SaveVoiceTransferList(Console &console, const QString &path)
{
    return savePar(console, path, [&](ParSave &io) { transferListLayout(io, console.settings); });
}

bool LoadVoiceTransferTable(Console &console, const QString &path)
{
    SettingsTables &t = console.settings;
    // The whole table is copied before the read and put back when the read fails.
    const auto previous = t.ExamineeList;
    if (loadPar(console, path, [&](ParLoad &io) { transferTableLayout(io, t); }))
        return true;
    t.ExamineeList = previous;
    return false;
}

bool SaveVoiceTransferTable(Console &console, const QString &path)
{
    return savePar(console, path, [&](ParSave &io) { transferTableLayout(io, console.settings); });
}

// Fills the caller's object instead of the settings; nothing is saved or restored around the read.
bool ReadVoiceTransferList(Console &console, const QString &path, VoiceTransferList &list)
{
    return loadPar(console, path,
                   [&](ParLoad &io) { transferListLayout(io, list.First, list.Last, list.Flags); });
}

bool ReadVoiceTransferTable(Console &console, const QString &path, ExamineeTable &table)
{
    return loadPar(console, path, [&](ParLoad &io) { transferTableLayout(io, table); });
}

void LoadHubPos(Console &console)
{
    SettingsTables &t = console.settings;
    t.HubPosTable.fill({});
    loadPar(console, console.parPath(HubPosFile), [&](ParLoad &io) {
        // Only the Stored value of seats 1 to MaxSeats is in the file.
        for (int seat = 1; seat <= MaxSeats; ++seat)
            io(t.HubPosTable[size_t(seat)].Stored);
    });
    // Edit is the working copy, set from Stored for every entry after the read, including any the
    // file did not cover.
    for (HubPosEntry &entry : t.HubPosTable)
        entry.Edit = entry.Stored;
}

bool SaveHubPos(Console &console)
{
    SettingsTables &t = console.settings;
    // Edits become stored values before writing, so Stored is updated even when the write then
    // fails.
    for (HubPosEntry &entry : t.HubPosTable)
        entry.Stored = entry.Edit;
    return savePar(console, console.parPath(HubPosFile), [&](ParSave &io) {
        for (int seat = 1; seat <= MaxSeats; ++seat)
            io(t.HubPosTable[size_t(seat)].Stored);
    });
}

void LoadMusicComb(Console &console)
{
    SettingsTables &t = console.settings;
    t.MusicCombTable.fill({});
    if (newHost(console)) {
        // Each row gives the source code, the volume channel and the volume, for rows 1 to 3.
        constexpr int NewHostMusic[3][3] = {{0, 1, 5}, {5, 6, 5}, {6, 7, 5}};
        for (int i = 0; i < 3; ++i)
            t.MusicCombTable[size_t(i + 1)] = {SettingsCell::number(NewHostMusic[i][0]),
                                               SettingsCell::number(NewHostMusic[i][1]),
                                               SettingsCell::number(NewHostMusic[i][2])};
    }
    // Both channel volumes default to 5 whatever the host version, and the file may override them.
    t.Channel6Volume = 5;
    t.Channel7Volume = 5;
    loadPar(console, console.parPath(MusicCombFile), [&](ParLoad &io) { musicCombLayout(io, t); });
}

bool SaveMusicComb(Console &console)
{
    return savePar(console, console.parPath(MusicCombFile),
                   [&](ParSave &io) { musicCombLayout(io, console.settings); });
}

void LoadBoxIP(Console &console)
{
    SettingsTables &t = console.settings;
    t.IpPrefix.fill(QString());
    t.IpTable.fill({});
    loadPar(console, console.parPath(BoxIpFile), [&](ParLoad &io) { boxIpLayout(io, t); });
}

bool SaveBoxIP(Console &console)
{
    return savePar(console, console.parPath(BoxIpFile),
                   [&](ParSave &io) { boxIpLayout(io, console.settings); });
}

// Refuses a double quote, CR and LF; empty text passes.
bool IsStorableText(const QString &text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n'));
}

// Shows its own message for a quote or line break; otherwise the result of the code page check
// decides. True only when both checks pass.
bool CheckStorableText(Console &console, const QString &text)
{
    const QString caption = console.texts.value("MStr_Message");
    if (!IsStorableText(text)) {
        ShowMessage(console, console.texts.value("MStr_NoIncludeErrChar"), 64, caption);
        return false;
    }
    return CheckCodePageHolds(console, text);
}

bool CheckCodePageHolds(Console &console, const QString &text)
{
    // The characters the codec cannot hold are put into the message through arg, and an empty
    // result means the text can be stored.
    const QString unheld = console.codec.UnheldCharacters(text);
    if (unheld.isEmpty())
        return true;
    ShowMessage(console, console.texts.value("MStr_UnheldCharacters").arg(unheld), 64,
                console.texts.value("MStr_Message"));
    return false;
}
