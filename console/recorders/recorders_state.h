#pragma once

#include "boxcmd/ab_point.h"
#include "boxcmd/recorder_run.h"
#include "recorders/box_recorder_state.h"
#include "recorders/stuff_make_record_state.h"
#include "recorders/teacher_dig_rec_state.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class TapeRecForm;

// What the host link reads and sets of the box recorders and tape decks;
// the run the box command set reads is its part RecorderRun.
struct RecordersState : RecorderRun {
    // Per seat (1 to 80, 81 the teacher's box): a tape-deck command waits
    // for its acknowledgement.
    std::array<bool, 82> TapeSeatBusy{};
    std::array<bool, 82> TapeSeatPending{};

    // The teacher-box recorder window.
    int TeacherRecSegment = 1;
    bool TeacherRecPaused = false;
    int TeacherRecPlayFrom = -1;
    int TeacherRecPosition = -1;
    bool TeacherRecSegmentPending = false;
    int TeacherRecSliderMax = 0;
    int TeacherRecSliderValue = 0;

    // The box-recorder window loaded (record on every box, record and
    // play, play one booth's box).
    BoxRecorderState BoxRecorder;
    // The material recording window.
    StuffMakeRecordState StuffRecorder;

    // The record-and-play and material recorder windows record.
    bool AssignRecording = false;
    bool StuffRecording = false;

    // The last segment and window place of the box recorder windows (-1
    // none, centred) and the tape side chosen in the tape window.
    int AssignSegment = -1;
    int AssignWindowTop = -1;
    int AssignWindowLeft = -1;
    int TapeDirection = 1;

    // The teacher-box recorder window while it is loaded.
    TeacherDigRecState TeacherDigRec;

    // The A-B repeat points, in whole seconds of the file played in the
    // A-B window: a time at 00:00 counts as unset. They outlive the window
    // (cleared at start-up and by its Clear button), as do the drive,
    // folders and segment (1-based position in its list) it had when it
    // was last closed.
    std::array<AbPoint, AbPointCount> AbPointTable{};
    QString AbLastDrive;
    QString AbLastFolder;
    QString AbLastFileFolder;
    int AbLastSegmentPos = 1;

    // The tape deck window (TapeRecForm) while it is loaded: the decks'
    // state for both tabs (3 stop, 4 play, 5 record, 13 rewind) and whether
    // its rewind timer waits for the boxes' answers.
    std::unique_ptr<TapeRecForm> TapeRecWindow;
    quint8 DeckState = 3;
    bool GoBackTimerOn = false;
};
