/*
 * Builds, at compile time, the face table: one FaceRow per seat-face state, from FirstFaceState to
 * LastFaceState, read through faceRowOf. Small constexpr builders keep each row on one line. They
 * fill in the code-label and text-label forms, up to three icon slots, the answer-box place, the
 * booth mark, the phone flag and the face rule. Each icon's PictureRule comes from its FaceIcon,
 * so rows never name it except for the recorder and screen-spy slots. A static_assert checks that
 * row i draws state i + FirstFaceState, which lets faceRowOf index the array directly instead of
 * searching it.
 */
#include "seatfaces/face_table.h"

namespace {

// Builders that keep each row of the table on one line.

constexpr CodeLabelForm large(int x, int y, int points = 12)
{
    // Width 65 and points default 12; x and y are narrowed to qint8, so an offset must lie in
    // -128..127 (ExamLarge uses x = -5).
    CodeLabelForm form;
    form.width = 65;
    form.points = quint8(points);
    form.at = {qint8(x), qint8(y)};
    return form;
}

// The small form: Top, caption, then Left from the caption's length.
constexpr CodeLabelForm small(int y, LengthLefts lengths = {})
{
    // Width 45 at 9 points. byLength is on and presetLeft off, so x stays 0 and the length rule
    // alone decides Left.
    CodeLabelForm form;
    form.width = 45;
    form.points = 9;
    form.byLength = true;
    form.presetLeft = false;
    form.at = {0, qint8(y)};
    // An empty LengthLefts by default; rows 30, 41 and 47 pass their own three values, e.g. {34,
    // 37, 40} for the calling face.
    form.lengths = lengths;
    return form;
}

// The small form that starts at a given Left, which the length rule then
// overrides for captions of 3 to 5 characters.
constexpr CodeLabelForm smallFrom(int x, int y, LengthLefts lengths = {})
{
    // Reuses small() and only turns presetLeft on and sets x, so width, points and byLength stay
    // identical to small().
    CodeLabelForm form = small(y, lengths);
    form.presetLeft = true;
    form.at.x = qint8(x);
    return form;
}

// Copies the form and sets channelTip; row 1 is the only row built with it.
constexpr CodeLabelForm withChannelTip(CodeLabelForm form)
{
    form.channelTip = true;
    return form;
}

// Position first, then the tip flag, matching TextLabelForm's member order; rows 1, 2 and 84 pass
// true.
constexpr TextLabelForm text(int x, int y, bool channelTip = false)
{
    return {{qint8(x), qint8(y)}, channelTip};
}

// Derives the picture rule from the icon kind. Music, Mp3Rec, Call and Badge each get their own
// rule. DisOper and CallRole share Keep, and every other icon uses Template.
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
    case FaceIcon::CallRole:
        return PictureRule::Keep;
    case FaceIcon::Badge:
        return PictureRule::BoothBadge;
    default:
        return PictureRule::Template;
    }
}

// The top defaults to TopFrom::Seat; only belowBox and the text-mode screen-spy slot of row 84
// count it from elsewhere.
constexpr IconPlace place(int x, int y, TopFrom top = TopFrom::Seat)
{
    return {qint8(x), qint8(y), top};
}

// An icon at the same place in both label modes.
constexpr IconSlot at(FaceIcon icon, int x, int y)
{
    // Both label modes get the same place, so switching modes leaves this icon where it is.
    return {icon, pictureOf(icon), place(x, y), place(x, y)};
}

// An icon whose place follows the label mode.
constexpr IconSlot byMode(FaceIcon icon, int codeX, int codeY, int textX, int textY)
{
    // The first pair is used in code-label mode and the second in text-label mode. For example,
    // TalkPoint in row 14 sits at (50, 5) or at (45, 5).
    return {icon, pictureOf(icon), place(codeX, codeY), place(textX, textY)};
}

// An icon whose top is taken from the answer box this face placed.
constexpr IconSlot belowBox(FaceIcon icon, int x)
{
    // The same y of 29 is stored for both modes with TopFrom::AnswerBox, so only x differs between
    // belowBox slots.
    constexpr int BelowAnswerBox = 29;
    return {icon, pictureOf(icon), place(x, BelowAnswerBox, TopFrom::AnswerBox),
            place(x, BelowAnswerBox, TopFrom::AnswerBox)};
}

