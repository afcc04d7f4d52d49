#pragma once

#include <QString>

// One running console per program folder: an exclusive lock that the
// kernel holds on the file "voq.lock" there for as long as the process
// lives, and releases when it ends in whatever way. The file's content is
// never read, so nothing a crash, a power cut or another program leaves in
// it can refuse a start; only a live holder does.
class InstanceLock {
public:
    enum class Result {
        Locked,     // this process holds the lock
        HeldByOther // another running console holds it
    };

    explicit InstanceLock(const QString &programFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    Result tryLock();
    // Lets the lock go and removes the file (the process's end does the same).
    void unlock();

    QString path() const { return path_; }
    QString programFolder() const { return folder_; }
    static QString lockFileName() { return QStringLiteral("voq.lock"); }

    // True when files can be created in the program folder.
    static bool folderWritable(const QString &programFolder);
    // The system's error number of creating a file in folder; 0 when it can.
    static int folderWriteError(const QString &folder);

private:
    QString folder_;
    QString path_;
    int fd_ = -1;
    bool ownFile_ = false; // the lock is on voq.lock itself (not on the folder)
};
