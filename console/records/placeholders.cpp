/*
 * Each function here reports its call through RecordPlaceholder, tagged with ClassRecords, its own
 * name and the arguments it got, and changes no record. The ones with a result then answer as if
 * nothing were there: an empty text, no roll-call, bonus or score file in use, and false from both
 * roll-call exports.
 */
#include "records/class_records.h"

#include "core/placeholder_log.h"

namespace {
// The tag every call in this file passes to RecordPlaceholder.
constexpr int ClassRecords = 23;
}

void ClearBonusTable(Console &c) { RecordPlaceholder(c, ClassRecords, "ClearBonusTable"); }
void ClearRollCallTotals(Console &c) { RecordPlaceholder(c, ClassRecords, "ClearRollCallTotals"); }
void ClearScoreTotals(Console &c) { RecordPlaceholder(c, ClassRecords, "ClearScoreTotals"); }
void ClearBonusTotals(Console &c) { RecordPlaceholder(c, ClassRecords, "ClearBonusTotals"); }
QString BonusScoreText(Console &c, int student)
{
    RecordPlaceholder(c, ClassRecords, "BonusScoreText", student);
    return QString();
}
bool AnyRollCallFileInUse(Console &c)
{
    RecordPlaceholder(c, ClassRecords, "AnyRollCallFileInUse");
    return false;
}
bool AnyBonusFileInUse(Console &c)
{
    RecordPlaceholder(c, ClassRecords, "AnyBonusFileInUse");
    return false;
}
bool AnyScoreFileInUse(Console &c)
{
    RecordPlaceholder(c, ClassRecords, "AnyScoreFileInUse");
    return false;
}
void ShowAddScoreForm(Console &c) { RecordPlaceholder(c, ClassRecords, "ShowAddScoreForm"); }
void ShowCallEmbodyForm(Console &c) { RecordPlaceholder(c, ClassRecords, "ShowCallEmbodyForm"); }
void ShowAddEmbodyForm(Console &c) { RecordPlaceholder(c, ClassRecords, "ShowAddEmbodyForm"); }
void ShowReportEmbodyForm(Console &c) { RecordPlaceholder(c, ClassRecords, "ShowReportEmbodyForm"); }
// Both exports log the path and file name (and the colour flag) and return false whatever they are
// given.
bool ExportRollCallText(Console &c, const QString &path, const QString &fileName)
{
    RecordPlaceholder(c, ClassRecords, "ExportRollCallText", path, fileName);
    return false;
}
bool ExportRollCallExcel(Console &c, const QString &path, const QString &fileName, bool colourCells)
{
    RecordPlaceholder(c, ClassRecords, "ExportRollCallExcel", path, fileName, colourCells);
    return false;
}
