/*
 * Holds the link dialog's state as list positions and checks each choice against the rest. The
 * constructor fills the rows from the stored channel, video and music tables, using a layout that
 * depends on the host version. It then registers itself in console.interpreter so host replies can
 * reach it, and the destructor unregisters it. The choose methods store a choice, then undo or
 * blank it with a message when a rule is broken. The VOQ button toggles a link test that blinks on
 * a timer until a reply or a second press ends it, and unload ends whatever is still running.
 */
#include "interpreter/music_connect_model.h"

#include "boxcmd/connect_sub.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/host_port.h"
#include "hostlink/host_reply.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "interpreter/audio_routing.h"
#include "interpreter/interpreter_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seatmap_state.h"

#include <algorithm>

namespace {

QString entry(const QStringList &list, int position)
{
    // An out-of-range position gives an empty text, and entries are trimmed, so " 7" reads as "7".
    return position >= 0 && position < list.size() ? list[position].trimmed() : QString();
}

int numberOf(const QString &text)
{
    // An empty text gives -1, which callers treat as no channel; "0" gives channel 0.
    return text.isEmpty() ? -1 : text.toInt();
}

// A stored position the list can show (-1 shows nothing); a value beyond
// the list is left out at filling.
bool fits(qint64 position, const QStringList &list)
{
    return position >= -1 && position < list.size();
}

} // namespace

MusicConnectModel::MusicConnectModel(Console &c)
    : console(c), vbHost(c.options.OptVoqHostVer >= 3), lists(MakeMusicConnectLists(c.texts, c.options.OptVoqHostVer))
{
    // The timer is its own connection context, so the blink connection ends with the model.
    QObject::connect(&linkTimer_, &QTimer::timeout, &linkTimer_, [this] { blinkVoqButton(); });
    const qint16 choice = c.settings.VideoCombChoice;
    if (fits(choice, lists.videoInputs))
        cameraInput = choice;
    // Starts cleared; giveUpSeatBoxes sets it when the teacher gives up a seat's box.
    console.seatmap.ChannelSetupChanged = false;
    if (vbHost)
        fillVbHost();
    else
        fillPbHost();
    // Registered only after filling, so a reply routed here always sees complete rows.
    console.interpreter.OpenMusicConnect = this;
    EndLogLine(console);
}

MusicConnectModel::~MusicConnectModel()
{
    if (console.interpreter.OpenMusicConnect == this)
        console.interpreter.OpenMusicConnect = nullptr;
}

// Host versions 1 and 2: the rows are the enabled channels in ascending
// order, whatever order they were entered in.
void MusicConnectModel::fillPbHost()
{
    const SettingsTables &t = console.settings;
    int row = 0;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const ChannelSetupEntry &setup = t.ChannelSetup[size_t(channel)];
        // Only enabled channels count, and only they advance row. Enabled channels after the
        // eighth are skipped; for example, channels 3, 5 and 9 fill rows 1, 2 and 3.
        if (setup.Enabled != 1 || ++row > MusicRowCount)
            continue;
        MusicConnectRow &r = rows[size_t(row)];
        // A type the list cannot show leaves the row blank, but the row is still used up.
        if (!fits(setup.Type, lists.types))
            continue;
        r.type = setup.Type;
        if (!fits(channel, lists.channels))
            continue; // channel 72 has no entry: the row keeps its type only
        r.channel = channel;
        // Rows of one type share one input: the last stored row's.
        for (int i = 1; i <= VideoCombSize; ++i) {
            const VideoCombEntry &video = t.VideoCombTable[size_t(i)];
            if (video.Source.toNumber() != setup.Type)
                continue;
            if (!fits(video.Target.toNumber(), lists.videoInputs))
                break;
            r.video = int(video.Target.toNumber());
        }
    }

    const AdvanceOptions &o = console.options;
    // The speaker list has a blank and then " 0", so the stored channel 4 becomes position 5.
    if (o.OptSpeakerChannel >= 0 && fits(o.OptSpeakerChannel + 1, lists.speakerChannels))
        speaker = o.OptSpeakerChannel + 1;
    if (!o.OptSpeaker) {
        speaker = -1;
        speakerEnabled = false;
    }
    // A row's port comes from the first music entry whose source code equals its channel number.
    // An unfitting volume channel leaves the port at its initial value and ends the search.
    for (int r = 1; r <= MusicRowCount; ++r) {
        const int n = channelNumber(r);
        if (n <= 0)
            continue;
        for (int i = 1; i <= MusicRowCount; ++i) {
            const MusicCombEntry &music = t.MusicCombTable[size_t(i)];
            if (music.SourceCode.toNumber() != n)
                continue;
            if (fits(music.VolumeChannel.toNumber(), lists.ports))
                rows[size_t(r)].port = int(music.VolumeChannel.toNumber());
            break;
        }
    }
    const qint64 amplifier = t.MusicCombTable[AmplifierPortList].VolumeChannel.toNumber();
    if (fits(amplifier, lists.ports))
        amplifierPort = int(amplifier);
}

