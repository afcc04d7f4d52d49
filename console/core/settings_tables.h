#pragma once

#include "core/seat_tables.h"
#include "platform/settings_text.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The configuration tables kept in the settings files of ParFile/ that no
// seat-map table holds: audio channels, block-team plans, the
// manual send window, material catalogue, segment locks, cameras, booths,
// video and music combinations (the colours of "RefColor.Par" are the
// console's ColorScheme), transfer lists, web link, hub positions and
// box addresses. Arrays are indexed from 1 as the files count; index 0 is
// unused unless a comment says otherwise.

inline constexpr int ChannelCount = 72;    // channels 1..72, plus channel 0
inline constexpr int BlockTeamPlans = 20;
inline constexpr int ManualSendLineCount = 20;
inline constexpr int CatalogueSize = 99;
inline constexpr int CameraRows = 10;
inline constexpr int VideoCombSize = 8;
inline constexpr int MusicCombSize = 9;
inline constexpr int PaletteSize = 20;
inline constexpr int TransferFlagCount = 14;
inline constexpr int ExamineeColumns = 14; // columns 1..14
inline constexpr int ExamineeRows = 21;    // rows 0..20
inline constexpr int IpRows = 82;          // seats 1..80, 81 teacher's box, 82 control PC

// The examinee list of the interpreter's transfers: per channel 1..14 its
// in-use flag (row 0) and the examinee entry of segments 1..20.
using ExamineeTable = std::array<std::array<SettingsCell, ExamineeRows>, ExamineeColumns + 1>;

// The transfer list: first and last segment and the channels chosen.
struct VoiceTransferList {
    qint16 First = 0;
    qint16 Last = 0;
    std::array<bool, TransferFlagCount + 1> Flags{};
};

struct ChannelSetupEntry {
    quint8 Enabled = 0; // 1 on, 0 off
    quint8 Type = 0;    // 1 teacher, 2 control PC, 3 content PC
};

struct BlockTeamSeat {
    SettingsCell TeamNo = SettingsCell::number(0);
    SettingsCell TeamColor = SettingsCell::number(-1);
};

struct ManualSendLine {
    SettingsCell Text = SettingsCell::text({});
    SettingsCell DataType = SettingsCell::number(1);
};

struct CatalogueEntry {
    SettingsCell ClassName = SettingsCell::text({}); // a class or "Public"
    SettingsCell Date = SettingsCell::text({});
    SettingsCell Time = SettingsCell::text({});
    SettingsCell Title = SettingsCell::text({});
    SettingsCell Length = SettingsCell::text(QStringLiteral("00 : 00 : 00"));
};

struct SegmentLock {
    // True while the segment is open for the students' own recordings,
    // with the teacher who opened it.
    SettingsCell Open = SettingsCell::flag(false);
    SettingsCell OpenedBy = SettingsCell::text({});
};

struct CameraInfoRow {
    SettingsCell Label = SettingsCell::text({});
    SettingsCell Type = SettingsCell::number(0);
    SettingsCell Port = SettingsCell::number(0);
    SettingsCell CameraNo = SettingsCell::number(0);
    SettingsCell VideoChannel = SettingsCell::number(0);
};
using CameraInfoTable = std::array<CameraInfoRow, CameraRows + 1>;

struct CameraSeatPreset {
    SettingsCell CameraNo = SettingsCell::number(0);
    SettingsCell Pan = SettingsCell::number(0);
    SettingsCell Tilt = SettingsCell::number(0);
    SettingsCell Zoom = SettingsCell::number(0);
    SettingsCell PresetSet = SettingsCell::flag(false);
    SettingsCell VideoChannel = SettingsCell::number(0);
};

struct CameraAreaPreset {
    SettingsCell Pan = SettingsCell::number(0);
    SettingsCell Tilt = SettingsCell::number(0);
    SettingsCell Zoom = SettingsCell::number(0);
    SettingsCell Set = SettingsCell::flag(false);
};
using CameraAreaTable = std::array<CameraAreaPreset, CameraRows + 1>;

struct VideoCombEntry {
    SettingsCell Source = SettingsCell::number(0);
    SettingsCell Target = SettingsCell::number(0);
};

struct MusicCombEntry {
    SettingsCell SourceCode = SettingsCell::number(-1);
    SettingsCell VolumeChannel = SettingsCell::number(-1);
    SettingsCell Volume = SettingsCell::number(0);
};

struct HubPosEntry {
    QString Stored;
    QString Edit; // what the hub page shows until it is saved
};

using IpRow = std::array<QString, 4>; // the fourth is the row's host number

struct SettingsTables {
    // "ChannelInfo.Par": index 0 is channel 0.
    std::array<ChannelSetupEntry, ChannelCount + 1> ChannelSetup{};

    // "SysFileBackupInfo.Par"
    QString BackupSchool;
    QString BackupRoom;
    QString BackupPeople;

    // "SelfDefBlockTeam.Par"
    std::array<bool, BlockTeamPlans + 1> BlockTeamUsed{};
    std::array<PerSeat<BlockTeamSeat>, BlockTeamPlans + 1> BlockTeamLayout{};

    // "Protocol.Par": the manual send window.
    quint8 ManualSendPort = 1;
    QString ManualSendSettings = QStringLiteral("9600,n,8,1");
    quint8 ManualSendType = 2;
    std::array<ManualSendLine, ManualSendLineCount + 1> ManualSendLines{};
    quint8 ManualSendTarget = 1;

    // "MusicMake.Par", "SegAdm.Par"
    std::array<CatalogueEntry, CatalogueSize + 1> MaterialCatalogue{};
    std::array<SegmentLock, CatalogueSize + 1> SegmentLockTable{};

    // "VideoChannel.Par"
    PerSeat<QString> SeatVideoChannel{};

    // "MoveCcdInfo.Par"
    CameraInfoTable CameraInfoA{};
    CameraInfoTable CameraInfoB{};
    CameraInfoTable CameraInfoC{};

    // "MoveCcdPos.Par": always 80 seats.
    PerSeat<CameraSeatPreset> CameraSeatPresets{};
    CameraAreaTable CameraAreaAPresets{};
    CameraAreaTable CameraAreaBPresets{};
    quint8 CameraSpeedLevel = 2;
    qint16 SpyVideoChannel = 3;

    // "TranRoom.Par"
    qint32 BoothColor = -1;
    PerSeat<qint16> SeatBoothTable{};

    // "VideoComb.Par"
    std::array<VideoCombEntry, VideoCombSize + 1> VideoCombTable{};
    qint16 VideoCombChoice = -1;

    // "Target.Par" and "RecList.Par" of the interpreter system's transfers.
    qint16 TranListFirst = 0;
    qint16 TranListLast = 0;
    std::array<bool, TransferFlagCount + 1> TranListFlags{};
    ExamineeTable ExamineeList{};

    // "Network.Par"
    QString WebLinkAddress;
    QString SupplierTitle;

    // "HubPos.Par": always 80 seats.
    PerSeat<HubPosEntry> HubPosTable{};

    // "MusicComb.Par"
    std::array<MusicCombEntry, MusicCombSize + 1> MusicCombTable{};
    qint16 Channel6Volume = 5;
    qint16 Channel7Volume = 5;

    // "BoxIP.Par"
    std::array<QString, 4> IpPrefix{}; // entries 1..3
    std::array<IpRow, IpRows + 1> IpTable{};

    // True after the teacher accepted a seat-setup page's save question.
    bool SettingsSaved = false;
};
