#pragma once

// Feeds arbitrary bytes to the settings-file readers through the console's
// own loaders: the first byte picks the file (and the seat count and code
// page), the rest is the file. Two tables of files, each for a target of
// its own: the program's settings, and the files of its work (a class's
// teams, the interpreter's voice list and table from the folder the
// teacher picks, the index of the USB transfer reports). What was read is saved, read again and saved
// again: the two saves must be byte for byte the same, and the second read
// must be complete -- what the console writes, it reads back as it wrote
// it. Shared by the libFuzzer target and the corpus replay of the tests.

#include "boxcmd/channel_info_file.h"
#include "camera/camera_settings_files.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/option_record.h"
#include "core/program_folders.h"
#include "core/settings_files.h"
#include "hostlink/link_delays.h"
#include "interpreter/voice_folders.h"
#include "panel/panel_settings_files.h"
#include "platform/clock.h"
#include "seatmap/seat_settings_files.h"
#include "usbxfer/transfer_report.h"
#include "usbxfer/usb_transfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace settings_fuzz {

struct Target {
    const char *file; // below the program folder
    void (*load)(Console &);
    bool (*save)(Console &);
    // What the reader tidies (a class file's names lose their leading
    // tabs): the first save may still differ from the second, the second
    // and a third must agree.
    bool tidiesOnRead = false;
};

inline const Target targets[] = {
    {"ParFile/AdvanceOption.Par", LoadAdvanceOptions, SaveAdvanceOptions},
    {"ParFile/WorkDriver.Par", LoadWorkDriver, SaveWorkDriver},
    {"ParFile/DelayTime.Par", LoadLinkDelays, SaveLinkDelays},
    {"ParFile/ChannelInfo.Par", LoadChannelInfo, SaveChannelInfo},
    {"ParFile/BoxCode.Par", LoadBoxCodes, [](Console &c) { return SaveBoxCodes(c, PageSaveForced); }},
    {"ParFile/PcNo.Par", LoadPcNo, [](Console &c) { return SavePcNo(c, PageSaveForced); }},
    {"ParFile/SiteLineColor.Par", LoadSiteLineColor, SaveSiteLineColor},
    {"ParFile/SiteLocate.Par", LoadSiteLocate, [](Console &c) { return SaveSiteLocate(c, PageSaveForced); }},
    {"ParFile/SysFileBackupInfo.Par", LoadSysFileBackupInfo, SaveSysFileBackupInfo},
    {"ParFile/RefColor.Par", [](Console &c) { LoadRefColor(c); }, [](Console &c) { return SaveRefColor(c, 1); }},
    {"ParFile/SelfDefBlockTeam.Par", LoadSelfDefBlockTeam, SaveSelfDefBlockTeam},
    {"ParFile/Protocol.Par", LoadProtocol, SaveProtocol},
    {"ParFile/MusicMake.Par", LoadMusicMake, SaveMusicMake},
    {"ParFile/SegAdm.Par", LoadSegAdm, SaveSegAdm},
    {"ParFile/VideoChannel.Par", LoadVideoChannel, [](Console &c) { return SaveVideoChannel(c, PageSaveForced); }},
    {"ParFile/MoveCcdInfo.Par", LoadMoveCcdInfo, SaveMoveCcdInfo},
    {"ParFile/MoveCcdPos.Par", [](Console &c) { LoadMoveCcdPos(c, QString()); },
     [](Console &c) { return SaveMoveCcdPos(c, true, QString()); }},
    {"ParFile/TranRoom.Par", LoadTranRoom, [](Console &c) { return SaveTranRoom(c, PageSaveForced); }},
    {"ParFile/VideoComb.Par", LoadVideoComb, SaveVideoComb},
    {"ParFile/PlayArea.Par", LoadPlayArea, [](Console &c) { return SavePlayArea(c, PageSaveForced); }},
    {"ParFile/Network.Par", LoadNetwork, SaveNetwork},
    {"ParFile/HubPos.Par", LoadHubPos, SaveHubPos},
    {"ParFile/MusicComb.Par", LoadMusicComb, SaveMusicComb},
    {"ParFile/BoxIP.Par", LoadBoxIP, SaveBoxIP},
    {"Class/TeacherInfo.Par", LoadTeacherInfo, SaveTeacherInfo},
    {"Class/Public/3A.Class", [](Console &c) { LoadClassList(c, QString(), QStringLiteral("3A"), false); },
     [](Console &c) { return WriteClassFile(c, QString(), QStringLiteral("3A"), c.roster.Students); }, true},
};
inline constexpr size_t TargetCount = sizeof(targets) / sizeof(targets[0]);

