#include "seat_face_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "exam/exam_state.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"

#include <gtest/gtest.h>

using E = SeatElement;

namespace {

QString key(FacePicture picture) { return facePictureKey(picture); }

} // namespace

// The small code label takes its Left from the trimmed caption's length;
// rows differ in their three offsets and in a start Left. Any other length
// leaves the Left of the previous drawing (or the start Left).
TEST(SeatFaces, SmallCodeLabelLeftFollowsTheCaptionLength)
{
    struct Case {
        int state;
        const char *row;
        const char *col;
        int left; // offset from the seat's X; 99 = where it was before
    };
    const Case cases[] = {
        {4, "7", "5", 0},   {4, "10", "5", 1},  {4, "7", "10", 1},  {4, "10", "10", 4}, {4, "", "5", 99},
        {21, "7", "5", 0},  {21, "10", "10", 4}, {21, "", "5", 12},  {21, "100", "10", 12},
        {24, "10", "5", 1}, {24, "", "5", 12},  {27, "", "5", 12},  {28, "", "5", 12},
        {30, "7", "5", 40}, {30, "10", "5", 37}, {30, "10", "10", 34}, {30, "", "5", 99},
        {41, "7", "5", 2},  {41, "10", "5", 4},  {41, "10", "10", 8},  {41, "", "5", 99},
        {47, "7", "5", 4},  {47, "10", "5", 5},  {47, "10", "10", 7},  {47, "", "5", 99},
        {46, "10", "10", 4}, {50, "7", "5", 0},  {52, "10", "10", 4}, {14, "", "5", 99},
        // The later faces: "?" codes count three characters, empty ones one.
        {60, "7", "5", 0},   {60, "12", "10", 4}, {60, "7", "10", 1},  {60, "?", "?", 0}, {60, "", "", 12},
        {70, "12", "10", 4}, {70, "?", "?", 0},   {70, "", "", 99},    {73, "", "", 99},  {73, "7", "10", 1},
        {75, "10", "12", 4}, {75, "7", "5", 0},   {75, "", "", 99},    {86, "", "", 99},  {89, "7", "5", 0},
        {91, "", "", 99},    {95, "12", "10", 4}, {102, "", "", 99},   {103, "7", "5", 0},
    };
    for (const Case &c : cases) {
        SeatFaceFixture f;
        f.codeMode(true);
        f.setLocate(QString::fromLatin1(c.row), QString::fromLatin1(c.col));
        f.edit(E::SiteLocateLabel).Bounds.moveLeft(SeatFaceFixture::Origin.x() + 99);
        f.draw(c.state);
        EXPECT_EQ(f.placeOf(E::SiteLocateLabel).x(), c.left)
            << "state " << c.state << " code " << c.row << "-" << c.col;
    }
}

// With the channel option the seat's audio channel (trimmed) follows the
// tip of state 1 in both modes and of state 2 in text mode only.
TEST(SeatFaces, ChannelTipOnStatesOneAndTwo)
{
    struct Case {
        int state;
        bool code;
        bool option;
        const char *tip;
    };
    const Case cases[] = {
        {1, true, true, " 23 [ CH:9 ] "},     {1, false, true, " 10-5  [ CH:9 ] "},
        {1, false, false, " 10-5  "},         {2, true, true, " 23 "},
        {2, false, true, " 10-5  [ CH:9 ] "}, {3, false, true, " 10-5  "},
        {10, true, true, " 12 [ Ann  ] "},
    };
    for (const Case &c : cases) {
        SeatFaceFixture f;
        f.codeMode(c.code);
        f.console().options.OptMBChTip = c.option;
        f.draw(c.state);
        const SeatControl &label = f.at(c.code ? E::SiteLocateLabel : E::StdNoLabel);
        EXPECT_EQ(label.ToolTip, QString::fromLatin1(c.tip)) << "state " << c.state << (c.code ? " code" : " text");
    }
}

TEST(SeatFaces, NamePlateNoteTipIsEmptyForABlankNote)
{
    SeatFaceFixture f;
    f.console().classes.Students[12].Note = QStringLiteral("   ");
    f.draw(3);
    EXPECT_EQ(f.at(E::StdNameLabel).ToolTip, QString());
    EXPECT_EQ(f.at(E::StdNameLabel).Caption, QStringLiteral("Ann "));
}