// Host versions 3 and 4: the rows as stored; the channel list shows the
// port's channel (port p, channel p - 1, at list position p).
void MusicConnectModel::fillVbHost()
{
    // Row j reads entry j of both tables. The stored volume channel serves as both the channel
    // position and the port position, so port 3 shows channel " 2".
    const SettingsTables &t = console.settings;
    speakerEnabled = false;
    for (int j = 1; j <= MusicRowCount; ++j) {
        MusicConnectRow &r = rows[size_t(j)];
        const qint64 port = t.MusicCombTable[size_t(j)].VolumeChannel.toNumber();
        const qint64 type = t.VideoCombTable[size_t(j)].Source.toNumber();
        const qint64 video = t.VideoCombTable[size_t(j)].Target.toNumber();
        if (fits(port, lists.channels))
            r.channel = int(port);
        if (fits(type, lists.types))
            r.type = int(type);
        if (fits(video, lists.videoInputs))
            r.video = int(video);
        if (fits(port, lists.ports))
            r.port = int(port);
    }
}

QString MusicConnectModel::channelText(int row) const
{
    return entry(lists.channels, rows[size_t(row)].channel);
}

int MusicConnectModel::channelNumber(int row) const
{
    return numberOf(channelText(row));
}

QString MusicConnectModel::typeText(int row) const
{
    return entry(lists.types, rows[size_t(row)].type);
}

QString MusicConnectModel::portText(int list) const
{
    return entry(lists.ports, port(list));
}

int MusicConnectModel::speakerChannel() const
{
    return numberOf(entry(lists.speakerChannels, speaker));
}

int MusicConnectModel::video(int list) const
{
    // List 9 is the document camera, whose input lives outside the rows; portRef and videoRef
    // below use the same split.
    return list == DocumentCameraList ? cameraInput : rows[size_t(list)].video;
}

int MusicConnectModel::port(int list) const
{
    return list == AmplifierPortList ? amplifierPort : rows[size_t(list)].port;
}

int &MusicConnectModel::videoRef(int list)
{
    return list == DocumentCameraList ? cameraInput : rows[size_t(list)].video;
}

int &MusicConnectModel::portRef(int list)
{
    return list == AmplifierPortList ? amplifierPort : rows[size_t(list)].port;
}

void MusicConnectModel::information(const QString &text)
{
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"));
}

// Every seat whose box sits on the channel is asked in turn; false at the
// first seat the teacher keeps.
bool MusicConnectModel::giveUpSeatBoxes(int channel)
{
    const TextVariables &t = console.texts;
    // The stored seat count is clamped to the box table's size, and seats without a box code are
    // skipped.
    const int seats = std::clamp(console.core.SeatCount, 0, MaxSeats);
    for (int seat = 1; seat <= seats; ++seat) {
        const QString &code = console.seats.BoxCodes[size_t(seat)].Voq1;
        if (code.trimmed().isEmpty() || textValue(code) != channel)
            continue;
        const QString question = t.value("MStr_CnannelLocatedStudentUse_1") + QString::number(channel)
                                 + t.value("MStr_CnannelLocatedStudentUse_2");
        if (ShowMessage(console, question, 65, t.value("MStr_Message"), true) != MsgOk)
            return false;
        console.seatmap.ChannelSetupChanged = true;
        // Seats accepted before a later refusal stay marked.
        seatOverride[size_t(seat)] = true;
    }
    return true;
}

