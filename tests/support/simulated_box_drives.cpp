/*
 * Simulates box and recorder storage showing up as removable drives. Frames reaching the fake host
 * unit come to hostFrame, which switches each named key on or off. Recorder storage uses keys from
 * RecorderKey upward: a recorder's key is RecorderKey plus its digit. volumes() lists every stick,
 * every linked key whose appear delay has passed by the console's clock, and every unlinked key
 * still within its linger time. Each key's storage is a folder in one temporary directory.
 */
#include "support/simulated_box_drives.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "platform/drives.h"
#include "support/box_storage.h"

#include <QDir>

SimulatedBoxDrives::SimulatedBoxDrives(Console &console, FakeHostUnit &host) : console_(console), host_(host)
{
    // Every frame the fake host unit receives passes through hostFrame.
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
    // Keys at or above RecorderKey belong to recorders, so key 1003 maps to recorder3.
    if (seat >= RecorderKey)
        return recorderFolder(char('0' + seat - RecorderKey));
    return dir_.filePath(QStringLiteral("box%1").arg(seat));
}

QString SimulatedBoxDrives::recorderFolder(char digit) const
{
    return dir_.filePath(QStringLiteral("recorder%1").arg(QLatin1Char(digit)));
}

void SimulatedBoxDrives::addRecorder(char digit, int boxType, const Storage &storage)
{
    // Old content is removed first, so only the given storage remains.
    QDir(recorderFolder(digit)).removeRecursively();
    WriteBoxStorage(recorderFolder(digit), boxType, storage.files, storage.marker);
    // Digit '5' is stored under key 1005.
    boxes_[RecorderKey + digit - '0'] = storage;
}

std::map<QString, QByteArray> SimulatedBoxDrives::recorderFiles(char digit) const
{
    return FilesInFolder(recorderFolder(digit));
}

QString SimulatedBoxDrives::linkedRecorders() const
{
    QString digits;
    // linked_ is an ordered set, so the digits come out ascending, for example "25".
    for (int key : linked_) {
        if (key >= RecorderKey)
            digits += QLatin1Char(char('0' + key - RecorderKey));
    }
    return digits;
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
    // A stick is listed by every later volumes() call; nothing here removes it.
    sticks_ << folder;
}

void SimulatedBoxDrives::hostFrame(const QByteArray &frame)
{
    // A channel recorder: "L" "A" n or "l" "B" n.
    if (frame.size() >= 3 && ((frame.at(0) == 'L' && frame.at(1) == 'A') || (frame.at(0) == 'l' && frame.at(1) == 'B'))
        && frame.at(2) >= '0' && frame.at(2) <= '9') {
        // The first byte decides the direction: "LA3" links key 1003 and "lB3" unlinks it.
        switchStorage(RecorderKey + frame.at(2) - '0', frame.at(0) == 'L');
        return;
    }
    // Any other frame is read as a box-link frame and switches every seat from low to high
    // inclusive.
    const BoxLinkFrame link = ReadBoxLinkFrame(frame);
    for (int seat = link.low; seat <= link.high; ++seat)
        switchStorage(seat, link.on);
}

void SimulatedBoxDrives::switchStorage(int key, bool on)
{
    // Keys never prepared by addBox or addRecorder are ignored, so they never show a drive.
    if (!boxes_.count(key))
        return;
    if (on) {
        // links_ counts link commands while the key is unlinked. With silentLinks 2, the first two
        // link commands leave it unlinked and the third links it. A link command for a key that is
        // already linked neither counts nor restarts its time.
        if (!linked_.count(key) && ++links_[key] > boxes_[key].silentLinks) {
            linked_.insert(key);
            linkedAt_[key] = console_.clock().tickCount();
        }
    } else if (linked_.erase(key)) {
        unlinkedAt_[key] = console_.clock().tickCount();
    }
}

QList<MountedVolume> SimulatedBoxDrives::volumes()
{
    QList<MountedVolume> list;
    for (const QString &stick : sticks_)
        list.append({stick, DriveRemovable});
    const qint64 now = console_.clock().tickCount();
    for (int seat : linked_) {
        // With appearAfterMs 500 and a link at tick 1000, the drive is listed from tick 1500 on.
        if (now - linkedAt_[seat] >= boxes_[seat].appearAfterMs)
            list.append({boxFolder(seat), DriveRemovable, boxes_[seat].volumeBytes});
    }
    // Unlink times are never removed. A key that is linked again is skipped here so that it is not
    // listed twice.
    for (const auto &[seat, at] : unlinkedAt_) {
        if (!linked_.count(seat) && now - at < boxes_[seat].lingerAfterUnlinkMs)
            list.append({boxFolder(seat), DriveRemovable, boxes_[seat].volumeBytes});
    }
    return list;
}
