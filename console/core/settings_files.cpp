// Settings files that belong to the audio channels, colours, block teams,
// manual send window, material catalogue, cameras, transfers, web link, hub
// positions and box addresses, and the start-up load of all of them.

#include "core/settings_files.h"

#include "camera/camera_video.h"
#include "core/program_folders.h"
#include "core/settings_files_io.h"
#include "core/teacher_files.h"
#include "panel/button_panel.h"
#include "platform/program_folder.h"
#include "classes/class_state.h"

#include <QFileInfo>

namespace {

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
constexpr SystemColors SystemColorTable[] = {
    {6, 0xFFFFFF, 0x9F9F9F, 0x8000FF},
    {5, 0xFFFFFF, 0x7F7F7F, 0xDCFEFC},
    {3, 0xFFFFFF, 0x7F7F7F, 0x8000FF},
};
constexpr SystemColors OtherSystemColors = {0, 0xDFDFDF, 0x8A8A8A, 0xDCFEFC};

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

void refColorLayout(ParSave &io, const ColorScheme &c)
{
    for (qint32 color : {c.SelectColor, c.SeatNormalColor, c.LightLineColor, c.DarkLineColor,
                         c.ActiveButtonColor})
        io(color);
    for (int i = 1; i <= PaletteSize; ++i) {
        io(SettingsCell::number(c.GroupPalette[size_t(i)].Color));
        io(SettingsCell::number(c.GroupPalette[size_t(i)].InUse ? 1 : 0));
    }
    io(c.RandomPickColor);
}

template <typename Io>
void blockTeamLayout(Io &io, SettingsTables &t, int n)
{
    for (int plan = 1; plan <= BlockTeamPlans; ++plan) {
        io(t.BlockTeamUsed[size_t(plan)]);
        for (int seat = 1; seat <= n; ++seat) {
            io(t.BlockTeamLayout[size_t(plan)][size_t(seat)].TeamNo);
            io(t.BlockTeamLayout[size_t(plan)][size_t(seat)].TeamColor);
        }
    }
}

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
        io(t.SegmentLockTable[size_t(i)].Locked);
        io(t.SegmentLockTable[size_t(i)].OwnerClass);
    }
}

template <typename Io>
void moveCcdInfoLayout(Io &io, SettingsTables &t)
{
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
void moveCcdPosLayout(Io &io, SettingsTables &t)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        CameraSeatPreset &p = t.CameraSeatPresets[size_t(seat)];
        io(p.CameraNo);
        io(p.Pan);
        io(p.Tilt);
        io(p.Zoom);
        io(p.PresetSet);
        io(p.VideoChannel);
    }
    for (CameraAreaTable *table : {&t.CameraAreaAPresets, &t.CameraAreaBPresets}) {
        for (int row = 1; row <= CameraRows; ++row) {
            CameraAreaPreset &p = (*table)[size_t(row)];
            io(p.Pan);
            io(p.Tilt);
            io(p.Zoom);
            io(p.Set);
        }
    }
    io(t.CameraSpeedLevel);
    io(t.SpyVideoChannel);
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

template <typename Io>
void transferListLayout(Io &io, SettingsTables &t)
{
    io(t.TranListFirst);
    io(t.TranListLast);
    for (int i = 1; i <= TransferFlagCount; ++i)
        io(t.TranListFlags[size_t(i)]);
}

template <typename Io>
void transferTableLayout(Io &io, SettingsTables &t)
{
    for (int col = 1; col <= ExamineeColumns; ++col) {
        for (int row = 0; row < ExamineeRows; ++row)
            io(t.ExamineeList[size_t(col)][size_t(row)]);
    }
}

template <typename Io>
void networkLayout(Io &io, SettingsTables &t)
{
    io(t.WebLinkAddress);
    io(t.SupplierTitle);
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
    for (int i = 1; i <= 3; ++i)
        io(t.IpPrefix[size_t(i)]);
    for (int row = 1; row <= IpRows; ++row) {
        for (QString &cell : t.IpTable[size_t(row)])
            io(cell);
    }
}

void showWebLinkTip(Console &console)
{
    const QString title = console.settings.SupplierTitle.trimmed();
    SetTuitionButtonTip(
        console, 10, title.isEmpty() ? QStringLiteral(" ? ") : QLatin1Char(' ') + title + QLatin1Char(' '));
}

// The teacher's own camera presets lie in the teacher's class folder.
QString teacherCameraFile(const Console &console, const QString &teacher)
{
    const QString name = teacher.trimmed();
    if (name.isEmpty() || !IsSafeFileNamePart(name))
        return {};
    return joinPath(joinPath(console.folders.ClassFolder, name), QLatin1String(MoveCcdPosFile));
}

} // namespace

