#pragma once

#include "support/fake_host_unit.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <set>

// The boxes' storage mounted for real, so that the console finds it through
// the system's list of mounted volumes as it finds a box on a lab PC. The
// test runs again in a private mount namespace of its own (`unshare -rm`),
// where empty file systems cover /mnt, /media and /run/media; when the fake
// host unit receives "L" for a prepared box, a tmpfs is mounted at
// /mnt/voqbox<seat> holding the box's files, and "l" unmounts it again (its
// files kept for the next link, as a box keeps its storage).

enum class MountNamespace {
    Inside,  // this process runs in the namespace: run the test's body
    Outside, // the body ran in a child process, whose result the test took
    Refused, // no namespace could be made here (skip the test)
};
// Called first in a test: outside the namespace, runs the current test
// again under `unshare -rm` and fails the test when the run there failed.
MountNamespace EnterPrivateMountNamespace();

class MountedBoxDrives {
public:
    // Takes over the host unit's onFrame and watches its line, so the
    // mounts follow the frames while the console waits.
    explicit MountedBoxDrives(FakeHostUnit &host);
    ~MountedBoxDrives();

    // Prepares a box's storage: its marker file for the box type and files.
    void addBox(int seat, int boxType, const std::map<QString, QByteArray> &files = {});
    // The files of a box's storage (name -> bytes), as last unmounted.
    std::map<QString, QByteArray> boxFiles(int seat) const;
    // The mount point of a box.
    static QString mountPoint(int seat);
    const std::set<int> &mounted() const { return mounted_; }

    void hostFrame(const QByteArray &frame);

private:
    void mount(int seat);
    void unmount(int seat);
    QString store(int seat) const;

    FakeHostUnit &host_;
    QTemporaryDir dir_;
    std::set<int> boxes_;
    std::set<int> mounted_;
};
