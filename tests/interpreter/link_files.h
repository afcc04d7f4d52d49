#pragma once

#include "settings/fixture_lines.h"

#include <QByteArray>

#include <array>
#include <map>

// The link files of the audio sources as the console reads them, built
// line by line for byte-exact comparisons.

// Source types by their codes.
enum : int { Teacher = 1, ControlPc, ContentPc, Tape, VideoTape, MusicCd, Vcd, Dvd, Notebook = 11 };

// "ChannelInfo.Par" with the channels given enabled for their types.
inline QByteArray channelInfoFile(const std::map<int, int> &enabled)
{
    FixtureLines f;
    const auto entry = [&](int channel) {
        const auto it = enabled.find(channel);
        f.num(it == enabled.end() ? 0 : 1).num(it == enabled.end() ? 0 : it->second);
    };
    for (int channel = 1; channel <= 72; ++channel)
        entry(channel);
    entry(0);
    return f.bytes();
}

struct VideoRow {
    int type, input;
};
inline QByteArray videoCombFile(const std::array<VideoRow, 8> &rows, int choice)
{
    FixtureLines f;
    for (const VideoRow &r : rows)
        f.num(r.type).num(r.input);
    f.num(choice);
    return f.bytes();
}

struct MusicRow {
    int channel, port, volume;
};
inline constexpr MusicRow Unset{-1, -1, 0};
inline QByteArray musicCombFile(const std::array<MusicRow, 9> &rows)
{
    FixtureLines f;
    for (const MusicRow &r : rows)
        f.num(r.channel).num(r.port).num(r.volume);
    f.num(5).num(5); // the levels of ports 6 and 7, not this window's
    return f.bytes();
}
