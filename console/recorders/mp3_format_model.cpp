/*
 * Holds the format logic behind the dialog. The constructor lists the seated student numbers and
 * sets the first choices from the recorder options. The choose methods keep listIndex, listEnabled
 * and runEnabled in step. run() sends the format frames and returns at once, and tick() counts the
 * bar up to barMax before the model goes idle again.
 */
#include "recorders/mp3_format_model.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/message_box.h"
#include "core/settings_file_names.h"
#include "core/settings_files.h"
#include "core/student_seats.h"
#include "core/text_variables.h"

namespace {

// Box number passed to SendFormatBoxStorage when the teacher's box is the target.
constexpr int TeacherBox = 81;

// The boxes of types 4 and up format in a few seconds, the older ones take
// about two minutes.
int barEnd(const Console &console)
{
    return console.options.OptBoxType >= 4 ? 5 : 126;
}

} // namespace

Mp3FormatModel::Mp3FormatModel(Console &c) : console(c)
{
    // A student number from 1 to SeatCount is listed only when FindSeatOfStudent finds a seat for
    // it.
    for (int n = 1; n <= console.core.SeatCount; ++n) {
        if (FindSeatOfStudent(console, n) > 0)
            students << QString::number(n).rightJustified(3, u' ');
    }
    const AdvanceOptions &o = console.options;
    if (o.OptStudentDigRecorder || !o.OptTeacherDigRecorder) {
        studentTarget = true;
        chooseAllStudents(false);
    } else {
        // Only the teacher's box has a recorder.
        studentChoice = false;
    }
    barMax = barEnd(console);
    // Runs after chooseAllStudents, so it overrides whatever runEnabled applyAreaRule set.
    if ((!o.OptStudentDigRecorder && !o.OptTeacherDigRecorder) || o.OptSkipHardware)
        runEnabled = false;
}

bool Mp3FormatModel::runAllowed() const
{
    return console.options.OptStudentDigRecorder && !console.options.OptSkipHardware;
}

void Mp3FormatModel::chooseStudents(bool chosen)
{
    studentTarget = chosen;
    // While loading, only the target is kept; areaShown and runEnabled stay as the constructor set
    // them.
    if (loading)
        return;
    areaShown = chosen;
    if (chosen)
        applyAreaRule();
    else
        runEnabled = runAllowed();
}

void Mp3FormatModel::chooseAllStudents(bool all)
{
    area = all ? 1 : 2;
    applyAreaRule();
}

// Example: the one-student area with no seated student leaves the list empty and Run disabled.
// With students listed, entry 0 is preselected.
void Mp3FormatModel::applyAreaRule()
{
    if (area == 1) {
        listIndex = -1;
        listEnabled = false;
        runEnabled = runAllowed();
    } else if (students.isEmpty()) {
        listIndex = -1;
        listEnabled = false;
        runEnabled = false;
    } else {
        listIndex = 0;
        listEnabled = true;
        runEnabled = runAllowed();
    }
}

Mp3FormatModel::Started Mp3FormatModel::run()
{
    idle = false;
    if (!studentTarget) {
        SendFormatBoxStorage(console, TeacherBox);
    } else if (area == 1) {
        // The catalogue and the locks describe segments that are gone only
        // when the boxes were told; otherwise both stay as they are.
        if (!SendFormatAllBoxes(console)) {
            ShowMessage(console, console.texts.value("MStr_FormatNotSent"), 64, console.texts.value("MStr_Message"));
            idle = true;
            return Started::NothingSent;
        }
        ShellDeleteFile(console.parPath(QLatin1String(MusicMakeFile)));
        LoadMusicMake(console);
        ShellDeleteFile(console.parPath(QLatin1String(SegAdmFile)));
        LoadSegAdm(console);
    } else if (listIndex >= 0 && listIndex < students.size()) {
        SendFormatBoxStorage(console, FindSeatOfStudent(console, students[listIndex].trimmed().toInt()));
    }
    barValue = 0;
    return Started::Running;
}

void Mp3FormatModel::tick()
{
    if (idle)
        return;
    // Example with barMax 5: five ticks take the bar from 0 to 5, and the sixth resets it and
    // makes the model idle, about six seconds in all.
    if (barValue + 1 <= barMax) {
        ++barValue;
        return;
    }
    barValue = 0;
    idle = true;
}

void Mp3FormatModel::close()
{
    SendBoxCommandIAll(console);
}
