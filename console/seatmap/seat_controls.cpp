#include "seatmap/seat_controls.h"

#include "core/console.h"
#include "platform/twips.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seat_tables_state.h"

#include <utility>

namespace {

using E = SeatElement;

constexpr qint32 White = 0xFFFFFF;
constexpr qint32 NamePlateColor = 15793151; // red 255, green 251, blue 240
constexpr qint32 SeatNumberTextColor = 12582912; // red 0, green 0, blue 192

// Initial of each box line on the box-code page.
const QString VoqLineInitial = QStringLiteral("V");
const QString ZylLineInitial = QStringLiteral("Z");

// Offsets of the box-code page's controls: without ZYL boxes the VOQ row
// moves down to the middle of the seat, with one box per channel (and no
// part-2 box) it moves right.
int boxCodeShiftX(const Console &console)
{
    return console.options.OptBoxNumber == 1 && !console.options.OptZylBox ? 16 : 0;
}

int boxCodeShiftY(const Console &console)
{
    return console.options.OptZylBox ? 0 : 15;
}

// Places a created element; a size of -1 keeps the template's.
SeatControl &place(SeatControlModel &model, SeatElement element, int seat, qreal left, qreal top,
                   qreal width = -1, qreal height = -1)
{
    SeatControl &control = model.edit(element, seat);
    const QSizeF size(width < 0 ? control.Bounds.width() : width,
                      height < 0 ? control.Bounds.height() : height);
    control.Bounds = QRectF(QPointF(left, top), size);
    return control;
}

SeatControl &placeBox(SeatControlModel &model, SeatElement element, int seat, qreal left, qreal top,
                      qreal width, qreal height, int maxLength)
{
    SeatControl &box = place(model, element, seat, left, top, width, height);
    box.MaxLength = maxLength;
    box.Caption.clear();
    return box;
}

SeatControl &placeTransparentLabel(SeatControlModel &model, SeatElement element, int seat,
                                   qreal left, qreal top)
{
    SeatControl &label = place(model, element, seat, left, top, element == E::A_Label1 ||
                               element == E::M_Label1 ? 12 : 7, 18);
    label.Transparent = true;
    return label;
}

const QStringList &boothEntries()
{
    static const QStringList entries{QString(),        QStringLiteral(" 0"), QStringLiteral(" 1"),
                                     QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                                     QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral(" 7"),
                                     QStringLiteral(" 8"), QStringLiteral(" 9")};
    return entries;
}

const QStringList &stageAreaEntries()
{
    static const QStringList entries{QString(), QStringLiteral("A"), QStringLiteral("B")};
    return entries;
}

// Sets the load-time properties of one created element of a set.
void setUpElement(Console &console, SeatControlSet set, SeatElement element, int seat)
{
    SeatControlModel &model = console.seats.controls;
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
        if (element == E::V_DivideButton)
            place(model, element, seat, R - 1, T + (B - T) / 2 - 6, 15, 15).Caption.clear();
        else
            place(model, element, seat, L + (R - L) / 2 - 6, B - 1, 15, 15).Caption.clear();
        break;
    case SeatControlSet::PcNoPanel:
        placeBox(model, element, seat, L + 23, T + 43, 41, 22, 3);
        break;
    case SeatControlSet::VideoChannelPanel:
        placeBox(model, element, seat, L + 28, T + 43, 30, 22, 2).BackColor = White;
        break;
    case SeatControlSet::BoothPanel: {
        SeatControl &combo = place(model, element, seat, L + 19, T + 43, 50);
        combo.Items = boothEntries();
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
        SeatControl &hub = place(model, element, seat, L + 27, T + 39, 32, 32);
        hub.Tag.clear();
        hub.BackColor = SysButtonFaceColor;
        break;
    }
    case SeatControlSet::IpPanel:
        placeBox(model, element, seat, L + 22, T + 27, 41, 22, 3);
        break;
    case SeatControlSet::BoxCallPanel: {
        const qreal readLeft = console.options.OptBoxNumber == 1 ? L + 32 : L + 14;
        switch (element) {
        case E::BoxCallButton: {
            SeatControl &button = place(model, element, seat, L + 12, T + 11, 62, 25);
            button.Tag.clear();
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
    if (set != SeatControlSet::SeatFacePanel)
        return;
    SeatControlModel &model = console.seats.controls;
    model.editTemplate(E::StdNameShape).BackColor = NamePlateColor;
    model.editTemplate(E::StdNameLabel).BackColor = NamePlateColor;
    model.editTemplate(E::StdNoLabel).ForeColor = SeatNumberTextColor;
}

void afterLoad(Console &console, SeatControlSet set)
{
    if (set == SeatControlSet::SeatBackShapes)
        SeatTableToPending(console);
}

} // namespace

std::span<const SeatElement> setElements(SeatControlSet set)
{
    static constexpr SeatElement DeskCodePanel[] = {E::Desk_CodeText1, E::Desk_Label, E::Desk_CodeText2};
    static constexpr SeatElement BoxCodePanel[] = {
        E::A_Label1, E::A_CodeText1, E::A_Label2, E::A_CodeText2, E::M_Label1, E::M_CodeText1,
        E::M_Label2, E::M_CodeText2
    };
    static constexpr SeatElement ConnectPanel[] = {
        E::A_Image, E::M_Image, E::A_ConnectButton, E::M_ConnectButton
    };
    static constexpr SeatElement DividerPanel[] = {E::V_DivideButton, E::H_DivideButton};
    static constexpr SeatElement PcNoPanel[] = {E::PcNoText};
    static constexpr SeatElement VideoChannelPanel[] = {E::VideoChannelText};
    static constexpr SeatElement BoothPanel[] = {E::TranRoomCombo};
    static constexpr SeatElement BoothCodePanel[] = {E::TranRoomCombo, E::A_Label1, E::A_CodeText1};
    static constexpr SeatElement HubPanel[] = {E::HubButton};
    static constexpr SeatElement IpPanel[] = {E::IpText};
    static constexpr SeatElement BoxCallPanel[] = {
        E::BoxCallButton, E::ReadA_CodeText1, E::ReadA_Label2, E::ReadA_CodeText2
    };
    static constexpr SeatElement SeatBackShapes[] = {E::BackColorShap};
    static constexpr SeatElement SeatFacePanel[] = {
        E::SiteLocateLabel, E::StdNoLabel, E::StdNameLabel, E::StdNameShape, E::TalkPointImage,
        E::NoAttendImage, E::ScreenSpyImage, E::HearSpyImage, E::DisOperImage
    };
    static constexpr SeatElement TuitionIcons[] = {
        E::ScreenImage, E::KeyboardImage, E::TuitionAreaImage, E::TranslateImage, E::Mp3RecImage,
        E::NoTapeImage
    };
    static constexpr SeatElement ExerciseIcons[] = {
        E::InsExerciseImage, E::SelectImage, E::TuitionAreaImage, E::ScreenImage
    };
    static constexpr SeatElement BroadcastIcons[] = {E::MusicImage, E::SelectImage, E::ScreenImage};
    static constexpr SeatElement FreeMusicIcons[] = {E::ScreenImage, E::MusicImage};
    static constexpr SeatElement ExamIcons[] = {
        E::ScreenImage, E::ExamAnswerText, E::NoTapeImage, E::Mp3RecImage
    };
    static constexpr SeatElement QaIcons[] = {E::InsExerciseImage, E::AImage, E::QImage};
    static constexpr SeatElement TranSysIcons[] = {E::NoImage, E::Mp3RecImage, E::ScreenImage};
    static constexpr SeatElement CallIcons[] = {E::Call_Image};
    switch (set) {
    case SeatControlSet::DeskCodePanel: return DeskCodePanel;
    case SeatControlSet::BoxCodePanel: return BoxCodePanel;
    case SeatControlSet::ConnectPanel: return ConnectPanel;
    case SeatControlSet::DividerPanel: return DividerPanel;
    case SeatControlSet::PcNoPanel: return PcNoPanel;
    case SeatControlSet::VideoChannelPanel: return VideoChannelPanel;
    case SeatControlSet::BoothPanel: return BoothPanel;
    case SeatControlSet::BoothCodePanel: return BoothCodePanel;
    case SeatControlSet::HubPanel: return HubPanel;
    case SeatControlSet::IpPanel: return IpPanel;
    case SeatControlSet::BoxCallPanel: return BoxCallPanel;
    case SeatControlSet::SeatBackShapes: return SeatBackShapes;
    case SeatControlSet::SeatFacePanel: return SeatFacePanel;
    case SeatControlSet::TuitionIcons: return TuitionIcons;
    case SeatControlSet::ExerciseIcons: return ExerciseIcons;
    case SeatControlSet::BroadcastIcons: return BroadcastIcons;
    case SeatControlSet::FreeMusicIcons: return FreeMusicIcons;
    case SeatControlSet::ExamIcons: return ExamIcons;
    case SeatControlSet::QaIcons: return QaIcons;
    case SeatControlSet::TranSysIcons: return TranSysIcons;
    case SeatControlSet::CallIcons: return CallIcons;
    case SeatControlSet::Count: break;
    }
    return {};
}

SeatControlModel::SeatControlModel()
    : controls_(std::size_t(SeatElementCount) * (MaxSeats + 1)), changedFlags_(controls_.size(), false)
{
    setTemplates();
}

void SeatControlModel::setTemplates()
{
    for (int i = 0; i < SeatElementCount; ++i) {
        const auto element = SeatElement(i);
        SeatControl &t = controls_[index(element, 0)];
        switch (elementInfo(element).kind) {
        case SeatControlKind::Line:
            t.BorderColor = SysGrayTextColor;
            break;
        case SeatControlKind::Shape:
            t.BorderVisible = true;
            t.BorderColor = SysWindowTextColor;
            break;
        case SeatControlKind::Label:
        case SeatControlKind::Button:
            t.BackColor = SysButtonFaceColor;
            t.ForeColor = SysButtonTextColor;
            break;
        case SeatControlKind::Image:
            t.Bounds = QRectF(0, 0, 32, 32);
            t.Picture = QString::fromLatin1(elementInfo(element).name.data(),
                                            qsizetype(elementInfo(element).name.size()));
            break;
        case SeatControlKind::TextBox:
            t.BackColor = White;
            t.ForeColor = 0;
            break;
        case SeatControlKind::ComboBox:
            t.BackColor = White;
            t.ForeColor = 0;
            t.Bounds = QRectF(0, 0, 50, 22);
            break;
        }
    }
    // The light lines of the 3-D frame.
    for (SeatElement light : {E::U_Line_In, E::D_Line_Out, E::L_Line_In, E::R_Line_Out})
        controls_[index(light, 0)].BorderColor = SysScrollBarColor;
    for (SeatElement dash : {E::Desk_Label, E::A_Label2, E::M_Label2, E::ReadA_Label2})
        controls_[index(dash, 0)].Caption = QStringLiteral("-");
    controls_[index(E::A_Label1, 0)].Caption = VoqLineInitial;
    controls_[index(E::M_Label1, 0)].Caption = ZylLineInitial;
    controls_[index(E::A_ConnectButton, 0)].Bounds = QRectF(0, 0, 51, 22);
    controls_[index(E::A_ConnectButton, 0)].Caption = QStringLiteral("VOQ");
    controls_[index(E::M_ConnectButton, 0)].Bounds = QRectF(0, 0, 51, 22);
    controls_[index(E::M_ConnectButton, 0)].Caption = QStringLiteral("ZYL");
    controls_[index(E::HubButton, 0)].Bounds = QRectF(0, 0, 32, 32);
    controls_[index(E::HubButton, 0)].Picture = QStringLiteral("HubButton");
    controls_[index(E::BoxCallButton, 0)].Bounds = QRectF(0, 0, 62, 25);
    controls_[index(E::BoxCallButton, 0)].Caption = QStringLiteral("1-1");
    // The seat faces' labels, name plate and answer box; the faces place
    // them and set the code label's width and font.
    controls_[index(E::SiteLocateLabel, 0)].Bounds = QRectF(0, 0, 65, 22);
    controls_[index(E::StdNoLabel, 0)].Bounds = QRectF(0, 0, 44, 24);
    controls_[index(E::StdNoLabel, 0)].FontSize = 14;
    controls_[index(E::StdNoLabel, 0)].FontBold = true;
    controls_[index(E::StdNameShape, 0)].Bounds = QRectF(0, 0, 73, 30);
    controls_[index(E::StdNameLabel, 0)].Bounds = QRectF(0, 0, 67, 18);
    controls_[index(E::StdNameLabel, 0)].FontSize = 9;
    controls_[index(E::ExamAnswerText, 0)].Bounds = QRectF(0, 0, twipsToPixels(264), twipsToPixels(264));
}

std::vector<SeatElementRef> SeatControlModel::takeChanges()
{
    for (const SeatElementRef &ref : changedList_)
        changedFlags_[index(ref.element, ref.seat)] = false;
    return std::exchange(changedList_, {});
}

void SeatControlModel::create(SeatElement element, int seat)
{
    if (!isSeatNumber(seat))
        return;
    SeatControl &control = edit(element, seat);
    control = at(element, 0);
    control.Loaded = true;
    control.Visible = false;
}

void SeatControlModel::destroy(SeatElement element, int seat)
{
    if (!isSeatNumber(seat))
        return;
    edit(element, seat) = SeatControl{};
    if (actualFocus.onSeat && actualFocus.element == element && actualFocus.seat == seat)
        actualFocus = SeatFocus{};
}

void SeatControlModel::markLoaded(SeatControlSet set, int seatCount)
{
    loaded_[std::size_t(set)] = true;
    loadedCount_[std::size_t(set)] = seatCount;
    touch();
}

void SeatControlModel::markUnloaded(SeatControlSet set)
{
    loaded_[std::size_t(set)] = false;
    loadedCount_[std::size_t(set)] = 0;
    touch();
}

void SeatControlModel::setFocus(SeatElement element, int seat)
{
    focus_ = SeatFocus{true, element, seat};
    actualFocus = focus_;
    ++focusRequests_;
    touch();
}

void SeatControlModel::setFocusToKeyBox()
{
    focus_ = SeatFocus{};
    actualFocus = focus_;
    ++focusRequests_;
    touch();
}

void LoadControlSet(Console &console, SeatControlSet set)
{
    SeatControlModel &model = console.seats.controls;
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
    model.markLoaded(set, console.core.SeatCount);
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
    const int count = model.loadedCount(set);
    for (int seat = 1; seat <= count; ++seat) {
        for (SeatElement element : setElements(set))
            model.destroy(element, seat);
    }
    model.markUnloaded(set);
}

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
VOQ_SET_OPERATIONS(SeatBackShapes)
VOQ_SET_OPERATIONS(SeatFacePanel)
VOQ_SET_OPERATIONS(TuitionIcons)
VOQ_SET_OPERATIONS(ExerciseIcons)
VOQ_SET_OPERATIONS(BroadcastIcons)
VOQ_SET_OPERATIONS(FreeMusicIcons)
VOQ_SET_OPERATIONS(ExamIcons)
VOQ_SET_OPERATIONS(QaIcons)
VOQ_SET_OPERATIONS(TranSysIcons)
VOQ_SET_OPERATIONS(CallIcons)

#undef VOQ_SET_OPERATIONS

void SendSeatShapesToBack(Console &console)
{
    SeatControlModel &model = console.seats.controls;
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
    for (SeatControlSet set : order)
        UnloadControlSet(console, set);
}
