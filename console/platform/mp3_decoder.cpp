/*
 * Opens an MP3 file through libmpg123 and serves it as a PcmFile of 16-bit signed samples. Byte
 * positions map to sample frames for the library's own seek. open() fixes the output to the file's
 * first rate and channel count, scans for an exact sample count and rewinds before the device
 * opens. readData() decodes straight into the caller's buffer.
 */
#include "platform/mp3_decoder.h"

#include <QFile>

#include <mpg123.h>

namespace {

bool initLibrary()
{
    // mpg123_init runs on the first open only, and a failure is remembered, so every later open is
    // refused.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

constexpr int BytesPerSample = 2;

} // namespace

Mp3File::~Mp3File()
{
    if (handle_) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

std::unique_ptr<Mp3File> Mp3File::open(const QString &path)
{
    if (!initLibrary())
        return nullptr;
    std::unique_ptr<Mp3File> file(new Mp3File);
    int error = MPG123_OK;
    file->handle_ = mpg123_new(nullptr, &error);
    if (!file->handle_)
        return nullptr;
    mpg123_handle *h = file->handle_;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_open(h, QFile::encodeName(path).constData()) != MPG123_OK)
        return nullptr;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK || rate <= 0)
        return nullptr;
    // Always 16-bit signed, at the file's own rate and channels.
    mpg123_format_none(h);
    if (mpg123_format(h, rate, channels, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return nullptr;
    if (mpg123_scan(h) != MPG123_OK)
        return nullptr;
    const off_t samples = mpg123_length(h);
    if (samples < 0)
        return nullptr;
    file->format_ = PcmFormat{int(rate), 16, channels};
    // mpg123_length counts samples per channel, so 44100 samples of stereo give 44100 * 2 * 2 =
    // 176400 bytes.
    file->size_ = qint64(samples) * BytesPerSample * channels;
    if (mpg123_seek(h, 0, SEEK_SET) < 0)
        return nullptr;
    file->QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return file;
}

bool Mp3File::seek(qint64 pos)
{
    if (pos < 0 || pos > size_)
        return false;
    const qint64 frame = format_.blockAlign();
    // A position inside a sample frame is rounded down to the frame's start. With 16-bit stereo (4
    // bytes a frame), 10 becomes 8 and the library seeks to sample 2.
    pos -= pos % frame;
    if (mpg123_seek(handle_, off_t(pos / frame), SEEK_SET) < 0)
        return false;
    return QIODevice::seek(pos);
}

qint64 Mp3File::readData(char *data, qint64 maxSize)
{
    qint64 total = 0;
    maxSize = std::min(maxSize, size_ - pos());
    while (total < maxSize) {
        size_t done = 0;
        const int result = mpg123_read(handle_, reinterpret_cast<unsigned char *>(data + total),
                                       size_t(maxSize - total), &done);
        total += qint64(done);
        // A format change is read past; any other result, or a read that yields nothing, ends the
        // loop with what was decoded so far.
        if (result == MPG123_NEW_FORMAT)
            continue;
        if (result != MPG123_OK || done == 0)
            break;
    }
    return total;
}
