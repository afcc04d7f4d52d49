#pragma once

#include "recorders/recorder_side_view.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

class Console;

// The box-recorder windows (AssignRecForm, AssignRecPlayForm,
// AssignPlayForm) are one engine: the recorder state of the window and its
// transitions, the press that disables a side, sends, settles and shows
// the side again, the echoes that turn a state into box frames, seat faces
// and routing, the blink, and the window's load and unload. A small
// description says what is particular to each window; the windows only
// lay out controls, forward clicks here and draw BoxRec_View.

// The recorder state codes the windows, the seat faces and the host
// commands share.
inline constexpr quint8 RecStopped = 3;
inline constexpr quint8 RecPlaying = 4;
inline constexpr quint8 RecRecording = 5;
inline constexpr quint8 RecPaused = 6;

// A window's sides: the record side works every box at once, the play
// side one seat's box. A two-sided window shows one side per tab.
enum class RecorderSide : int { Record = 0, Play = 1 };
enum class RecorderSides : quint8 { Record, Play, Both };
// Where the seat of the play side comes from.
enum class SeatSource : quint8 { None, Students, Booths };

// The three buttons of a side.
enum BoxRecButton : int { BoxRecPause = 0, BoxRecStop = 1, BoxRecStart = 2 };

inline constexpr int BoxRecFlashMs = 300;
inline constexpr int BoxRecSettleMs = 200;

// The item of a function that opens the window, with its handler for "off".
struct OwningItem {
    int function;
    int item;
    void (*off)(Console &);
};

struct BoxRecorderKind {
    const char *windowName;
    RecorderSides sides;
    SeatSource seats;
    // Each press waits before the side takes the next one.
    bool settles;
    // The window hands the audio buttons back (HandleAudioButtonDisp) when
    // it changes side or goes.
    bool handsBackAudioButtons;
    // The record side needs a source switched on (and broadcast).
    bool recordNeedsSource;
    // The window that plays one booth's box: its pictures light the
    // button of the state, nothing blinks, its caption stays, Play resumes
    // a pause, and it stops nothing of its own as it goes.
    bool lightsState;
    // Besides the patch, the Record picture blinks while it runs.
    bool recordPictureBlinks;
    // The window's caption.
    const char *captionKey;
    // The items that open it (function 0: none).
    std::array<OwningItem, 2> items;
};

extern const BoxRecorderKind AssignRecKind;
extern const BoxRecorderKind AssignRecPlayKind;
extern const BoxRecorderKind AssignPlayKind;

struct BoxRecorderView {
    QString caption;
    std::array<RecorderSideView, 2> sides{};
    bool flashTimerOn = false;
    // The segment and the student or booth take no change while a side
    // runs.
    bool segmentEnabled = true;
    bool seatEnabled = true;
};

// The window loaded: stopped, on its first side, the segment last chosen
// in any of the three windows offered again.
void BoxRec_Load(Console &console, const BoxRecorderKind &kind);
// The loaded window's description; null when none is loaded.
const BoxRecorderKind *BoxRec_Kind(const Console &console);
BoxRecorderView BoxRec_View(const Console &console);

// The segment list: " 1" to "99" right-aligned in three characters.
QStringList BoxRec_SegmentItems();
// The student or booth list of the play side.
QStringList BoxRec_SeatItems(Console &console);
// The teacher's choices: a segment (0 none), an entry of the seat list
// (empty none).
void BoxRec_ChooseSegment(Console &console, int segment);
void BoxRec_ChooseEntry(Console &console, const QString &entry);
int BoxRec_Segment(const Console &console);
// The seat of the chosen entry: the student's seat in use, or the first
// seat of the booth; 0 when none.
int BoxRec_ChosenSeat(Console &console);

// A button of the side shown pressed (BoxRecButton).
void BoxRec_Press(Console &console, int button);
// A tab of a window with tabs clicked (the same one again, too): what
// runs on the side shown stops first.
void BoxRec_TabClick(Console &console, int tab);
// One step of the blink.
void BoxRec_FlashTimer(Console &console);
// The window goes from where it stands (in twips): what runs stops, the
// segment and place are kept for the next window, the item goes off.
void BoxRec_Unload(Console &console, QPoint topLeftTwips);
// A box reported its storage full while the window records on every box.
void BoxRec_AddFull(Console &console, const QString &entry);
const QStringList &BoxRec_FullList(const Console &console);

// The echoes: a state to every box (3 stop, 5 record the segment, 6 the
// pause toggle), and a state to the seat of the chosen student or booth
// (its tables, face, box and the teacher's routing).
void EchoAllBoxOperTape(Console &console, quint8 state, int segment);
void EchoSeatOperScreenHardware(Console &console, quint8 state);
