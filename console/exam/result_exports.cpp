/*
 * Helpers the exam-result exports share: heading lines built from the console's label texts,
 * save-dialog filters, a check whether an existing file may be replaced, remembering the export
 * folder, the closing steps of an export, and encoding text lines through the console's codec.
 */
#include "exam/result_exports.h"

#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_state.h"

#include <QFileInfo>

QString LabelledValue(const Console &console, const char *key, const QString &value)
{
    return console.texts.value(key).trimmed() + QStringLiteral(" : ") + value;
}

QList<HeadingLine> RecordHeading(const Console &console, const QString &fileName, const QDateTime &now)
{
    // A blank or whitespace-only teacher or class name shows as Public; any other name is trimmed.
    const auto orPublic = [](const QString &name) {
        return name.trimmed().isEmpty() ? QStringLiteral("Public") : name.trimmed();
    };
    return {
        {2, LabelledValue(console, "MStr_FileName", fileName)},
        {4, LabelledValue(console, "MStr_Date", now.date().toString(QStringLiteral("yyyy/M/d")))},
        {5, LabelledValue(console, "MStr_Time", now.time().toString(QStringLiteral("HH:mm:ss")))},
        {7, LabelledValue(console, "MStr_Teacher", orPublic(console.core.CurrentTeacher))},
        {8, LabelledValue(console, "MStr_Class", orPublic(console.core.CurrentClass))},
    };
}

QList<HeadingLine> ExportHeading(const Console &console, const QString &fileName, const QDateTime &now)
{
    const ExamState &exam = console.exam;
    // Any exam type other than SingleChoice takes the multi-type label.
    const char *type = exam.ExamType == SingleChoice ? "MStr_SingleType" : "MStr_MultiType";
    // The three exam lines follow the five record lines, so the rows run 2, 4, 5, 7, 8, 10, 11,
    // 12.
    return RecordHeading(console, fileName, now)
           + QList<HeadingLine>{
               {10, LabelledValue(console, "MStr_ExamType", console.texts.value(type))},
               {11, LabelledValue(console, "MStr_FM_ExamTotal", QString::number(exam.ExamQuestionsCollected))},
               {12, LabelledValue(console, "MStr_ExamFullScore", QString::number(exam.ExamFullScore))},
           };
}

QString ExportExtension(ExportFormat format)
{
    // Workbooks are .xlsx files, whatever the spreadsheet program of old wrote.
    return format == ExportFormat::Spreadsheet ? QStringLiteral(".xlsx") : QStringLiteral(".txt");
}

QStringList ExportFilters(ExportFormat format)
{
    const QString files = format == ExportFormat::Spreadsheet ? QStringLiteral("Excel Files") : QStringLiteral("Text Files");
    // For Text this gives "Text Files (*.txt)" and then "All Files (*.*)".
    return {files + QStringLiteral(" (*") + ExportExtension(format) + u')', QStringLiteral("All Files (*.*)")};
}

ExportTarget SplitExportPath(const QString &path)
{
    const QFileInfo info(path);
    return {path, info.absolutePath(), info.fileName()};
}

bool TargetRefusesReplace(const QString &path)
{
    const QFileInfo info(path);
    // A missing path never refuses; an existing folder, or a file that is not writable, does.
    return info.exists() && (!info.isFile() || !info.isWritable());
}

void RememberExportFolder(Console &console, const ExportTarget &target, QString FolderState::*folder,
                          int teacherColumn)
{
    // A path on drive A, whether by its letter or under the A root the drive table gives, changes
    // no remembered folder; an empty root skips the second test.
    const QString floppy = console.folders.drives.root(QLatin1Char('A'));
    if (target.path.startsWith(QLatin1String("A:"), Qt::CaseInsensitive)
        || (!floppy.isEmpty() && (target.folder == floppy || target.folder.startsWith(floppy + QLatin1Char('/')))))
        return;
    // folder is a member pointer, so the caller picks which FolderState field takes the folder.
    console.folders.*folder = target.folder;
    const int row = console.core.CurrentTeacherRow;
    // The teacher table keeps the folder only with OptRecLastPath on and a current teacher row
    // from 1 to TeacherRows; the table is then saved at once.
    if (!console.options.OptRecLastPath || row < 1 || row > TeacherRows)
        return;
    console.core.Teachers[size_t(row)][size_t(teacherColumn)] = SettingsCell::text(target.folder);
    SaveTeacherInfo(console);
}

void FinishExport(Console &console, const ExportFeedback &feedback, bool written, const char *failureKey,
                  int maximum)
{
    const auto progress = [&](int value) {
        if (feedback.progress)
            feedback.progress(value, maximum);
    };
    // Only a written file fills the bar and waits 100 ms before the message.
    if (written) {
        progress(maximum);
        console.WaitMs(100);
    }
    if (feedback.restorePointer)
        feedback.restorePointer();
    UnlockMouseCursor(console);
    ShowMessage(console, console.texts.value(written ? "MStr_ExportFinish" : failureKey), 64,
                console.texts.value("MStr_Message"));
    // The bar returns to 0 only after the message call, whichever message it was.
    progress(0);
}

QByteArray AnsiTextFile(const Console &console, const QStringList &lines)
{
    // The code page is stateless: the whole text converts as its lines do.
    qsizetype length = 0;
    // Each line counts its length plus 2 for CR LF, so the buffer is reserved once; e.g. lines
    // "ab" and "" reserve 6.
    for (const QString &line : lines)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    // The joined text is encoded in a single call through the console's codec.
    return console.codec.fromUnicode(text);
}
