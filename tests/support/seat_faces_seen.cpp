/*
 * Reads back which face display states a seat shows by trying each one. MarkSeatFacesUndrawn moves
 * every seat's face controls to a point off any seat map and clears the box-call caption, so a
 * face drawn afterwards can be told apart from an undrawn one. SeatFaceStates snapshots every
 * control of the seat, draws each state's face over it in turn, and compares every listed field of
 * every control with the snapshot. After each trial it restores the changed controls and the
 * console's faces state. A state counts when drawing it changed nothing.
 */
#include "support/seat_faces_seen.h"

#include "core/console.h"
#include "core/seat_tables_state.h"
#include "seatfaces/face_table.h"
#include "seatfaces/seat_faces.h"
#include "seatfaces/seatfaces_state.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

// Far outside any seat map.
const QPointF Unpainted(-9999, -9999);

// The controls the faces draw: the face panel, the icons of every view
// and the box-call panel.
const std::vector<SeatElement> &faceElements()
{
    // Built once on first call and reused by every later call.
    static const std::vector<SeatElement> elements = [] {
        std::vector<SeatElement> out;
        for (SeatControlSet set : {SeatControlSet::SeatFacePanel, SeatControlSet::TuitionIcons,
                                   SeatControlSet::ExerciseIcons, SeatControlSet::BroadcastIcons,
                                   SeatControlSet::FreeMusicIcons, SeatControlSet::ExamIcons, SeatControlSet::QaIcons,
                                   SeatControlSet::TranSysIcons, SeatControlSet::CallIcons,
                                   SeatControlSet::BoxCallPanel}) {
            for (SeatElement element : setElements(set)) {
                // Elements shared by several sets are kept once, in first-seen order, so the mark
                // moves each of them only once.
                if (std::ranges::find(out, element) == out.end())
                    out.push_back(element);
            }
        }
        return out;
    }();
    return elements;
}

// Ties the compared fields as references so two controls compare field by field in one !=
// expression; a field not listed here is ignored by the comparison.
auto fields(const SeatControl &c)
{
    return std::tie(c.Loaded, c.Visible, c.Enabled, c.Bounds, c.Line, c.LineWidth, c.Caption, c.BackColor,
                    c.ForeColor, c.BorderColor, c.Transparent, c.BorderVisible, c.Tag, c.ToolTip, c.Picture,
                    c.MaxLength, c.Items, c.ListIndex, c.FontSize, c.FontBold, c.ZOrder);
}

// A face drawn since the mark moved at least one of the seat's face
// controls, or captioned the box-call button.
bool drawnSinceMark(const SeatControlModel &controls, int seat)
{
    // The caption counts on its own because the mark clears it rather than moving the button.
    if (!controls.at(SeatElement::BoxCallButton, seat).Caption.isEmpty())
        return true;
    // One moved face control is enough, since a face need not place all of them.
    return std::ranges::any_of(faceElements(), [&](SeatElement element) {
        return controls.at(element, seat).Bounds.topLeft() != Unpainted;
    });
}

} // namespace

void MarkSeatFacesUndrawn(Console &console)
{
    SeatControlModel &controls = console.seats.controls;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        for (SeatElement element : faceElements())
            controls.edit(element, seat).Bounds.moveTo(Unpainted);
        controls.edit(SeatElement::BoxCallButton, seat).Caption.clear();
    }
}

QList<int> SeatFaceStates(Console &console, int seat)
{
    QList<int> states;
    SeatControlModel &controls = console.seats.controls;
    // An invalid seat, or one with nothing drawn since the mark, yields an empty list without any
    // face being tried.
    if (!isSeatNumber(seat) || !drawnSinceMark(controls, seat))
        return states;
    // Every element of the seat is saved, not only the face elements, because drawing a face may
    // touch any control.
    std::array<SeatControl, SeatElementCount> shown;
    for (int e = 0; e < SeatElementCount; ++e)
        shown[size_t(e)] = controls.at(SeatElement(e), seat);
    // The faces state is copied once and put back after each trial, so one state's drawing cannot
    // affect the next trial or the caller.
    const SeatFacesState faces = console.faces;
    for (int state = FirstFaceState; state <= LastFaceState; ++state) {
        ShowSeatFace(console, seat, state);
        bool unchanged = true;
        for (int e = 0; e < SeatElementCount; ++e) {
            if (fields(controls.at(SeatElement(e), seat)) != fields(shown[size_t(e)])) {
                unchanged = false;
                // A differing control is put back at once, so the next state is drawn over the
                // seat as it was. For example, if state 2 changes a caption, that caption is
                // restored before state 3 is drawn.
                controls.edit(SeatElement(e), seat) = shown[size_t(e)];
            }
        }
        console.faces = faces;
        if (unchanged)
            states << state;
    }
    return states;
}
