#pragma once

#include <QtGlobal>

#include <array>

// What one display state draws on a seat, as data. Every face follows one
// skeleton (seat label by label mode, answer box, icons, name plate); a
// row says only what the skeleton leaves open. All offsets are pixels from
// the seat's origin (the top-left corner of its rectangle) unless a field
// says what else they are measured from.

// What the seat label shows in text mode and what the tooltips are built
// from.
enum class LabelShows : quint8 {
    None,          // the face sets neither seat label
    SeatText,      // seat text; code-mode tip: seat text, text-mode tip: locate code
    StudentNumber, // student number; code-mode tip: student number, text-mode tip: locate code
};

enum class NameShows : quint8 {
    None,
    Plate,    // the student's name plate below the label
    Tooltip,  // " [ name ]" after the tip of the seat label
    // The examinee of the seat's booth (interpreter system): on the name
    // plate when there is one, else the row's icons without a plate.
    Examinee,
    // The examinee of the seat's booth as the badge's tooltip.
    BadgeTip,
};

// Where the booth "?" replaces a caption (interpreter seats in a booth list).
enum class BoothMark : quint8 {
    None,
    TextLabel, // the text-mode seat label
    NameLabel, // the name on the name plate, in both modes
};

// The per-seat icons the faces place. Each has one element per seat.
enum class FaceIcon : quint8 {
    None,
    TalkPoint,
    TuitionArea,
    Screen,
    Keyboard,
    Music,
    Select,
    HearSpy,
    InsExercise,
    Call,
    Mp3Rec,
    DisOper,
    NoAttend,
    Translate,
    Badge,     // the booth badge
    ScreenSpy, // the monitoring cycle's screen monitor
    CallRole,  // caller or answerer of a phone call, one place for both
};

// Where an icon's picture comes from when the face shows it.
enum class PictureRule : quint8 {
    Template,  // the icon's own picture
    MusicValue,// the audio-source picture of the seat's music value
    Recorder,  // play, record or pause by the recorder state; otherwise kept
    // As Recorder, but the record picture only while the icon has no
    // tooltip of its own.
    RecorderUnlessTipped,
    Calling,   // white or red calling picture; otherwise kept
    Keep,      // never set: the element keeps the picture it has
    BoothBadge,// the badge of the seat's booth value; none outside 1 to 12
};

struct Offset {
    qint8 x = 0;
    qint8 y = 0;
};

// What an icon's top is measured from: the seat's top, the top of the
// answer box this face has just placed, or the text label's top.
enum class TopFrom : quint8 { Seat, AnswerBox, TextLabel };

struct IconPlace {
    qint8 x = 0;
    qint8 y = 0;
    TopFrom top = TopFrom::Seat;
};

// Left of the small code label by the length of its trimmed caption.
struct LengthLefts {
    qint8 five = 4;
    qint8 four = 1;
    qint8 three = 0;
};

// The seat label in code mode (the seat-locate code). The large form sits
// at a fixed place; the small form takes its Left from the caption's
// length, and some rows give it a start Left first.
struct CodeLabelForm {
    quint8 width = 65;
    quint8 points = 12;
    bool byLength = false;   // small form: Left from the caption's length
    bool presetLeft = true;  // Left set to `at.x` (before the length rule)
    Offset at;               // at.y is always the Top
    LengthLefts lengths;
    bool channelTip = false;
};

// The seat label in text mode (seat text or student number).
struct TextLabelForm {
    Offset at;
    bool channelTip = false;
};

struct IconSlot {
    FaceIcon icon = FaceIcon::None;
    PictureRule picture = PictureRule::Template;
    IconPlace code; // place in code mode
    IconPlace text; // place in text mode
};

// The exam answer box; its contents belong to the exam, the face only
// places it (and empties it when asked).
enum class BoxPlace : quint8 {
    None,
    // Beside the seat label just drawn: offsets from the label's final
    // left and top, kept as the faces' ExamBoxLeft and ExamBoxTop.
    BesideLabel,
    // At a fixed offset from the seat; ExamBoxLeft and ExamBoxTop stay.
    Fixed,
};

struct AnswerBoxPlace {
    BoxPlace place = BoxPlace::None;
    Offset code;
    Offset text;
};

// What a special row does before or instead of the plain face.
enum class FaceRule : quint8 {
    Plain,
    BoxCallOrPlain, // state 1: the box-call face when the box-call panel is up
    CallLayout,     // state 30: the calling face with its red flag
};

inline constexpr int MaxIconSlots = 3;

struct FaceRow {
    quint8 state = 0;
    LabelShows shows = LabelShows::SeatText;
    NameShows name = NameShows::None;
    CodeLabelForm code;
    TextLabelForm text;
    std::array<IconSlot, MaxIconSlots> icons{};
    // NameShows::Examinee only: the icons when the seat shows no plate.
    std::array<IconSlot, MaxIconSlots> iconsWithoutPlate{};
    AnswerBoxPlace answer;
    BoothMark booth = BoothMark::None;
    bool phonePicture = false; // the talk icon shows the phone in the interpreter's phone talk
    FaceRule rule = FaceRule::Plain;
};

// The name plate's frame sits at the same place in every row.
inline constexpr Offset NamePlateAt{6, 42};
// The name on the plate, relative to the frame.
inline constexpr Offset NameLabelInPlate{3, 7};

// The row of a display state 1 to 103, or nullptr for any other state.
const FaceRow *faceRowOf(int state);

inline constexpr int FirstFaceState = 1;
inline constexpr int LastFaceState = 103;
