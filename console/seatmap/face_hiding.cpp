/*
 * Hides seat face controls in the shared seat control model. FaceSeatRange turns a seat argument
 * into the range of seats to visit, and HideFaceElements hides the listed elements on those seats.
 * The per-view helpers call it only when the view's control set is loaded. ClearSeatFaces also
 * resets the box-call panel's buttons and stops the box-call timer.
 */
#include "seatmap/face_hiding.h"

#include "core/console.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "platform/stored_color.h"

#include <QTimer>

namespace {

int seatCount(const Console &console)
{
    // Clamped so that a SeatCount outside 0 to MaxSeats never reaches past the control tables.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

void hideIfLoaded(Console &console, SeatControlSet set, int seat, std::initializer_list<SeatElement> elements)
{
    // A view whose controls were never loaded has nothing to hide, so the call is skipped.
    if (!console.seats.controls.isLoaded(set))
        return;
    HideFaceElements(console, seat, elements);
}

} // namespace

std::pair<int, int> FaceSeatRange(const Console &console, int seat)
{
    // Seat 0 stands for every seat (SeatCount 30 gives 1 to 30); an invalid or out-of-grid seat
    // gets {1, 0}, an empty range that makes the callers' loops run zero times.
    if (seat == 0)
        return {1, seatCount(console)};
    // A seat beyond the grid of this run has no face to draw.
    if (!isSeatNumber(seat) || seat > seatCount(console))
        return {1, 0};
    return {seat, seat};
}

void HideFaceElements(Console &console, int seat, std::initializer_list<SeatElement> elements)
{
    SeatControlModel &controls = console.seats.controls;
    const auto [first, last] = FaceSeatRange(console, seat);
    for (int s = first; s <= last; ++s) {
        for (SeatElement element : elements) {
            // Only controls that exist and are shown are edited, so already-hidden controls and
            // missing seats are left alone.
            if (controls.exists(element, s) && controls.at(element, s).Visible)
                controls.edit(element, s).Visible = false;
        }
    }
}

void ClearSeatFaces(Console &console, int seat)
{
    SeatControlModel &controls = console.seats.controls;
    // Without the face panel nothing at all is hidden, and the box-call part and the timer are
    // skipped as well.
    if (!controls.isLoaded(SeatControlSet::SeatFacePanel))
        return;
    HideFaceElements(console, seat,
                     {SeatElement::SiteLocateLabel, SeatElement::StdNoLabel, SeatElement::StdNameLabel,
                      SeatElement::StdNameShape, SeatElement::TalkPointImage, SeatElement::NoAttendImage,
                      SeatElement::ScreenSpyImage, SeatElement::HearSpyImage});
    // The box-call buttons and code fields belong to the box-call panel; without it the function
    // returns before they are touched and before the timer stops.
    if (!controls.isLoaded(SeatControlSet::BoxCallPanel))
        return;
    const auto [first, last] = FaceSeatRange(console, seat);
    for (int s = first; s <= last; ++s) {
        if (controls.exists(SeatElement::BoxCallButton, s)) {
            // Besides being hidden, each button gets back its button-face colour, an empty tag and
            // the enabled state, so a later show starts from these values.
            SeatControl &button = controls.edit(SeatElement::BoxCallButton, s);
            button.Visible = false;
            button.BackColor = SysButtonFaceColor;
            button.Tag.clear();
            button.Enabled = true;
        }
    }
    HideFaceElements(console, seat,
                     {SeatElement::ReadA_CodeText1, SeatElement::ReadA_Label2, SeatElement::ReadA_CodeText2});
    // The timer is stopped whatever seat was given, so clearing a single seat also stops the
    // box-call blink for every seat.
    console.windowState.timers[QStringLiteral("BoxCallTimer")].stop();
}


void HideTuitionIcons(Console &console, int seat)
{
    // Each view hides its own picture set, and sets overlap: ScreenImage appears in six of the
    // eight lists, and HearSpyImage is also in the common set.
    hideIfLoaded(console, SeatControlSet::TuitionIcons, seat,
                 {SeatElement::TuitionAreaImage, SeatElement::ScreenImage, SeatElement::KeyboardImage,
                  SeatElement::TranslateImage, SeatElement::Mp3RecImage});
}

void HideExerciseIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::ExerciseIcons, seat,
                 {SeatElement::HearSpyImage, SeatElement::InsExerciseImage, SeatElement::SelectImage,
                  SeatElement::TuitionAreaImage, SeatElement::ScreenImage});
}

void HideBroadcastIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::BroadcastIcons, seat,
                 {SeatElement::MusicImage, SeatElement::SelectImage, SeatElement::ScreenImage});
}

void HideFreeMusicIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::FreeMusicIcons, seat, {SeatElement::MusicImage, SeatElement::ScreenImage});
}

void HideExamIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::ExamIcons, seat,
                 {SeatElement::ScreenImage, SeatElement::ExamAnswerText, SeatElement::HearSpyImage});
}

void HideQaIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::QaIcons, seat,
                 {SeatElement::HearSpyImage, SeatElement::InsExerciseImage, SeatElement::AImage, SeatElement::QImage});
}

void HideTranSysIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::TranSysIcons, seat,
                 {SeatElement::NoImage, SeatElement::Mp3RecImage, SeatElement::ScreenImage, SeatElement::HearSpyImage});
}

void HideCallIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::CallIcons, seat, {SeatElement::Call_Image});
}

