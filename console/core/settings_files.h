#pragma once

#include <QString>

class Console;

// The settings files of ParFile/ besides the option record and the link
// delays: each has a loader that sets the defaults and reads as far as the
// file goes, and a saver that writes the file whole and atomically (false
// when the write failed or the teacher declined the question).

inline constexpr const char *ChannelInfoFile = "ChannelInfo.Par";
inline constexpr const char *BoxCodeFile = "BoxCode.Par";
inline constexpr const char *PcNoFile = "PcNo.Par";
inline constexpr const char *SiteLineColorFile = "SiteLineColor.Par";
inline constexpr const char *SiteLocateFile = "SiteLocate.Par";
inline constexpr const char *SysFileBackupInfoFile = "SysFileBackupInfo.Par";
inline constexpr const char *RefColorFile = "RefColor.Par";
inline constexpr const char *SelfDefBlockTeamFile = "SelfDefBlockTeam.Par";
inline constexpr const char *ProtocolFile = "Protocol.Par";
inline constexpr const char *MusicMakeFile = "MusicMake.Par";
inline constexpr const char *SegAdmFile = "SegAdm.Par";
inline constexpr const char *VideoChannelFile = "VideoChannel.Par";
inline constexpr const char *MoveCcdInfoFile = "MoveCcdInfo.Par";
inline constexpr const char *MoveCcdPosFile = "MoveCcdPos.Par";
inline constexpr const char *TranRoomFile = "TranRoom.Par";
inline constexpr const char *VideoCombFile = "VideoComb.Par";
inline constexpr const char *PlayAreaFile = "PlayArea.Par";
inline constexpr const char *NetworkFile = "Network.Par";
inline constexpr const char *HubPosFile = "HubPos.Par";
inline constexpr const char *MusicCombFile = "MusicComb.Par";
inline constexpr const char *BoxIPFile = "BoxIP.Par";
inline constexpr const char *TransferListFile = "Target.Par";
inline constexpr const char *TransferTableFile = "RecList.Par";

// Mode of a seat-setup page saver.
enum PageSaveMode : int {
    PageSaveForced = -1, // write the table as it is, no question
    PageSaveFromPage = 0 // ask, then take the page's per-seat controls
};

// Every settings table in the order of the start-up: the box addresses,
// backup names, divider lines, channels, video combinations, colours, seat
// files, cameras, block teams, teacher list, web link, hub positions, music
// combinations, material catalogue, segment locks and the current teacher's
// camera presets. The option record, "WorkDriver.Par" (LoadWorkDriver) and
// "DelayTime.Par" (the host link) are loaded on their own.
void LoadAllSettingsFiles(Console &console);

void LoadChannelInfo(Console &console);
bool SaveChannelInfo(Console &console);
void LoadBoxCodes(Console &console);
bool SaveBoxCodes(Console &console, int mode);
void LoadPcNo(Console &console);
bool SavePcNo(Console &console, int mode);
void LoadSiteLineColor(Console &console);
// Asks first; false when declined or not written (the caller reloads).
bool SaveSiteLineColor(Console &console);
void LoadSiteLocate(Console &console);
bool SaveSiteLocate(Console &console, int mode);
void LoadSysFileBackupInfo(Console &console);
bool SaveSysFileBackupInfo(Console &console);
// With defaultsOnly the file is not read.
void LoadRefColor(Console &console, bool defaultsOnly = false);
// Mode 0 first takes the palette from the colour dialog.
bool SaveRefColor(Console &console, int mode);
void LoadSelfDefBlockTeam(Console &console);
bool SaveSelfDefBlockTeam(Console &console);
void LoadProtocol(Console &console);
bool SaveProtocol(Console &console);
void LoadMusicMake(Console &console);
bool SaveMusicMake(Console &console);
// Entry 1..99: four empty texts and the length "00 : 00 : 00".
void ClearCatalogueEntry(Console &console, int entry);
void LoadSegAdm(Console &console);
bool SaveSegAdm(Console &console);
void LoadVideoChannel(Console &console);
bool SaveVideoChannel(Console &console, int mode);
void LoadMoveCcdInfo(Console &console);
bool SaveMoveCcdInfo(Console &console);
// A teacher's own presets, or the common file when the name is empty or the
// teacher has none.
void LoadMoveCcdPos(Console &console, const QString &teacher);
// common: the file of the settings folder; otherwise the teacher's (nothing
// for an empty name).
bool SaveMoveCcdPos(Console &console, bool common, const QString &teacher);
void LoadTranRoom(Console &console);
bool SaveTranRoom(Console &console, int mode);
void LoadVideoComb(Console &console);
bool SaveVideoComb(Console &console);
void LoadPlayArea(Console &console);
bool SavePlayArea(Console &console, int mode);
// The interpreter system's transfer files at a given path; a failed load
// leaves the previous values (these have no defaults).
bool LoadVoiceTransferList(Console &console, const QString &path);
bool SaveVoiceTransferList(Console &console, const QString &path);
bool LoadVoiceTransferTable(Console &console, const QString &path);
bool SaveVoiceTransferTable(Console &console, const QString &path);
void LoadNetwork(Console &console);
bool SaveNetwork(Console &console);
void LoadHubPos(Console &console);
bool SaveHubPos(Console &console);
void LoadMusicComb(Console &console);
bool SaveMusicComb(Console &console);
void LoadBoxIP(Console &console);
bool SaveBoxIP(Console &console);

// True when the text can be stored as one settings value: no double quote
// and no line break.
bool IsStorableText(const QString &text);
// Refuses such a text where it is entered: shows the not-allowed
// characters message and returns false.
bool CheckStorableText(Console &console, const QString &text);
