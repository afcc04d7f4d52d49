/*
 * Gathers file helpers: report names built from the current class and time, deletion of files and
 * folder trees after clearing read-only bits, and removal of leftover atomic-write temp files
 * across the console's folders. It also holds name checks and splits. MatchesLikePattern
 * upper-cases both sides and matches with *, ?, # and bracket lists.
 */
#include "core/file_helpers.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "platform/atomic_file.h"
#include "platform/spreadsheet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The last folder name of a folder path, after one trailing separator.
QString lastFolderName(QString folder)
{
    // Backslashes are normalised first, so "C:\Data\Scan\" becomes "C:/Data/Scan" and gives
    // "Scan". A path with no separator gives an empty name.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : folder.mid(slash + 1);
}

// n indexes name and p indexes pattern. A star tries every remaining suffix of name, including the
// empty one, so "A*" matches "A". The match holds only when both strings run out together.
bool matchAt(const QString &name, qsizetype n, const QString &pattern, qsizetype p)
{
    while (p < pattern.size()) {
        const QChar pc = pattern.at(p);
        if (pc == QLatin1Char('*')) {
            for (qsizetype k = n; k <= name.size(); ++k) {
                if (matchAt(name, k, pattern, p + 1))
                    return true;
            }
            return false;
        }
        if (n >= name.size())
            return false;
        const QChar nc = name.at(n);
        if (pc == QLatin1Char('?')) {
            // any one character
        } else if (pc == QLatin1Char('#')) {
            if (!nc.isDigit())
                return false;
        } else if (pc == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), p + 1);
            if (close < 0)
                return false;
            // For "[!A-C]" the list becomes "A-C", so X passes. A range is read only when a
            // character follows the dash, so "[A-]" holds A and a literal dash.
            QString list = pattern.mid(p + 1, close - p - 1);
            const bool negate = list.startsWith(QLatin1Char('!'));
            if (negate)
                list.remove(0, 1);
            bool inList = false;
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (i + 2 < list.size() && list.at(i + 1) == QLatin1Char('-')) {
                    inList = inList || (nc >= list.at(i) && nc <= list.at(i + 2));
                    i += 2;
                } else {
                    inList = inList || nc == list.at(i);
                }
            }
            if (inList == negate)
                return false;
            p = close;
        } else if (pc != nc) {
            return false;
        }
        ++n;
        ++p;
    }
    return n == name.size();
}

} // namespace

QString MakeReportFileName(const Console &console, int kind, const QDateTime &now,
                           const QString &chartPart)
{
    const QDate date = now.date();
    // Month and day are not zero-padded: class 3A on 5 March 2024 at 09:07 gives "3A(2024-3-5
    // 0907)".
    const QString datePart =
        QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
    const QString timePart = now.time().toString(QStringLiteral("HHmm"));
    QString classPart = console.core.CurrentClass.trimmed();
    if (classPart.isEmpty())
        classPart = QStringLiteral("Public");
    switch (kind) {
    case 6:
        classPart += QLatin1Char(' ')
            + (chartPart.trimmed().isEmpty() ? QStringLiteral("All") : chartPart.trimmed());
        // Kind 6 appends the chart part, or "All" when that is blank, and then uses the kinds 2 to
        // 5 format, for example "Public All(2024-3-5 0907)".
        [[fallthrough]];
    case 2:
    case 3:
    case 4:
    case 5:
        return classPart + QLatin1Char('(') + datePart + QLatin1Char(' ') + timePart + QLatin1Char(')');
    case 7:
        // Kinds 7 and 8 take the last folder name of a rating folder. Any other kind gives an
        // empty name.
        return lastFolderName(console.folders.RatingScanFolder);
    case 8:
        return lastFolderName(console.folders.VoiceRatingFolder);
    default:
        return {};
    }
}

void ShellDeleteFile(const QString &path, bool toRecycleBin)
{
    if (!QFileInfo(path).isFile())
        return;
    MakeFileWritable(path);
    if (toRecycleBin && QFile::moveToTrash(path))
        return;
    QFile::remove(path);
}

bool DeleteFolderTree(const QString &path)
{
    const QString folder = QDir::fromNativeSeparators(path);
    // An empty name would stand for the current folder: a folder not set up
    // yet must never take the working folder with it.
    if (folder.trimmed().isEmpty())
        return false;
    QDir dir(folder);
    if (!dir.exists())
        return true;
    // Read-only folders would refuse to give up their entries.
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        MakeFileWritable(it.next());
    MakeFileWritable(folder);
    return dir.removeRecursively();
}

