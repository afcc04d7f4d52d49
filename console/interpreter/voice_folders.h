#pragma once

#include <QString>

class Console;

// A dated class folder of the interpreter's transfers (the voice folder
// followed by the class-and-date name) holds Target.Par (the transfer list),
// RecList.Par (the examinee list) and one folder per channel with its
// segment files. The recorder-to-PC and room-to-PC runs write it; the
// PC-to-recorder run and the voice and room ratings read it.

inline constexpr char TransferListFileName[] = "Target.Par";
inline constexpr char ExamineeListFileName[] = "RecList.Par";

// The channel folder of the booth recorders' backup: booths "01" to "12",
// "Audio" for the audio source (13), "Teacher" (14); empty for any other.
QString VoiceChannelFolderName(int channel);
// The channel folder of the homework collected from booth channel 1 to 10:
// the booth label, "1" to "9", and "0" for channel 10; empty for any other.
QString RoomChannelFolderName(int channel);
// A segment's file, on the recorder's root and in the channel folder alike:
// the number with two digits, three for box types 4 and up, and ".MP3".
QString VoiceSegmentFileName(const Console &console, int segment);
