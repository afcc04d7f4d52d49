/*
 * Reads and writes the examinee list behind the examinee list window. Each segment's column in
 * ExamineeList holds one text per booth row, plus the audio source and teacher rows.
 * ExamSegmentShown copies those texts out, and SaveExamSegment checks every text before writing
 * any. The caption, choice and seated-booth helpers build the window's fixed parts from the class,
 * seat and student tables.
 */
#include "interpreter/exam_list.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "interpreter/interpreter_state.h"

namespace {

// Segments run from 1 to TranSegmentCount. Segment 0 is refused because column 0 of each row holds
// the booth's enabled flag, not a segment.
bool validSegment(int segment)
{
    return segment >= 1 && segment <= TranSegmentCount;
}

bool boothRowEnabled(const Console &console, int booth)
{
    return console.settings.ExamineeList[size_t(booth)][0].toFlag();
}

} // namespace

QString ExamSegmentItem(int segment)
{
    // For example, segment 7 gives "   7" and segment 12 gives "  12".
    return QString::number(segment).rightJustified(4, u' ');
}

QString ExamClassCaption(const Console &console)
{
    QString name = console.core.CurrentClass.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Public");
    return console.texts.value("MStr_Class") + QStringLiteral(" :  ") + name;
}

QStringList ExamineeChoices(Console &console)
{
    QStringList entries;
    for (int student = 1; student <= console.core.SeatCount; ++student) {
        // Only students that some seat holds are offered. A student with no seat is left out even
        // when he has a name.
        if (FindSeatOfStudent(console, student) > 0)
            entries << MakeExamineeEntry(student, console.classes.Students[size_t(student)].Name);
    }
    return entries;
}

std::array<bool, LastListedBooth + 1> BoothsWithSeats(const Console &console)
{
    std::array<bool, LastListedBooth + 1> seated{};
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        const int booth = SeatBooth(console, seat);
        // Seats whose booth lies outside the listed range leave the array untouched.
        if (booth >= FirstListedBooth && booth <= LastListedBooth)
            seated[size_t(booth)] = true;
    }
    return seated;
}

ExamSegmentTexts ExamSegmentShown(const Console &console, int segment)
{
    ExamSegmentTexts shown;
    if (!validSegment(segment))
        return shown;
    const auto &list = console.settings.ExamineeList;
    for (int booth = FirstListedBooth; booth <= LastListedBooth; ++booth) {
        if (boothRowEnabled(console, booth))
            shown.booth[size_t(booth)] = list[size_t(booth)][size_t(segment)].toText();
    }
    // The audio and teacher rows are read whatever their enabled flag says.
    shown.audio = list[AudioSourceChannel][size_t(segment)].toText();
    shown.teacher = list[TeacherChannel][size_t(segment)].toText();
    return shown;
}

bool SaveExamSegment(Console &console, int segment, const ExamSegmentTexts &texts)
{
    if (!validSegment(segment))
        return false;
    // RecList.Par holds each entry as one quoted value in the code page.
    for (const QString &text : texts.booth) {
        // Every text is checked before any is written, so one refused text leaves the whole
        // segment unchanged. The texts of disabled booths are checked too, although they are never
        // stored.
        if (!CheckStorableText(console, text))
            return false;
    }
    if (!CheckStorableText(console, texts.audio) || !CheckStorableText(console, texts.teacher))
        return false;
    auto &list = console.settings.ExamineeList;
    for (int booth = FirstListedBooth; booth <= LastListedBooth; ++booth) {
        if (boothRowEnabled(console, booth))
            list[size_t(booth)][size_t(segment)] = SettingsCell::text(texts.booth[size_t(booth)]);
    }
    list[AudioSourceChannel][size_t(segment)] = SettingsCell::text(texts.audio);
    list[TeacherChannel][size_t(segment)] = SettingsCell::text(texts.teacher);
    return true;
}
