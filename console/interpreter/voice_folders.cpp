/*
 * Builds the folder names of channels and the segment file names inside them.
 */
#include "interpreter/voice_folders.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "interpreter/interpreter_state.h"

namespace {

constexpr int RoomChannelCount = 10;
// Box types 4 and up name their files with three digits.
constexpr int FirstThreeDigitBoxType = 4;

} // namespace

QString VoiceChannelFolderName(int channel)
{
    if (channel == AudioSourceChannel)
        return QStringLiteral("Audio");
    if (channel == TeacherChannel)
        return QStringLiteral("Teacher");
    if (channel < 1 || channel > TranChannelCount)
        return {};
    // Numbered channels get two digits, so channel 3 gives "03"; numbers outside 1 to
    // TranChannelCount give an empty name.
    return QString::number(channel).rightJustified(2, u'0');
}

QString RoomChannelFolderName(int channel)
{
    if (channel < 1 || channel > RoomChannelCount)
        return {};
    // Channel 10 becomes "0" (10 % 10), matching booth label 0.
    return QString::number(channel % RoomChannelCount);
}

QString VoiceSegmentFileName(const Console &console, int segment)
{
    // Box type 4 or above gives segment 7 as "007.MP3"; lower types give "07.MP3".
    const int digits = console.options.OptBoxType >= FirstThreeDigitBoxType ? 3 : 2;
    return QString::number(segment).rightJustified(digits, u'0') + QStringLiteral(".MP3");
}
