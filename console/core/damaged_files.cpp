#include "core/damaged_files.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/text_variables.h"
#include "platform/atomic_file.h"
#include "platform/import_file.h"
#include "platform/instance_lock.h"
#include "platform/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

const QString DamagedTag = QStringLiteral("damaged");
const QString ResetTag = QStringLiteral("reset");
constexpr int MaxKeptPerDay = 99;

QByteArray readAllOf(const QString &path, bool *ok)
{
    ImportFile file = ReadImportFile(path, MaxSettingsFileBytes);
    *ok = file.result == ImportFileRead::Done;
    return std::move(file.bytes);
}

// An earlier copy of these bytes beside path, of any day; empty when none.
QString sameKeptCopy(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QStringList copies = folder.entryList({info.fileName() + QLatin1Char('.') + DamagedTag + QLatin1String("-*")},
                                                QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : copies) {
        const QString copy = folder.filePath(name);
        if (QFileInfo(copy).size() != bytes.size())
            continue;
        bool ok = false;
        if (readAllOf(copy, &ok) == bytes && ok)
            return copy;
    }
    return {};
}

// The first name of the day that is still free; empty when all are taken.
QString freeKeptPath(const QString &path, const QString &tag)
{
    const QDate today = QDate::currentDate();
    for (int n = 1; n <= MaxKeptPerDay; ++n) {
        const QString candidate = KeptFilePath(path, tag, today, n);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return {};
}

// The teacher knows already, or is still to read it: the same of the same
// file, that the file's folder cannot be read, or that nothing can be saved
// in it.
bool alreadyTold(const CoreState &core, const KeptFile &notice)
{
    const QString folder = QFileInfo(notice.file).absolutePath();
    // A file or folder named as unreadable was said to be kept from saves.
    if (notice.trouble == FileTrouble::Unwritable
        && (core.NamedUnreadable.contains(folder) || core.NamedUnreadable.contains(notice.file)))
        return true;
    for (const KeptFile &pending : core.KeptFileNotices) {
        if (pending.trouble == FileTrouble::FolderUnreadable && pending.file == folder)
            return true;
        if (pending.trouble == FileTrouble::FolderUnwritable && pending.file == folder
            && notice.trouble == FileTrouble::Unwritable)
            return true;
        if (pending.file == notice.file && pending.trouble == notice.trouble && pending.detail == notice.detail)
            return true;
    }
    return false;
}

void addNotice(Console &console, const KeptFile &notice)
{
    if (alreadyTold(console.core, notice))
        return;
    console.core.KeptFileNotices.append(notice);
    if (console.core.StartupDone)
        ShowKeptFileNotices(console);
}

// A file or folder the system will not read is named once a run, with the
// system's reason.
void noteUnreadableOnce(Console &console, const QString &named, FileTrouble trouble, int error)
{
    CoreState &core = console.core;
    if (core.NamedUnreadable.contains(named))
        return;
    core.NamedUnreadable.append(named);
    addNotice(console, {named, {}, {}, trouble, FileErrorText(error)});
}

// A file that could not be read is neither copied nor, later, written over.
void noteUnreadable(Console &console, const QString &path, int error)
{
    // Where the file itself cannot even be looked at, a folder on its way
    // is what cannot be read.
    if (!QFileInfo::exists(path)) {
        noteUnreadableOnce(console, QFileInfo(path).absolutePath(), FileTrouble::FolderUnreadable, error);
        return;
    }
    if (!console.core.UnkeptDamagedFiles.contains(path))
        console.core.UnkeptDamagedFiles.append(path);
    noteUnreadableOnce(console, path, FileTrouble::Unreadable, error);
}

// No copy could be made (or none should be, of a file far too large): the
// next save moves the original aside first.
void noteUnkept(Console &console, const QString &path, FileTrouble trouble, const QString &detail)
{
    CoreState &core = console.core;
    if (core.UnkeptDamagedFiles.contains(path))
        return;
    core.UnkeptDamagedFiles.append(path);
    addNotice(console, {path, {}, {}, trouble, detail});
}

// The original's bytes copied beside it, once per content.
void keepDamagedCopy(Console &console, const QString &path, const QByteArray &original, FileTrouble trouble,
                     const QString &detail)
{
    if (!sameKeptCopy(path, original).isEmpty())
        return;
    const QString kept = freeKeptPath(path, DamagedTag);
    if (!kept.isEmpty() && writeFileAtomically(kept, original)) {
        console.core.UnkeptDamagedFiles.removeAll(path);
        addNotice(console, {path, kept, {}, trouble, detail});
        return;
    }
    noteUnkept(console, path, trouble, detail);
}

// The first line of a notice: what is wrong with the file.
QString troubleLine(const TextVariables &t, const KeptFile &notice)
{
    switch (notice.trouble) {
    case FileTrouble::Format:
        break;
    case FileTrouble::SetAside:
        return t.value("MStr_FileLost_1") + QFileInfo(notice.cause).fileName() + t.value("MStr_FileLost_2");
    case FileTrouble::Unreadable:
        return t.value("MStr_FileUnreadable").arg(notice.detail);
    case FileTrouble::FolderUnreadable:
        return t.value("MStr_FolderUnreadable").arg(notice.detail);
    case FileTrouble::TooLarge:
        return t.value("MStr_FileTooLarge").arg(notice.detail);
    case FileTrouble::NotRegular:
        return t.value("MStr_FileNotRegular");
    case FileTrouble::OutOfRange:
        return t.value("MStr_ValuesOutOfRange").arg(notice.detail);
    case FileTrouble::Unwritable:
        return t.value("MStr_FileNotSaved").arg(notice.detail);
    case FileTrouble::FolderUnwritable:
        return t.value("MStr_FolderUnwritable").arg(notice.detail);
    }
    return t.value("MStr_FileFormatErr");
}

// The file and, when one was kept, where its original went.
QString keptFileLines(const Console &console, const QString &file, const QString &kept)
{
    QString lines = QDir::toNativeSeparators(file);
    if (!kept.isEmpty())
        lines += QStringLiteral("\r\n") + console.texts.value("MStr_BackupPath") + QStringLiteral(" : ") +
                 QDir::toNativeSeparators(kept);
    return lines;
}

} // namespace

