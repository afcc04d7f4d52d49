/*
 * Keeps the seat map's per-seat controls as plain data: a flat table with one row per SeatElement
 * and one slot per seat, where slot 0 is the template that create copies into a seat. setElements
 * gives each control set's elements in load order, and setTemplates fills the templates once at
 * construction. Writes go through edit, which bumps the revision, calls the changed callback and
 * queues the element once until takeChanges drains the queue. Set load flags and focus wishes only
 * bump the revision and notify, without naming an element.
 */
#include "core/seat_control_model.h"

#include "platform/twips.h"

#include <utility>

const QString VoqLineInitial = QStringLiteral("V");
const QString ZylLineInitial = QStringLiteral("Z");

namespace {

using E = SeatElement;

} // namespace

// The arrays are function-local statics, so the returned span stays valid for the whole run. Sets
// can share elements: ScreenImage is in six icon sets, and TranRoomCombo is in both booth panels.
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
    // Count is not a real set, and it falls through to an empty span.
    case SeatControlSet::Count: break;
    }
    return {};
}

// changedFlags_ is sized from controls_.size(), which works only because controls_ is declared,
// and so constructed, first. A slot is element * 81 + seat; for example, element 2, seat 5 gives
// 167.
SeatControlModel::SeatControlModel()
    : controls_(std::size_t(SeatElementCount) * (MaxSeats + 1)), changedFlags_(controls_.size(), false)
{
    // Templates are written straight into controls_ rather than through edit, so construction
    // leaves the change list empty and the revision at 0.
    setTemplates();
}

void SeatControlModel::setTemplates()
{
    // Every template first gets its kind's defaults; the element-specific assignments after this
    // loop override them.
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
            // An image's picture key is its own element name from SeatElementTable, so
            // TalkPointImage shows the picture keyed "TalkPointImage".
            t.Picture = QString::fromLatin1(elementInfo(element).name.data(),
                                            qsizetype(elementInfo(element).name.size()));
            break;
        case SeatControlKind::TextBox:
            t.BackColor = SeatControlWhite;
            t.ForeColor = 0;
            break;
        case SeatControlKind::ComboBox:
            t.BackColor = SeatControlWhite;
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
    // Only the listed refs can have set flags, so all flags end up false. exchange hands the list
    // over and leaves it empty, so the next write to any element queues it again.
    for (const SeatElementRef &ref : changedList_)
        changedFlags_[index(ref.element, ref.seat)] = false;
    return std::exchange(changedList_, {});
}

void SeatControlModel::create(SeatElement element, int seat)
{
    // Seat 0 and numbers outside 1..MaxSeats are ignored, so neither create nor destroy can touch
    // a template.
    if (!isSeatNumber(seat))
        return;
    // Copying through edit queues the element for redraw. It is then loaded but hidden, so nothing
    // shows until the caller sets Visible.
    SeatControl &control = edit(element, seat);
    control = at(element, 0);
    control.Loaded = true;
    control.Visible = false;
}

void SeatControlModel::destroy(SeatElement element, int seat)
{
    if (!isSeatNumber(seat))
        return;
    // A blank SeatControl has Loaded false, so exists and isShown report false afterwards. An
    // actual focus recorded on this element is dropped as well.
    edit(element, seat) = SeatControl{};
    if (actualFocus.onSeat && actualFocus.element == element && actualFocus.seat == seat)
        actualFocus = SeatFocus{};
}

void SeatControlModel::markLoaded(SeatControlSet set, int seatCount)
{
    // Load state is kept per set, not per element; touch runs without an element, so the change
    // list is not affected.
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
    // actualFocus follows the wish at once, before the widget reports back. The counter rises even
    // for a repeated identical wish, so the widget still applies it.
    focus_ = SeatFocus{true, element, seat};
    actualFocus = focus_;
    ++focusRequests_;
    touch();
}

void SeatControlModel::setFocusToKeyBox()
{
    // A default SeatFocus has onSeat false, which stands for the main window's hidden key box.
    focus_ = SeatFocus{};
    actualFocus = focus_;
    ++focusRequests_;
    touch();
}
