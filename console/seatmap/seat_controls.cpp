/*
 * Creates, places and destroys the per-seat controls of each control set in the shared
 * SeatControlModel. LoadControlSet walks the grid row by row, creates every element of the set for
 * each seat and hands it to setUpElement, which positions it against that seat's SeatPos
 * rectangle, so BuildSeatGrid must have filled SeatPos first. beforeLoad and afterLoad run once
 * around the walk: the face set recolours templates before any element exists, and the background
 * shapes trigger SeatTableToPending once they exist. Unloading destroys as many seats as the set
 * was loaded with, not the current SeatCount.
 */
#include "seatmap/seat_controls.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "platform/twips.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_table_ops.h"

#include <utility>

namespace {

using E = SeatElement;

constexpr qint32 White = SeatControlWhite;
constexpr qint32 NamePlateColor = 15793151; // red 255, green 251, blue 240
constexpr qint32 SeatNumberTextColor = 12582912; // red 0, green 0, blue 192

// Offsets of the box-code page's controls: without ZYL boxes the VOQ row
// moves down to the middle of the seat, with one box per channel (and no
// part-2 box) it moves right.
int boxCodeShiftX(const Console &console)
{
    // Example: with OptBoxNumber 1 and no ZYL box, A_CodeText1 moves from L+22 to L+38; any other
    // combination leaves x unchanged.
    return console.options.OptBoxNumber == 1 && !console.options.OptZylBox ? 16 : 0;
}

int boxCodeShiftY(const Console &console)
{
    // Applied to every VOQ-row control of the box-code page and to the A controls of the connect
    // page, e.g. A_CodeText1 drops from T+14 to T+29 without ZYL boxes.
    return console.options.OptZylBox ? 0 : 15;
}

// Places a created element; a size of -1 keeps the template's.
SeatControl &place(SeatControlModel &model, SeatElement element, int seat, qreal left, qreal top,
                   qreal width = -1, qreal height = -1)
{
    // Only the position is always replaced; a negative width or height keeps the size the created
    // element already has.
    SeatControl &control = model.edit(element, seat);
    const QSizeF size(width < 0 ? control.Bounds.width() : width,
                      height < 0 ? control.Bounds.height() : height);
    control.Bounds = QRectF(QPointF(left, top), size);
    return control;
}

SeatControl &placeBox(SeatControlModel &model, SeatElement element, int seat, qreal left, qreal top,
                      qreal width, qreal height, int maxLength)
{
    // The caption is cleared so a box starts empty; MaxLength caps the characters typed, e.g. 2
    // for code boxes, 1 for part-2 boxes, 3 for PC-number and IP boxes.
    SeatControl &box = place(model, element, seat, left, top, width, height);
    box.MaxLength = maxLength;
    box.Caption.clear();
    return box;
}

SeatControl &placeTransparentLabel(SeatControlModel &model, SeatElement element, int seat,
                                   qreal left, qreal top)
{
    // A_Label1 and M_Label1 are 12 wide, every other label 7; all are 18 high.
    SeatControl &label = place(model, element, seat, left, top, element == E::A_Label1 ||
                               element == E::M_Label1 ? 12 : 7, 18);
    label.Transparent = true;
    return label;
}

const QStringList &boothEntries()
{
    // Index 0 is blank, so booth n sits at index n + 1 (" 0" at 1, " 9" at 10); colorByNumber
    // counts any index above 0 as a booth, booth 0 included.
    static const QStringList entries{QString(),        QStringLiteral(" 0"), QStringLiteral(" 1"),
                                     QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                                     QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral(" 7"),
                                     QStringLiteral(" 8"), QStringLiteral(" 9")};
    return entries;
}

const QStringList &stageAreaEntries()
{
    // Blank at index 0, then A at 1 and B at 2.
    static const QStringList entries{QString(), QStringLiteral("A"), QStringLiteral("B")};
    return entries;
}

// Sets the load-time properties of one created element of a set.
void setUpElement(Console &console, SeatControlSet set, SeatElement element, int seat)
{
    SeatControlModel &model = console.seats.controls;
    // SeatPos must already hold this seat's rectangle; every position below is an offset from its
    // corners, and R and B are the inclusive right and bottom edges.
    const QRect rect = console.seats.SeatPos[seat];
    const qreal L = rect.left();
    const qreal T = rect.top();
    const qreal R = rect.right();
    const qreal B = rect.bottom();
    const int dx = boxCodeShiftX(console);
    const int dy = boxCodeShiftY(console);

    switch (set) {
    case SeatControlSet::DeskCodePanel:
        if (element == E::Desk_CodeText1)
            placeBox(model, element, seat, L + 15, T + 27, 22, 22, 2);
        else if (element == E::Desk_Label)
            placeTransparentLabel(model, element, seat, L + 40, T + 27);
        else
            placeBox(model, element, seat, L + 51, T + 27, 22, 22, 2);
        break;
    case SeatControlSet::BoxCodePanel:
        switch (element) {
        case E::A_Label1: placeTransparentLabel(model, element, seat, L + 6 + dx, T + 15 + dy); break;
        case E::A_CodeText1: placeBox(model, element, seat, L + 22 + dx, T + 14 + dy, 22, 18, 2); break;
        case E::A_Label2: placeTransparentLabel(model, element, seat, L + 47 + dx, T + 13 + dy); break;
        case E::A_CodeText2: placeBox(model, element, seat, L + 58 + dx, T + 14 + dy, 22, 18, 1); break;
        case E::M_Label1: placeTransparentLabel(model, element, seat, L + 5 + dx, T + 44 + dy); break;
        case E::M_CodeText1: placeBox(model, element, seat, L + 21 + dx, T + 43 + dy, 22, 18, 1); break;
        case E::M_Label2: placeTransparentLabel(model, element, seat, L + 46 + dx, T + 42 + dy); break;
        default: placeBox(model, element, seat, L + 58 + dx, T + 43 + dy, 22, 18, 2); break;
        }
        break;
    case SeatControlSet::ConnectPanel:
        switch (element) {
        case E::A_Image:
            place(model, element, seat, L + 6, T + 16 + dy).Picture = QStringLiteral("WhiteImage");
            break;
        case E::M_Image: place(model, element, seat, L + 6, T + 47).Picture = QStringLiteral("WhiteImage"); break;
        case E::A_ConnectButton: place(model, element, seat, L + 28, T + 14 + dy); break;
        default: place(model, element, seat, L + 28, T + 45); break;
        }
        break;
    case SeatControlSet::DividerPanel:
        // The vertical divider button straddles the right edge at mid-height, the horizontal one
        // the bottom edge at mid-width. Example: for T 50 and B 128 the vertical button's top is
        // 50 + 39 - 6 = 83.
        if (element == E::V_DivideButton)
            place(model, element, seat, R - 1, T + (B - T) / 2 - 6, 15, 15).Caption.clear();
        else
            place(model, element, seat, L + (R - L) / 2 - 6, B - 1, 15, 15).Caption.clear();
        break;
    case SeatControlSet::PcNoPanel:
        placeBox(model, element, seat, L + 23, T + 43, 41, 22, 3);
        break;
    case SeatControlSet::VideoChannelPanel:
        // The video-channel box is the only placed box given a fixed white background here.
        placeBox(model, element, seat, L + 28, T + 43, 30, 22, 2).BackColor = White;
        break;
    case SeatControlSet::BoothPanel: {
        SeatControl &combo = place(model, element, seat, L + 19, T + 43, 50);
        combo.Items = boothEntries();
        // ListIndex -1 leaves no entry chosen, which the seat colouring treats the same as the
        // blank entry.
        combo.ListIndex = -1;
        break;
    }
    case SeatControlSet::BoothCodePanel:
        if (element == E::TranRoomCombo) {
            SeatControl &combo = place(model, element, seat, L + 19, T + 11, 50);
            combo.Items = stageAreaEntries();
            combo.ListIndex = -1;
        } else if (element == E::A_Label1) {
            placeTransparentLabel(model, element, seat, L + 23, T + 50);
        } else {
            placeBox(model, element, seat, L + 46, T + 47, 22, 18, 2);
        }
        break;
    case SeatControlSet::HubPanel: {
        // Hub buttons start with an empty Tag and the button-face colour.
        SeatControl &hub = place(model, element, seat, L + 27, T + 39, 32, 32);
        hub.Tag.clear();
        hub.BackColor = SysButtonFaceColor;
        break;
    }
    case SeatControlSet::IpPanel:
        placeBox(model, element, seat, L + 22, T + 27, 41, 22, 3);
        break;
    case SeatControlSet::BoxCallPanel: {
        // With one box per channel the read boxes sit 18 units further right; the part-2 label and
        // box keep their offsets of 25 and 38 from the first box.
        const qreal readLeft = console.options.OptBoxNumber == 1 ? L + 32 : L + 14;
        switch (element) {
        case E::BoxCallButton: {
            SeatControl &button = place(model, element, seat, L + 12, T + 11, 62, 25);
            button.Tag.clear();
            // Example: seat 12 shows " ID : 12 " as its tooltip.
            button.ToolTip = QStringLiteral(" ID : %1 ").arg(seat);
            break;
        }
        case E::ReadA_CodeText1: placeBox(model, element, seat, readLeft, T + 45, 22, 18, 2); break;
        case E::ReadA_Label2: placeTransparentLabel(model, element, seat, readLeft + 25, T + 44); break;
        default: placeBox(model, element, seat, readLeft + 38, T + 45, 22, 18, 1); break;
        }
        break;
    }
    case SeatControlSet::SeatBackShapes: {
        // The shape starts 1 left of the seat and 1 below its top and is 2 shorter. Example: L
        // 100, T 50, R 185, B 128 gives a shape at (99, 51) sized 86 by 76.
        SeatControl &shape = place(model, element, seat, L - 1, T + 1, (R - L) + 1, (B - T) - 2);
        shape.BackColor = console.colors.SeatNormalColor;
        shape.BorderColor = SysButtonFaceColor;
        shape.BorderVisible = true;
        shape.Tag.clear();
        shape.ZOrder = SeatZOrder::Back;
        shape.Visible = true;
        break;
    }
    case SeatControlSet::SeatFacePanel:
        // Face elements keep their template positions; only these two labels become transparent
        // here.
        if (element == E::SiteLocateLabel || element == E::StdNoLabel)
            model.edit(element, seat).Transparent = true;
        break;
    case SeatControlSet::ExamIcons:
        if (element == E::ExamAnswerText) {
            SeatControl &answer = model.edit(element, seat);
            answer.ToolTip.clear();
            answer.Caption.clear();
        }
        break;
    case SeatControlSet::TranSysIcons:
        if (element == E::NoImage)
            model.edit(element, seat).ToolTip.clear();
        break;
    case SeatControlSet::CallIcons:
        place(model, element, seat, L + 6, T + 16).Picture = QStringLiteral("WhiteImage");
        break;
    default:
        break; // icon sets stay unplaced until a face places them
    }
}

// What a set does once before its elements are created.
void beforeLoad(Console &console, SeatControlSet set)
{
    // Only the face set has a step before the walk: it recolours the name-plate and seat-number
    // templates before any face element is created.
    if (set != SeatControlSet::SeatFacePanel)
        return;
    SeatControlModel &model = console.seats.controls;
    model.editTemplate(E::StdNameShape).BackColor = NamePlateColor;
    model.editTemplate(E::StdNameLabel).BackColor = NamePlateColor;
    model.editTemplate(E::StdNoLabel).ForeColor = SeatNumberTextColor;
}

void afterLoad(Console &console, SeatControlSet set)
{
    // SeatTableToPending runs only once the background shapes have been created and the set is
    // marked loaded.
    if (set == SeatControlSet::SeatBackShapes)
        SeatTableToPending(console);
}

} // namespace

