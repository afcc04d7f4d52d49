/*
 * Puts the real subsystem functions into the console's service slots, replacing what each slot
 * held before. InstallSubsystems fills the core services in four groups: settings files, host
 * link, box commands and seat map. It then fills the settings and seat-map services, and lets the
 * box-command, pairing and seat-map modules install their own. The slots are plain function
 * objects, so each caller reaches another subsystem through the Console.
 */
#include "subsystem_wiring.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/install_box_commands.h"
#include "core/console.h"
#include "core/program_folders.h"
#include "core/settings_backup.h"
#include "core/settings_files.h"
#include "core/teacher_files.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/link_delays.h"
#include "hostlink/serial_history_form.h"
#include "hostlink/transmission_log.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_map_install.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seat_views.h"

namespace {

void installSettingsFiles(CoreServices &s)
{
    s.ScanFixedDrives = ScanFixedDrives;
    s.SetProgramFolders = SetProgramFolders;
    s.CreateProgramFolders = CreateProgramFolders;
    s.LoadWorkDriver = LoadWorkDriver;
    // The folder is read from the console's folder state each time the slot is called, so a later
    // change of WorkTempFolder is seen.
    s.WorkTempFolder = [](Console &c) { return c.folders.WorkTempFolder; };
    s.LoadBoxIP = LoadBoxIP;
    s.LoadSysFileBackupInfo = LoadSysFileBackupInfo;
    s.LoadSiteLineColor = LoadSiteLineColor;
    s.LoadChannelInfo = LoadChannelInfo;
    s.LoadVideoComb = LoadVideoComb;
    s.LoadRefColor = [](Console &c) { LoadRefColor(c); };
    s.LoadBoxCodes = LoadBoxCodes;
    s.LoadPcNo = LoadPcNo;
    s.LoadVideoChannel = LoadVideoChannel;
    s.LoadTranRoom = LoadTranRoom;
    s.LoadPlayArea = LoadPlayArea;
    s.LoadMoveCcdInfo = LoadMoveCcdInfo;
    s.LoadSiteLocate = LoadSiteLocate;
    s.LoadSelfDefBlockTeam = LoadSelfDefBlockTeam;
    s.LoadTeacherInfo = LoadTeacherInfo;
    s.SaveTeacherInfo = [](Console &c) { SaveTeacherInfo(c); };
    s.LoadNetwork = LoadNetwork;
    s.LoadHubPos = LoadHubPos;
    s.LoadMusicComb = LoadMusicComb;
    s.LoadMusicMake = LoadMusicMake;
    s.LoadSegAdm = LoadSegAdm;
    s.LoadMoveCcdPos = LoadMoveCcdPos;
    s.SetTeacherFolders = SetTeacherFolders;
    s.RunSettingsBackup = RunSettingsBackup;
}

void installHostLink(CoreServices &s)
{
    s.LoadLinkDelays = LoadLinkDelays;
    s.LoadHistoryWindow = LoadHistoryWindow;
    s.HideHistoryWindow = HideHistoryWindow;
    // This slot always opens the host link with false as the second argument.
    s.OpenHostLink = [](Console &c) { OpenHostLink(c, false); };
    s.CloseHostLink = CloseHostLink;
    s.EndLogLine = EndLogLine;
    s.ClearChannelMarkCopy = ClearChannelMarkCopy;
}

void installBoxCommands(CoreServices &s)
{
    s.SendBoxStartup = ConnectSub::SendBoxStartup;
    s.SendBoxShutdown = ConnectSub::SendBoxShutdown;
    s.InitZylBoxes = ConnectSub::InitZylBoxes;
    s.SendZylIdle = ConnectSub::SendZylIdle;
}

void installSeatMap(CoreServices &s)
{
    s.ResetSeatTable = ResetSeatTable;
    s.RefreshSeatMap = [](Console &c, int group, int item) { RefreshSeatMap(c, group, item); };
}

} // namespace

void InstallSubsystems(Console &console)
{
    CoreServices &core = console.runtime.services;
    installSettingsFiles(core);
    installHostLink(core);
    installBoxCommands(core);
    installSeatMap(core);

    SettingsServices &settings = console.settingsServices;
    settings.RestoreKeyFocus = RestoreKeyFocus;
    // Copies the core slot as it stands now. None of the four groups above sets HasAnyBoxCode, so
    // settings gets whatever the core held, and a later reassignment of the core slot does not
    // reach settings.
    settings.HasAnyBoxCode = core.HasAnyBoxCode;

    console.seats.services.RestoreKeyFocus = RestoreKeyFocus;
    installBoxCommandSet(console);
    InstallBoxPairingServices(console);
    InstallSeatMapOperations(console);
}
