#pragma once

#include "core/seat_tables.h"
#include "interpreter/music_connect_lists.h"

#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class Console;

// The audio-source link dialog as logic: up to eight source rows (channel,
// type, video input, port, each a list position, -1 no choice), the
// amplifier's channel and port, the document camera's input, the seats
// whose box channel the teacher gave up, and the link test of the
// teacher's box. The window shows this model and hands it the teacher's
// choices; OK runs the commit (music_connect_commit.h).
//
// The rules run as the lists raise them: a choice made by a rule (a row
// blanked, a refused choice taken back) has the effects the same choice by
// the teacher would have, without asking the teacher anything again.

inline constexpr int MusicRowCount = 8;
// The ninth port list is the amplifier's, the ninth video list the
// document camera's.
inline constexpr int AmplifierPortList = 9;
inline constexpr int DocumentCameraList = 9;
inline constexpr int TeacherLinkBlinkMs = 350;

struct MusicConnectRow {
    int channel = -1;
    int type = -1;
    int video = -1;
    int port = -1;
};

class MusicConnectModel {
public:
    // Fills the lists and rows from the stored tables; while it lives, the
    // host's answer to the teacher-box link test reaches it.
    explicit MusicConnectModel(Console &console);
    ~MusicConnectModel();
    MusicConnectModel(const MusicConnectModel &) = delete;
    MusicConnectModel &operator=(const MusicConnectModel &) = delete;

    Console &console;
    // Host versions 3 and 4: the VOQ-VB ports, the channel follows the port,
    // no amplifier row.
    const bool vbHost;
    const MusicConnectLists lists;

    std::array<MusicConnectRow, MusicRowCount + 1> rows{}; // rows 1 to 8
    int speaker = -1;       // the amplifier's channel list
    int amplifierPort = -1; // the ninth port list
    int cameraInput = -1;   // the ninth video list
    bool speakerEnabled = true;
    // The link test is offered while a row is the teacher's.
    bool teacherFrameEnabled = true;
    PerSeat<bool> seatOverride{};

    // The link test as the window shows it.
    bool musicFrameEnabled = true;
    bool voqButtonLit = false;
    QString teacherPicture = QStringLiteral("WhiteImage");
    QString teacherTip;
    // The window redraws when the host or the blink timer changed the link
    // test.
    std::function<void()> changed;

    // The trimmed text a list shows; its number for the channel lists (-1
    // when blank).
    QString channelText(int row) const;
    int channelNumber(int row) const;
    QString typeText(int row) const;
    QString portText(int list) const;
    int speakerChannel() const;
    int video(int list) const;
    int port(int list) const;

    // The teacher's choices.
    void chooseChannel(int row, int position);
    void chooseSpeaker(int position);
    void chooseType(int row, int position);
    void chooseVideo(int list, int position);
    void choosePort(int list, int position);

    // The VOQ button: starts the link test of the teacher's box, or ends a
    // running one.
    void pressVoqButton();
    bool linkTestRunning() const { return linkTimer_.isActive(); }
    void blinkVoqButton();
    // The teacher's box answered.
    void showTeacherLinked(const QString &tooltip);
    // The dialog closes: the link test ends on the host whether it ran or not.
    void unload();

private:
    void fillPbHost();
    void fillVbHost();
    int &videoRef(int list);
    int &portRef(int list);
    void setChannel(int row, int position);
    void setSpeaker(int position);
    void blankRow(int row);
    void afterTypeChange(int row);
    bool giveUpSeatBoxes(int channel);
    int duplicatedUniqueType() const;
    void endLinkTest();
    void information(const QString &text);
    void notify();

    QTimer linkTimer_;
};