void LoadControlSet(Console &console, SeatControlSet set)
{
    SeatControlModel &model = console.seats.controls;
    // A second load is a no-op, so elements already placed and edited are not recreated or reset.
    if (model.isLoaded(set))
        return;
    beforeLoad(console, set);
    const int cols = console.core.GridCols;
    for (int r = 1; r <= console.core.GridRows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const int seat = seatAt(r, c, cols);
            for (SeatElement element : setElements(set)) {
                model.create(element, seat);
                setUpElement(console, set, element, seat);
            }
        }
    }
    // The count recorded here is what UnloadControlSet later destroys: a set loaded with 64 seats
    // is torn down for 64 even after SeatCount has changed to 80.
    model.markLoaded(set, console.core.SeatCount);
    // Runs after markLoaded, so anything it calls sees the set as loaded.
    afterLoad(console, set);
}

void UnloadControlSet(Console &console, SeatControlSet set)
{
    SeatControlModel &model = console.seats.controls;
    if (!model.isLoaded(set))
        return;
    // Leaving the linkage page ends a pairing that still blinks there.
    if (set == SeatControlSet::ConnectPanel)
        StopBoxPairing(console);
    // The loaded count, not SeatCount, bounds the loop so every created element is destroyed after
    // a seat-count change.
    const int count = model.loadedCount(set);
    for (int seat = 1; seat <= count; ++seat) {
        for (SeatElement element : setElements(set))
            model.destroy(element, seat);
    }
    // Cleared only after the elements are gone, so a later load creates them afresh.
    model.markUnloaded(set);
}

