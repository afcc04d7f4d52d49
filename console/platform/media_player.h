#pragma once

#include <QString>

#include <memory>

class AudioDevices;

// A player for one sound file at a time (WAV or MP3), driven by its user's
// own timer: load by path, length and position in seconds, seek, play,
// pause, stop. It plays through the PC's sound output; a PC without one
// loads and seeks but refuses to play.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Stops what played and loads the file; false when it is neither WAV
    // nor MP3 or cannot be read (nothing is loaded then).
    virtual bool load(const QString &path) = 0;
    // 0 when nothing is loaded.
    virtual double lengthSeconds() const = 0;
    virtual double positionSeconds() = 0;
    // Moves to a position (cut to the file); a playback goes on from there.
    virtual void seek(double seconds) = 0;
    // Plays from the position, or goes on after a pause; false when the
    // output refuses or nothing is loaded.
    virtual bool play() = 0;
    // Halts and keeps the position; play() goes on from it.
    virtual void pause() = 0;
    // Halts and keeps the position.
    virtual void stop() = 0;
    // Not playing and not paused: stopped, never started, or played to
    // the end.
    virtual bool isStopped() = 0;
};

std::unique_ptr<MediaPlayer> MakeMediaPlayer(std::shared_ptr<AudioDevices> devices);
