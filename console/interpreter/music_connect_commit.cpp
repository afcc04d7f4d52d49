#include "interpreter/music_connect_commit.h"

#include "boxcmd/channel_info_file.h"
#include "boxcmd/service_commands.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "interpreter/music_connect_model.h"
#include "interpreter/music_map.h"
#include "panel/button_panel.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"

namespace {

// Seven sources at most, although the dialog has eight rows.
constexpr int MaxSources = 7;
constexpr int CommittedVolume = 5;

bool refuse(MusicConnectModel &m, const QString &text)
{
    ShowMessage(m.console, text, 64, m.console.texts.value("MStr_Message"));
    return false;
}

bool refuse(MusicConnectModel &m, const char *key)
{
    return refuse(m, m.console.texts.value(key));
}

QString blanked(int number)
{
    return QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ');
}

bool refuseDuplicateChannel(MusicConnectModel &m, int channel)
{
    const TextVariables &t = m.console.texts;
    return refuse(m, t.value("MStr_ChannelNoDouble_1") + blanked(channel) + t.value("MStr_ChannelNoDouble_2"));
}

bool refuseTooMany(MusicConnectModel &m)
{
    const TextVariables &t = m.console.texts;
    return refuse(m, t.value("MStr_MusicNumberMax_1") + blanked(MaxSources) + t.value("MStr_MusicNumberMax_2"));
}

bool complete(const MusicConnectModel &m, int row)
{
    return !m.channelText(row).isEmpty() && !m.typeText(row).isEmpty();
}

void clearRow(MusicConnectModel &m, int row)
{
    m.rows[size_t(row)] = MusicConnectRow{};
}

// The rows of a type that count, and whether one of them lacks its port.
struct TypeRows {
    int count = 0;
    bool withoutPort = false;
};

template <typename Counts>
TypeRows rowsOfType(const MusicConnectModel &m, int type, Counts counts)
{
    TypeRows found;
    for (int row = 1; row <= MusicRowCount; ++row) {
        if (!counts(row) || m.rows[size_t(row)].type != type)
            continue;
        ++found.count;
        found.withoutPort = found.withoutPort || m.portText(row).isEmpty();
    }
    return found;
}

// Host versions 1 and 2: channels chosen freely, none twice, none the
// amplifier's; then the rows that lack a channel or type are dropped
// before the sources are counted.
bool checkPbHost(MusicConnectModel &m)
{
    for (int row = 1; row <= MusicRowCount; ++row) {
        if (!complete(m, row))
            continue;
        for (int other = 1; other <= MusicRowCount; ++other) {
            if (other != row && complete(m, other) && m.channelNumber(other) == m.channelNumber(row))
                return refuseDuplicateChannel(m, m.channelNumber(row));
        }
    }
    const int amplifier = m.speakerChannel();
    if (amplifier >= 0) {
        for (int row = 1; row <= MusicRowCount; ++row) {
            if (complete(m, row) && m.channelNumber(row) == amplifier)
                return refuseDuplicateChannel(m, amplifier);
        }
    }
    // The dialog keeps showing this clean-up when a later check refuses.
    for (int row = 1; row <= MusicRowCount; ++row) {
        if (!complete(m, row))
            clearRow(m, row);
    }
    if (amplifier < 0)
        m.amplifierPort = -1;

    const auto counts = [&](int row) { return complete(m, row); };
    if (rowsOfType(m, TeacherSourceType, counts).count == 0)
        return refuse(m, "MStr_NoSetTeacherMusic");
    if (rowsOfType(m, ControlPcSourceType, counts).count == 0)
        return refuse(m, "MStr_NoSetControlPcMusic");
    if (m.console.options.OptStuffCascade && rowsOfType(m, ContentPcSourceType, counts).count > 0)
        return refuse(m, "MStr_StuffPcDisable");
    int sources = 0;
    for (int row = 1; row <= MusicRowCount; ++row)
        sources += complete(m, row) ? 1 : 0;
    if (sources > MaxSources)
        return refuseTooMany(m);
    return true;
}

// Host versions 3 and 4: the teacher's and the control PC's rows need
// their ports; the channel follows the port, so no channel can repeat.
bool checkVbHost(MusicConnectModel &m)
{
    const auto typed = [&](int row) { return !m.typeText(row).isEmpty(); };
    const TypeRows teacher = rowsOfType(m, TeacherSourceType, typed);
    if (teacher.count == 0 || teacher.withoutPort)
        return refuse(m, "MStr_NoSetTeacherMusic");
    const TypeRows controlPc = rowsOfType(m, ControlPcSourceType, typed);
    if (controlPc.count == 0 || controlPc.withoutPort)
        return refuse(m, "MStr_NoSetControlPcMusic");
    int sources = 0;
    for (int row = 1; row <= MusicRowCount; ++row)
        sources += typed(row) ? 1 : 0;
    if (sources > MaxSources)
        return refuseTooMany(m);
    for (int row = 1; row <= MusicRowCount; ++row) {
        if (m.typeText(row).isEmpty() || m.portText(row).isEmpty())
            clearRow(m, row);
    }
    return true;
}

// The checked rows into the channel setup and the video and music
// combinations, each saved whole. Channel 0 is the teacher's on host
// versions 3 and 4 and is reset with the others there.
void storeSources(MusicConnectModel &m)
{
    Console &c = m.console;
    SettingsTables &t = c.settings;
    for (int row = 1; row <= MusicRowCount; ++row) {
        MusicConnectRow &r = m.rows[size_t(row)];
        if (!TypeKeepsVideoInput(r.type))
            r.video = -1;
    }

    for (int channel = m.vbHost ? 0 : 1; channel <= ChannelCount; ++channel) {
        if (t.ChannelSetup[size_t(channel)].Enabled == 1)
            t.ChannelSetup[size_t(channel)] = {};
    }
    for (int row = 1; row <= MusicRowCount; ++row) {
        const int channel = m.channelNumber(row);
        if (complete(m, row) && channel >= 0 && channel <= ChannelCount)
            t.ChannelSetup[size_t(channel)] = {1, quint8(m.rows[size_t(row)].type)};
    }
    SaveChannelInfo(c);

    for (int row = 1; row <= MusicRowCount; ++row) {
        t.VideoCombTable[size_t(row)].Source = SettingsCell::number(m.rows[size_t(row)].type);
        t.VideoCombTable[size_t(row)].Target = SettingsCell::number(m.rows[size_t(row)].video);
    }
    t.VideoCombChoice = qint16(m.cameraInput == 0 ? -1 : m.cameraInput);
    SaveVideoComb(c);

    const auto setMusic = [&](int row, bool set, int channel, int port) {
        MusicCombEntry &music = t.MusicCombTable[size_t(row)];
        music.SourceCode = SettingsCell::number(set ? channel : -1);
        music.VolumeChannel = SettingsCell::number(set ? port : -1);
        // A new link starts every port at the middle level again.
        music.Volume = SettingsCell::number(set ? CommittedVolume : 0);
    };
    for (int row = 1; row <= MusicRowCount; ++row) {
        const bool set = !m.portText(row).isEmpty() && !m.channelText(row).isEmpty();
        setMusic(row, set, m.channelNumber(row), m.rows[size_t(row)].port);
    }
    setMusic(AmplifierPortList, m.speakerChannel() >= 0, m.speakerChannel(), m.amplifierPort);
    SaveMusicComb(c);
}

// The seats whose box channel a source took lose their box code, without
// a further question.
void releaseSeatBoxes(MusicConnectModel &m)
{
    Console &c = m.console;
    if (!c.seatmap.ChannelSetupChanged)
        return;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!m.seatOverride[size_t(seat)])
            continue;
        c.seats.BoxCodes[size_t(seat)].Voq1.clear();
        c.seats.BoxCodes[size_t(seat)].Voq2.clear();
    }
    SaveBoxCodes(c, PageSaveForced);
    c.modeFlags.ChannelSetupSaved = true;
}

} // namespace

bool CommitMusicConnect(MusicConnectModel &m)
{
    Console &c = m.console;
    if (!(m.vbHost ? checkVbHost(m) : checkPbHost(m)))
        return false;
    storeSources(m);
    if (!m.vbHost) {
        c.options.OptSpeakerChannel = qint16(m.speakerChannel());
        SaveAdvanceOptions(c);
    }
    RebuildSourceButtons(c);
    if (!m.vbHost)
        releaseSeatBoxes(m);
    SendSourceChannelCheck(c);
    ClearAudioListText(c);
    return true;
}
