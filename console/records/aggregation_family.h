#pragma once

#include "core/folder_state.h"

class Console;
struct AggregationTables;

// The three aggregations of saved class records and what sets them apart
// outside their arithmetic: the record kind they import, their folders and
// teacher columns, the default export name and the status hints.
enum class RecordFamily { RollCall, Bonus, Score };

struct AggregationFamily {
    RecordFamily family;
    const char *windowName;  // CallEmbodyForm, AddEmbodyForm, ReportEmbodyForm
    const char *captionKey;  // the window's caption and its workbook's sheet
    int dataAdItem;          // the data-management item that opens the window
    int headerLines;         // header lines of the records imported
    int totalsColumns;       // value columns per student
    QString FolderState::*inFolder;
    int inTeacherColumn;
    QString FolderState::*outFolder;
    int outTeacherColumn;
    int reportKind;          // MakeReportFileName
    int importHint;          // status hints while importing and exporting
    int exportHint;
};

const AggregationFamily &FamilyOf(RecordFamily family);
AggregationTables &TablesOf(Console &console, RecordFamily family);
const AggregationTables &TablesOf(const Console &console, RecordFamily family);
