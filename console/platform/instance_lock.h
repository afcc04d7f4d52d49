#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running console per program folder: a lock file there. The lock of a
// process that died is stale and taken over; a live holder keeps it for as
// long as it runs.
class InstanceLock {
public:
    explicit InstanceLock(const QString &programFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this process now holds the lock.
    bool tryLock();
    QString path() const { return path_; }

    static QString lockFileName() { return QStringLiteral("voq.lock"); }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