// Generates the Load and Unload pair of each listed set; the background shapes and faces get only
// the loaders below.
#define VOQ_SET_OPERATIONS(name)                                                 \
    void Load##name(Console &console) { LoadControlSet(console, SeatControlSet::name); } \
    void Unload##name(Console &console) { UnloadControlSet(console, SeatControlSet::name); }

VOQ_SET_OPERATIONS(DeskCodePanel)
VOQ_SET_OPERATIONS(BoxCodePanel)
VOQ_SET_OPERATIONS(ConnectPanel)
VOQ_SET_OPERATIONS(DividerPanel)
VOQ_SET_OPERATIONS(PcNoPanel)
VOQ_SET_OPERATIONS(VideoChannelPanel)
VOQ_SET_OPERATIONS(BoothPanel)
VOQ_SET_OPERATIONS(BoothCodePanel)
VOQ_SET_OPERATIONS(HubPanel)
VOQ_SET_OPERATIONS(IpPanel)
VOQ_SET_OPERATIONS(BoxCallPanel)
VOQ_SET_OPERATIONS(TuitionIcons)
VOQ_SET_OPERATIONS(ExerciseIcons)
VOQ_SET_OPERATIONS(BroadcastIcons)
VOQ_SET_OPERATIONS(FreeMusicIcons)
VOQ_SET_OPERATIONS(ExamIcons)
VOQ_SET_OPERATIONS(QaIcons)
VOQ_SET_OPERATIONS(TranSysIcons)
VOQ_SET_OPERATIONS(CallIcons)

