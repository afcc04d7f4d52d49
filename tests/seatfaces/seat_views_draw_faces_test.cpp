// The seat views of the running console choose the display states 59 to
// 103 from the seat table, the faces draw them, and the main window's seat
// map paints them: each seat shows its state's distinctive picture at the
// state's place, in both label modes.
#include "support/running_console.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "modes/modes_state.h"
#include "platform/stored_color.h"
#include "seatfaces/face_pictures.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seatmap_state.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <initializer_list>
#include <vector>

namespace {

using E = SeatElement;

// Bits combined with | in SeatCase::flags; setSeat turns each bit into its own field of the seat's
// row. For example, Talk | Screen (value 3) sets Talk and Screen and clears ListenIn, Joined and
// Selected.
enum Flag : unsigned {
    Talk = 1u << 0,
    Screen = 1u << 1,
    ListenIn = 1u << 2,
    Join = 1u << 3,
    Selected = 1u << 4,
    Student = 1u << 5,
};

// One seat of a scenario: its row of the seat table, and the picture the
// state the view should choose shows, with its place in each label mode.
struct SeatCase {
    // Index into SeatInfo, SeatPos and the other per-seat tables. It is also written as the seat's
    // SeatText and, when the Student bit is set, is the base of StudentNo (seat + 100).
    int seat;
    unsigned flags;
    int state; // for the failure message only
    // The one control of the seat this case checks; a seat can appear in two cases to check two of
    // its controls in the same pass.
    E element;
    QString picture;
    // Offsets from SeatPos top-left that the control's bounds must start at: code applies when
    // ShowLocateCodeFlag is 1, text when it is 0. Most cases give the same point twice.
    QPoint code;
    QPoint text;
    // The trailing members have defaults, so a case's braces can stop after text; recorder
    // defaults to 3, while booth, source and role default to 0.
    int booth = 0;
    quint8 source = 0;
    quint8 recorder = 3;
    qint16 role = 0;
};

// Shorthand that turns a FacePicture into the string compared with SeatControl::Picture.
QString key(FacePicture picture) { return facePictureKey(picture); }

class SeatViewsDrawFaces : public ::testing::Test {
protected:
    // An assertion failure in SetUp ends the test before its body runs, so no case is checked
    // against a console that did not start.
    void SetUp() override { ASSERT_TRUE(app.started()); }

    Console &c() { return app.console(); }

    // Overwrites every row field the seat views read, not only the ones the case sets. A seat
    // reused later in the same test, or by another scenario, therefore starts from exactly its
    // case.
    void setSeat(const SeatCase &s)
    {
        SeatInfoRow &row = c().seats.SeatInfo[s.seat];
        row.Active = true;
        row.SeatText = qint16(s.seat);
        row.StudentNo = (s.flags & Student) ? qint16(s.seat + 100) : qint16(0);
        row.Selected = (s.flags & Selected) != 0;
        row.Talk = (s.flags & Talk) != 0;
        row.Screen = (s.flags & Screen) != 0;
        row.ListenIn = (s.flags & ListenIn) != 0;
        row.Joined = (s.flags & Join) != 0;
        row.RemoteControl = false;
        row.Translate = false;
        row.RecState = s.recorder;
        row.MusicType = s.source;
        row.PhoneRole = s.role;
        row.GroupState = 0;
        // Both members of the pair get the same value, so whichever one the views read matches the
        // row.
        c().seats.SeatRecState[s.seat] = {s.recorder, s.recorder};
        c().seats.SeatMusicType[s.seat] = {s.source, s.source};
        c().settings.SeatBoothTable[s.seat] = qint16(s.booth);
        c().classes.Presence[s.seat] = {};
    }

