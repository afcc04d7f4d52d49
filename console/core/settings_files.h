#pragma once

#include "core/color_scheme.h"
#include "core/settings_file_names.h"

#include <QString>

#include <array>

class Console;

// The settings files of ParFile/ besides the option record and the link
// delays: each has a loader that sets the defaults and reads as far as the
// file goes, and a saver that writes the file whole and atomically (false
// when the write failed or the teacher declined the question).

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
// The seat and people tables the start-up reads once the display passed:
// colours, box codes, PC numbers, video channels, booths, stage areas,
// cameras, seat-locate codes, block teams and the teacher list.
void LoadSettingsTables(Console &console);

void LoadChannelInfo(Console &console);
bool SaveChannelInfo(Console &console);
// Host versions 3 and above put the boxes 7 channels up: the first VOQ code
// is held in BoxCodeTable 7 above the number the setup page shows and
// BoxCode.Par stores. An empty code stays empty.
inline constexpr int VoqChannelOffset = 7;
QString VoqCodeShown(const QString &held, int hostVersion);
QString VoqCodeHeld(const QString &shown, int hostVersion);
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
// Mode 0 saves from the colour scheme dialog: its 20 palette entries
// (rows 1 to 20 of dialogPalette; the button face counts as no colour)
// replace the group palette first.
bool SaveRefColor(Console &console, int mode, const std::array<PaletteEntry, 21> *dialogPalette = nullptr);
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
