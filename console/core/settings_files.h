#pragma once

#include "core/color_scheme.h"
#include "core/settings_file_names.h"
#include "core/settings_tables.h"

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
void LoadMoveCcdInfo(Console &console);
bool SaveMoveCcdInfo(Console &console);
void LoadVideoComb(Console &console);
bool SaveVideoComb(Console &console);
// The interpreter system's transfer files at a given path; a failed load
// leaves the previous values (these have no defaults).
bool LoadVoiceTransferList(Console &console, const QString &path);
bool SaveVoiceTransferList(Console &console, const QString &path);
bool LoadVoiceTransferTable(Console &console, const QString &path);
bool SaveVoiceTransferTable(Console &console, const QString &path);
// The same two files of a transfer folder read into other tables (the
// rating's copy of the folder): true when every value was read; what was
// read before a missing or short end stays.
bool ReadVoiceTransferList(Console &console, const QString &path, VoiceTransferList &list);
bool ReadVoiceTransferTable(Console &console, const QString &path, ExamineeTable &table);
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
// characters message and returns false. A text with characters the code
// page of the language in use has no byte for is refused too.
bool CheckStorableText(Console &console, const QString &text);
// Refuses a text with characters the code page cannot hold, naming them.
bool CheckCodePageHolds(Console &console, const QString &text);