// The recorder icon of the later faces: a recorder picture with a tooltip
// of its own is not turned into the record picture.
constexpr IconSlot recorder(int x, int y)
{
    // Starts from at(), which gives PictureRule::Recorder, then overrides the rule. Place and icon
    // are unchanged.
    IconSlot slot = at(FaceIcon::Mp3Rec, x, y);
    slot.picture = PictureRule::RecorderUnlessTipped;
    return slot;
}

// Booth badge slot; pictureOf maps FaceIcon::Badge to PictureRule::BoothBadge.
constexpr IconSlot badge(int x, int y)
{
    return at(FaceIcon::Badge, x, y);
}

// Slots the caller leaves out stay value-initialized, so icons() with no arguments is a face with
// no icons. MaxIconSlots must be at least 3 for the three-element initializer to compile.
constexpr std::array<IconSlot, MaxIconSlots> icons(IconSlot a = {}, IconSlot b = {}, IconSlot c = {})
{
    return {a, b, c};
}

// The answer box beside the label: (dx, dy) from the label's left and top
// in each label mode.
constexpr AnswerBoxPlace besideLabel(int codeDx, int codeDy, int textDx, int textDy)
{
    // The code-mode offset comes first, then the text-mode offset; both are narrowed to qint8.
    return {BoxPlace::BesideLabel, {qint8(codeDx), qint8(codeDy)}, {qint8(textDx), qint8(textDy)}};
}

// A fixed box stores the same point for both modes; AnswerFixed puts it at (53, 9).
constexpr AnswerBoxPlace fixedBox(int x, int y)
{
    return {BoxPlace::Fixed, {qint8(x), qint8(y)}, {qint8(x), qint8(y)}};
}

// Trailing parameters default to no icons, no answer box, no booth mark, no phone and
// FaceRule::Plain, so most rows stop after the icons.
constexpr FaceRow row(int state, LabelShows shows, NameShows name, CodeLabelForm code, TextLabelForm textLabel,
                      std::array<IconSlot, MaxIconSlots> iconSlots = {}, AnswerBoxPlace answer = {},
                      BoothMark booth = BoothMark::None, bool phone = false, FaceRule rule = FaceRule::Plain)
{
    // Initializers follow FaceRow's member order. The {} after iconSlots leaves iconsWithoutPlate
    // empty; only examinee() fills it. state is narrowed to quint8.
    return {quint8(state), shows, name, code, textLabel, iconSlots, {}, answer, booth, phone, rule};
}

// A face without a seat label.
constexpr FaceRow unlabelled(int state, NameShows name, std::array<IconSlot, MaxIconSlots> iconSlots)
{
    // Label forms are left value-initialized because LabelShows::None means no label is drawn from
    // them.
    return row(state, LabelShows::None, name, {}, {}, iconSlots);
}

// A face of the booth's examinee: one icon layout with the plate, one
// without.
constexpr FaceRow examinee(int state, std::array<IconSlot, MaxIconSlots> withPlate,
                           std::array<IconSlot, MaxIconSlots> withoutPlate)
{
    // The with-plate icons go in iconSlots as usual, and the second layout goes in
    // iconsWithoutPlate. Rows 61, 68 and 82 are built this way.
    FaceRow face = unlabelled(state, NameShows::Examinee, withPlate);
    face.iconsWithoutPlate = withoutPlate;
    return face;
}

// Short aliases so the rows below fit on one line.
constexpr LabelShows Seat = LabelShows::SeatText;
constexpr LabelShows Student = LabelShows::StudentNumber;
constexpr NameShows NoName = NameShows::None;
constexpr NameShows Plate = NameShows::Plate;
constexpr NameShows NameTip = NameShows::Tooltip;

using I = FaceIcon;

// One fixed box shared by the student exam rows 35 to 38, 80 and 81.
constexpr AnswerBoxPlace AnswerFixed = fixedBox(53, 9);
// Exam faces with the large label: the box 60 (code) or 39 (text) right of
// the label and 2 above it.
constexpr AnswerBoxPlace AnswerBesideLarge = besideLabel(60, -2, 39, -2);
// Exam faces with the small code label.
constexpr AnswerBoxPlace AnswerBesideSmall = besideLabel(50, -4, 39, -2);

// Large is large(12, 12) at the default 12 points. ExamLarge moves the label 5 pixels left of the
// seat edge and drops it to 11 points.
constexpr CodeLabelForm Large = large(12, 12);
constexpr CodeLabelForm ExamLarge = large(-5, 12, 11);

