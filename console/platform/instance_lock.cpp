#include "instance_lock.h"

#include "program_folder.h"

#include <QDir>
#include <QLockFile>

InstanceLock::InstanceLock(const QString &programFolder)
    : path_(joinPath(programFolder, lockFileName()))
{
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryLock()
{
    if (lock_ && lock_->isLocked())
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_);
    // Age alone never makes a lock stale: a console runs all day. A lock
    // whose process is gone is stale whatever its age.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}