QString KeptFilePath(const QString &path, const QString &tag, const QDate &date, int number)
{
    QString name = path + QLatin1Char('.') + tag + QLatin1Char('-') + date.toString(QStringLiteral("yyyyMMdd"));
    if (number > 1)
        name += QLatin1Char('-') + QString::number(number);
    return name;
}

void NoteIncompleteRead(Console &console, const QString &path)
{
    const ImportFile read = ReadImportFile(path, MaxSettingsFileBytes);
    switch (read.result) {
    case ImportFileRead::Done:
        keepDamagedCopy(console, path, read.bytes, FileTrouble::Format, {});
        return;
    case ImportFileRead::TooLarge:
        // Not copied: a second copy of a huge file would only double it.
        noteUnkept(console, path, FileTrouble::TooLarge, QString::number(read.size));
        return;
    case ImportFileRead::NotRegular:
        // A folder or a named pipe where the file belongs reads as nothing:
        // it is named, and set aside by the next save.
        noteUnkept(console, path, FileTrouble::NotRegular, {});
        return;
    case ImportFileRead::Unreadable:
        if (read.error != ENOENT)
            noteUnreadable(console, path, read.error);
        return;
    }
}

void CheckSettingsFolder(Console &console, const QString &path)
{
    const QString folder = QFileInfo(path).absoluteFilePath();
    if (const int error = FileOpenError(folder); error != 0 && error != ENOENT)
        noteUnreadableOnce(console, folder, FileTrouble::FolderUnreadable, error);
    else if (const int error = InstanceLock::folderWriteError(folder); error != 0 && error != ENOENT)
        addNotice(console, {folder, {}, {}, FileTrouble::FolderUnwritable, FileErrorText(error)});
}