// The recorder icon shows play, record or pause by the recorder state and
// keeps the last of them for any other state; a newly loaded icon shows
// the grey recorder box.
TEST(SeatFaces, RecorderPictureCarriesOverWhenTheRecorderStops)
{
    SeatFaceFixture f;
    auto drawWith = [&](int state, quint8 recorder) {
        f.console().seats.SeatRecState[SeatFaceFixture::Seat].New = recorder;
        f.hideAll();
        f.draw(state);
        return f.at(E::Mp3RecImage).Picture;
    };
    EXPECT_EQ(drawWith(39, 0), key(FacePicture::RecorderBox));
    EXPECT_EQ(drawWith(39, 4), key(FacePicture::Play));
    EXPECT_EQ(drawWith(39, 6), key(FacePicture::Pause));
    EXPECT_EQ(drawWith(39, 4), key(FacePicture::Play));
    EXPECT_EQ(drawWith(39, 3), key(FacePicture::Play));
    EXPECT_EQ(drawWith(57, 5), key(FacePicture::Record));
    EXPECT_EQ(drawWith(57, 3), key(FacePicture::Record));
    EXPECT_TRUE(f.at(E::Mp3RecImage).Visible);

    // The committed copy is not what the faces read.
    f.console().seats.SeatRecState[SeatFaceFixture::Seat].Committed = 6;
    EXPECT_EQ(drawWith(41, 3), key(FacePicture::Record));

    UnloadTuitionIcons(f.console());
    UnloadExamIcons(f.console());
    LoadTuitionIcons(f.console());
    EXPECT_EQ(drawWith(39, 3), key(FacePicture::RecorderBox));
}

// The prohibited-operation icon always keeps its own picture.
TEST(SeatFaces, ProhibitedIconKeepsItsPicture)
{
    SeatFaceFixture f;
    f.console().seats.SeatRecState[SeatFaceFixture::Seat].New = 4;
    f.draw(46);
    EXPECT_TRUE(f.controls().exists(E::DisOperImage, SeatFaceFixture::Seat));
    EXPECT_EQ(f.at(E::DisOperImage).Picture, key(FacePicture::DisOper));
    EXPECT_EQ(f.at(E::Mp3RecImage).Picture, key(FacePicture::Play));
}

// Calling faces: white while CallWhiteFlag is set, red on state 30 with its
// red flag, otherwise the picture the icon already has.
TEST(SeatFaces, CallingPictureRule)
{
    struct Case {
        int state;
        bool white;
        bool red;
        FacePicture before;
        FacePicture after;
    };
    const Case cases[] = {
        {29, true, false, FacePicture::CallRed, FacePicture::CallWhite},
        {29, false, false, FacePicture::CallRed, FacePicture::CallRed},
        {30, false, true, FacePicture::CallWhite, FacePicture::CallRed},
        {30, true, true, FacePicture::CallWhite, FacePicture::CallRed},
        {30, true, false, FacePicture::CallRed, FacePicture::CallWhite},
        {30, false, false, FacePicture::CallRed, FacePicture::CallRed},
    };
    for (const Case &c : cases) {
        SeatFaceFixture f;
        f.console().seatmap.CallWhiteFlag = c.white;
        f.edit(E::Call_Image).Picture = key(c.before);
        if (c.state == 30)
            ShowSeatCallLayout(f.console(), SeatFaceFixture::Seat, c.red);
        else
            f.draw(c.state);
        EXPECT_EQ(f.at(E::Call_Image).Picture, key(c.after)) << "state " << c.state << " white " << c.white;
        EXPECT_TRUE(f.at(E::Call_Image).Visible);
        EXPECT_EQ(f.at(E::Call_Image).ToolTip, QString());
    }
}

// A student checking in turns the seat's calling icon red with the
// attendance tip and draws the calling face over what the seat shows.
TEST(SeatFaces, CheckInDrawsTheRedCallingFaceOnlyWhileTheCallIconsAreLoaded)
{
    SeatFaceFixture f;
    f.console().texts.set(QStringLiteral("MStr_Attend"), QStringLiteral("Here"));
    f.codeMode(false);
    f.draw(8);
    ShowSeatCheckIn(f.console(), SeatFaceFixture::Seat);
    EXPECT_EQ(f.at(E::Call_Image).Picture, key(FacePicture::CallRed));
    EXPECT_EQ(f.at(E::Call_Image).ToolTip, QStringLiteral(" Here "));
    EXPECT_EQ(f.placeOf(E::StdNoLabel), QPoint(43, 10));
    EXPECT_TRUE(f.at(E::ScreenImage).Visible) << "the check-in hides nothing";

    SeatFaceFixture g;
    UnloadCallIcons(g.console());
    g.hideAll();
    ShowSeatCheckIn(g.console(), SeatFaceFixture::Seat);
    EXPECT_EQ(g.shown(), "");
}

