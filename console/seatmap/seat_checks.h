#pragma once

#include "platform/stored_color.h"

#include <QString>
#include <QtGlobal>

class Console;

// Colours of the seat setup edit boxes: normal, refused (light red) and
// changed since the page was shown (light yellow).
inline constexpr qint32 SetupBoxColor = 0xFFFFFF;
inline constexpr qint32 FaultColor = packRgb(255, 128, 128);
inline constexpr qint32 EditedColor = packRgb(255, 255, 192);

// The value of a text as the setup pages read it: its leading decimal number
// after leading spaces, 0 for an empty or non-numeric text.
int textValue(const QString &text);

// Results of the page checks.
enum SiteLocatePageResult : int {
    SiteLocateValid = 1,
    SiteLocateOnePartOnly = 2,
    SiteLocateDuplicate = 3,
    SiteLocateNotContinuous = 4,
};
enum BoxCodePageResult : int {
    BoxCodesValid = 1,
    BoxCodeIncomplete = 2,
    BoxCodeDuplicateVoq = 3,
    BoxCodeDuplicateVoqPair = 4,
    BoxCodeDuplicateZyl = 5,
};

// Checks the seat-locate boxes of the seat allocation page: paints every
// faulty box of the first failing step light red (the others white), and
// empties the box codes of every seat whose two boxes are empty. Does
// nothing (answers valid) while the page's boxes are not loaded.
int CheckSiteLocatePage(Console &console);
// Checks the code boxes of the box-code page the same way.
int CheckBoxCodePage(Console &console);

// 1 when no part of a stored seat-locate code is "?", else 2.
int CheckSiteLocateCodes(const Console &console);
// False when a seat with a desk position has no VOQ code.
bool AllBoxCodesHaveSeats(const Console &console);
// 6 no seat has a VOQ code, 2 a seat with a seat-locate row has none, else 1.
int CheckBoxCodesComplete(const Console &console);

// The seat-locate text printed on a seat: row padded left and column padded
// right to two characters around a hyphen (" 7-5 ", "10-10", "  -  ").
QString FormatSiteLocate(const Console &console, int seat);

// The palette row in use after row `after` (0 to 20), wrapping round to
// row 1; 0 when no row is in use.
int NextPaletteRowInUse(const Console &console, int after);
// The next palette colour in use after the one handed out last, stored as
// the group's colour; the seat normal colour when no palette colour is in
// use.
qint32 TakeNextGroupColor(Console &console, int group);

// Active seats not yet assigned to a group (pending group state not 2).
int CountUnassignedSeats(const Console &console);
// Active, selected seats whose student is neither absent nor gone.
int CountSelectableSeats(const Console &console);

// The seat of the oldest help request, 0 when none.
int OldestHelpSeat(const Console &console);

// Another seat whose PC-number (video-channel) box holds the same non-empty
// text as this seat's: true and that seat in other.
bool FindDuplicatePcNo(const Console &console, int seat, int &other);
bool FindDuplicateVideoChannel(const Console &console, int seat, int &other);