#undef VOQ_SET_OPERATIONS

void LoadSeatBackShapes(Console &console)
{
    LoadControlSet(console, SeatControlSet::SeatBackShapes);
}

void LoadSeatFacePanel(Console &console)
{
    LoadControlSet(console, SeatControlSet::SeatFacePanel);
}

void SendSeatShapesToBack(Console &console)
{
    SeatControlModel &model = console.seats.controls;
    // Without loaded background shapes there is nothing to reorder.
    if (!model.isLoaded(SeatControlSet::SeatBackShapes))
        return;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        if (model.exists(SeatElement::BackColorShap, seat))
            model.edit(SeatElement::BackColorShap, seat).ZOrder = SeatZOrder::Back;
    }
}

void ResetSeatColorsBoxCode(Console &console)
{
    SeatControlModel &model = console.seats.controls;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        // Writes every existing shape unconditionally, even where the colour already matches.
        if (model.exists(SeatElement::BackColorShap, seat))
            model.edit(SeatElement::BackColorShap, seat).BackColor = console.colors.SeatNormalColor;
    }
}

void UnloadAllControlSets(Console &console)
{
    // The shutdown's order: box call, setup pages, background, faces, icons.
    static constexpr SeatControlSet order[] = {
        SeatControlSet::BoxCallPanel,   SeatControlSet::BoxCodePanel,      SeatControlSet::ConnectPanel,
        SeatControlSet::DividerPanel,   SeatControlSet::DeskCodePanel,     SeatControlSet::PcNoPanel,
        SeatControlSet::SeatBackShapes, SeatControlSet::SeatFacePanel,     SeatControlSet::TuitionIcons,
        SeatControlSet::ExerciseIcons,  SeatControlSet::BroadcastIcons,    SeatControlSet::FreeMusicIcons,
        SeatControlSet::ExamIcons,      SeatControlSet::QaIcons,           SeatControlSet::CallIcons,
        SeatControlSet::VideoChannelPanel, SeatControlSet::BoothPanel,     SeatControlSet::BoothCodePanel,
        SeatControlSet::TranSysIcons,   SeatControlSet::HubPanel,          SeatControlSet::IpPanel,
    };
    // UnloadControlSet skips sets that are not loaded, so the full list is safe to walk at any
    // time; the connect panel's unload also stops a running pairing.
    for (SeatControlSet set : order)
        UnloadControlSet(console, set);
}