namespace {

// The folders exports are written to besides the console's own.
constexpr QString FolderState::*ExportFolders[] = {
    &FolderState::DefaultExportFolder, &FolderState::ClassListFolder, &FolderState::RollCallOutFolder,
    &FolderState::BonusOutFolder,      &FolderState::ScoreOutFolder,  &FolderState::RecSaveFolder,
    &FolderState::WorkFolder,          &FolderState::RatingFolder,    &FolderState::DownloadFolder,
    &FolderState::VoiceFolder,
};

} // namespace

void RemoveStaleSaveFiles(const Console &console)
{
    // The media page's folder (a file added to it), the course-work staging
    // folders (course-work audio and segment files) beside the settings.
    QStringList folders = {console.core.ParFolder,          console.folders.ClassFolder,
                           console.core.LanguageFolder,     console.folders.WorkTempFolder,
                           console.folders.VodFolder,       console.folders.TeacherLoadFolder,
                           console.folders.StudentLoadFolder};
    const QDir classes(console.folders.ClassFolder);
    for (const QString &teacher : classes.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders.append(classes.filePath(teacher));
    // Exports: every teacher's folders below ExIm, and the folders the
    // teacher last exported to.
    if (!console.folders.ExImFolder.isEmpty()) {
        folders.append(console.folders.ExImFolder);
        // Symbolic links are not followed, so the walk stays inside the ExIm tree.
        QDirIterator below(console.folders.ExImFolder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                           QDirIterator::Subdirectories);
        while (below.hasNext())
            folders.append(below.next());
    }
    for (QString FolderState::*known : ExportFolders)
        folders.append(console.folders.*known);
    // A folder reached two ways, such as an export folder inside ExIm, is cleaned only once, and
    // unset folder settings are skipped.
    folders.removeDuplicates();
    for (const QString &folder : std::as_const(folders)) {
        if (!folder.isEmpty())
            removeAtomicTempFiles(folder);
    }
    RemoveStaleSheetScratch();
}

void MakeFileWritable(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    // Owner read and write are added to the existing bits, and the other bits are kept.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner
                                    | QFileDevice::ReadOwner);
}

bool TruncateFile(Console &console, const QString &path)
{
    console.WaitMs(50);
    QFile file(path);
    // Opening with Truncate empties the file and creates it when absent. The result only reports
    // whether the open succeeded.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

qint64 GetFileSizeBytes(const QString &path)
{
    QFile file(path);
    // -1 marks a file that cannot be opened, as opposed to an empty one, which gives 0.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.size();
}

bool MatchesLikePattern(const QString &name, const QString &pattern)
{
    return matchAt(name.toUpper(), 0, pattern.toUpper(), 0);
}

void SplitFileNameAtDot(const QString &name, QString &base, QString &extension)
{
    base.clear();
    extension.clear();
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    // The cut is at the first dot and later dots are dropped, so "report.final.txt" gives "report"
    // and "finaltxt".
    const qsizetype dot = trimmed.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        base = trimmed;
        return;
    }
    base = trimmed.left(dot);
    extension = trimmed.mid(dot + 1);
    extension.remove(QLatin1Char('.'));
}

void SplitPathFileName(const QString &path, QString &base, QString &extension)
{
    const QString trimmed = path.trimmed();
    qsizetype cut = -1;
    // The cut falls after the last colon, backslash or slash, so "C:\work\a.b.c" gives "a" and
    // "bc". With no separator, cut stays -1 and the whole text is split.
    for (QChar separator : {QLatin1Char(':'), QLatin1Char('\\'), QLatin1Char('/')})
        cut = std::max(cut, trimmed.lastIndexOf(separator));
    SplitFileNameAtDot(trimmed.mid(cut + 1), base, extension);
}

bool IsSafeFileNamePart(const QString &name)
{
    const QString trimmed = name.trimmed();
    // A name of only spaces or a single dot is refused, and so is any name with two dots in a row.
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    // File systems take 255 bytes a name; a class file adds ".Class".
    if (QFile::encodeName(name).size() > MaxFileNameBytes - 6)
        return false;
    for (QChar c : name) {
        // Separators, the drive colon and control characters are refused, so the part cannot reach
        // outside its folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32
            || c.unicode() == 127)
            return false;
    }
    return true;
}
