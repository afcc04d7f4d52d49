/*
 * Splits each command string into words, checks the alias against the one open Device and sends it
 * to a handler for its verb; open and save reread the raw command so paths keep their blanks. A
 * Device holds a format, a mode and a byte position, plus either the located data of a wave file
 * or a temporary file that takes captured samples after 44 bytes kept for the header. Playback
 * reads a FileWindow over that data from the kept position. update notices a finished playback
 * only when called, so play, status, pause and stop call it before they trust the mode. A
 * recording must be stopped before save writes the real header and copies the file out.
 */
#include "platform/wave_audio_mci.h"

#include "platform/atomic_file.h"
#include "platform/audio_devices.h"
#include "platform/pcm_file.h"
#include "platform/wave_file.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Its order matches the names table in status, where RecordingPaused also reports as paused.
enum class Mode { Stopped, Playing, Paused, Recording, RecordingPaused };

// The device's default format before a "set": the wave-audio default.
constexpr PcmFormat DefaultFormat{11025, 8, 1};

// Compares without case, so OPEN and open are the same verb.
bool sameWord(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// dataSize counts sample bytes for both kinds of device; for a recording it is set only when stop
// ends the capture.
struct WaveAudioMci::Device {
    QString alias;
    PcmFormat format = DefaultFormat;
    bool timeInBytes = false;
    Mode mode = Mode::Stopped;
    // The position while stopped, in bytes of samples; while playing or recording, position()
    // works out a live one instead.
    qint64 positionBytes = 0;

    // A wave file opened to play.
    QString path;
    qint64 dataOffset = 0;
    qint64 dataSize = 0;

    // A new recording: a wave header's room, then the samples.
    bool isNew = false;
    // Holds WaveHeaderBytes of zeros, then the captured samples; it outlives the capture, so the
    // take can still be played or saved.
    std::unique_ptr<QTemporaryFile> recording;
    std::unique_ptr<AudioCapture> capture;

    std::unique_ptr<PcmFile> playSource;
    std::unique_ptr<AudioPlayback> playback;
    // The byte at which the current playback started; the time played is added to it.
    qint64 playFrom = 0;

    // In milliseconds the conversion goes through the format's byte rate.
    qint64 toUnits(qint64 bytes) const { return timeInBytes ? bytes : format.msForBytes(bytes); }
    qint64 fromUnits(qint64 units) const
    {
        // In bytes a requested position is rounded down to a whole block: with a block align of 4,
        // 10 becomes 8. max(1, …) keeps a zero block align from dividing by zero. The clamp puts
        // any seek past the end at the end.
        const qint64 bytes = timeInBytes ? units - units % std::max(1, format.blockAlign()) : format.bytesForMs(units);
        return std::clamp<qint64>(bytes, 0, dataSize);
    }
};

WaveAudioMci::WaveAudioMci(std::shared_ptr<AudioDevices> devices) : devices_(std::move(devices)) {}

WaveAudioMci::~WaveAudioMci() = default;

int WaveAudioMci::sendString(const QString &command, QString &reply)
{
    // simplified() collapses runs of white space, so words split on single blanks; a verb alone,
    // or an empty command, is unrecognized.
    const QStringList words = command.simplified().split(QLatin1Char(' '));
    if (words.size() < 2)
        return MciUnrecognizedCommand;
    const QString &verb = words[0];
    // A path keeps its blanks as written.
    if (sameWord(verb, "open"))
        return open(command.trimmed());
    // close all succeeds even when nothing is open; close with any name other than the open alias
    // fails.
    if (sameWord(verb, "close")) {
        if (!sameWord(words[1], "all") && !(device_ && words[1].compare(device_->alias, Qt::CaseInsensitive) == 0))
            return MciInvalidDevice;
        device_.reset();
        return MciOk;
    }
    // Every other verb needs the open device, named by its alias compared without case.
    if (!device_ || words[1].compare(device_->alias, Qt::CaseInsensitive) != 0)
        return MciInvalidDevice;
    Device &d = *device_;
    if (sameWord(verb, "set"))
        return set(d, words);
    if (sameWord(verb, "record"))
        return record(d);
    if (sameWord(verb, "play"))
        return play(d);
    if (sameWord(verb, "pause")) {
        pause(d);
        return MciOk;
    }
    if (sameWord(verb, "resume")) {
        resume(d);
        return MciOk;
    }
    if (sameWord(verb, "stop")) {
        stop(d);
        return MciOk;
    }
    // seek and status are recognized only in these exact word counts; any other shape falls
    // through to unrecognized.
    if (sameWord(verb, "seek") && words.size() == 4 && sameWord(words[2], "to"))
        return seek(d, words[3]);
    if (sameWord(verb, "status") && words.size() == 3)
        return status(d, words[2], reply);
    if (sameWord(verb, "save")) {
        // The path is the rest of the command, blanks and all.
        const QString trimmed = command.trimmed();
        // The search starts after the four letters of save, so the alias found is the second word
        // and the path begins right after it.
        const qsizetype at = trimmed.indexOf(words[1], 4, Qt::CaseInsensitive) + words[1].size();
        return save(d, trimmed.mid(at).trimmed());
    }
    return MciUnrecognizedCommand;
}

int WaveAudioMci::open(const QString &command)
{
    // "open", what to open, "alias", the alias.
    const QString body = command.mid(4);
    // The last " alias " is taken, so a path may itself contain that word: "open d:\alias x\a.wav
    // alias po" gives the alias po.
    const qsizetype aliasAt = body.lastIndexOf(QLatin1String(" alias "), -1, Qt::CaseInsensitive);
    if (aliasAt < 0)
        return MciBadParameter;
    // 7 is the length of " alias ".
    const QString alias = body.mid(aliasAt + 7).trimmed();
    QString what = body.left(aliasAt).trimmed();
    if (alias.isEmpty() || alias.contains(QLatin1Char(' ')) || what.isEmpty())
        return MciBadParameter;
    // A second open is refused and changes nothing until the first device is closed.
    if (device_)
        return MciNotReady;
    auto device = std::make_unique<Device>();
    device->alias = alias;
    // Only this exact phrase, case aside, makes an empty recording; anything else is taken as a
    // file path.
    if (sameWord(what, "new type waveaudio")) {
        device->isNew = true;
    } else {
        const qsizetype typeAt = what.lastIndexOf(QLatin1String(" type waveaudio"), -1, Qt::CaseInsensitive);
        // A trailing " type waveaudio" (15 characters) is dropped from the path, but only when
        // something comes before it.
        if (typeAt > 0 && typeAt + 15 == what.size())
            what.truncate(typeAt);
        // The file must parse as PCM wave with a data chunk; otherwise the result is file not
        // found and no device is opened.
        const auto wave = LocateWaveData(what);
        if (!wave)
            return MciFileNotFound;
        device->path = what;
        device->format = wave->format;
        device->dataOffset = wave->offset;
        device->dataSize = wave->size;
    }
    device_ = std::move(device);
    return MciOk;
}

int WaveAudioMci::set(Device &d, const QStringList &words)
{
    // The time format may be set on any open device, whatever its mode.
    if (words.size() == 5 && sameWord(words[2], "time") && sameWord(words[3], "format")) {
        if (sameWord(words[4], "bytes"))
            d.timeInBytes = true;
        else if (sameWord(words[4], "milliseconds") || sameWord(words[4], "ms"))
            d.timeInBytes = false;
        else
            return MciBadParameter;
        return MciOk;
    }
    // After the verb and the alias come key and value pairs, so the remaining count must be even.
    if (!d.isNew || d.mode == Mode::Recording || d.mode == Mode::RecordingPaused || (words.size() - 2) % 2 != 0)
        return MciNotReady;
    // Starts from the current format, so keys not given keep their values; an unknown key or a
    // non-numeric value rejects the whole command before anything changes.
    PcmFormat format = d.format;
    // -1 stands for not given; these two are only compared against the format and never stored.
    int alignment = -1, bytesPerSecond = -1;
    for (qsizetype i = 2; i + 1 < words.size(); i += 2) {
        bool ok = false;
        const int value = words[i + 1].toInt(&ok);
        if (!ok)
            return MciBadParameter;
        const QString &key = words[i];
        if (sameWord(key, "alignment"))
            alignment = value;
        else if (sameWord(key, "bitspersample"))
            format.bitsPerSample = value;
        else if (sameWord(key, "samplespersec"))
            format.sampleRate = value;
        else if (sameWord(key, "channels"))
            format.channels = value;
        else if (sameWord(key, "bytespersec"))
            bytesPerSecond = value;
        else
            return MciBadParameter;
    }
    // The block and byte rates given must be those of the format.
    if (!format.isValid() || (alignment >= 0 && alignment != format.blockAlign())
        || (bytesPerSecond >= 0 && bytesPerSecond != format.bytesPerSecond()))
        return MciBadParameter;
    d.format = format;
    return MciOk;
}

int WaveAudioMci::record(Device &d)
{
    // Only a new, stopped device records; recording again after a stop replaces the earlier take
    // and its temporary file.
    if (!d.isNew || d.mode != Mode::Stopped)
        return MciNotReady;
    auto capture = devices_->openCapture(d.format);
    if (!capture)
        return MciHardwareError;
    auto file = std::make_unique<QTemporaryFile>();
    // 44 zero bytes keep the header's room, and the file is left positioned after them; save fills
    // them in once the data size is known.
    if (!file->open() || file->write(QByteArray(WaveHeaderBytes, '\0')) != WaveHeaderBytes)
        return MciFileNotSaved;
    if (!capture->start(*file))
        return MciHardwareError;
    // The device changes only after every step has succeeded, so a failure leaves it as it was.
    d.recording = std::move(file);
    d.capture = std::move(capture);
    d.dataSize = 0;
    d.positionBytes = 0;
    d.mode = Mode::Recording;
    return MciOk;
}

int WaveAudioMci::play(Device &d)
{
    // update first turns a playback that reached its end into Stopped, so play can start another.
    update(d);
    // play on a paused playback resumes it, as resume would.
    if (d.mode == Mode::Paused) {
        resume(d);
        return MciOk;
    }
    if (d.mode != Mode::Stopped)
        return MciNotReady;
    std::unique_ptr<PcmFile> source;
    // A new device plays its temporary file past the header; a new device that never recorded has
    // no source and reports file not found.
    if (d.isNew && d.recording)
        source = std::make_unique<FileWindow>(d.recording->fileName(), d.format, WaveHeaderBytes, d.dataSize);
    else if (!d.isNew)
        source = std::make_unique<FileWindow>(d.path, d.format, d.dataOffset, d.dataSize);
    // Playback begins at the kept position, set by seek or by where the last playback stopped.
    if (!source || !source->isOpen() || !source->seek(d.positionBytes))
        return MciFileNotFound;
    auto playback = devices_->openPlayback(d.format);
    if (!playback || !playback->start(*source))
        return MciHardwareError;
    d.playSource = std::move(source);
    d.playback = std::move(playback);
    // position() counts the bytes played from here.
    d.playFrom = d.positionBytes;
    d.mode = Mode::Playing;
    return MciOk;
}

int WaveAudioMci::save(Device &d, const QString &path)
{
    // Only a stopped recording can be saved, so stop must come first to fix dataSize.
    if (!d.isNew || !d.recording || d.mode != Mode::Stopped || path.trimmed().isEmpty())
        return MciFileNotSaved;
    QTemporaryFile &file = *d.recording;
    const QByteArray header = EncodeWaveHeader(CanonicalWaveHeader(d.format, qint32(d.dataSize)));
    // The header is written only now, with the size found at stop.
    if (!file.seek(0) || file.write(header) != WaveHeaderBytes || !file.flush())
        return MciFileNotSaved;
    // Cutting the file to header plus data drops any captured bytes past the last whole block.
    file.resize(WaveHeaderBytes + d.dataSize);
    // The temporary file stays with the device, so the same take may be saved again to another
    // path.
    return copyFileAtomically(file.fileName(), path) ? MciOk : MciFileNotSaved;
}

int WaveAudioMci::status(Device &d, const QString &item, QString &reply)
{
    // update first, so a playback that ended reports stopped and its end position.
    update(d);
    if (sameWord(item, "mode")) {
        static const char *const names[] = {"stopped", "playing", "paused", "recording", "paused"};
        // int(d.mode) indexes the names in Mode's order.
        reply = QLatin1String(names[int(d.mode)]);
    } else if (sameWord(item, "position")) {
        reply = QString::number(d.toUnits(position(d)));
    } else if (sameWord(item, "length")) {
        const bool recording = d.mode == Mode::Recording || d.mode == Mode::RecordingPaused;
        // While recording, the length grows with the bytes captured; otherwise it is the data
        // size, 0 for a new device not yet recorded.
        reply = QString::number(d.toUnits(recording ? d.capture->capturedBytes() : d.dataSize));
    } else {
        return MciBadParameter;
    }
    return MciOk;
}

int WaveAudioMci::seek(Device &d, const QString &to)
{
    // Refused while recording, paused or not.
    if (d.mode == Mode::Recording || d.mode == Mode::RecordingPaused)
        return MciNotReady;
    // A seek ends a playback where the position is set.
    if (d.mode == Mode::Playing || d.mode == Mode::Paused)
        stop(d);
    if (sameWord(to, "start")) {
        d.positionBytes = 0;
    } else if (sameWord(to, "end")) {
        d.positionBytes = d.dataSize;
    } else {
        bool ok = false;
        const qint64 units = to.toLongLong(&ok);
        // Negative or non-numeric targets are rejected; large ones end at the data's end through
        // fromUnits.
        if (!ok || units < 0)
            return MciBadParameter;
        d.positionBytes = d.fromUnits(units);
    }
    return MciOk;
}

// Pausing a stopped or already paused device does nothing, and sendString still reports success.
void WaveAudioMci::pause(Device &d)
{
    update(d);
    if (d.mode == Mode::Recording) {
        d.capture->suspend();
        d.mode = Mode::RecordingPaused;
    } else if (d.mode == Mode::Playing) {
        d.playback->suspend();
        d.mode = Mode::Paused;
    }
}

// Resuming anything that is not paused does nothing.
void WaveAudioMci::resume(Device &d)
{
    if (d.mode == Mode::RecordingPaused) {
        d.capture->resume();
        d.mode = Mode::Recording;
    } else if (d.mode == Mode::Paused) {
        d.playback->resume();
        d.mode = Mode::Playing;
    }
}

void WaveAudioMci::stop(Device &d)
{
    // Stopping an already stopped device only runs update and keeps the position.
    update(d);
    if (d.mode == Mode::Recording || d.mode == Mode::RecordingPaused) {
        d.capture->stop();
        d.dataSize = d.capture->capturedBytes();
        // The data size is cut to whole blocks: with a block align of 4, 1003 captured bytes keep
        // 1000.
        d.dataSize -= d.dataSize % std::max(1, d.format.blockAlign());
        d.capture.reset();
        // After a recording the position goes back to the start.
        d.positionBytes = 0;
    } else if (d.mode == Mode::Playing || d.mode == Mode::Paused) {
        // The position is read before the playback is dropped, because position() reads from it.
        d.positionBytes = position(d);
        d.playback->stop();
        d.playback.reset();
        d.playSource.reset();
    }
    d.mode = Mode::Stopped;
}

// This is the only place a playback's natural end is noticed; only a playing device is checked.
void WaveAudioMci::update(Device &d)
{
    if (d.mode != Mode::Playing || !d.playback->finished())
        return;
    // Read while the mode is still Playing, so the position includes the time played.
    d.positionBytes = position(d);
    d.playback.reset();
    d.playSource.reset();
    d.mode = Mode::Stopped;
}

qint64 WaveAudioMci::position(Device &d)
{
    switch (d.mode) {
    case Mode::Recording:
    // While recording, the position is the number of bytes captured so far.
    case Mode::RecordingPaused: return d.capture->capturedBytes();
    case Mode::Playing:
    case Mode::Paused: {
        // Microseconds played become bytes added to the start; min keeps the result from passing
        // the end of the data.
        const qint64 played = d.format.bytesForUs(d.playback->playedUs());
        return std::min(d.dataSize, d.playFrom + played);
    }
    case Mode::Stopped: break;
    }
    return d.positionBytes;
}
