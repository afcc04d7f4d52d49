#pragma once

#include <QString>
#include <QStringList>

// Counts the writes of files in a folder from the moment it is made: each
// file closed after writing and each file renamed into place (an atomic
// write's temporary file put over its target), by the name written. Read
// from the kernel's record of the folder (inotify), so nothing in the
// console is asked.
class FileWrites {
public:
    explicit FileWrites(const QString &folder);
    ~FileWrites();
    FileWrites(const FileWrites &) = delete;
    FileWrites &operator=(const FileWrites &) = delete;

    bool isWatching() const { return watch_ >= 0; }
    // The writes of fileName seen so far (case as written).
    int count(const QString &fileName);

private:
    void read();

    int fd_ = -1;
    int watch_ = -1;
    QStringList seen_;
};