// Type 0 reads as blank, but the channel is already 0 here, so afterTypeChange does not call
// setChannel again.
void MusicConnectModel::blankRow(int row)
{
    MusicConnectRow &r = rows[size_t(row)];
    r.channel = 0;
    r.type = 0;
    r.video = 0;
    r.port = 0;
    afterTypeChange(row);
}

// A channel set on host versions 1 and 2: a blank one blanks the row; a
// seat box's channel is taken only with the teacher's leave, else the
// list goes back to what it showed.
void MusicConnectModel::setChannel(int row, int position)
{
    // On host versions 3 and up the position is stored without any check.
    MusicConnectRow &r = rows[size_t(row)];
    const int previous = r.channel;
    r.channel = position;
    if (vbHost)
        return;
    if (channelText(row).isEmpty()) {
        blankRow(row);
        return;
    }
    // If the teacher refuses, the previous channel comes back. If that was blank too, the row is
    // blanked.
    if (giveUpSeatBoxes(channelNumber(row)))
        return;
    r.channel = previous;
    if (channelText(row).isEmpty())
        blankRow(row);
}

void MusicConnectModel::chooseChannel(int row, int position)
{
    // On host versions 3 and 4 the channel follows the port.
    if (!vbHost)
        setChannel(row, position);
}

void MusicConnectModel::setSpeaker(int position)
{
    // A blank speaker (a channel below 0) also clears the amplifier's port.
    speaker = position;
    if (speakerChannel() < 0)
        amplifierPort = 0;
}

void MusicConnectModel::chooseSpeaker(int position)
{
    const int previous = speaker;
    setSpeaker(position);
    // Only a real channel is checked against seat boxes. On refusal the previous speaker is
    // restored through setSpeaker, which can clear the amplifier port again.
    if (speakerChannel() >= 0 && !giveUpSeatBoxes(speakerChannel()))
        setSpeaker(previous);
}

int MusicConnectModel::duplicatedUniqueType() const
{
    for (const UniqueSourceType &unique : UniqueSourceTypes) {
        // Slot 0 is skipped. The first of teacher, control PC and content PC found on two or more
        // rows is returned, or 0 when none is.
        const auto rowsOfType = std::count_if(rows.begin() + 1, rows.end(),
                                              [&](const MusicConnectRow &r) { return r.type == unique.type; });
        if (rowsOfType >= 2)
            return unique.type;
    }
    return 0;
}

void MusicConnectModel::afterTypeChange(int row)
{
    // A blank type blanks the channel (and with it, on host versions 1 and
    // 2, the row).
    if (typeText(row).isEmpty() && rows[size_t(row)].channel != 0)
        setChannel(row, 0);
    // The teacher frame is enabled only while some row holds the teacher type.
    teacherFrameEnabled = std::any_of(rows.begin() + 1, rows.end(),
                                      [](const MusicConnectRow &r) { return r.type == TeacherSourceType; });
}

void MusicConnectModel::chooseType(int row, int position)
{
    MusicConnectRow &r = rows[size_t(row)];
    const int previous = r.type;
    r.type = position;
    if (const int duplicated = duplicatedUniqueType()) {
        r.type = previous;
        const TextVariables &t = console.texts;
        const auto unique = std::find_if(UniqueSourceTypes.begin(), UniqueSourceTypes.end(),
                                         [&](const UniqueSourceType &u) { return u.type == duplicated; });
        // Taking the choice back cannot clear a pair the stored tables held
        // already: one message, and the check ends.
        information(t.value("MStr_MusicDouble_1") + t.value(unique->nameKey).trimmed()
                    + t.value("MStr_MusicDouble_2"));
    }
    afterTypeChange(row);
}

void MusicConnectModel::chooseVideo(int list, int position)
{
    // Blank or cleared positions (0 or -1) are stored without a check.
    int &input = videoRef(list);
    input = position;
    if (position <= 0)
        return;
    // The document camera's input is compared only when it is the one chosen.
    for (int other = 1; other <= MusicRowCount; ++other) {
        // A clash stores -1, so the combo shows nothing and the row keeps no input.
        if (other == list || rows[size_t(other)].video != position)
            continue;
        const TextVariables &t = console.texts;
        information(t.value("MStr_ConnectDouble_1") + entry(lists.videoInputs, position)
                    + t.value("MStr_ConnectDouble_2"));
        input = -1;
        return;
    }
}

