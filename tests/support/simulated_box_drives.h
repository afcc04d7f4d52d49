#pragma once

#include "platform/drives.h"
#include "support/fake_host_unit.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <set>

class Console;

// What a prepared box holds and how it answers.
struct SimulatedBoxStorage {
    // Files in the root (name -> bytes).
    std::map<QString, QByteArray> files;
    // The marker file of the box type ("00.TXT" or "000.TXT").
    bool marker = true;
    // The drive shows up this long after the link command (by the
    // console's clock).
    int appearAfterMs = 0;
    // The first links show no drive at all (a box that does not answer
    // at first).
    int silentLinks = 0;
    // The size the storage's volume reports; -1: that of the test's folder.
    qint64 volumeBytes = -1;
    // The drive stays this long after the switch-off (a slow desktop).
    int lingerAfterUnlinkMs = 0;
};

// The boxes' recorder storage as the PC sees it: each box prepared here
// holds a folder (its marker file and segment files); when the fake host
// unit receives "L" for the box, the folder shows up among the drive map's
// removable volumes, and "l" takes it away again, as the desktop mounts and
// unmounts the storage that the host switches onto the USB hub. A box not
// prepared never shows a drive. What the console writes stays in the
// box's folder.
class SimulatedBoxDrives {
public:
    // Takes over the console's listVolumes and the host unit's onFrame.
    SimulatedBoxDrives(Console &console, FakeHostUnit &host);

    using Storage = SimulatedBoxStorage;
    // Prepares the storage of the box at a seat (81 the teacher box).
    void addBox(int seat, int boxType, const Storage &storage = {});
    // The folder that stands for a box's storage.
    QString boxFolder(int seat) const;
    // The files in a box's storage (name -> bytes).
    std::map<QString, QByteArray> boxFiles(int seat) const;
    // The seats whose storage is switched onto the hub now.
    const std::set<int> &linked() const { return linked_; }
    // A volume of another kind, not a box (a USB stick plugged in).
    void addStick(const QString &name);
    // Prepares the recorder of an interpreter channel, by its digit ('0'
    // to '7'), with that storage alone (what it held before goes): "L" "A"
    // digit shows its storage, "l" "B" digit takes it away.
    void addRecorder(char digit, int boxType, const Storage &storage = {});
    QString recorderFolder(char digit) const;
    std::map<QString, QByteArray> recorderFiles(char digit) const;
    // The recorders whose storage is switched onto the hub now (digits).
    QString linkedRecorders() const;

    // A frame the host received: "L" shows the storage of the boxes it
    // names, "l" takes it away.
    void hostFrame(const QByteArray &frame);
    // The volumes as they stand.
    QList<MountedVolume> volumes();

private:
    // Recorders are kept beside the boxes, under keys of their own.
    static constexpr int RecorderKey = 1000;
    void switchStorage(int key, bool on);

    Console &console_;
    FakeHostUnit &host_;
    QTemporaryDir dir_;
    std::map<int, Storage> boxes_;
    std::map<int, int> links_;
    std::map<int, qint64> linkedAt_;
    std::map<int, qint64> unlinkedAt_;
    std::set<int> linked_;
    QStringList sticks_;
};