    // Redraws the whole map in the view of a function, as Enter does, in
    // each label mode, and checks every seat of the scenario on the
    // painted seat map.
    void check(int function, const std::vector<SeatCase> &cases)
    {
        // Every seat is written before anything is drawn, so one RefreshSeatMap paints the whole
        // scenario.
        for (const SeatCase &s : cases)
            setSeat(s);
        // Code mode is drawn and checked first, then the same seats are redrawn and checked in
        // text mode.
        for (const bool codeMode : {true, false}) {
            c().seatmap.ShowLocateCodeFlag = codeMode ? 1 : 0;
            RefreshSeatMap(c(), function, 0);
            const QImage shot = app.shot();
            for (const SeatCase &s : cases) {
                const SeatControl &control = c().seats.controls.at(s.element, s.seat);
                // Example: seat 1 in its first case must have its control's top-left at
                // SeatPos[1].topLeft() + (27, 9) in both modes.
                const QPoint place = (codeMode ? s.code : s.text) + c().seats.SeatPos[s.seat].topLeft();
                const std::string what = "seat " + std::to_string(s.seat) + " in state " + std::to_string(s.state) +
                                         (codeMode ? ", code mode" : ", text mode");
                EXPECT_TRUE(control.Visible) << what;
                EXPECT_EQ(control.Bounds.topLeft().toPoint(), place) << what;
                EXPECT_EQ(control.Picture, s.picture) << what;
                // Checks that the picture actually appears on the painted shot inside the
                // control's bounds, not only in its Picture field, with a score above 0.8.
                EXPECT_GT(PictureShown(shot, control.Bounds, s.picture), 0.8) << what;
            }
        }
    }

    // Fixture state: gtest builds a new fixture for each test, so every test gets its own console.
    RunningConsole app;
};

} // namespace

TEST_F(SeatViewsDrawFaces, InterpreterSystemShowsTheBoothBadges)
{
    LoadTranSysIcons(c());
    // The other cases pair booth 1 with Badge0, 10 with Badge9, 11 with BadgeA and 12 with BadgeB.
    const QString badge = key(FacePicture::Badge2); // booth value 3
    check(10, {
                  {1, Screen, 68, E::NoImage, badge, {27, 9}, {27, 9}, 3},
                  {2, 0, 61, E::NoImage, key(FacePicture::Badge0), {27, 22}, {27, 22}, 1},
                  {3, 0, 65, E::NoImage, key(FacePicture::Badge9), {9, 22}, {9, 22}, 10, 0, 4},
                  {4, 0, 65, E::Mp3RecImage, key(FacePicture::Play), {48, 21}, {48, 21}, 3, 0, 4},
                  {5, Talk | Screen, 71, E::NoImage, key(FacePicture::BadgeA), {27, 9}, {27, 9}, 11},
                  {6, Talk, 62, E::NoImage, key(FacePicture::BadgeB), {7, 22}, {7, 22}, 12},
                  {7, Talk, 62, E::TalkPointImage, key(FacePicture::TalkPoint), {43, 22}, {43, 22}, 12},
                  {8, ListenIn, 82, E::HearSpyImage, key(FacePicture::HearSpy), {48, 21}, {48, 21}, 3},
                  {9, ListenIn | Screen, 83, E::HearSpyImage, key(FacePicture::HearSpy), {48, 39}, {48, 39}, 3},
                  {10, ListenIn | Screen, 83, E::NoImage, badge, {27, 9}, {27, 9}, 3},
              });
    // Before any examinee is set, seat 9's badge has no tooltip; compare with the " Ann " expected
    // once the audio integrator is on.
    EXPECT_EQ(c().seats.controls.at(E::NoImage, 9).ToolTip, QString());

    // A booth value without a badge: the badge's place stays the seat's
    // background.
    setSeat({11, 0, 61, E::NoImage, QString(), {}, {}, 13});
    // Seat 11 is drawn on its own, not through check, because it has no picture for PictureShown
    // to find.
    RefreshSeatMap(c(), 10, 0);
    const QImage shot = app.shot();
    const SeatControl &none = c().seats.controls.at(E::NoImage, 11);
    EXPECT_TRUE(none.Visible);
    EXPECT_EQ(none.Picture, QString());
    // The expected color is the seat's own BackColorShap color converted by storedToQColor, so the
    // check does not depend on which color the theme uses.
    const QColor background = storedToQColor(c().seats.controls.at(E::BackColorShap, 11).BackColor);
    // Three points along the diagonal of the badge's bounds must all show the background, so no
    // part of any badge is painted there.
    for (const QPoint corner : {QPoint(4, 4), QPoint(16, 16), QPoint(28, 28)})
        EXPECT_EQ(shot.pixelColor(none.Bounds.topLeft().toPoint() + corner), background);

    // With the interpreter audio integrator the booth's examinee stands on
    // the plate and the badge moves up.
    c().options.OptTranVoice = true;
    // The expected label caption is "Ann" while the tooltip below is " Ann ", so the label drops
    // the leading number and padding that the tooltip keeps.
    c().settings.ExamineeList[2][1] = SettingsCell::text(QStringLiteral(" 5.  Ann"));
    // Seat 2 now has booth 3, and its badge moves from (27, 22) to (27, 5). Seat 8's checked
    // control changes from its HearSpy image to the badge at (9, 5).
    check(10, {
                  {2, 0, 61, E::NoImage, badge, {27, 5}, {27, 5}, 3},
                  {8, ListenIn, 82, E::NoImage, badge, {9, 5}, {9, 5}, 3},
                  {9, ListenIn | Screen, 83, E::NoImage, badge, {27, 9}, {27, 9}, 3},
              });
    EXPECT_EQ(c().seats.controls.at(E::StdNameLabel, 2).Caption, QStringLiteral("Ann"));
    EXPECT_TRUE(c().seats.controls.at(E::StdNameShape, 8).Visible);
    EXPECT_EQ(c().seats.controls.at(E::NoImage, 9).ToolTip, QStringLiteral(" Ann "));
}

