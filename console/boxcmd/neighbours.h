#pragma once


#include <QtGlobal>

#include <optional>

class Console;
struct PhoneSeatRow;

// What the box command set reads and writes of its neighbours' state: the
// function modes, the source buttons of the panel (only the MainForm tags
// count), the recorder state, the phone and team tables. One place, so the
// engines read like the operations they carry out.
namespace boxcmd {

int currentFunction(const Console &c);
int currentItem(const Console &c);

int sourceButtonCount(const Console &c);
bool sourceOn(const Console &c, int button);
bool teacherSourceOn(const Console &c);
int sourceType(const Console &c, int button);
int sourceChannel(const Console &c, int button);
// The first source button 2 to the count that is on, 0 when none.
int firstActiveSource(const Console &c);
// Its channel, when there is one.
std::optional<int> floorSourceChannel(const Console &c);
int activeSourceButton(const Console &c);
void setActiveSourceButton(Console &c, int button);
// The recorder button is the active source button.
bool recorderButtonActive(const Console &c);
// MarkSourceButton: the button's tag on both consoles.
void markSourceButton(Console &c, int button, bool on);
bool monitorOutOn(const Console &c);
void setMonitorOut(Console &c, bool on);
bool speakerButtonOn(const Console &c);
void setSpeakerButton(Console &c, bool on);
// The source button of a source type (FindSourceButtonByType), 0 none.
int findSourceButtonByType(const Console &c, int type);

int operSeat(const Console &c);
void setTeacherRecState(Console &c, int state);

// The busy pointer and disabled panels around a long sequence.
void setBusy(Console &c);
void setReady(Console &c);
// The progress window of a long loop over seats, with the mouse cursor held
// in place; closing it waits 500 ms before the cursor is released.
void openLockedProgress(Console &c, int maximum);
void closeLockedProgress(Console &c);
// Lets pending window messages run once.
void pumpMessages();

} // namespace boxcmd
