/*
 * Reads and writes TeacherInfo.Par in the class folder as a fixed grid of TeacherRows by
 * TeacherColumns cells, through loadPar and savePar. The load first resets every cell to its
 * column default, so rows the file does not reach keep those defaults. It then counts the rows
 * whose first cell is "*". The save writes every row, used or not, in the same row-by-row,
 * column-by-column order the load reads.
 */
#include "classes/teacher_files.h"

#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/settings_files_io.h"
#include "platform/program_folder.h"

namespace {

// Columns 6..12, 23 and 24 hold numbers; 29 and 30 are empty cells; the
// others texts.
SettingsCell teacherDefault(int column)
{
    if ((column >= 6 && column <= 12) || column == 23 || column == 24)
        return SettingsCell::number(0);
    if (column >= 29)
        return SettingsCell();
    return SettingsCell::text({});
}

} // namespace

void LoadTeacherInfo(Console &console)
{
    console.core.CurrentTeacherRow = 0;
    console.core.TeacherCount = 0;
    // The grid is indexed from 1 here; row 0 and column 0 are never written by the load or the
    // save.
    for (int row = 1; row <= TeacherRows; ++row) {
        for (int col = 1; col <= TeacherColumns; ++col)
            console.core.Teachers[size_t(row)][size_t(col)] = teacherDefault(col);
    }
    // The console writes the whole teacher list back at every shutdown.
    loadPar(
        console, joinPath(console.folders.ClassFolder, QLatin1String(TeacherInfoFile)),
        [&](ParLoad &io) {
            for (int row = 1; row <= TeacherRows && io.ok(); ++row) {
                TeacherRow &cells = console.core.Teachers[size_t(row)];
                for (int col = 1; col <= TeacherColumns; ++col)
                    io(cells[size_t(col)]);
                // A row counts only when its last cell was still read cleanly and cell 1 holds
                // "*". A row cut off by the end of the file is not counted, though the cells read
                // before the break stay filled.
                if (io.ok() && cells[1].toText() == QLatin1String("*"))
                    ++console.core.TeacherCount;
            }
        },
        ParTail::Owned);
}

bool SaveTeacherInfo(Console &console)
{
    return savePar(console, joinPath(console.folders.ClassFolder, QLatin1String(TeacherInfoFile)),
                   [&](ParSave &io) {
                       for (int row = 1; row <= TeacherRows; ++row) {
                           for (int col = 1; col <= TeacherColumns; ++col)
                               io(console.core.Teachers[size_t(row)][size_t(col)]);
                       }
                   });
}