// The voice files below the folder the interpreter's load was given.
inline QString voiceFile(const Console &c, const char *name)
{
    return QDir(c.core.ProgramFolder).filePath(QStringLiteral("Voice/") + QLatin1String(name));
}

// The teams are kept for the class chosen, when the option asks for it.
inline void chooseTeamClass(Console &c)
{
    c.options.OptRecTeamNo = QStringLiteral("True");
    c.core.CurrentTeacher.clear();
    c.core.CurrentClass = QStringLiteral("3A");
}

inline const Target workTargets[] = {
    {"Class/TeamInfo(3A).DAT",
     [](Console &c) {
         chooseTeamClass(c);
         LoadTeamInfo(c);
     },
     [](Console &c) {
         chooseTeamClass(c);
         return SaveTeamInfo(c);
     }},
    {"Voice/Target.Par", [](Console &c) { LoadVoiceTransferList(c, voiceFile(c, TransferListFileName)); },
     [](Console &c) { return SaveVoiceTransferList(c, voiceFile(c, TransferListFileName)); }},
    {"Voice/RecList.Par", [](Console &c) { LoadVoiceTransferTable(c, voiceFile(c, ExamineeListFileName)); },
     [](Console &c) { return SaveVoiceTransferTable(c, voiceFile(c, ExamineeListFileName)); }},
    {"ParFile/UsbReportIndex.Par", LoadUsbReportIndex, SaveUsbReportIndex},
};

// A console on a folder of the caller's; drive C: is a folder below it.
inline std::unique_ptr<Console> makeConsole(const QString &folder)
{
    auto console = std::make_unique<Console>(folder, std::make_unique<TestClock>());
    const QString driveC = QDir(folder).filePath(QStringLiteral("C"));
    QDir().mkpath(driveC);
    console->folders.drives.setDrive(QLatin1Char('C'), driveC);
    console->folders.drives.listVolumes = nullptr;
    console->messageResponder = [](const MessageRequest &) { return int(MsgOk); };
    SetProgramFolders(*console);
    return console;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns false when an invariant broke.
inline bool run(Console &c, const uint8_t *data, size_t size, std::span<const Target> table = targets)
{
    if (size < 1)
        return true;
    const Target &target = table[data[0] % table.size()];
    const QDir folder(c.core.ProgramFolder);
    // Each input on folders of its own: what earlier inputs kept is gone.
    for (const char *sub : {"ParFile", "Class", "Voice"}) {
        QDir(folder.filePath(QLatin1String(sub))).removeRecursively();
        folder.mkpath(QLatin1String(sub));
    }
    c.core.KeptFileNotices.clear();
    c.core.UnkeptDamagedFiles.clear();
    c.options = AdvanceOptions{};
    c.options.OptSiteNumber = (data[0] & 0x80) ? 80 : 64;
    DeriveSeatGeometry(c);
    c.options.OptVoqHostVer = (data[0] & 0x40) ? 3 : 2;
    c.codec.setName((data[0] & 0x20) ? QByteArrayLiteral("Big5") : QByteArrayLiteral("windows-1252"));

    const QString path = folder.filePath(QLatin1String(target.file));
    folder.mkpath(QFileInfo(path).path());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    target.load(c);
    if (c.core.TeacherCount < 0 || c.core.TeacherCount > TeacherRows)
        return false;
    // The option record may change the seat count; it stays one of the two.
    if (c.core.SeatCount != 64 && c.core.SeatCount != 80)
        return false;
    if (!target.save(c))
        return false;
    const QByteArray first = readFile(path);
    // Read back on clean folders, so that an incomplete read of it is
    // noticed (and not taken for the input's damage kept before).
    for (const char *sub : {"ParFile", "Class", "Voice"})
        QDir(folder.filePath(QLatin1String(sub))).removeRecursively();
    folder.mkpath(QFileInfo(path).path());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(first) != first.size())
            return false;
    }
    c.core.KeptFileNotices.clear();
    target.load(c);
    if (!c.core.KeptFileNotices.isEmpty() || !c.core.UnkeptDamagedFiles.isEmpty())
        return false; // what the console wrote did not read back completely
    if (!target.save(c))
        return false;
    if (!target.tidiesOnRead)
        return readFile(path) == first;
    const QByteArray second = readFile(path);
    target.load(c);
    if (!c.core.KeptFileNotices.isEmpty() || !c.core.UnkeptDamagedFiles.isEmpty() || !target.save(c))
        return false;
    return readFile(path) == second;
}

} // namespace settings_fuzz