TEST_F(SeatViewsDrawFaces, ExamShowsAnswerBoxesWithRecorderScreenAndListenIn)
{
    LoadExamIcons(c());
    // The answer boxes are filled before check, which redraws the map twice. The loop at the end
    // proves the caption and color survive both passes.
    for (const int seat : {11, 12}) {
        SeatControl &box = c().seats.controls.edit(E::ExamAnswerText, seat);
        box.Caption = QStringLiteral("C");
        // 0xC0FFC0 has equal first and last bytes, so the expected pixel is the same whichever way
        // the stored value orders red and blue.
        box.BackColor = 0xC0FFC0;
    }
    // Recorder value 4 shows Play and 6 shows Pause. Seat 13, with recorder 5 and Screen set, is
    // checked for its screen image instead.
    check(6, {
                 {11, 0, 74, E::Mp3RecImage, key(FacePicture::Play), {27, 40}, {27, 40}, 0, 0, 4},
                 {12, Student, 75, E::Mp3RecImage, key(FacePicture::Pause), {27, 40}, {27, 40}, 0, 0, 6},
                 {13, Screen, 76, E::ScreenImage, key(FacePicture::Screen), {45, 42}, {45, 42}, 0, 0, 5},
                 {14, Screen | Student, 77, E::Mp3RecImage, key(FacePicture::Play), {8, 40}, {8, 40}, 0, 0, 4},
                 {15, ListenIn, 78, E::HearSpyImage, key(FacePicture::HearSpy), {27, 39}, {27, 39}},
                 {16, ListenIn | Screen, 79, E::HearSpyImage, key(FacePicture::HearSpy), {45, 39}, {45, 39}},
                 {17, ListenIn | Student, 80, E::HearSpyImage, key(FacePicture::HearSpy), {27, 39}, {27, 39}},
                 {18, ListenIn | Screen | Student, 81, E::HearSpyImage, key(FacePicture::HearSpy), {47, 39},
                  {47, 39}},
             });
    // The answers stay through the passes; the boxes stand beside the labels.
    const QImage shot = app.shot();
    const SeatTablesState &seats = c().seats;
    // The answer box stands 2 pixels higher on the seat with a student number (12) than on the one
    // without (11).
    EXPECT_EQ(seats.controls.at(E::ExamAnswerText, 11).Bounds.topLeft().toPoint(),
              seats.SeatPos[11].topLeft() + QPoint(50, 10));
    EXPECT_EQ(seats.controls.at(E::ExamAnswerText, 12).Bounds.topLeft().toPoint(),
              seats.SeatPos[12].topLeft() + QPoint(50, 8));
    for (const int seat : {11, 12}) {
        const SeatControl &box = seats.controls.at(E::ExamAnswerText, seat);
        EXPECT_EQ(box.Caption, QStringLiteral("C"));
        EXPECT_EQ(shot.pixelColor(box.Bounds.topLeft().toPoint() + QPoint(3, 3)), QColor(0xC0, 0xFF, 0xC0)) << seat;
    }
}

