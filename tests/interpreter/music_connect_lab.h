#pragma once

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QStringList>

#include <deque>
#include <initializer_list>
#include <utility>

// A console of 64 seats in English for the audio-source link window's
// logic, without a window or a host port: the message box answered by the
// test (OK unless `answers` says otherwise, the texts kept in `messages`),
// the link tables empty until a test fills them.
class MusicConnectLab {
public:
    explicit MusicConnectLab(int hostVersion = 2)
    {
        Console &c = t.console();
        c.core.SeatCount = 64;
        c.options.OptSiteNumber = 64;
        c.options.OptBoxType = 4;
        c.options.OptVoqHostVer = quint8(hostVersion);
        c.options.OptSpeaker = true;
        ApplyOptionTexts(c, 2);
        ApplyMessageTexts(c, 2);
        c.messageResponder = [this](const MessageRequest &request) {
            messages << request.text;
            if (answers.empty())
                return int(MsgOk);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
    Console &c() { return t.console(); }

    // Channels enabled with their source types: {channel, type}.
    void enable(std::initializer_list<std::pair<int, int>> channels)
    {
        for (const auto &[channel, type] : channels)
            c().settings.ChannelSetup[size_t(channel)] = {1, quint8(type)};
    }
    // A stored row of the music combination: channel, port, volume.
    void music(int row, int channel, int port, int volume = 5)
    {
        MusicCombEntry &m = c().settings.MusicCombTable[size_t(row)];
        m = {SettingsCell::number(channel), SettingsCell::number(port), SettingsCell::number(volume)};
    }
    // A stored row of the video combination: type, input.
    void video(int row, int type, int input)
    {
        c().settings.VideoCombTable[size_t(row)] = {SettingsCell::number(type), SettingsCell::number(input)};
    }
    void boxOnChannel(int seat, int channel) { c().seats.BoxCodes[size_t(seat)].Voq1 = QString::number(channel); }

    TestConsole t;
    QStringList messages;
    std::deque<int> answers;
};
