#pragma once

#include <QString>

// The multimedia command strings of the PC's wave-audio device ("open new
// type waveaudio alias po", "record po", "status po mode", "close all"
// ...), sent one at a time. The console's recorder speaks to the device
// only this way; tests put a recording stand-in in its place.
class MciCommands {
public:
    virtual ~MciCommands() = default;
    // 0 when the device accepted the command, else an error number. A
    // query ("status ...") writes its answer into reply; a command that
    // fails leaves reply as it was.
    virtual int sendString(const QString &command, QString &reply) = 0;
};

// The error numbers the device answers with.
enum MciError : int {
    MciOk = 0,
    MciHardwareError = 262,     // no sound input or output, or it refused
    MciInvalidDevice = 263,     // no device open under that alias
    MciUnrecognizedCommand = 261,
    MciBadParameter = 259,      // a keyword or value the command does not take
    MciFileNotFound = 275,      // no wave file of ours at that path
    MciFileNotSaved = 286,      // nothing to save, or the file cannot be written
    MciNotReady = 290,          // the command does not fit the device's state
};