void LoadChannelInfo(Console &console)
{
    SettingsTables &t = console.settings;
    t.ChannelSetup.fill({});
    if (newHost(console)) {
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

void LoadSysFileBackupInfo(Console &console)
{
    SettingsTables &t = console.settings;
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
    return savePar(console, console.parPath(SysFileBackupInfoFile), [&](ParSave &io) {
        io(t.BackupSchool);
        io(t.BackupRoom);
        io(t.BackupPeople);
    });
}

void LoadRefColor(Console &console, bool defaultsOnly)
{
    ColorScheme &c = console.colors;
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
    if (defaultsOnly)
        return;
    loadPar(console, console.parPath(RefColorFile), [&](ParLoad &io) { refColorLayout(io, c); });
}

bool SaveRefColor(Console &console, int mode, const std::array<PaletteEntry, 21> *dialogPalette)
{
    ColorScheme &c = console.colors;
    if (mode == 0 && dialogPalette) {
        for (int i = 1; i <= PaletteSize; ++i) {
            const PaletteEntry &entry = (*dialogPalette)[size_t(i)];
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
    if (entry >= 1 && entry <= CatalogueSize)
        console.settings.MaterialCatalogue[size_t(entry)] = CatalogueEntry{};
}

void LoadMusicMake(Console &console)
{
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

void LoadMoveCcdPos(Console &console, const QString &teacher)
{
    SettingsTables &t = console.settings;
    t.CameraSeatPresets.fill({});
    t.CameraAreaAPresets.fill({});
    t.CameraAreaBPresets.fill({});
    t.CameraSpeedLevel = 2;
    t.SpyVideoChannel = 3;
    QString path = teacherCameraFile(console, teacher);
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = console.parPath(MoveCcdPosFile);
    loadPar(console, path, [&](ParLoad &io) { moveCcdPosLayout(io, t); });
    ApplyCameraSpeed(console);
}

bool SaveMoveCcdPos(Console &console, bool common, const QString &teacher)
{
    const QString path = common ? console.parPath(MoveCcdPosFile) : teacherCameraFile(console, teacher);
    if (path.isEmpty())
        return false;
    return savePar(console, path, [&](ParSave &io) { moveCcdPosLayout(io, console.settings); });
}

void LoadVideoComb(Console &console)
{
    SettingsTables &t = console.settings;
    t.VideoCombTable.fill({});
    if (newHost(console)) {
        for (int i = 1; i <= 3; ++i)
            t.VideoCombTable[size_t(i)] = {SettingsCell::number(i), SettingsCell::number(0)};
    }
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
    const qint16 first = t.TranListFirst;
    const qint16 last = t.TranListLast;
    const auto flags = t.TranListFlags;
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

void LoadHubPos(Console &console)
{
    SettingsTables &t = console.settings;
    t.HubPosTable.fill({});
    loadPar(console, console.parPath(HubPosFile), [&](ParLoad &io) {
        for (int seat = 1; seat <= MaxSeats; ++seat)
            io(t.HubPosTable[size_t(seat)].Stored);
    });
    for (HubPosEntry &entry : t.HubPosTable)
        entry.Edit = entry.Stored;
}

bool SaveHubPos(Console &console)
{
    SettingsTables &t = console.settings;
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
        constexpr int NewHostMusic[3][3] = {{0, 1, 5}, {5, 6, 5}, {6, 7, 5}};
        for (int i = 0; i < 3; ++i)
            t.MusicCombTable[size_t(i + 1)] = {SettingsCell::number(NewHostMusic[i][0]),
                                               SettingsCell::number(NewHostMusic[i][1]),
                                               SettingsCell::number(NewHostMusic[i][2])};
    }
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

void LoadSettingsTables(Console &console)
{
    LoadRefColor(console);
    LoadBoxCodes(console);
    LoadPcNo(console);
    LoadVideoChannel(console);
    LoadTranRoom(console);
    LoadPlayArea(console);
    LoadMoveCcdInfo(console);
    LoadSiteLocate(console);
    LoadSelfDefBlockTeam(console);
    LoadTeacherInfo(console);
}

void LoadAllSettingsFiles(Console &console)
{
    LoadBoxIP(console);
    LoadSysFileBackupInfo(console);
    LoadSiteLineColor(console);
    LoadChannelInfo(console);
    LoadVideoComb(console);
    LoadSettingsTables(console);
    LoadNetwork(console);
    LoadHubPos(console);
    LoadMusicComb(console);
    LoadMusicMake(console);
    LoadSegAdm(console);
    LoadMoveCcdPos(console, console.classes.CurrentTeacher);
    LoadProtocol(console);
}

bool IsStorableText(const QString &text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n'));
}

bool CheckStorableText(Console &console, const QString &text)
{
    if (IsStorableText(text))
        return true;
    ShowMessage(console, console.texts.value("MStr_NoIncludeErrChar"), 64,
                console.texts.value("MStr_Message"));
    return false;
}
