#pragma once

#include "boxcmd/box_model.h"

class Console;

// Which channels a model's routing lets through as live sources.
enum class SourceMarkStyle : quint8 {
    None, // the soft variant: its channel mask carries no source channel
    KA,   // VOQ-KA: nothing in function 0, roll call only, no operated seat
    KB,   // VOQ-KB: operated seat in exam item 9 only
    Full, // VOQ-KC, VOQ-KD and the card variant
};

// How far the teacher's own listen route reaches into the operate items.
enum class ListenStyle : quint8 {
    KA,   // no recorder button, no operate items
    KB,   // recorder button; teaching 7 and interpreter 3 with the operated seat
    Full, // also exam items 9 and 10 with the recorder seat
};

// Everything in which the models differ on the wire, computed from the
// implementation that runs, the box type, the host version and the options.
// The family engines read these instead of testing the box type.
struct BoxTraits {
    BoxModel model = BoxModel::None;

    // Route batch frames: the routing-idle letter ("y" on VOQ-KA boxes).
    char routeIdleLetter = 'i';

    // Seat routing engine.
    SourceMarkStyle sourceMarks = SourceMarkStyle::Full;
    ListenStyle listen = ListenStyle::Full;
    char releaseLetter = 'R';          // letter of a seat leaving the talk
    bool releaseTeacherWhenIdle = false; // "S" 81 t after the releases in function 0
    bool addressReleasedSeats = true;  // "t" s 0 + P0B00/P0M00, and "t" 81 0 + P0B00
    bool filteredMarkCopy = false;     // keep the talk marks without the source channels

    // Apply operations.
    bool routingBlockBatch = true;     // "z"/"y" around the teaching and exam routing block
    bool resendInSeatBatch = false;    // "z" s 0 ... "y" s 0 around one seat's resent route
    bool examVideoSwitchOnce = false;  // exam item 1 switches the ZYL seats only once
    bool examVideoSwitch = true;       // exam item 1 switches the ZYL seats at all
    bool examRecorderRoute = false;    // exam items 9 and 10 route the recorder seat
    bool tuitionTranslate = true;      // teaching item 5 runs the interpretation apply
    bool tuitionPellar = false;        // teaching items 16 and 17 run the companion tool

    // Audio sources.
    bool freeSourceRawCount = false;   // "H" 0 n 00 with the source count as a raw byte
    bool freeSourceAnswerKeys = true;  // "G" after "z" in the free-source start
    bool freeSourceBoxMode = false;    // P0J00, P0E00 in the free-source start
    bool activeSourcesSkipChannel0 = false;
    bool activeSourcesOperatedSeat = true;
    bool monitorOutInterpreter = true; // function 10 hands the earphone button to the interpreter
    bool softVoice = false;            // routing by network voice instead of host frames

    // Team practice.
    int teamRowChannels = 96;          // channels of a team row rewritten (72 or 96)
    bool joinFullRows = true;          // join copies rows over 1-96 and unmarks t for the released
    bool teamRoutingEndsBatch = true;  // monitor and join end with "y"
    bool exerciseVideoItem = false;    // team-practice item 7 runs the ZYL video broadcast

    // Group broadcast source press.
    bool broadcastInterpretGuard = true; // teaching item 5 refuses a change while a student interprets
    bool broadcastRecorderButton = true; // the recorder button is stopped when replaced
    bool broadcastTeacherInFunctions45 = false; // button 1 toggles in functions 4 and 5 too

    // Exam.
    bool examBoxMode = true;           // P0L00, P0E00 in the exam start
    bool examType6Frames = false;      // g 0 1 00 / G 0 1 00 at the exam start / stop
    bool examStopMode = true;          // "c" 00 00 in the exam stop

    // In-class phone.
    bool phoneAddressReleased = true;  // "t" and P0B00 for seats leaving a call

    // Box recorders.
    bool recorderBoxModeFrames = true; // P0J00, P0E00 / P0G00 around recorder commands

    // Interpreter system.
    char teacherIdleMode = 'M';        // P0M00 or P0B00
    bool boothCountRaw = true;         // "H" 0 n 00 with the booth seats as a raw byte, else "H0000"
    bool speakingModeEarly = false;    // teacher mode right after the teacher's frame
};

BoxTraits boxTraits(const Console &console, BoxModel model);
