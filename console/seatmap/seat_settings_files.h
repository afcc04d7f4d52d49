#pragma once

#include "core/settings_files.h"

#include <QString>

class Console;

// The seat-setup files: box codes, PC numbers, divider lines, seat-locate
// codes, video channels, booths and stage areas, loaded into the seat map's
// tables and saved from its setup pages (mode: PageSaveMode).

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
void LoadVideoChannel(Console &console);
bool SaveVideoChannel(Console &console, int mode);
void LoadTranRoom(Console &console);
bool SaveTranRoom(Console &console, int mode);
void LoadPlayArea(Console &console);
bool SavePlayArea(Console &console, int mode);
