#include "coursework/acc_practice.h"

#include "hostlink/command_frame.h"

#include <QString>

#include <span>

namespace {

// Letter, two raw bytes; the number is always 00.
struct PracticeFrame {
    char letter;
    char byte1;
    char byte2;
};

constexpr PracticeFrame StartFrames[] = {
    {'N', 'M', '1'}, // 4E 4D 31 30 30 0D
    {'P', '0', 'A'}, // 50 30 41 30 30 0D
};

constexpr PracticeFrame StopFrames[] = {
    {'N', 'M', '2'}, // 4E 4D 32 30 30 0D
    {'P', '0', 'J'}, // 50 30 4A 30 30 0D
    {'P', '0', 'E'}, // 50 30 45 30 30 0D
    {'P', '0', 'Q'}, // 50 30 51 30 30 0D
};

void sendSequence(Console &console, std::span<const PracticeFrame> frames)
{
    CommandSequence sequence(console);
    // An empty bitmap behind the header; these letters do not send it.
    ClearChannelMarks(console);
    PackChannelBitmap(console);
    for (const PracticeFrame &f : frames) {
        SetBoxCommandBytes(console, QString(QLatin1Char(f.letter)), quint8(f.byte1), quint8(f.byte2), 0, false);
        SendBoxCommand(console, 0);
    }
}

} // namespace

void StartAccPractice(Console &console) { sendSequence(console, StartFrames); }

void StopAccPractice(Console &console) { sendSequence(console, StopFrames); }
