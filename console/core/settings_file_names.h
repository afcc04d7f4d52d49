/*
 * Holds the file and folder names shared by the settings readers and writers as inline constexpr C
 * strings, so every translation unit sees one definition and one spelling. The names carry no
 * folder, and each caller adds its own, for example through console.parPath. The language names
 * come in pairs, a "1" and a "2" file per language.
 */
#pragma once

// The names of the console's settings and work files, as the start-up
// names them; a reader or writer puts its folder in front (most lie in the
// settings folder ParFile/, the language files in Language/).
inline constexpr const char *ChannelInfoFile = "ChannelInfo.Par";
inline constexpr const char *BoxCodeFile = "BoxCode.Par";
inline constexpr const char *TeacherInfoFile = "TeacherInfo.Par";
inline constexpr const char *AdvanceOptionFile = "AdvanceOption.Par";
inline constexpr const char *PcNoFile = "PcNo.Par";
inline constexpr const char *SiteLineColorFile = "SiteLineColor.Par";
inline constexpr const char *SiteLocateFile = "SiteLocate.Par";
inline constexpr const char *CopyAnimationFile = "FileCopy.avi";
inline constexpr const char *SysFileBackupInfoFile = "SysFileBackupInfo.Par";
inline constexpr const char *BackupReportFile = "Report.txt";
inline constexpr const char *NewRecordingFile = "NewFile.wav";
inline constexpr const char *RefColorFile = "RefColor.Par";
inline constexpr const char *SelfDefBlockTeamFile = "SelfDefBlockTeam.Par";
inline constexpr const char *DelayTimeFile = "DelayTime.Par";
inline constexpr const char *ProtocolFile = "Protocol.Par";
inline constexpr const char *WorkDriverFile = "WorkDriver.Par";
inline constexpr const char *MusicMakeFile = "MusicMake.Par";
inline constexpr const char *SegAdmFile = "SegAdm.Par";
inline constexpr const char *VideoChannelFile = "VideoChannel.Par";
inline constexpr const char *MoveCcdInfoFile = "MoveCcdInfo.Par";
inline constexpr const char *MoveCcdPosFile = "MoveCcdPos.Par";
inline constexpr const char *TranRoomFile = "TranRoom.Par";
inline constexpr const char *PlayAreaFile = "PlayArea.Par";
inline constexpr const char *VideoCombFile = "VideoComb.Par";
inline constexpr const char *MusicCombFile = "MusicComb.Par";
inline constexpr const char *AdvanceOperFile = "AdvanceOper.Dat";
// Unlike the others this name has no extension, so it is only a stem.
inline constexpr const char *TeamInfoFileBase = "TeamInfo";
inline constexpr const char *NetworkFile = "Network.Par";
inline constexpr const char *HubPosFile = "HubPos.Par";
inline constexpr const char *UsbReportIndexFile = "UsbReportIndex.Par";
inline constexpr const char *BoxIpFile = "BoxIP.Par";
// Each line declares two pointers; the repeated asterisk makes both const char pointers.
inline constexpr const char *GermanTextFile = "German1.Lng", *GermanHelpFile = "German2.Lng";
inline constexpr const char *FrenchTextFile = "French1.Lng", *FrenchHelpFile = "French2.Lng";
inline constexpr const char *RussianTextFile = "Russian1.Lng", *RussianHelpFile = "Russian2.Lng";
inline constexpr const char *PersianTextFile = "Persian1.Lng", *PersianHelpFile = "Persian2.Lng";
inline constexpr const char *IranTextFile = "Iran1.Lng", *IranHelpFile = "Iran2.Lng";
inline constexpr const char *FinnishTextFile = "Finnish1.Lng", *FinnishHelpFile = "Finnish2.Lng";
// The backup also uses this name for the sub-folder it creates in the backup folder and for the
// relative path it returns.
inline constexpr const char *ParFolderName = "ParFile";
inline constexpr const char *LanguageFolderName = "Language";

// The interpreter's transfer lists, in the transfer folder.
inline constexpr const char *TransferListFile = "Target.Par";
// The transfer loaders take a full path from their caller rather than building it with parPath.
inline constexpr const char *TransferTableFile = "RecList.Par";
