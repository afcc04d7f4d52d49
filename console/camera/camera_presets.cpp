/*
 * Helpers over the camera preset tables in console.settings and the seat-locate table in
 * console.seats. They translate channel list indices, convert between seats and their "row-column"
 * texts, build per-camera seat lists, clear presets, and delete teachers' own preset files. They
 * keep no state of their own.
 */
#include "camera/camera_presets.h"

#include "camera/camera_settings_files.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Camera entries 81 to 90 are raised by 20 to 101 to 110, for example 85 becomes 105; 80 and 91
// pass through unchanged.
constexpr int FirstCameraEntry = 81;
constexpr int LastCameraEntry = 90;
constexpr int CameraInputRaise = 20;

// A row outside 1 to CameraRows is ignored and nothing is cleared.
void clearArea(CameraAreaTable &table, int row)
{
    if (row >= 1 && row <= CameraRows)
        table[size_t(row)] = {};
}

} // namespace

int CameraChannelValue(int listIndex)
{
    return listIndex >= FirstCameraEntry && listIndex <= LastCameraEntry ? listIndex + CameraInputRaise : listIndex;
}

QString GetSeatLocateText(const Console &console, int seat)
{
    // A seat outside 1 to MaxSeats gives an empty text.
    if (seat < 1 || seat > MaxSeats)
        return {};
    const SeatLocateRow &locate = console.seats.SeatLocate[size_t(seat)];
    return locate.Row.trimmed() + QLatin1Char('-') + locate.Col.trimmed();
}

int FindSeatByLocateText(const Console &console, const QString &text)
{
    // Only the first hyphen splits the text: "12-3-4" gives row "12" and column "3-4".
    const qsizetype hyphen = text.indexOf(QLatin1Char('-'));
    if (hyphen < 0)
        return -1;
    const QString row = text.left(hyphen).trimmed();
    const QString column = text.mid(hyphen + 1).trimmed();
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[size_t(seat)];
        // Both sides are trimmed, so the two-character padded texts from CameraSeatLists still
        // match.
        if (locate.Row.trimmed() == row && locate.Col.trimmed() == column)
            return seat;
    }
    return -1;
}

std::array<QStringList, SeatCameraCount + 1> CameraSeatLists(const Console &console)
{
    std::array<QStringList, SeatCameraCount + 1> lists;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        // Seats whose preset names no camera from 1 to 6 (for example 0) are left out of every
        // list.
        const int camera = int(console.settings.CameraSeatPresets[size_t(seat)].CameraNo.toNumber());
        if (camera < 1 || camera > SeatCameraCount)
            continue;
        const SeatLocateRow &locate = console.seats.SeatLocate[size_t(seat)];
        // rightJustified only pads, so a row of three or more characters is kept whole.
        lists[size_t(camera)] << locate.Row.trimmed().rightJustified(2) + QLatin1Char('-') + locate.Col.trimmed();
    }
    return lists;
}

void ClearCameraSeatPresets(Console &console, int camera)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        CameraSeatPreset &preset = console.settings.CameraSeatPresets[size_t(seat)];
        if (preset.CameraNo.toNumber() != camera)
            continue;
        // The channel is saved, the whole preset is reset, and then the channel is put back.
        const SettingsCell channel = preset.VideoChannel;
        preset = {};
        preset.VideoChannel = channel;
    }
}

void ClearAreaAPreset(Console &console, int row)
{
    clearArea(console.settings.CameraAreaAPresets, row);
}

void ClearAreaBPreset(Console &console, int row)
{
    clearArea(console.settings.CameraAreaBPresets, row);
}

void DeleteTeacherPresetFiles(Console &console)
{
    for (const TeacherRow &teacher : console.core.Teachers) {
        // Only teacher rows whose first cell holds "*" are handled; the second cell is the teacher
        // name.
        if (teacher[1].toText() != QLatin1String("*"))
            continue;
        const QString file = TeacherCameraFile(console, teacher[2].toText());
        // A name that yields no path, or a file whose folder does not exist, is skipped.
        if (!file.isEmpty() && QFileInfo(file).absoluteDir().exists())
            ShellDeleteFile(file, false);
    }
}
