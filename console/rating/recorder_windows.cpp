// The recorder windows' life: shown modeless by the recorder items, closed
// by them, by their own close and at shutdown.
#include "rating/recorder_windows.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "panel/item_marks.h"
#include "platform/clock.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/recorder_form.h"
#include "rating/recorder_form_v2.h"

// Creates the WAV recorder object on first use from the runtime's mci and the console's clock, and
// keeps it in the rating state, so every later call returns that same object.
RecorderClass &WaveRecorder(Console &console)
{
    RatingState &r = console.rating;
    if (!r.WaveRecorderObject)
        r.WaveRecorderObject = std::make_unique<RecorderClass>(console.runtime.mci, console.clock());
    return *r.WaveRecorderObject;
}

// The window is built once; later calls only show and raise it, so pressing the item again brings
// the open window to the front instead of making a second one.
void ShowRecorderForm(Console &console)
{
    RatingState &r = console.rating;
    if (!r.RecorderWindow)
        r.RecorderWindow = std::make_unique<RecorderForm>(console);
    r.RecorderWindow->show();
    r.RecorderWindow->raise();
}

// Skipped while the window's view is already closing, so a close the window started itself is not
// asked a second time from code.
void UnloadRecorderForm(Console &console)
{
    RatingState &r = console.rating;
    if (r.RecorderWindow && !r.Wav.View.Closing)
        r.RecorderWindow->closeFromCode();
}

void ShowRecorderForm_V2(Console &console)
{
    RatingState &r = console.rating;
    if (!r.Mp3RecorderWindow)
        r.Mp3RecorderWindow = std::make_unique<RecorderForm_V2>(console);
    r.Mp3RecorderWindow->show();
    r.Mp3RecorderWindow->raise();
}

void UnloadRecorderForm_V2(Console &console)
{
    RatingState &r = console.rating;
    if (r.Mp3RecorderWindow && !r.Mp3.View.Closing)
        r.Mp3RecorderWindow->closeFromCode();
}

// Any other current function has no recorder item, so nothing is switched off.
void ReleaseRecorderItem(Console &console)
{
    switch (console.core.CurrentFunction) {
    case TuitionFunction: console.requests.itemButton(console, TuitionFunction, 4, false); break;
    case ExerciseFunction: console.requests.itemButton(console, ExerciseFunction, 5, false); break;
    case NetPhoneFunction: console.requests.itemButton(console, NetPhoneFunction, 3, false); break;
    default: break;
    }
}

// Only the WAV window is returned; the MP3 window is never handed out here.
QWidget *RecorderWindowWidget(Console &console)
{
    return console.rating.RecorderWindow.get();
}