void NoteOutOfRangeValues(Console &console, const QString &path, const QString &values)
{
    bool readable = false;
    const QByteArray original = readAllOf(path, &readable);
    if (readable)
        keepDamagedCopy(console, path, original, FileTrouble::OutOfRange, values);
}

bool KeepDamagedOriginal(Console &console, const QString &path, QString *reason)
{
    CoreState &core = console.core;
    if (!core.UnkeptDamagedFiles.contains(path))
        return true;
    if (!QFileInfo::exists(path)) {
        core.UnkeptDamagedFiles.removeAll(path);
        return true;
    }
    // What the console never read may be whole: it stays where it is.
    const ImportFile checked = CheckImportFile(path, MaxSettingsFileBytes);
    if (checked.result == ImportFileRead::Unreadable) {
        if (reason)
            *reason = FileErrorText(checked.error);
        return false;
    }
    // Named as the start's read named it: no regular file, far too large, or
    // values that could not be used.
    const FileTrouble trouble = checked.result == ImportFileRead::NotRegular ? FileTrouble::NotRegular
                                : checked.result == ImportFileRead::TooLarge ? FileTrouble::TooLarge
                                                                             : FileTrouble::Format;
    const QString detail = trouble == FileTrouble::TooLarge ? QString::number(checked.size) : QString();
    const QString kept = freeKeptPath(path, DamagedTag);
    QFile original(path);
    if (kept.isEmpty() || !original.rename(kept)) {
        if (reason)
            *reason = kept.isEmpty() ? QStringLiteral("no name is left for its original") : original.errorString();
        return false;
    }
    core.UnkeptDamagedFiles.removeAll(path);
    addNotice(console, {path, kept, {}, trouble, detail});
    return true;
}

bool CommitSettingsFile(Console &console, const QString &path, SettingsTextWriter &writer, bool clearReadOnly)
{
    QString reason;
    bool written = KeepDamagedOriginal(console, path, &reason);
    if (written) {
        if (clearReadOnly)
            MakeFileWritable(path);
        written = writer.commit(path, clearReadOnly);
        reason = writer.errorText();
    }
    if (written)
        return true;
    qWarning("%s not saved, the previous file is kept: %s", qPrintable(QDir::toNativeSeparators(path)),
             qPrintable(reason));
    addNotice(console, {path, {}, {}, FileTrouble::Unwritable, reason});
    return false;
}

void MoveSettingsFileAside(Console &console, const QString &path, const QString &cause)
{
    if (!QFileInfo(path).isFile())
        return;
    const QString kept = freeKeptPath(path, ResetTag);
    // A file that cannot be moved stays where it is and is read as it stands.
    if (kept.isEmpty() || !QFile::rename(path, kept))
        return;
    addNotice(console, {path, kept, cause, FileTrouble::SetAside, {}});
}

QStringList SetSettingsFilesAside(Console &, const QStringList &paths)
{
    QStringList moved;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        const QString kept = freeKeptPath(path, ResetTag);
        if (kept.isEmpty() || !QFile::rename(path, kept)) {
            QFile::remove(path);
            continue;
        }
        moved.append(path);
    }
    return moved;
}

void ShowKeptFileNotices(Console &console)
{
    CoreState &core = console.core;
    if (core.KeptFileNotices.isEmpty() || core.MessageBoxOpen)
        return;
    const TextVariables &t = console.texts;
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    for (const KeptFile &notice : std::as_const(core.KeptFileNotices)) {
        if (!text.isEmpty())
            text += crlf + crlf;
        text += troubleLine(t, notice);
        text += crlf + keptFileLines(console, notice.file, notice.kept);
    }
    core.KeptFileNotices.clear();
    ShowMessage(console, text, 64, t.value("MStr_Message"));
}
