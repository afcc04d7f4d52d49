/*
 * Opens a sound file as PCM. A wave file is read through a FileWindow over its data bytes, and
 * anything else is tried as MP3. FileWindow adds the data offset to its positions.
 */
#include "platform/pcm_file.h"

#include "platform/mp3_decoder.h"
#include "platform/wave_file.h"

FileWindow::FileWindow(const QString &path, const PcmFormat &format, qint64 offset, qint64 size)
    : file_(path), offset_(offset)
{
    format_ = format;
    size_ = size;
    if (file_.open(QIODevice::ReadOnly) && file_.seek(offset_))
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool FileWindow::seek(qint64 pos)
{
    if (pos < 0 || pos > size_ || !file_.seek(offset_ + pos))
        return false;
    return QIODevice::seek(pos);
}

qint64 FileWindow::readData(char *data, qint64 maxSize)
{
    const qint64 left = size_ - pos();
    if (left <= 0)
        return 0;
    return file_.read(data, std::min(maxSize, left));
}

std::unique_ptr<PcmFile> OpenPcmFile(const QString &path)
{
    if (const auto wave = LocateWaveData(path)) {
        auto window = std::make_unique<FileWindow>(path, wave->format, wave->offset, wave->size);
        // A wave file that cannot be opened gives null; it is not tried as MP3.
        if (window->isOpen())
            return window;
        return nullptr;
    }
    return Mp3File::open(path);
}
