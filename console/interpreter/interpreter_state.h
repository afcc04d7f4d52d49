#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <array>

class MusicConnectModel;
class MusicMapForm;

// The booth each listener hears: per seat (1 to 80, entry 81) the booth
// channel it listens to, -1 the floor. The booths themselves are the
// settings table SeatBoothTable.
struct InterpreterState {
    InterpreterState() { SeatBoothMap.fill(-1); }

    std::array<qint16, 82> SeatBoothMap{};

    // What the volume dialog sets: the row of MusicCombTable (1 to 8 a
    // source, 9 the amplifier, 0 none), the port of the audio unit and the caption.
    int VolumeButton = 0;
    qint16 VolumeChannel = 0;
    QString VolumeCaption;

    // The segment chosen in the examinee list window (its list index, 0 to
    // 19); readers of the examinee list take segment ExamineeSegment + 1.
    qint16 ExamineeSegment = 0;

    // The five texts the audio-list window keeps between its openings
    // (entries 1 to 5).
    std::array<QString, 6> MusicMapTexts{};

    // The open audio-source link dialog, which the teacher box's link-test
    // answer reaches; the audio-list window while it is loaded.
    MusicConnectModel *OpenMusicConnect = nullptr;
    QPointer<MusicMapForm> MusicMapWindow;
};