TEST_F(SeatViewsDrawFaces, IdleViewShowsTheMonitoredSeat)
{
    // Only seat 21 places its picture differently in the two label modes: (28, 39) in code mode
    // and (45, 25) in text mode.
    const SeatCase cases[] = {
        {21, 0, 84, E::ScreenSpyImage, key(FacePicture::ScreenSpy), {28, 39}, {45, 25}},
        {22, Talk, 85, E::ScreenSpyImage, key(FacePicture::ScreenSpy), {7, 39}, {7, 39}},
        {23, Student, 86, E::ScreenSpyImage, key(FacePicture::ScreenSpy), {47, 4}, {47, 4}},
        {24, Talk | Student, 87, E::ScreenSpyImage, key(FacePicture::ScreenSpy), {7, 40}, {7, 40}},
    };
    for (const SeatCase &s : cases) {
        setSeat(s);
        // The monitored seat is named by its student number when it has one, else by its seat
        // text. Example: seat 23 (Student) gives 123, seat 21 gives 21.
        c().modes.SpyCycle[1] = c().seats.SeatInfo[s.seat].StudentNo ? c().seats.SeatInfo[s.seat].StudentNo
                                                                      : c().seats.SeatInfo[s.seat].SeatText;
        // Each seat is checked alone. Seats set in earlier iterations stay active, so the loop
        // below shows the spy picture follows SpyCycle[1] rather than staying on a previous seat.
        check(0, {s});
        for (const SeatCase &other : cases) {
            if (other.seat != s.seat) {
                EXPECT_FALSE(c().seats.controls.at(E::ScreenSpyImage, other.seat).Visible) << other.seat;
            }
        }
    }
}

TEST_F(SeatViewsDrawFaces, FreeSourceAndBroadcastShowTheSourceType)
{
    LoadFreeMusicIcons(c());
    // The source value (fifth extra member) selects musicPicture(source). With Talk set, the music
    // picture is at (50, 39) in code mode but (45, 39) in text mode, and seat 32's screen image
    // shifts by the same 5 pixels.
    check(5, {
                 {31, Screen, 88, E::MusicImage, key(musicPicture(6)), {45, 39}, {45, 39}, 0, 6},
                 {32, Screen | Talk, 89, E::MusicImage, key(musicPicture(1)), {50, 39}, {45, 39}, 0, 1},
                 {32, Screen | Talk, 89, E::ScreenImage, key(FacePicture::Screen), {3, 39}, {8, 39}, 0, 1},
                 {33, Screen | Student, 90, E::MusicImage, key(musicPicture(12)), {45, 42}, {45, 42}, 0, 12},
                 {34, Screen | Talk | Student, 91, E::MusicImage, key(musicPicture(4)), {50, 42}, {45, 42}, 0, 4},
             });
    // The free-source icons are unloaded before the broadcast icons are loaded, so the second
    // scenario draws with only the broadcast set.
    UnloadFreeMusicIcons(c());
    LoadBroadcastIcons(c());
    // Seats 31 and 33 keep their cases and must look the same under this view. Seat 35 also checks
    // the talk point, which moves with the music picture from x 50 to x 45.
    check(4, {
                 {31, Screen, 88, E::MusicImage, key(musicPicture(6)), {45, 39}, {45, 39}, 0, 6},
                 {33, Screen | Student, 90, E::MusicImage, key(musicPicture(12)), {45, 42}, {45, 42}, 0, 12},
                 {35, Screen | Talk, 102, E::MusicImage, key(musicPicture(9)), {50, 39}, {45, 39}, 0, 9},
                 {35, Screen | Talk, 102, E::TalkPointImage, key(FacePicture::TalkPoint), {50, 5}, {45, 5}, 0, 9},
                 {36, Screen | Talk | Student, 103, E::MusicImage, key(musicPicture(2)), {50, 39}, {45, 39}, 0, 2},
             });
}

