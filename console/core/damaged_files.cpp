#include "core/damaged_files.h"

#include "core/console.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString DamagedTag = QStringLiteral("damaged");
const QString ResetTag = QStringLiteral("reset");
constexpr int MaxKeptPerDay = 99;

QByteArray readAllOf(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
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

void addNotice(Console &console, const KeptFile &notice)
{
    console.core.KeptFileNotices.append(notice);
    if (console.core.StartupDone)
        ShowKeptFileNotices(console);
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
    // A folder where the file belongs reads as nothing: it is named like a
    // damaged file that cannot be copied, and set aside by the next save.
    const QFileInfo there(path);
    if (!there.isFile() && !there.isDir())
        return;
    CoreState &core = console.core;
    bool readable = false;
    const QByteArray original = readAllOf(path, &readable);
    if (readable && !sameKeptCopy(path, original).isEmpty())
        return;
    const QString kept = readable ? freeKeptPath(path, DamagedTag) : QString();
    if (!kept.isEmpty() && writeFileAtomically(kept, original)) {
        core.UnkeptDamagedFiles.removeAll(path);
        addNotice(console, {path, kept, {}});
        return;
    }
    // No copy: the next save moves the original aside first.
    if (core.UnkeptDamagedFiles.contains(path))
        return;
    core.UnkeptDamagedFiles.append(path);
    addNotice(console, {path, {}, {}});
}

bool KeepDamagedOriginal(Console &console, const QString &path)
{
    CoreState &core = console.core;
    if (!core.UnkeptDamagedFiles.contains(path))
        return true;
    if (!QFileInfo::exists(path)) {
        core.UnkeptDamagedFiles.removeAll(path);
        return true;
    }
    const QString kept = freeKeptPath(path, DamagedTag);
    if (kept.isEmpty() || !QFile::rename(path, kept))
        return false;
    core.UnkeptDamagedFiles.removeAll(path);
    addNotice(console, {path, kept, {}});
    return true;
}

void MoveSettingsFileAside(Console &console, const QString &path, const QString &cause)
{
    if (!QFileInfo(path).isFile())
        return;
    const QString kept = freeKeptPath(path, ResetTag);
    // A file that cannot be moved stays where it is and is read as it stands.
    if (kept.isEmpty() || !QFile::rename(path, kept))
        return;
    addNotice(console, {path, kept, cause});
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
        text += notice.cause.isEmpty()
            ? t.value("MStr_FileFormatErr")
            : t.value("MStr_FileLost_1") + QFileInfo(notice.cause).fileName() + t.value("MStr_FileLost_2");
        text += crlf + keptFileLines(console, notice.file, notice.kept);
    }
    core.KeptFileNotices.clear();
    ShowMessage(console, text, 64, t.value("MStr_Message"));
}
