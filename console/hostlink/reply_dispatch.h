#pragma once

class Console;
class ReplyFrame;
struct HostReply;

// A reply's handler in the subsystem the reply is meant for.
using ReplyHandler = void (*)(Console &console, const HostReply &reply);

// Where the host link hands the replies it has read (console.hostlink.replies).
// The link splits the frames, reads their fields and decides by the box
// type, the link mode, the letter and the expected reply mode which reply a
// frame is; what the reply means is its owner's. Filled when the console is
// made; every entry is set.
struct ReplyDispatch {
    // Asked first, in this order: true when the frame was theirs.
    // A check-in key during the instant roll call (the classes).
    bool (*instantRollCall)(Console &console, const ReplyFrame &frame) = nullptr;
    // The keys of the in-class phone while it runs (the box command set).
    bool (*phoneKeys)(Console &console, const ReplyFrame &frame) = nullptr;

    // The reply modes.
    ReplyHandler teacherLinkTest = nullptr;        // 1, the interpreter's music connect page
    ReplyHandler seatLinkTest = nullptr;           // 2, the seat map's box pairing
    ReplyHandler zylLinkTest = nullptr;            // 3, the seat map's box pairing
    ReplyHandler freeSourceKey = nullptr;          // 4, the modes
    ReplyHandler typeOneExamKey = nullptr;         // 5, the exam
    // 6 is the call key below.
    ReplyHandler examKeys = nullptr;               // 7, the exam
    ReplyHandler boxCallTest = nullptr;            // 8, the main window's box-call test
    ReplyHandler teacherRecorderTime = nullptr;    // 9, the recorders
    ReplyHandler materialRecorderTime = nullptr;   // 10, the recorders
    ReplyHandler cameraSeatPick = nullptr;         // 11, the camera
    ReplyHandler interpreterRecorderKey = nullptr; // 12, the box command set
    ReplyHandler studentLogin = nullptr;           // 13, the classes
    ReplyHandler storageFull = nullptr;            // 14, the recorders
    ReplyHandler unifiedAnswers = nullptr;         // 15, the exam

    // A deck's answer, its letter alone: 'O' or 'N' (no longer busy) or 'n'
    // (nothing pending) (the recorders).
    void (*deckAnswer)(Console &console, int seat, int letter) = nullptr;

    // The boxes' keys, whichever way they arrive (a host frame, a network
    // box's message), handled by the modes.
    // The call key (reply mode 6): a roll-call check-in in the roll call,
    // else a help request while help is accepted.
    void (*callKey)(Console &console, int seat) = nullptr;
    // A free-source key: the seat takes the source of slot key (1 to 5), or
    // gives it back; false when the key is not offered.
    bool (*pickFreeSource)(Console &console, int seat, int key) = nullptr;
    // The seat's source goes.
    void (*dropFreeSource)(Console &console, int seat) = nullptr;

    // After a poll has handled its frames (the exam's live statistics).
    void (*pollEnd)(Console &console) = nullptr;
};
