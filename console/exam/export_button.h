#pragma once

#include "core/folder_state.h"
#include "exam/result_exports.h"

#include <functional>

class Console;
class QProgressBar;
class QWidget;

// The Export button of the score sheet and of the chart window: the format
// check, the save dialog in ScoreOutFolder with the default name, the
// check that the target may be replaced, then the export itself with the
// hourglass, ExportBusy set and the status hint, and at last the folder
// memory. A click while an export runs does nothing.
void RunExportClick(Console &console, QWidget *window, ExportFormat format, const QString &defaultName,
                    const std::function<void(const ExportTarget &target)> &runExport);

// Where another export's click keeps its folder: the current folder, the
// teacher column that remembers it, the status hint while it runs and what
// the status bar shows afterwards.
struct ExportPlace {
    QString FolderState::*folder = nullptr;
    int teacherColumn = 0;
    int hint = 0;
    void (*afterExport)(Console &) = nullptr;
};
void RunExportClick(Console &console, QWidget *window, ExportFormat format, const QString &defaultName,
                    const ExportPlace &place, const std::function<void(const ExportTarget &target)> &runExport);

// What an export draws on its window: the window's progress bar, and the
// window's normal pointer again at the end.
ExportFeedback WindowFeedback(QWidget *window, QProgressBar *progress);