// In the interpreter function with the audio integrator, the faces of
// states 1, 3, 7 and 9 show "?" as the label of a seat whose student is an
// examinee of a booth in the current segment; the other faces, and every
// face of a seat not in the list, keep their own captions.
TEST(SeatFaces, BoothListMarkOfTheInterpreterFaces)
{
    struct Case {
        int state;
        bool code;
        SeatElement element;
        const char *caption;
        bool marked;
    };
    const Case cases[] = {
        {1, false, E::StdNoLabel, "23", true},   {7, false, E::StdNoLabel, "23", true},
        {3, true, E::StdNameLabel, "Ann ", true}, {9, false, E::StdNameLabel, "Ann ", true},
        {5, false, E::StdNoLabel, "23", false},  {4, false, E::StdNameLabel, "Ann ", false},
    };
    for (const Case &c : cases) {
        for (const char *entry : {"12.  Ann", "13.  Bob"}) {
            SeatFaceFixture f;
            Console &console = f.console();
            console.core.CurrentFunction = 10;
            console.options.OptTranVoice = true;
            console.settings.ExamineeList[4][0] = SettingsCell::flag(true);
            console.settings.ExamineeList[4][1] = SettingsCell::text(QString::fromLatin1(entry));
            f.codeMode(c.code);
            f.draw(c.state);
            const bool listed = entry[1] == '2';
            const QString shown = listed && c.marked ? QStringLiteral("?") : QString::fromLatin1(c.caption);
            EXPECT_EQ(f.at(c.element).Caption, shown) << "state " << c.state << " " << entry;
        }
    }
}

// The interpreter's phone talk shows the phone on the talk icon of the
// states that name it.
TEST(SeatFaces, PhonePictureOnTheTalkIcon)
{
    struct Case {
        int state;
        int function;
        bool phone;
        FacePicture picture;
    };
    const Case cases[] = {
        {2, 10, true, FacePicture::Phone},      {4, 10, true, FacePicture::Phone},
        {8, 10, true, FacePicture::Phone},      {10, 10, true, FacePicture::Phone},
        {10, 2, true, FacePicture::TalkPoint},  {10, 10, false, FacePicture::TalkPoint},
        {13, 10, true, FacePicture::TalkPoint},
    };
    for (const Case &c : cases) {
        SeatFaceFixture f;
        f.console().core.CurrentFunction = c.function;
        f.console().modes.PhoneTalkFlag = c.phone;
        f.edit(E::TalkPointImage).Picture = key(FacePicture::Phone);
        f.draw(c.state);
        EXPECT_EQ(f.at(E::TalkPointImage).Picture, key(c.picture)) << "state " << c.state;
    }
}

// The music picture is that of the music value in the column the views
// chose: 1 the pending, 2 the committed value.
TEST(SeatFaces, MusicPictureFromTheFaceColumn)
{
    SeatFaceFixture f;
    f.console().seatmap.FaceColumn = 1;
    f.draw(19);
    EXPECT_EQ(f.at(E::MusicImage).Picture, key(musicPicture(7)));
    f.console().seatmap.FaceColumn = 2;
    f.draw(19);
    EXPECT_EQ(f.at(E::MusicImage).Picture, key(musicPicture(4)));
    f.console().seats.SeatMusicType[SeatFaceFixture::Seat].Committed = 12;
    f.draw(22);
    EXPECT_EQ(f.at(E::MusicImage).Picture, key(FacePicture::MusicMicrophone));
    f.console().seats.SeatMusicType[SeatFaceFixture::Seat].Committed = 0;
    f.draw(19);
    EXPECT_EQ(f.at(E::MusicImage).Picture, QString()) << "no source, no picture";
}