// Talk, screen and the source picture on a seat without a student (89,
// and 102 of the group broadcast, which draws the same face).
constexpr FaceRow sourceWithTalk(int state)
{
    // Three byMode slots: talk top right, screen bottom left and the source picture bottom right,
    // each shifted a few pixels in text mode.
    return row(state, Seat, NoName, small(15), text(11, 10),
               icons(byMode(I::TalkPoint, 50, 5, 45, 5), byMode(I::Screen, 3, 39, 8, 39),
                     byMode(I::Music, 50, 39, 45, 39)));
}

// Rows must appear in state order starting at 1. The array holds exactly LastFaceState entries, so
// adding a row means raising LastFaceState. A missing row leaves a zero-state entry that the
// static_assert below rejects.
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
    row(31, Seat, NoName, large(-5, 30, 11), text(11, 30), {}, besideLabel(60, -2, 39, -1)),
    row(32, Seat, NoName, ExamLarge, text(11, 12), icons(belowBox(I::Screen, 27)), AnswerBesideLarge),
    row(33, Seat, NoName, ExamLarge, text(11, 12), icons(belowBox(I::TalkPoint, 27)), AnswerBesideLarge),
    row(34, Seat, NoName, ExamLarge, text(11, 12), icons(belowBox(I::Screen, 8), belowBox(I::TalkPoint, 45)),
        AnswerBesideLarge),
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

    // Interpreter booths: the badge with the talk, screen and recorder
    // pictures, and the examinee of the booth.
    row(59, Seat, NoName, Large, text(30, 10), icons(badge(28, 39))),
    row(60, Student, Plate, smallFrom(12, 12), text(11, 10), icons(badge(45, 5))),
    examinee(61, icons(badge(27, 5)), icons(badge(27, 22))),
    unlabelled(62, NoName, icons(badge(7, 22), at(I::TalkPoint, 43, 22))),
    row(63, Seat, NoName, Large, text(30, 10), icons(at(I::TalkPoint, 45, 39), badge(8, 39))),
    row(64, Student, NameTip, Large, text(30, 10), icons(at(I::TalkPoint, 45, 39), badge(7, 39))),
    unlabelled(65, NoName, icons(badge(9, 22), recorder(48, 21))),
    row(66, Seat, NoName, Large, text(30, 10), icons(badge(9, 39), recorder(48, 37))),
    row(67, Student, NameTip, Large, text(30, 10), icons(badge(9, 39), recorder(48, 37))),
    examinee(68, icons(badge(9, 5), at(I::Screen, 48, 5)), icons(badge(27, 9), at(I::Screen, 28, 39))),
    row(69, Seat, NoName, Large, text(30, 10), icons(at(I::Screen, 45, 39), badge(8, 39))),
    row(70, Seat, NoName, small(15), text(11, 10),
        icons(byMode(I::TalkPoint, 50, 5, 45, 5), at(I::Screen, 45, 39), badge(8, 39))),
    unlabelled(71, NoName, icons(badge(27, 9), at(I::TalkPoint, 45, 39), at(I::Screen, 8, 39))),
    row(72, Student, NameTip, Large, text(30, 10), icons(at(I::Screen, 45, 39), badge(8, 39))),
    row(73, Student, NameTip, small(12), text(11, 10),
        icons(at(I::TalkPoint, 47, 3), at(I::Screen, 45, 39), badge(8, 39))),

    // Exam: the answer box with the recorder, screen and listen-in pictures.
    row(74, Seat, NoName, ExamLarge, text(11, 12), icons(recorder(27, 40)), AnswerBesideLarge),
    row(75, Student, NameTip, small(12), text(11, 10), icons(recorder(27, 40)), AnswerBesideSmall),
    row(76, Seat, NoName, ExamLarge, text(11, 12), icons(recorder(8, 40), at(I::Screen, 45, 42)), AnswerBesideLarge),
    row(77, Student, NameTip, small(12), text(11, 10), icons(recorder(8, 40), at(I::Screen, 45, 42)),
        AnswerBesideSmall),
    row(78, Seat, NoName, ExamLarge, text(11, 12), icons(belowBox(I::HearSpy, 27)), AnswerBesideLarge),
    row(79, Seat, NoName, ExamLarge, text(11, 12), icons(belowBox(I::Screen, 8), belowBox(I::HearSpy, 45)),
        AnswerBesideLarge),
    row(80, Student, NameTip, small(12), text(11, 10), icons(at(I::HearSpy, 27, 39)), AnswerFixed),
    row(81, Student, NameTip, small(12), text(11, 10), icons(at(I::Screen, 8, 39), at(I::HearSpy, 47, 39)),
        AnswerFixed),

    // Listening in on a booth.
    examinee(82, icons(badge(9, 5), at(I::HearSpy, 48, 5)), icons(badge(9, 22), at(I::HearSpy, 48, 21))),
    unlabelled(83, NameShows::BadgeTip, icons(badge(27, 9), at(I::HearSpy, 48, 39), at(I::Screen, 8, 39))),

    // The seat the monitoring cycle is on.
    row(84, Seat, NoName, Large, text(11, 30, true),
        icons({I::ScreenSpy, PictureRule::Template, place(28, 39), place(45, -5, TopFrom::TextLabel)})),
    row(85, Seat, NoName, Large, text(30, 10), icons(at(I::TalkPoint, 45, 39), at(I::ScreenSpy, 7, 39))),
    row(86, Student, Plate, small(14), text(11, 10), icons(at(I::ScreenSpy, 47, 4))),
    row(87, Student, NameTip, Large, text(30, 10), icons(at(I::TalkPoint, 45, 42), at(I::ScreenSpy, 7, 40))),

    // The audio source a seat hears.
    row(88, Seat, NoName, Large, text(30, 10), icons(at(I::Music, 45, 39), at(I::Screen, 8, 39))),
    sourceWithTalk(89),
    row(90, Student, NameTip, Large, text(30, 10), icons(at(I::Screen, 7, 39), at(I::Music, 45, 42))),
    row(91, Student, NameTip, small(12), text(11, 10),
        icons(at(I::TalkPoint, 47, 3), at(I::Screen, 7, 42), byMode(I::Music, 50, 42, 45, 42))),

    // Caller and answerer of the in-class phone with the call-centre option.
    row(92, Seat, NoName, Large, text(30, 10), icons(at(I::CallRole, 28, 39))),
    row(93, Seat, NoName, Large, text(30, 10), icons(at(I::HearSpy, 50, 39), at(I::CallRole, 8, 39))),
    row(94, Seat, NoName, Large, text(30, 10), icons(at(I::InsExercise, 48, 39), at(I::CallRole, 8, 39))),
    row(95, Student, Plate, small(12), text(11, 10), icons(at(I::CallRole, 47, 5))),
    row(96, Student, NameTip, small(12), text(11, 10), icons(at(I::HearSpy, 27, 39), at(I::CallRole, 47, 5))),
    row(97, Student, NameTip, small(12), text(11, 10), icons(at(I::InsExercise, 28, 39), at(I::CallRole, 47, 5))),

    // Listening in or joined in, with the screen.
    row(98, Seat, NoName, Large, text(30, 10), icons(at(I::HearSpy, 45, 39), at(I::Screen, 8, 39))),
    row(99, Student, NameTip, Large, text(30, 10), icons(at(I::Screen, 7, 39), at(I::HearSpy, 45, 39))),
    row(100, Seat, NoName, Large, text(30, 10), icons(at(I::Screen, 8, 39), at(I::InsExercise, 45, 39))),
    row(101, Student, NameTip, Large, text(30, 10), icons(at(I::Screen, 7, 39), at(I::InsExercise, 45, 39))),

    // Group broadcast with talk: 102 is the face of 89, 103 that of 91
    // with the music picture three pixels higher.
    sourceWithTalk(102),
    row(103, Student, NameTip, small(12), text(11, 10),
        icons(at(I::TalkPoint, 47, 3), at(I::Screen, 7, 42), byMode(I::Music, 50, 39, 45, 39))),
}};

// Walks every row and compares its state with its index. For example, FaceRows[29] must hold state
// 30 when FirstFaceState is 1. The walk returns false at the first mismatch.
constexpr bool rowsInStateOrder()
{
    for (int i = 0; i < int(FaceRows.size()); ++i) {
        if (FaceRows[i].state != i + FirstFaceState)
            return false;
    }
    return true;
}
// Because FaceRows[0] is row 1, this assert also pins FirstFaceState to 1 and, with the array
// size, LastFaceState to the last row, 103.
static_assert(rowsInStateOrder(), "row n of the face table must draw state n");

} // namespace

// Returns a pointer into the static table, so it stays valid for the program's life; callers must
// check for nullptr.
const FaceRow *faceRowOf(int state)
{
    // Both bounds are inclusive: state 103 is found, while 0 or 104 gives nullptr.
    if (state < FirstFaceState || state > LastFaceState)
        return nullptr;
    // The static_assert above makes this index exact. For example, state 30 reads FaceRows[29],
    // the calling face with the small label.
    return &FaceRows[state - FirstFaceState];
}
