/*
 * Reads and writes the camera preset file through one field layout shared by both directions, so
 * the read order and the write order always agree. LoadMoveCcdPos resets the tables, reads the
 * teacher's own file if it exists and the common file otherwise, and then applies the speed level.
 * SaveMoveCcdPos writes either the common file or the teacher's own.
 */
#include "camera/camera_settings_files.h"

#include "camera/camera_video.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/settings_file_names.h"
#include "core/settings_files_io.h"
#include "core/settings_tables.h"
#include "platform/program_folder.h"

#include <QFileInfo>

namespace {

// Field order: six cells per seat, then the area A rows, the area B rows, the speed level and the
// spy channel. Reordering these lines changes the file format for both loading and saving.
template <typename Io>
void moveCcdPosLayout(Io &io, SettingsTables &t)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        CameraSeatPreset &p = t.CameraSeatPresets[size_t(seat)];
        io(p.CameraNo);
        io(p.Pan);
        io(p.Tilt);
        io(p.Zoom);
        io(p.PresetSet);
        io(p.VideoChannel);
    }
    for (CameraAreaTable *table : {&t.CameraAreaAPresets, &t.CameraAreaBPresets}) {
        for (int row = 1; row <= CameraRows; ++row) {
            CameraAreaPreset &p = (*table)[size_t(row)];
            io(p.Pan);
            io(p.Tilt);
            io(p.Zoom);
            io(p.Set);
        }
    }
    io(t.CameraSpeedLevel);
    io(t.SpyVideoChannel);
}

} // namespace

// The teacher's own camera presets lie in the teacher's class folder.
QString TeacherCameraFile(const Console &console, const QString &teacher)
{
    const QString name = teacher.trimmed();
    // A name that is empty after trimming, or that IsSafeFileNamePart rejects, gets no path.
    if (name.isEmpty() || !IsSafeFileNamePart(name))
        return {};
    return joinPath(joinPath(console.folders.ClassFolder, name), QLatin1String(MoveCcdPosFile));
}

void LoadMoveCcdPos(Console &console, const QString &teacher)
{
    SettingsTables &t = console.settings;
    // Loading starts from empty tables, middle speed (2) and spy channel 3, before any file is
    // read.
    t.CameraSeatPresets.fill({});
    t.CameraAreaAPresets.fill({});
    t.CameraAreaBPresets.fill({});
    t.CameraSpeedLevel = 2;
    t.SpyVideoChannel = 3;
    QString path = TeacherCameraFile(console, teacher);
    // Falls back to the common file when the name gives no path or the teacher has no file yet.
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = console.parPath(MoveCcdPosFile);
    loadPar(console, path, [&](ParLoad &io) { moveCcdPosLayout(io, t); });
    // The speed level just read takes effect on the camera.
    ApplyCameraSpeed(console);
}

bool SaveMoveCcdPos(Console &console, bool common, const QString &teacher)
{
    const QString path = common ? console.parPath(MoveCcdPosFile) : TeacherCameraFile(console, teacher);
    // An unusable teacher name saves nothing and returns false.
    if (path.isEmpty())
        return false;
    return savePar(console, path, [&](ParSave &io) { moveCcdPosLayout(io, console.settings); });
}
