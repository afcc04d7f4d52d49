/*
 * Keeps each class's team state in "TeamInfo(<class>).DAT" under the current teacher's folder. The
 * file holds, per seat, the team number, team colour and selection flag, followed by three
 * exercise settings. Load and save both do nothing when the team-recording option is off, and the
 * load deletes the file in that case. After a successful load, RecordStoredTeams brings the count
 * of made teams and the team colours in line with the seats just read.
 */
#include "classes/teacher_files.h"
#include "classes/team_patterns.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files_io.h"
#include "platform/program_folder.h"
#include "seatmap/mode_flags.h"

#include <QFileInfo>

namespace {

// The option holds the text "True" or "False"; any other text counts as off.
bool recordTeams(const Console &console)
{
    return console.options.OptRecTeamNo.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString TeamInfoPath(const Console &console)
{
    const QString teacher = console.core.CurrentTeacher.trimmed();
    const QString className = console.core.CurrentClass.trimmed();
    // The class name must always pass IsSafeFileNamePart; the teacher name is checked only when it
    // is not empty.
    if (!IsSafeFileNamePart(className) || (!teacher.isEmpty() && !IsSafeFileNamePart(teacher)))
        return {};
    return joinPath(joinPath(console.folders.ClassFolder, teacher),
                    QStringLiteral("%1(%2).DAT").arg(QLatin1String(TeamInfoFileBase), className));
}

bool LoadTeamInfo(Console &console)
{
    if (!recordTeams(console)) {
        DeleteTeamInfo(console);
        return false;
    }
    const QString path = TeamInfoPath(console);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    ModeFlags &m = console.modeFlags;
    SeatTablesState &seats = console.seats;
    const bool loaded = loadPar(console, path, [&](ParLoad &io) {
        // Seats are read only while io stays ok, so a file written for fewer seats ends the loop
        // early and the seats beyond keep their values.
        for (int seat = 1; seat <= console.core.SeatCount && io.ok(); ++seat) {
            SettingsCell team;
            SettingsCell color;
            bool selected = false;
            io(team);
            io(color);
            io(selected);
            if (!io.ok())
                break;
            SeatInfoRow &row = seats.SeatInfo[size_t(seat)];
            row.TeamNo = qint16(team.toNumber());
            row.TeamColor = qint32(color.toNumber());
            row.Selected = selected;
            // Both the New and the Committed copy of the pending selection take the stored value,
            // as does SeatInfo.Selected.
            seats.PendingSelect[size_t(seat)] = {selected, selected};
        }
        // Each setting is replaced only when its value was read. A file that ends right after the
        // seats leaves all three unchanged.
        for (int *value : {&m.ExercisePlan, &m.ExerciseTeamSize, &m.ExerciseTeamFileKind}) {
            qint16 stored = 0;
            io(stored);
            if (io.ok())
                *value = stored;
        }
    });
    if (loaded)
        RecordStoredTeams(console);
    return loaded;
}

bool SaveTeamInfo(Console &console)
{
    if (!recordTeams(console) || console.core.CurrentClass.trimmed().isEmpty())
        return false;
    const QString path = TeamInfoPath(console);
    if (path.isEmpty())
        return false;
    const ModeFlags &m = console.modeFlags;
    return savePar(console, path, [&](ParSave &io) {
        for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
            const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
            io(SettingsCell::number(row.TeamNo));
            io(SettingsCell::number(row.TeamColor));
            // The save writes the New copy of the pending selection; the load later spreads that
            // value to the table and to both copies.
            io(console.seats.PendingSelect[size_t(seat)].New);
        }
        for (int value : {m.ExercisePlan, m.ExerciseTeamSize, m.ExerciseTeamFileKind})
            io(qint16(value));
    });
}

void DeleteTeamInfo(Console &console)
{
    // Without a current teacher nothing is deleted, even though TeamInfoPath would still give a
    // path directly in the class folder.
    if (console.core.CurrentTeacher.trimmed().isEmpty())
        return;
    const QString path = TeamInfoPath(console);
    if (!path.isEmpty())
        ShellDeleteFile(path);
}
