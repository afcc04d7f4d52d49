#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include "platform/instance_lock.h"

// Makes a folder one where nothing can be created, for as long as it lives:
// by its permissions, or for the super-user (whom permissions do not hold
// back) by the immutable flag. active() is false when neither works here.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder) : folder_(folder)
    {
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (InstanceLock::folderWritable(folder_))
            immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder_}) == 0;
        active_ = !InstanceLock::folderWritable(folder_);
    }
    ~ReadOnlyFolder()
    {
        if (immutable_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder_});
        QFile::setPermissions(folder_, QFile::permissions(folder_) | QFileDevice::WriteOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool active() const { return active_; }

private:
    QString folder_;
    bool immutable_ = false;
    bool active_ = false;
};
