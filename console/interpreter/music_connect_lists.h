#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct TextVariables;

// What the lists of the audio-source link dialog offer. The channel, type,
// port and input columns of the link tables store list positions, so these
// tables are also how the stored numbers read.

// Source types as ChannelSetup, VideoCombTable and the source buttons store
// them; their names are MStr_MusicSource(1) to (12).
enum AudioSourceType : int {
    NoSourceType = 0,
    TeacherSourceType = 1,
    ControlPcSourceType = 2,
    ContentPcSourceType = 3,
    RecordingTapeSourceType = 4,
    MusicCdSourceType = 6,
};
inline constexpr int SourceTypeCount = 12;

// The three types that may sit on one row only, with the text a duplicate
// names.
struct UniqueSourceType {
    int type;
    const char *nameKey;
};
inline constexpr std::array<UniqueSourceType, 3> UniqueSourceTypes{{
    {TeacherSourceType, "MStr_Teacher"},
    {ControlPcSourceType, "MStr_ControlPc"},
    {ContentPcSourceType, "MStr_StuffPc"},
}};

// A teacher, a tape or a CD carries no picture: their rows lose a video
// input at OK.
constexpr bool TypeKeepsVideoInput(int type)
{
    return type != -1 && type != NoSourceType && type != TeacherSourceType && type != RecordingTapeSourceType
           && type != MusicCdSourceType;
}

// Ports of the audio unit by position (0 the blank entry): VOQ-PB on host
// versions 1 and 2, VOQ-VB on 3 and 4. The position is the port number the
// volume command takes.
inline constexpr std::array<const char *, 8> PbPortNames{"", "DVD", "TAPE", "VCR", "AUX", "AMP", "MIC1", "MIC2"};
inline constexpr std::array<const char *, 9> VbPortNames{"",    "Teacher",    "DVD",        "VCR",     "TAPE",
                                                         "AUX", "Control PC", "Content PC", "Notebook"};

// On host versions 3 and 4 each VB port is wired to a fixed audio channel:
// the teacher on channel 0, the DVD on 1, ... the notebook on 7.
inline constexpr std::array<int, 9> VbPortChannel{-1, 0, 1, 2, 3, 4, 5, 6, 7};

// Inputs of the video integrator VOQ-VC (all host versions).
inline constexpr std::array<const char *, 12> VcInputNames{
    "",           "DVD",         "VCR",        "Video(AUX1)", "Video(AUX2)", "Video(AUX3)",
    "Video(AUX4)", "Control PC", "Content PC", "VGA(AUX1)",   "VGA(AUX2)",   "VGA(AUX3)"};

// Channel lists offer 1 to 71 (channel 72 exists but has no entry).
inline constexpr int LastListedChannel = 71;

// The entries of each list, by host version.
struct MusicConnectLists {
    QStringList channels; // blank, (" 0" on hosts 3 and 4), " 1" ... "71"
    QStringList speakerChannels; // blank, " 0", " 1" ... "71"
    QStringList types;    // blank, the type names
    QStringList videoInputs;
    QStringList ports;
};
MusicConnectLists MakeMusicConnectLists(const TextVariables &texts, int hostVersion);

// The type name of a source (" Teacher "), empty beyond the named types.
QString SourceTypeName(const TextVariables &texts, int type);
