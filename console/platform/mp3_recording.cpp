/*
 * Drives one MP3 recording at a time. The capture writes the sound input into an in-memory buffer.
 * Every PollMs a timer drains that buffer through the encoder into the file and reports the size
 * and length. finish() drains the rest, flushes the encoder and writes the tag frame over the
 * start of the file. A set capture_ means a recording is running, and each path that ends one
 * resets it. start() reports its outcome through queued calls, so the signals arrive after it
 * returns.
 */
#include "platform/mp3_recording.h"

#include "platform/mp3_encoder.h"

Mp3Recording::Mp3Recording(std::shared_ptr<AudioDevices> devices, QObject *parent)
    : QObject(parent), devices_(std::move(devices))
{
    pollTimer_.setInterval(PollMs);
    connect(&pollTimer_, &QTimer::timeout, this, &Mp3Recording::poll);
}

Mp3Recording::~Mp3Recording()
{
    if (capture_)
        finish();
}

void Mp3Recording::start(const QString &path, int bitRate)
{
    if (capture_)
        finish();
    capturedBytes_ = 0;
    lastSound_.clear();
    encoder_ = Mp3Encoder::create(InputFormat, bitRate);
    capture_ = devices_->openCapture(InputFormat);
    file_.setFileName(path);
    captured_.close();
    captured_.setData(QByteArray());
    // An old recording under the same name is gone whatever happens next,
    // so that it is never taken for this one.
    const bool fileReady = file_.open(QIODevice::ReadWrite | QIODevice::Truncate);
    const bool inputReady = encoder_ && capture_ && captured_.open(QIODevice::ReadWrite) && capture_->start(captured_);
    if (!fileReady || !inputReady) {
        capture_.reset();
        encoder_.reset();
        file_.close();
        if (fileReady)
            file_.remove();
        // The file is checked first: a file that could not be opened is reported as FileNotWritten
        // even when the sound input failed too.
        const Failure failure = fileReady ? Failure::NoSoundInput : Failure::FileNotWritten;
        QMetaObject::invokeMethod(this, [this, failure] { emit failed(failure); }, Qt::QueuedConnection);
        return;
    }
    pollTimer_.start();
    QMetaObject::invokeMethod(this, &Mp3Recording::started, Qt::QueuedConnection);
}

void Mp3Recording::pause()
{
    if (capture_)
        capture_->suspend();
}

void Mp3Recording::resume()
{
    if (capture_)
        capture_->resume();
}

void Mp3Recording::stop()
{
    if (capture_)
        finish();
}

void Mp3Recording::poll()
{
    if (!capture_)
        return;
    capture_->capturedBytes();
    const QByteArray sound = captured_.data();
    // The buffer is emptied and rewound, so the capture writes the next poll's sound from its
    // start and no byte is encoded twice.
    captured_.buffer().clear();
    captured_.seek(0);
    capturedBytes_ += sound.size();
    if (!sound.isEmpty())
        lastSound_ = sound;
    const QByteArray mp3 = encoder_->encode(sound);
    if (file_.write(mp3) != mp3.size()) {
        endByItself(Failure::FileNotWritten);
        return;
    }
    emit sizeChanged(file_.size());
    emit lengthChanged(InputFormat.msForBytes(capturedBytes_));
}

// The last sound, the encoder's last frames, and the tag that gives the
// exact length in place of the empty frame the stream began with.
void Mp3Recording::finish()
{
    pollTimer_.stop();
    capture_->stop();
    poll();
    // A failed write during this last poll has already ended the recording through endByItself(),
    // which reset capture_, so nothing is left to finish.
    if (!capture_)
        return;
    capture_.reset();
    file_.write(encoder_->flush());
    const QByteArray tag = encoder_->tagFrame();
    // The tag overwrites the empty frame the encoder put first; if there is no tag, or the seek
    // fails, that frame stays.
    if (!tag.isEmpty() && file_.seek(0))
        file_.write(tag);
    const qint64 size = file_.size();
    file_.close();
    encoder_.reset();
    emit sizeChanged(size);
    emit lengthChanged(InputFormat.msForBytes(capturedBytes_));
}

void Mp3Recording::endByItself(Failure failure)
{
    pollTimer_.stop();
    capture_->stop();
    capture_.reset();
    encoder_.reset();
    file_.close();
    emit failed(failure);
}
