#pragma once

#include "recorders/recorder_side_view.h"

#include <QString>
#include <QtGlobal>

#include <array>

class Console;

// The tape deck window's rules (TapeRecForm): the record tab drives every
// box's deck at once (rewind, stop, record), the play tab one student's
// deck (rewind, stop, play), on the side chosen (TapeDirection). The window
// only forwards its clicks here and draws TapeRec_View.

inline constexpr quint8 DeckStopped = 3;
inline constexpr quint8 DeckPlaying = 4;
inline constexpr quint8 DeckRecording = 5;
inline constexpr quint8 DeckRewinding = 13;

inline constexpr int TapeRecordTab = 0;
inline constexpr int TapePlayTab = 1;

// The window's blink and rewind timers, and the main window's seat blink
// while a deck works.
inline constexpr int TapeFlashMs = 300;
inline constexpr int GoBackTimerMs = 300;
inline constexpr int TapeSeatBlinkMs = 350;

// The three buttons of a tab: Rewind, Stop, and Record or Play.
enum TapeButton : int { TapeRewindButton = 0, TapeStopButton = 1, TapeActionButton = 2 };

struct TapeRecView {
    QString caption;
    std::array<RecorderSideView, 2> tabs{};
    bool flashTimerOn = false;
    // The side options and the student list take no change while their
    // tab's deck works.
    bool sideEnabled = true;
    bool studentEnabled = true;
};

// What the buttons show for the state and the tab shown; on the play tab
// Rewind and Play need a chosen student.
TapeRecView TapeRec_View(const Console &console, bool studentChosen);

// The window loaded: stopped, record tab, no seat operated, the seat
// blink off.
void TapeRec_Load(Console &console);
// The window goes: what runs on the shown tab stops, then the item that
// opened it goes off and the audio buttons come back. At shutdown nothing.
void TapeRec_Unload(Console &console);

// Record tab.
void TapeRec_RewButton_Click(Console &console);
// Needs a source button on; a source other than the teacher's also needs
// the earphone broadcast. Otherwise a message and nothing sent.
void TapeRec_RecButton_Click(Console &console);
void TapeRec_StopButton_Click(Console &console);

// Play tab, for the student chosen (0 none).
void TapeRec_PlayButton2_Click(Console &console, int student);
void TapeRec_RewButton2_Click(Console &console, int student);
void TapeRec_StopButton2_Click(Console &console);

// One tick of the rewind timer: a rewind ends once every box it waits for
// has answered, with the Stop of the tab it runs on.
void TapeRec_GoBackTimer_Timer(Console &console);

// Side 1 (A) or 2 (B).
void TapeRec_DirOption_Click(Console &console, int side);
// Another tab shown: what runs on the tab left stops first.
void TapeRec_SSTab_Click(Console &console, int tab);
