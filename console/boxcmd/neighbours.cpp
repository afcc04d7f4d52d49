/*
 * Thin accessors through which the box command set reads and writes other parts of the console's
 * state: the function and item, the source table's buttons and their channels, the monitor-out and
 * speaker buttons, the recorder's operator seat and teacher state. A few steps wrap the busy
 * state, the progress window with the locked mouse cursor, and the event loop. Most accessors read
 * or write one field. The source helpers treat button 1 as the teacher source and buttons 2 to the
 * count as floor sources.
 */
#include "boxcmd/neighbours.h"

#include "boxcmd/recorder_run.h"
#include "boxcmd/source_table.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/progress_form.h"
#include "core/utilities.h"


#include <QCoreApplication>

namespace boxcmd {

namespace {
bool validButton(int button)
{
    // Buttons 1 to 9, matching the slots sourceButtonCount allows.
    return button >= 1 && button <= 9;
}
} // namespace

int currentFunction(const Console &c)
{
    return c.core.CurrentFunction;
}

int currentItem(const Console &c)
{
    return c.core.CurrentFunctionItem;
}

int sourceButtonCount(const Console &c)
{
    // Clamped to 0..9 so loops over the buttons stay inside the slot array.
    return std::clamp(c.sourceTable.SourceButtonCount, 0, 9);
}

bool sourceOn(const Console &c, int button)
{
    return MusicButtonOn(c, button);
}

bool teacherSourceOn(const Console &c)
{
    return sourceOn(c, 1);
}

int sourceType(const Console &c, int button)
{
    return validButton(button) ? c.sourceTable.SourceButtonSlots[static_cast<std::size_t>(button)].SourceType : 0;
}

int sourceChannel(const Console &c, int button)
{
    // A button without a row marks nothing: -1 lies outside every bitmap.
    return validButton(button) ? c.sourceTable.SourceButtonSlots[static_cast<std::size_t>(button)].Channel : -1;
}

int firstActiveSource(const Console &c)
{
    // Starts at 2 because button 1 is the teacher source (teacherSourceOn).
    for (int i = 2; i <= sourceButtonCount(c); ++i)
        if (sourceOn(c, i))
            return i;
    return 0;
}

std::optional<int> floorSourceChannel(const Console &c)
{
    // Empty unless a floor source button is on; the channel itself comes from
    // GetActiveSourceChannel.
    if (firstActiveSource(c) == 0)
        return std::nullopt;
    return GetActiveSourceChannel(c, true);
}

int activeSourceButton(const Console &c)
{
    return c.sourceTable.ActiveSourceButton;
}

void setActiveSourceButton(Console &c, int button)
{
    c.sourceTable.ActiveSourceButton = button;
}

bool recorderButtonActive(const Console &c)
{
    // The recorder button sits after the last source button: with 4 source buttons, it is active
    // when ActiveSourceButton is 5.
    return c.sourceTable.ActiveSourceButton == sourceButtonCount(c) + 1;
}

void markSourceButton(Console &c, int button, bool on)
{
    MarkSourceButton(c, button, on);
}

bool monitorOutOn(const Console &c)
{
    return c.sourceTable.MOutButtonOn;
}

void setMonitorOut(Console &c, bool on)
{
    c.sourceTable.MOutButtonOn = on;
}

bool speakerButtonOn(const Console &c)
{
    return c.sourceTable.SpeakerButtonOn;
}

void setSpeakerButton(Console &c, bool on)
{
    c.sourceTable.SpeakerButtonOn = on;
}

int findSourceButtonByType(const Console &c, int type)
{
    return FindSourceButtonByType(c, type);
}

int operSeat(const Console &c)
{
    return c.recorderRun.OperSeat;
}

void setTeacherRecState(Console &c, int state)
{
    // Stored in 8 bits, so only states 0 to 255 keep their value.
    c.recorderRun.TeacherRecState = quint8(state);
}

void setBusy(Console &c)
{
    ::SetBusyState(c, false);
}

void setReady(Console &c)
{
    ::SetBusyState(c, true);
}

void openLockedProgress(Console &c, int maximum)
{
    ShowProgressWindow(c, 0, maximum);
    CenterMouseCursor(c);
    LockMouseCursor(c);
}

void closeLockedProgress(Console &c)
{
    CloseProgressWindow(c);
    // The cursor stays locked for 500 ms after the window closes.
    c.WaitMs(500);
    UnlockMouseCursor(c);
}

void pumpMessages()
{
    // Runs pending events once and returns; it does not wait for more.
    QCoreApplication::processEvents();
}

} // namespace boxcmd
