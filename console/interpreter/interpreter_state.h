#pragma once

#include "boxcmd/booth_map.h"
#include "usbxfer/transfer_progress.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <array>

class MusicConnectModel;

// The interpreter system's transfer channels: 1 to 12 the student booths,
// 13 the audio source, 14 the teacher.
inline constexpr int TranChannelCount = 14;
inline constexpr int AudioSourceChannel = 13;
inline constexpr int TeacherChannel = 14;

// What a transfer run found for one channel: whether its recorder was
// looked for, the name its result line shows, the drive letter found ("?"
// when none came up in time) and the number of files copied.
struct TranChannelRow {
    bool Tried = false;
    QString Name;
    QString Drive;
    int FilesCopied = 0;
    // The drive lacked the recorder's marker: nothing was written to it.
    bool NoMarker = false;
};
using TranChannelRows = std::array<TranChannelRow, TranChannelCount + 1>;
// Per channel: column 0 the channel takes part, column s segment s is copied.
using TranMarkTable = std::array<std::array<bool, TranSegmentCount + 1>, TranChannelCount + 1>;
class MusicMapForm;
class TranTransferForm;

// The three transfers between the channel recorders and the PC.
enum class TranRunKind : quint8 {
    VoiceToPc, // the channel recorders backed up (booths 1-6, audio, teacher)
    RoomToPc,  // the booths' homework collected (booth channels 1-10)
    PcToVoice, // a stored voice folder loaded back onto the recorders
};

// What a transfer window shows: the run and the stop handling write it,
// the window draws it. Its boxes are the run's channels.
struct TranTransferView : TransferProgress {
    // From Start to the return to idle: the choices and Start rest.
    bool Running = false;
    bool StopEnabled = false;
    bool CloseEnabled = true;
};

// The interpreter system's state; the booth each listener hears is its
// part BoothMap.
struct InterpreterState : BoothMap {
    // What the volume dialog sets: the row of MusicCombTable (1 to 8 a
    // source, 9 the amplifier, 0 none), the port of the audio unit and the caption.
    int VolumeButton = 0;
    qint16 VolumeChannel = 0;
    QString VolumeCaption;

    // The transfers between the channel recorders and the PC: the results
    // and selection of the recorder-to-PC and room-to-PC runs, and of the
    // PC-to-recorder run.
    TranChannelRows TranChannelTable{};
    TranMarkTable TranCopyMarks{};
    TranChannelRows TranLoadChannelTable{};
    TranMarkTable TranLoadMarks{};
    // The name of the dated class folder the next backup or collection
    // writes under the voice folder.
    QString TranDateFolder;
    // The transfer window open now, the kind of its run, what it shows,
    // and the channel whose recorder the run has linked (0 none).
    QPointer<TranTransferForm> TranWindow;
    TranRunKind TranKind = TranRunKind::VoiceToPc;
    TranTransferView TranView;
    int TranLinkedChannel = 0;

    // The five texts the audio-list window keeps between its openings
    // (entries 1 to 5).
    std::array<QString, 6> MusicMapTexts{};

    // The open audio-source link dialog, which the teacher box's link-test
    // answer reaches; the audio-list window while it is loaded.
    MusicConnectModel *OpenMusicConnect = nullptr;
    QPointer<MusicMapForm> MusicMapWindow;
};
