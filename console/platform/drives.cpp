/*
 * Maps drive letters to local folders. C: is the home folder, VOQ_DRIVES adds further letters, and
 * removable volumes mounted under /media, /run/media or /mnt get free letters from D: on.
 * resolved() merges the configured letters with the current volumes at each call and remembers
 * which volume held which letter, so a volume keeps its letter while it stays mounted. Every query
 * goes through it, and stored paths with a letter are turned into local paths.
 */
#include "platform/drives.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>
#include <vector>

namespace {

QList<MountedVolume> systemRemovableVolumes()
{
    QList<MountedVolume> volumes;
    for (const QStorageInfo &info : QStorageInfo::mountedVolumes()) {
        const QString root = info.rootPath();
        if (!info.isValid() || !info.isReady())
            continue;
        // Only these mount folders count as removable; any other mount is ignored.
        if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))
            || root.startsWith(QLatin1String("/mnt/")))
            volumes.append({root, DriveRemovable});
    }
    return volumes;
}

QString withoutTrailingSeparator(QString path)
{
    // Keeps a lone "/" so that the filesystem root stays a path.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

int driveIndex(QChar letter)
{
    const QChar up = letter.toUpper();
    if (up < QLatin1Char('A') || up > QLatin1Char('Z'))
        return -1;
    return up.unicode() - 'A';
}

DriveMap DriveMap::fromEnvironment()
{
    DriveMap map;
    map.setDrive(QLatin1Char('C'), QDir::homePath(), DriveFixed);
    const QString spec = qEnvironmentVariable("VOQ_DRIVES");
    for (const QString &item : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        // Only items whose '=' follows a single character, as "D=/data", are taken; setDrive then
        // drops any character that is not a letter.
        if (eq != 1)
            continue;
        const QString root = item.mid(2).trimmed();
        if (!root.isEmpty())
            map.setDrive(item.at(0), root, DriveFixed);
    }
    map.listVolumes = systemRemovableVolumes;
    map.freeBytes = [](const QString &path) { return QStorageInfo(path).bytesAvailable(); };
    return map;
}

void DriveMap::setDrive(QChar letter, const QString &root, int type)
{
    const int i = driveIndex(letter);
    if (i >= 0)
        configured_[size_t(i)] = {withoutTrailingSeparator(QDir::fromNativeSeparators(root)), type};
}

std::array<DriveMap::Entry, 26> DriveMap::resolved() const
{
    std::array<Entry, 26> entries = configured_;
    if (!listVolumes)
        return entries;
    QList<MountedVolume> volumes = listVolumes();
    for (MountedVolume &volume : volumes)
        volume.root = withoutTrailingSeparator(volume.root);
    // Sorting by root gives new volumes their letters in a stable order, whatever order the system
    // lists them in.
    std::sort(volumes.begin(), volumes.end(),
              [](const MountedVolume &a, const MountedVolume &b) { return a.root < b.root; });
    constexpr size_t FirstVolumeLetter = 3; // A: to C: are never handed to a volume
    std::array<QString, 26> held{};
    std::vector<bool> placed(size_t(volumes.size()), false);
    // A volume still mounted keeps the letter it had, unless that letter
    // has been configured meanwhile.
    for (size_t i = FirstVolumeLetter; i < entries.size(); ++i) {
        // Only unconfigured letters can be kept. volumeLetters_ is rewritten on each call, so a
        // letter is kept only for a volume that was present at the last resolve.
        if (volumeLetters_[i].isEmpty() || entries[i].type != DriveNoRoot)
            continue;
        for (qsizetype v = 0; v < volumes.size(); ++v) {
            if (!placed[size_t(v)] && volumes[v].root == volumeLetters_[i]) {
                entries[i] = {volumes[v].root, volumes[v].type, volumes[v].bytes};
                held[i] = volumes[v].root;
                placed[size_t(v)] = true;
                break;
            }
        }
    }
    // The remaining volumes take the lowest free letters in root order: with D: configured,
    // /media/a and /media/b get E: and F:.
    size_t next = FirstVolumeLetter;
    for (qsizetype v = 0; v < volumes.size(); ++v) {
        if (placed[size_t(v)])
            continue;
        while (next < entries.size() && entries[next].type != DriveNoRoot)
            ++next;
        // Volumes beyond Z: get no letter and are not remembered.
        if (next >= entries.size())
            break;
        entries[next] = {volumes[v].root, volumes[v].type, volumes[v].bytes};
        held[next] = volumes[v].root;
    }
    volumeLetters_ = held;
    return entries;
}

int DriveMap::driveType(QChar letter) const
{
    const int i = driveIndex(letter);
    if (i < 0)
        return DriveNoRoot;
    return resolved()[size_t(i)].type;
}

std::array<int, 26> DriveMap::driveTypes() const
{
    std::array<int, 26> types{};
    const std::array<Entry, 26> entries = resolved();
    for (size_t i = 0; i < entries.size(); ++i)
        types[i] = entries[i].type;
    return types;
}

QString DriveMap::root(QChar letter) const
{
    const int i = driveIndex(letter);
    if (i < 0)
        return {};
    const Entry entry = resolved()[size_t(i)];
    return entry.type == DriveNoRoot ? QString() : entry.root;
}

qint64 DriveMap::totalBytes(QChar letter) const
{
    const int i = driveIndex(letter);
    if (i < 0)
        return -1;
    const Entry entry = resolved()[size_t(i)];
    if (entry.type == DriveNoRoot)
        return -1;
    // A size given with the volume wins; otherwise the root's storage is asked, giving -1 when it
    // isn't ready.
    if (entry.bytes >= 0)
        return entry.bytes;
    const QStorageInfo storage(entry.root);
    return storage.isValid() && storage.isReady() ? storage.bytesTotal() : -1;
}

QString DriveMap::toLocalPath(const QString &stored) const
{
    QString path = stored.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "D:\x\y\" becomes root(D) + "/x/y". A letter without a root gives an empty path, and a path
    // without a letter only loses its trailing slashes.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && driveIndex(path.at(0)) >= 0) {
        const QString base = root(path.at(0));
        if (base.isEmpty())
            return {};
        QString rest = path.mid(2);
        while (rest.startsWith(QLatin1Char('/')))
            rest.remove(0, 1);
        rest = withoutTrailingSeparator(rest);
        if (rest.isEmpty() || rest == QLatin1String("/"))
            return base;
        // Avoids a doubled slash when the root is "/" itself.
        return base == QLatin1String("/") ? base + rest : base + QLatin1Char('/') + rest;
    }
    return withoutTrailingSeparator(path);
}