TEST_F(SeatViewsDrawFaces, PhoneWithTheCallCentreShowsCallerAndAnswerer)
{
    LoadQaIcons(c());
    c().options.OptCallCenter = true;
    const QString caller = key(FacePicture::Caller);
    const QString answerer = key(FacePicture::Answerer);
    // The last member is PhoneRole: role 1 shows the caller (QImage) and role 2 the answerer
    // (AImage). Seat 44 (Join) shows both the answerer and the InsExercise image.
    check(8, {
                 {41, 0, 92, E::QImage, caller, {28, 39}, {28, 39}, 0, 0, 3, 1},
                 {42, 0, 92, E::AImage, answerer, {28, 39}, {28, 39}, 0, 0, 3, 2},
                 {43, ListenIn, 93, E::HearSpyImage, key(FacePicture::HearSpy), {50, 39}, {50, 39}, 0, 0, 3, 1},
                 {44, Join, 94, E::AImage, answerer, {8, 39}, {8, 39}, 0, 0, 3, 2},
                 {44, Join, 94, E::InsExerciseImage, key(FacePicture::InsExercise), {48, 39}, {48, 39}, 0, 0, 3, 2},
                 {45, Student, 95, E::QImage, caller, {47, 5}, {47, 5}, 0, 0, 3, 1},
                 {46, ListenIn | Student, 96, E::AImage, answerer, {47, 5}, {47, 5}, 0, 0, 3, 2},
                 {47, Join | Student, 97, E::InsExerciseImage, key(FacePicture::InsExercise), {28, 39}, {28, 39}, 0,
                  0, 3, 1},
             });
    // A seat shows only its own role's picture: the caller seat has no visible answerer image and
    // the reverse.
    EXPECT_FALSE(c().seats.controls.at(E::AImage, 41).Visible);
    EXPECT_FALSE(c().seats.controls.at(E::QImage, 42).Visible);
}

TEST_F(SeatViewsDrawFaces, TeachingAndExerciseShowListenInAndJoinedSeats)
{
    LoadTuitionIcons(c());
    const QString hearSpy = key(FacePicture::HearSpy);
    check(2, {
                 {51, Selected | ListenIn | Screen, 98, E::HearSpyImage, hearSpy, {45, 39}, {45, 39}},
                 {52, Selected | ListenIn | Screen | Student, 99, E::HearSpyImage, hearSpy, {45, 39}, {45, 39}},
             });
    // The tuition icons are unloaded before the exercise icons load, so the second view draws with
    // the exercise set only.
    UnloadTuitionIcons(c());
    LoadExerciseIcons(c());
    const QString joined = key(FacePicture::InsExercise);
    // Seat 51 keeps the same flags but is now checked for its screen image at (8, 39), while seat
    // 52 still shows HearSpy at (45, 39).
    check(3, {
                 {51, Selected | ListenIn | Screen, 98, E::ScreenImage, key(FacePicture::Screen), {8, 39}, {8, 39}},
                 {52, Selected | ListenIn | Screen | Student, 99, E::HearSpyImage, hearSpy, {45, 39}, {45, 39}},
                 {53, Selected | Join | Screen, 100, E::InsExerciseImage, joined, {45, 39}, {45, 39}},
                 {54, Selected | Join | Screen | Student, 101, E::InsExerciseImage, joined, {45, 39}, {45, 39}},
             });
}
