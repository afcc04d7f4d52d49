#include "support/simulated_box_drives.h"

#include "core/console.h"
#include "platform/drives.h"
#include "support/box_storage.h"

#include <QDir>

SimulatedBoxDrives::SimulatedBoxDrives(Console &console, FakeHostUnit &host) : console_(console), host_(host)
{
    host_.onFrame = [this](const QByteArray &frame) { hostFrame(frame); };
    // The volumes are listed as they stand after whatever the console has
    // sent so far.
    console_.folders.drives.listVolumes = [this] {
        host_.collect();
        return volumes();
    };
}

QString SimulatedBoxDrives::boxFolder(int seat) const
{
    return dir_.filePath(QStringLiteral("box%1").arg(seat));
}

void SimulatedBoxDrives::addBox(int seat, int boxType, const Storage &storage)
{
    WriteBoxStorage(boxFolder(seat), boxType, storage.files, storage.marker);
    boxes_[seat] = storage;
}

std::map<QString, QByteArray> SimulatedBoxDrives::boxFiles(int seat) const
{
    return FilesInFolder(boxFolder(seat));
}

void SimulatedBoxDrives::addStick(const QString &name)
{
    const QString folder = dir_.filePath(name);
    QDir().mkpath(folder);
    sticks_ << folder;
}

void SimulatedBoxDrives::hostFrame(const QByteArray &frame)
{
    const BoxLinkFrame link = ReadBoxLinkFrame(frame);
    for (int seat = link.low; seat <= link.high; ++seat) {
        if (!boxes_.count(seat))
            continue;
        if (link.on) {
            if (!linked_.count(seat) && ++links_[seat] > boxes_[seat].silentLinks) {
                linked_.insert(seat);
                linkedAt_[seat] = console_.clock().tickCount();
            }
        } else if (linked_.erase(seat)) {
            unlinkedAt_[seat] = console_.clock().tickCount();
        }
    }
}

QList<MountedVolume> SimulatedBoxDrives::volumes()
{
    QList<MountedVolume> list;
    for (const QString &stick : sticks_)
        list.append({stick, DriveRemovable});
    const qint64 now = console_.clock().tickCount();
    for (int seat : linked_) {
        if (now - linkedAt_[seat] >= boxes_[seat].appearAfterMs)
            list.append({boxFolder(seat), DriveRemovable, boxes_[seat].volumeBytes});
    }
    for (const auto &[seat, at] : unlinkedAt_) {
        if (!linked_.count(seat) && now - at < boxes_[seat].lingerAfterUnlinkMs)
            list.append({boxFolder(seat), DriveRemovable, boxes_[seat].volumeBytes});
    }
    return list;
}
