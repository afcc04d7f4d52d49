#pragma once

#include "platform/audio_devices.h"

#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>

// The samples of a sound file as a random-access PCM device: a window of a
// wave file, or an MP3 file decoded as it is read. size() is the whole
// length in bytes, seek() lands on a sample frame.
class PcmFile : public QIODevice {
public:
    const PcmFormat &format() const { return format_; }
    qint64 lengthMs() const { return format_.msForBytes(size()); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }

protected:
    qint64 writeData(const char *, qint64) override { return -1; }

    PcmFormat format_;
    qint64 size_ = 0;
};

// Bytes offset to offset + size of a file, read as a device of their own.
class FileWindow : public PcmFile {
public:
    FileWindow(const QString &path, const PcmFormat &format, qint64 offset, qint64 size);
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    QFile file_;
    qint64 offset_;
};

// A wave (PCM) or MP3 file opened for reading; null when it is neither or
// cannot be read.
std::unique_ptr<PcmFile> OpenPcmFile(const QString &path);
