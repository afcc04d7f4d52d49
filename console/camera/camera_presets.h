#pragma once

#include <QString>
#include <QStringList>

#include <array>

class Console;

// The seat cameras with a seat list in the setup window.
inline constexpr int SeatCameraCount = 6;
// The stage area cameras of each area.
inline constexpr int AreaCameraCount = 3;

// A channel list index as the presets and the integrators use it: the
// camera inputs CCD1 to CCD0 (list entries 81 to 90) become 101 to 110.
int CameraChannelValue(int listIndex);

// The seat-locate text of a seat: row, "-", column, each trimmed.
QString GetSeatLocateText(const Console &console, int seat);
// The first seat whose trimmed locate row and column equal the parts of the
// text around its first "-"; -1 when none does or the text has no "-".
int FindSeatByLocateText(const Console &console, const QString &text);

// Per seat camera 1 to 6 the seats its presets name, in seat order, as the
// setup window lists them: the locate row right-aligned in two characters,
// "-", the column (row 3 and column 5 give " 3-5").
std::array<QStringList, SeatCameraCount + 1> CameraSeatLists(const Console &console);

// Every seat preset of the camera loses camera, position and set flag; its
// channel stays.
void ClearCameraSeatPresets(Console &console, int camera);
void ClearAreaAPreset(Console &console, int row);
void ClearAreaBPreset(Console &console, int row);

// Deletes every teacher's own preset file (for good), so that all teachers
// use the common presets; a teacher without a folder or a file is skipped.
void DeleteTeacherPresetFiles(Console &console);
