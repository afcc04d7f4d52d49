#include "classes/roll_call.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "seatfaces/face_pictures.h"

#include <array>
#include <optional>

namespace {

struct AttendancePicture {
    FacePicture picture;
    const char *tip;
};

// The picture and tooltip of each attendance state; present depends on the
// roll call (attendancePicture).
constexpr std::array<AttendancePicture, 5> Pictures{{
    {FacePicture::CallWhite, "MStr_NoAttend"},
    {FacePicture::CallRed, "MStr_Attend"},
    {FacePicture::CallBlue, "MStr_Late"},
    {FacePicture::CallWhite, "MStr_NoAttend"},
    {FacePicture::CallBlack, "MStr_Escape"},
}};

// Present shows red when the roll call is viewed or continued, white and
// red ("present the last time") in a spot check, and is left as it is in a
// new roll call.
std::optional<AttendancePicture> attendancePicture(const ClassState &c, int state)
{
    if (state < 0 || state >= int(Pictures.size()))
        return std::nullopt;
    if (state != Present || c.RollCallType == ViewRollCall)
        return Pictures[size_t(state)];
    if (c.RollCallKind == SpotCheck)
        return AttendancePicture{FacePicture::CallWhiteRed, "MStr_BeforeAttend"};
    if (c.RollCallKind == ContinuousRollCall)
        return Pictures[Present];
    return std::nullopt;
}

} // namespace

void ShowSeatAttendance(Console &console)
{
    SeatControlModel &controls = console.seats.controls;
    for (int seat = 1; seat <= qBound(0, console.core.SeatCount, MaxSeats); ++seat) {
        const auto shown = attendancePicture(console.classes, console.classes.Presence[seat].State);
        if (!shown || !controls.exists(SeatElement::Call_Image, seat))
            continue;
        SeatControl &image = controls.edit(SeatElement::Call_Image, seat);
        image.Picture = facePictureKey(shown->picture);
        image.ToolTip = u' ' + console.texts.value(shown->tip) + u' ';
    }
}