void MusicConnectModel::choosePort(int list, int position)
{
    int &chosen = portRef(list);
    chosen = position;
    if (position > 0) {
        // Checked against all nine port lists, the amplifier's included.
        for (int other = 1; other <= AmplifierPortList; ++other) {
            if (other == list || port(other) != position)
                continue;
            const TextVariables &t = console.texts;
            information(t.value("MStr_ConnectDouble_1") + entry(lists.ports, position)
                        + t.value("MStr_ConnectDouble_2"));
            chosen = -1;
            break;
        }
    }
    // On host versions 3 and up the row's channel follows its port, including -1 after a clash;
    // port 3 shows channel " 2".
    if (vbHost && list <= MusicRowCount)
        rows[size_t(list)].channel = chosen;
}

void MusicConnectModel::notify()
{
    // With no callback set nothing happens; the form clears it in its destructor.
    if (changed)
        changed();
}

void MusicConnectModel::pressVoqButton()
{
    // Without hardware only a message is shown; no test starts and nothing is redrawn.
    if (console.options.OptSkipHardware) {
        information(console.texts.value("MStr_CancelFunDemo"));
        return;
    }
    HostLinkState &h = console.hostlink;
    // The first press opens the host link, starts the blink, locks the source table, shows the
    // white picture and starts the box link test for seat 0. Any later press while the timer runs
    // ends the test.
    if (!linkTimer_.isActive()) {
        OpenHostLink(console, true);
        linkTimer_.start(TeacherLinkBlinkMs);
        musicFrameEnabled = false;
        teacherPicture = QStringLiteral("WhiteImage");
        teacherTip.clear();
        ConnectSub::TestBoxLink(console, 0, true);
        h.AcceptBoxReplies = true;
        EndLogLine(console);
    } else {
        endLinkTest();
    }
    notify();
}

void MusicConnectModel::endLinkTest()
{
    // Reply handling is switched off before the test ends and routing is reset.
    linkTimer_.stop();
    musicFrameEnabled = true;
    voqButtonLit = false;
    console.hostlink.ExpectedReplyMode = 0;
    console.hostlink.AcceptBoxReplies = false;
    ConnectSub::EndBoxLinkTest(console);
    ConnectSub::ResetAllRouting(console);
}

void MusicConnectModel::blinkVoqButton()
{
    voqButtonLit = !voqButtonLit;
    notify();
}

void MusicConnectModel::showTeacherLinked(const QString &tooltip)
{
    // The picture name and tooltip are read by the form's next refresh.
    teacherPicture = QStringLiteral("RedImage");
    teacherTip = tooltip;
    notify();
}

void MusicConnectModel::unload()
{
    // A test still running ends as its button ends it, so that no later
    // answer is read as the teacher box's.
    if (linkTimer_.isActive()) {
        endLinkTest();
    } else {
        // With no test running, box testing still ends and routing is reset on close.
        ConnectSub::EndBoxLinkTest(console);
        ConnectSub::ResetAllRouting(console);
    }
    EndLogLine(console);
}

void ShowTeacherLinked(Console &console, const QString &tooltip)
{
    // Does nothing when no link dialog is open; MusicConnect_VoqButton_Click below does the same.
    if (MusicConnectModel *open = console.interpreter.OpenMusicConnect)
        open->showTeacherLinked(tooltip);
}

void MusicConnect_VoqButton_Click(Console &console)
{
    if (MusicConnectModel *open = console.interpreter.OpenMusicConnect)
        open->pressVoqButton();
}

void HandleTeacherLinkReply(Console &c, const HostReply &r)
{
    HostLinkState &h = c.hostlink;
    // Replies from any seat other than the tested one are ignored.
    if (r.seat != h.LinkTestSeat)
        return;
    ShowTeacherLinked(c, ReplyTip(QString::number(r.seat)));
    if (c.options.OptVoqBeep)
        BeepTimes(c, 3);
    // Pressing the button while the test runs ends it, just as a second press would; the seat and
    // mode are then cleared.
    MusicConnect_VoqButton_Click(c);
    h.LinkTestSeat = 0;
    h.ExpectedReplyMode = 0;
}
