#include "face_table.h"

namespace {

// Builders that keep each row of the table on one line.

constexpr CodeLabelForm large(int x, int y, int points = 12)
{
    CodeLabelForm form;
    form.width = 65;
    form.points = quint8(points);
    form.at = {qint8(x), qint8(y)};
    return form;
}

// The small form: Top, caption, then Left from the caption's length.
constexpr CodeLabelForm small(int y, LengthLefts lengths = {})
{
    CodeLabelForm form;
    form.width = 45;
    form.points = 9;
    form.byLength = true;
    form.presetLeft = false;
    form.at = {0, qint8(y)};
    form.lengths = lengths;
    return form;
}

// The small form that starts at a given Left, which the length rule then
// overrides for captions of 3 to 5 characters.
constexpr CodeLabelForm smallFrom(int x, int y, LengthLefts lengths = {})
{
    CodeLabelForm form = small(y, lengths);
    form.presetLeft = true;
    form.at.x = qint8(x);
    return form;
}

constexpr CodeLabelForm withChannelTip(CodeLabelForm form)
{
    form.channelTip = true;
    return form;
}

constexpr TextLabelForm text(int x, int y, bool channelTip = false)
{
    return {{qint8(x), qint8(y)}, channelTip};
}

constexpr PictureRule pictureOf(FaceIcon icon)
{
    switch (icon) {
    case FaceIcon::Music:
        return PictureRule::MusicValue;
    case FaceIcon::Mp3Rec:
        return PictureRule::Recorder;
    case FaceIcon::Call:
        return PictureRule::Calling;
    case FaceIcon::DisOper:
        return PictureRule::Keep;
    default:
        return PictureRule::Template;
    }
}

// An icon at the same place in both label modes.
constexpr IconSlot at(FaceIcon icon, int x, int y)
{
    return {icon, pictureOf(icon), {qint8(x), qint8(y)}, {qint8(x), qint8(y)}};
}

// An icon whose place follows the label mode.
constexpr IconSlot byMode(FaceIcon icon, int codeX, int codeY, int textX, int textY)
{
    return {icon, pictureOf(icon), {qint8(codeX), qint8(codeY)}, {qint8(textX), qint8(textY)}};
}

constexpr std::array<IconSlot, MaxIconSlots> icons(IconSlot a = {}, IconSlot b = {}, IconSlot c = {})
{
    return {a, b, c};
}

constexpr AnswerBoxPlace answerBox(int codeX, int codeY, int textX, int textY)
{
    return {true, {qint8(codeX), qint8(codeY)}, {qint8(textX), qint8(textY)}};
}

constexpr FaceRow row(int state, LabelShows shows, NameShows name, CodeLabelForm code, TextLabelForm textLabel,
                      std::array<IconSlot, MaxIconSlots> iconSlots = {}, AnswerBoxPlace answer = {},
                      BoothMark booth = BoothMark::None, bool phone = false, FaceRule rule = FaceRule::Plain)
{
    return {quint8(state), shows, name, code, textLabel, iconSlots, answer, booth, phone, rule};
}

constexpr LabelShows Seat = LabelShows::SeatText;
constexpr LabelShows Student = LabelShows::StudentNumber;
constexpr NameShows NoName = NameShows::None;
constexpr NameShows Plate = NameShows::Plate;
constexpr NameShows NameTip = NameShows::Tooltip;

using I = FaceIcon;

constexpr AnswerBoxPlace AnswerFixed = answerBox(53, 9, 53, 9);

constexpr std::array<FaceRow, LastFaceState> FaceRows{{
    // Plain faces: seat text or student, talk, tuition area, screen.
    row(1, Seat, NoName, withChannelTip(large(12, 30)), text(30, 30, true), {}, {}, BoothMark::TextLabel, false,
        FaceRule::BoxCallOrPlain),
    row(2, Seat, NoName, large(12, 12), text(11, 30, true), icons(byMode(I::TalkPoint, 28, 39, 45, 25)), {},
        BoothMark::None, true),
    row(3, Student, Plate, large(12, 12), text(30, 10), {}, {}, BoothMark::NameLabel),
    row(4, Student, Plate, small(12), text(11, 10), icons(at(I::TalkPoint, 47, 3)), {}, BoothMark::None, true),
    row(5, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::TuitionArea, 27, 39))),
    row(6, Student, Plate, small(12), text(10, 10), icons(at(I::TuitionArea, 47, 3))),
    row(7, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Screen, 28, 39)), {}, BoothMark::TextLabel),
    row(8, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::Screen, 8, 39)), {},
        BoothMark::None, true),
    row(9, Student, Plate, small(12), text(11, 10), icons(at(I::Screen, 45, 3)), {}, BoothMark::NameLabel),
    row(10, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::Screen, 7, 39)), {},
        BoothMark::None, true),

    // Remote keyboard faces.
    row(11, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Keyboard, 28, 39))),
    row(12, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Screen, 7, 39), at(I::Keyboard, 45, 39))),
    row(13, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::Keyboard, 7, 39))),
    row(14, Seat, NoName, small(15), text(11, 10),
        icons(byMode(I::TalkPoint, 50, 5, 45, 5), byMode(I::Screen, 3, 39, 8, 39), byMode(I::Keyboard, 50, 39, 45, 39))),
    row(15, Student, Plate, small(12), text(11, 10), icons(at(I::Keyboard, 45, 2))),
    row(16, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::Screen, 7, 39), at(I::Keyboard, 45, 39))),
    row(17, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 42), at(I::Keyboard, 7, 40))),
    row(18, Student, NameTip, small(12), text(11, 10),
        icons(at(I::TalkPoint, 47, 3), at(I::Screen, 7, 42), at(I::Keyboard, 45, 42))),

    // Audio-source faces.
    row(19, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Music, 27, 39))),
    row(20, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::Music, 8, 39))),
    row(21, Student, Plate, smallFrom(12, 12), text(11, 10), icons(at(I::Music, 45, 5))),
    row(22, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::Music, 7, 39))),

    // Selected, monitored, inserted exercise, calling.
    row(23, Seat, NoName, large(12, 12), text(11, 30), icons(byMode(I::Select, 28, 39, 45, 25))),
    row(24, Student, Plate, smallFrom(12, 12), text(11, 10), icons(at(I::Select, 45, 5))),
    row(25, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::HearSpy, 28, 39))),
    row(26, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::InsExercise, 28, 39))),
    row(27, Student, Plate, smallFrom(12, 12), text(11, 10), icons(at(I::HearSpy, 45, 5))),
    row(28, Student, Plate, smallFrom(12, 12), text(11, 10), icons(at(I::InsExercise, 45, 5))),
    row(29, Seat, NoName, large(22, 30), text(43, 30), icons(at(I::Call, 10, 31))),
    row(30, Student, Plate, small(13, {34, 37, 40}), text(43, 10), icons(at(I::Call, 10, 10)), {}, BoothMark::None,
        false, FaceRule::CallLayout),

    // Exam faces: the answer box beside the label or at a fixed place.
    row(31, Seat, NoName, large(-5, 30, 11), text(11, 30), {}, answerBox(55, 28, 50, 29)),
    row(32, Seat, NoName, large(-5, 12, 11), text(11, 12), icons(at(I::Screen, 27, 39)), answerBox(55, 10, 50, 10)),
    row(33, Seat, NoName, large(-5, 12, 11), text(11, 12), icons(at(I::TalkPoint, 27, 39)), answerBox(55, 10, 50, 10)),
    row(34, Seat, NoName, large(-5, 12, 11), text(11, 12), icons(at(I::Screen, 8, 39), at(I::TalkPoint, 45, 39)),
        answerBox(55, 10, 50, 10)),
    row(35, Student, Plate, small(12), text(11, 10), {}, AnswerFixed),
    row(36, Student, NameTip, small(12), text(11, 10), icons(at(I::Screen, 27, 39)), AnswerFixed),
    row(37, Student, NameTip, small(12), text(11, 10), icons(at(I::TalkPoint, 27, 39)), AnswerFixed),
    row(38, Student, NameTip, small(12), text(11, 10), icons(at(I::Screen, 8, 39), at(I::TalkPoint, 45, 39)),
        AnswerFixed),

    // Box recorder and prohibited operation.
    row(39, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Mp3Rec, 26, 39))),
    row(40, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::Mp3Rec, 5, 39))),
    row(41, Student, Plate, small(12, {8, 4, 2}), text(11, 10), icons(at(I::Mp3Rec, 49, 3))),
    row(42, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 42), at(I::Mp3Rec, 7, 40))),
    row(43, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::DisOper, 26, 39))),
    row(44, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::DisOper, 45, 39), at(I::Mp3Rec, 5, 39))),
    row(45, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::DisOper, 5, 39))),
    row(46, Seat, NoName, small(15), text(11, 10),
        icons(byMode(I::TalkPoint, 50, 5, 45, 5), at(I::Mp3Rec, 5, 39), at(I::DisOper, 50, 40))),
    row(47, Student, Plate, small(12, {7, 5, 4}), text(11, 10), icons(at(I::DisOper, 51, 4))),
    row(48, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::Mp3Rec, 7, 40), at(I::DisOper, 45, 41))),
    row(49, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::TalkPoint, 45, 40), at(I::DisOper, 7, 40))),
    row(50, Student, NameTip, small(14), text(11, 10),
        icons(at(I::TalkPoint, 45, 40), at(I::Mp3Rec, 7, 40), at(I::DisOper, 50, 5))),

    // Absent, translate, and the screen with translate or recorder.
    row(51, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::NoAttend, 27, 39))),
    row(52, Student, Plate, small(12), text(10, 10), icons(at(I::NoAttend, 47, 3))),
    row(53, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Translate, 28, 39))),
    row(54, Student, Plate, small(12), text(11, 10), icons(at(I::Translate, 45, 4))),
    row(55, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Translate, 45, 39), at(I::Screen, 8, 39))),
    row(56, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::Screen, 7, 39), at(I::Translate, 45, 39))),
    row(57, Seat, NoName, large(12, 12), text(30, 10), icons(at(I::Screen, 8, 39), at(I::Mp3Rec, 45, 39))),
    row(58, Student, NameTip, large(12, 12), text(30, 10), icons(at(I::Screen, 7, 39), at(I::Mp3Rec, 45, 39))),
}};

constexpr bool rowsInStateOrder()
{
    for (int i = 0; i < int(FaceRows.size()); ++i) {
        if (FaceRows[i].state != i + FirstFaceState)
            return false;
    }
    return true;
}
static_assert(rowsInStateOrder(), "row n of the face table must draw state n");

} // namespace

const FaceRow *faceRowOf(int state)
{
    if (state < FirstFaceState || state > LastFaceState)
        return nullptr;
    return &FaceRows[state - FirstFaceState];
}