// The answer box belongs to the exam: a redraw keeps what it holds unless
// the answers are to be discarded.
TEST(SeatFaces, AnswerBoxKeepsItsAnswerUntilEmptyingIsAsked)
{
    SeatFaceFixture f;
    SeatControl &box = f.edit(E::ExamAnswerText);
    box.Caption = QStringLiteral("B");
    box.BackColor = 0x00FF00;
    box.ToolTip = QStringLiteral(" right ");
    for (int state : {31, 34, 35, 38}) {
        f.hideAll();
        f.draw(state);
        EXPECT_EQ(f.at(E::ExamAnswerText).Caption, QStringLiteral("B")) << state;
        EXPECT_EQ(f.at(E::ExamAnswerText).BackColor, 0x00FF00) << state;
        EXPECT_EQ(f.at(E::ExamAnswerText).ToolTip, QStringLiteral(" right ")) << state;
    }
    f.console().exam.ClearExamAnswerFlag = true;
    f.draw(36);
    EXPECT_EQ(f.at(E::ExamAnswerText).Caption, QString());
    EXPECT_EQ(f.at(E::ExamAnswerText).BackColor, 0xFFFFFF);
    EXPECT_EQ(f.at(E::ExamAnswerText).ToolTip, QString());
    EXPECT_TRUE(f.at(E::ExamAnswerText).Visible);
}

// A face shows what its row names and hides nothing: what an earlier face
// showed stays until the seat views hide it.
TEST(SeatFaces, AFaceHidesNothing)
{
    SeatFaceFixture f;
    f.codeMode(true);
    f.draw(8);
    f.draw(3);
    EXPECT_TRUE(f.at(E::TalkPointImage).Visible);
    EXPECT_TRUE(f.at(E::ScreenImage).Visible);
    EXPECT_TRUE(f.at(E::StdNameLabel).Visible);
    f.codeMode(false);
    f.draw(5);
    EXPECT_TRUE(f.at(E::SiteLocateLabel).Visible) << "the other mode's label is not touched";
}

// State 1 on the idle seat map with the box-call panel up shows the call
// button and the code boxes instead of the seat label.
TEST(SeatFaces, BoxCallFaceOfStateOne)
{
    struct Case {
        bool panel;
        int function;
        int item;
        bool settings;
        bool boxCall;
    };
    const Case cases[] = {
        {true, 0, 0, false, true},  {false, 0, 0, false, false}, {true, 2, 0, false, false},
        {true, 0, 3, false, false}, {true, 0, 0, true, false},
    };
    for (const Case &c : cases) {
        SeatFaceFixture f;
        if (c.panel)
            LoadBoxCallPanel(f.console());
        f.console().core.CurrentFunction = c.function;
        f.console().core.CurrentFunctionItem = c.item;
        f.console().panel.window(PanelWindow::Main).ItemFrame[SystemFamilyIndex].Visible = c.settings;
        f.hideAll();
        f.draw(1);
        EXPECT_EQ(f.at(E::BoxCallButton).Visible, c.boxCall);
        EXPECT_EQ(f.at(E::StdNoLabel).Visible, !c.boxCall);
    }

    for (const int boxes : {1, 2, 8}) {
        SeatFaceFixture f;
        LoadBoxCallPanel(f.console());
        f.console().options.OptBoxNumber = quint8(boxes);
        f.codeMode(true);
        f.setLocate(QStringLiteral(" 7"), QStringLiteral("5 "));
        const QPoint placed = f.placeOf(E::BoxCallButton);
        f.edit(E::BoxCallButton).BackColor = 0x123456;
        f.draw(1);
        const SeatControl &button = f.at(E::BoxCallButton);
        EXPECT_EQ(button.Caption, QStringLiteral("7-5"));
        EXPECT_EQ(button.BackColor, SysButtonFaceColor);
        EXPECT_EQ(f.placeOf(E::BoxCallButton), placed) << "the panel's place stays";
        EXPECT_TRUE(f.at(E::ReadA_CodeText1).Visible);
        EXPECT_EQ(f.at(E::ReadA_Label2).Visible, boxes != 1);
        EXPECT_EQ(f.at(E::ReadA_CodeText2).Visible, boxes != 1);
        EXPECT_FALSE(f.at(E::SiteLocateLabel).Visible);
    }

    SeatFaceFixture f;
    LoadBoxCallPanel(f.console());
    f.codeMode(false);
    f.draw(1);
    EXPECT_EQ(f.at(E::BoxCallButton).Caption, QStringLiteral("23"));
}
