#pragma once

#include "platform/pcm_file.h"

#include <QString>

#include <memory>

struct mpg123_handle_struct;

// An MP3 file decoded by libmpg123 into 16-bit PCM as it is read. The
// length is exact: the file is scanned once when opened, and the encoder's
// delay and padding are left out.
class Mp3File : public PcmFile {
public:
    ~Mp3File() override;
    // Null when the file is not MP3 or cannot be read.
    static std::unique_ptr<Mp3File> open(const QString &path);

    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    Mp3File() = default;
    mpg123_handle_struct *handle_ = nullptr;
};
