#pragma once

#include "exam/result_exports.h"
#include "records/aggregation_family.h"

#include <QStringList>

class Console;

// The Import button of an aggregation window once the files are chosen:
// the folder is remembered (not on drive A), the status hint shows, and
// each file is imported in the dialog's order with the progress running
// over them. A file that fails is named in a message that offers OK,
// Cancel (the rest are not imported) and Ignore (no more messages); files
// past the aggregation's 200 fail as "Import failure.". When some were
// imported, "<n> files import completely." ends it, once the window has
// shown the new list (listed, given the listed name of the last file
// imported, empty when none was). Returns how many were imported.
int RunImportBatch(Console &console, RecordFamily family, const QStringList &paths, const ExportFeedback &feedback,
                   const std::function<void(const QString &lastImported)> &listed = {});
