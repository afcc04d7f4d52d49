#pragma once

#include "platform/wave_file.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Clock;

// How a playback through the wave recorder started.
enum class WavePlayStart { Refused, Playing, Ended };
class MciCommands;

// The console's recorder and player of wave files: command strings to the
// wave-audio device under the alias "po", and the canonical 44-byte wave
// header, which it writes as a placeholder before a recording and reads to
// check a file and take its playing time. The console holds one object
// (WaveRecorder); it owns no timer, so its users poll the device's mode and
// position. Positions are milliseconds, or bytes after sGetRecSize until
// the next open.
class RecorderClass {
public:
    RecorderClass(std::shared_ptr<MciCommands> device, Clock &clock);
    // Closes every device the console opened.
    ~RecorderClass();
    RecorderClass(const RecorderClass &) = delete;
    RecorderClass &operator=(const RecorderClass &) = delete;

    // The file part of the current file's path (after its last "\" or
    // "/"), the whole path when it has none.
    QString sFileName() const;
    // 3 when the device answers "stopped", else 4 (playing, paused,
    // recording, and no device open at all).
    int sGetPlayStatus();
    qint32 sGetPos();
    qint32 sFileSize() const { return fileLength_; }
    double sPlayTime() const { return playTimeSeconds_; }

    static bool FileExists(const QString &fileName);
    // The header read last against the file's length: the four ids and the
    // RIFF size only, so a compressed wave file with this start passes.
    bool CheckPCM() const;
    // Writes the placeholder file of a recording (replacing one there) and
    // takes its names; false when it cannot be written.
    bool sRecInit(const QString &fileName, int samplesPerSec, int bitsPerSample, int channels);
    // 0 header accepted (playing time taken), 1 not readable (missing, or
    // its bytes per second are not above 0), 2 header refused (its data
    // size below 0 too), 3 still empty after 30 attempts.
    int sLoadWavFile(const QString &loadFileName);
    // Stands for the short form of a path: the path itself when it exists,
    // else "".
    static QString GetShortFileName(const QString &longFileName);

    void sOpen();
    void sClose();
    void sPause();
    void sResume();
    // A new recording in that format; false (and no device left open) when
    // the device refuses "record po".
    bool sRecord(int sampleRate, int bitsPerSample, int channels);
    void sStop();
    void sSave();
    void sSetPlayPos(qint32 setPos);
    // False, after a "stop po", when the device refuses "play po".
    bool sPlay();
    // sPlay, then again while the device still says "stopped", a few times
    // a fifth of a second apart (the clock's waits): a short file may end
    // before the device ever reports playing.
    WavePlayStart sPlayStarted();
    // The recorded size in bytes (the device counts bytes from then on).
    qint32 sGetRecSize();

private:
    int send(const QString &command);
    QString query(const QString &command);
    // Step 4 of the load: the data chunk at 44, 82 or 50 only.
    qint32 dataSize(const QString &path) const;

    std::shared_ptr<MciCommands> device_;
    Clock &clock_;
    QString currentFileName_;
    QString shortFileName_;
    qint32 fileLength_ = 0;
    double playTimeSeconds_ = 0;
    WaveHeader waveHeader_;
};

