#include "seat_face_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "exam/exam_state.h"
#include "interpreter/interpreter_state.h"
#include "seatfaces/face_pictures.h"
#include "seatfaces/seatfaces_state.h"
#include "seatmap/seatmap_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using E = SeatElement;

namespace {

// The fixture's seat (seat text 23, student 12 "Ann " with the note " n1 ",
// seat-locate code 10-5: FormatSiteLocate "10-5 ", four characters trimmed,
// committed audio source 4) in booth value 3, whose examinee in the first
// segment is "12.XYZ"; the interpreter audio integrator is present, the
// seat placed a call and its recorder plays.
class BoothSeat : public SeatFaceFixture {
public:
    BoothSeat()
    {
        Console &c = console();
        c.settings.SeatBoothTable[Seat] = 3;
        c.settings.ExamineeList[2][1] = SettingsCell::text(QStringLiteral("12.XYZ"));
        c.options.OptTranVoice = true;
        c.seats.SeatInfo[Seat].PhoneRole = 1;
        c.seats.SeatRecState[Seat].New = 4;
    }

    void booth(int value) { console().settings.SeatBoothTable[Seat] = qint16(value); }
    void examinee(int booth, int segment, const char *entry)
    {
        console().settings.ExamineeList[std::size_t(booth)][std::size_t(segment)] =
            SettingsCell::text(QString::fromLatin1(entry));
    }
};

const char *const SeatTip = " 23 ";
const char *const StudentTip = " 12 ";
const char *const NameTip = " 12 [ Ann  ] ";
const char *const CodeTip = " 10-5  ";
const char *const CodeNameTip = " 10-5  [ Ann  ] ";
const char *const StudentPlate = "name 9,49 'Ann ' < n1 >; plate 6,42";
const char *const ExamineePlate = "name 9,49 'XYZ' <>; plate 6,42";

std::string xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

std::string large(int x, int y, const char *tip, int points = 12)
{
    return "code " + xy(x, y) + " w65 " + std::to_string(points) + "pt <" + tip + ">";
}
std::string small(int x, int y, const char *tip) { return "code " + xy(x, y) + " w45 9pt <" + tip + ">"; }
std::string text(int x, int y, const char *caption, const char *tip)
{
    return "text " + xy(x, y) + " '" + caption + "' <" + tip + ">";
}
std::string seatText(int x, int y) { return text(x, y, "23", CodeTip); }
std::string student(int x, int y) { return text(x, y, "12", CodeTip); }
std::string studentName(int x, int y) { return text(x, y, "12", CodeNameTip); }

// The pieces of SeatFaceFixture::shown() in a fixed order, so that a case
// lists the elements in the order the face draws them.
std::vector<std::string> pieces(const std::string &shown)
{
    std::vector<std::string> parts;
    std::stringstream in(shown);
    std::string part;
    while (std::getline(in, part, ';')) {
        part.erase(0, part.find_first_not_of(' '));
        if (!part.empty())
            parts.push_back(part);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

struct FaceCase {
    int state;
    std::string code;      // code-mode label ("" none)
    std::string text;      // text-mode label ("" none)
    const char *plate;     // "" none
    std::string icons;     // badge, icons and answer box in code mode
    std::string textIcons; // the same in text mode, where places differ
};

const std::string Large = large(12, 12, SeatTip);
const std::string LargeName = large(12, 12, NameTip);
const std::string Exam = large(-5, 12, SeatTip, 11);

// Written from the state tables of the booth, exam, monitoring, music and
// role faces; the badge of booth value 3 bears the digit 2, the play
// picture is the recorder's.
const FaceCase Cases[] = {
    {59, Large, seatText(30, 10), "", "No 28,39 [Badge2]", ""},
    {60, small(1, 12, StudentTip), student(11, 10), StudentPlate, "No 45,5 [Badge2]", ""},
    {61, "", "", ExamineePlate, "No 27,5 [Badge2]", ""},
    {62, "", "", "", "No 7,22 [Badge2]; TalkPoint 43,22", ""},
    {63, Large, seatText(30, 10), "", "TalkPoint 45,39; No 8,39 [Badge2]", ""},
    {64, LargeName, studentName(30, 10), "", "TalkPoint 45,39; No 7,39 [Badge2]", ""},
    {65, "", "", "", "No 9,22 [Badge2]; Mp3Rec 48,21 [PlayImage]", ""},
    {66, Large, seatText(30, 10), "", "No 9,39 [Badge2]; Mp3Rec 48,37 [PlayImage]", ""},
    {67, LargeName, studentName(30, 10), "", "No 9,39 [Badge2]; Mp3Rec 48,37 [PlayImage]", ""},
    {68, "", "", ExamineePlate, "No 9,5 [Badge2]; Screen 48,5", ""},
    {69, Large, seatText(30, 10), "", "Screen 45,39; No 8,39 [Badge2]", ""},
    {70, small(1, 15, SeatTip), seatText(11, 10), "", "TalkPoint 50,5; Screen 45,39; No 8,39 [Badge2]",
     "TalkPoint 45,5; Screen 45,39; No 8,39 [Badge2]"},
    {71, "", "", "", "No 27,9 [Badge2]; TalkPoint 45,39; Screen 8,39", ""},
    {72, LargeName, studentName(30, 10), "", "Screen 45,39; No 8,39 [Badge2]", ""},
    {73, small(1, 12, NameTip), studentName(11, 10), "", "TalkPoint 47,3; Screen 45,39; No 8,39 [Badge2]", ""},

    {74, Exam, seatText(11, 12), "", "answer 55,10; Mp3Rec 27,40 [PlayImage]",
     "answer 50,10; Mp3Rec 27,40 [PlayImage]"},
    {75, small(1, 12, NameTip), studentName(11, 10), "", "answer 51,8; Mp3Rec 27,40 [PlayImage]",
     "answer 50,8; Mp3Rec 27,40 [PlayImage]"},
    {76, Exam, seatText(11, 12), "", "answer 55,10; Mp3Rec 8,40 [PlayImage]; Screen 45,42",
     "answer 50,10; Mp3Rec 8,40 [PlayImage]; Screen 45,42"},
    {77, small(1, 12, NameTip), studentName(11, 10), "", "answer 51,8; Mp3Rec 8,40 [PlayImage]; Screen 45,42",
     "answer 50,8; Mp3Rec 8,40 [PlayImage]; Screen 45,42"},
    {78, Exam, seatText(11, 12), "", "answer 55,10; HearSpy 27,39", "answer 50,10; HearSpy 27,39"},
    {79, Exam, seatText(11, 12), "", "answer 55,10; Screen 8,39; HearSpy 45,39",
     "answer 50,10; Screen 8,39; HearSpy 45,39"},
    {80, small(1, 12, NameTip), studentName(11, 10), "", "answer 53,9; HearSpy 27,39", ""},
    {81, small(1, 12, NameTip), studentName(11, 10), "", "answer 53,9; Screen 8,39; HearSpy 47,39", ""},
    {82, "", "", ExamineePlate, "No 9,5 [Badge2]; HearSpy 48,5", ""},
    {83, "", "", "", "No 27,9 [Badge2]; HearSpy 48,39; Screen 8,39", ""},

    {84, Large, text(11, 30, "23", CodeTip), "", "ScreenSpy 28,39", "ScreenSpy 45,25"},
    {85, Large, seatText(30, 10), "", "TalkPoint 45,39; ScreenSpy 7,39", ""},
    {86, small(1, 14, StudentTip), student(11, 10), StudentPlate, "ScreenSpy 47,4", ""},
    {87, LargeName, studentName(30, 10), "", "TalkPoint 45,42; ScreenSpy 7,40", ""},

    {88, Large, seatText(30, 10), "", "Music 45,39 [Music4]; Screen 8,39", ""},
    {89, small(1, 15, SeatTip), seatText(11, 10), "", "TalkPoint 50,5; Screen 3,39; Music 50,39 [Music4]",
     "TalkPoint 45,5; Screen 8,39; Music 45,39 [Music4]"},
    {90, LargeName, studentName(30, 10), "", "Screen 7,39; Music 45,42 [Music4]", ""},
    {91, small(1, 12, NameTip), studentName(11, 10), "", "TalkPoint 47,3; Screen 7,42; Music 50,42 [Music4]",
     "TalkPoint 47,3; Screen 7,42; Music 45,42 [Music4]"},

    {92, Large, seatText(30, 10), "", "Q 28,39", ""},
    {93, Large, seatText(30, 10), "", "HearSpy 50,39; Q 8,39", ""},
    {94, Large, seatText(30, 10), "", "InsExercise 48,39; Q 8,39", ""},
    {95, small(1, 12, StudentTip), student(11, 10), StudentPlate, "Q 47,5", ""},
    {96, small(1, 12, NameTip), studentName(11, 10), "", "HearSpy 27,39; Q 47,5", ""},
    {97, small(1, 12, NameTip), studentName(11, 10), "", "InsExercise 28,39; Q 47,5", ""},

    {98, Large, seatText(30, 10), "", "HearSpy 45,39; Screen 8,39", ""},
    {99, LargeName, studentName(30, 10), "", "Screen 7,39; HearSpy 45,39", ""},
    {100, Large, seatText(30, 10), "", "Screen 8,39; InsExercise 45,39", ""},
    {101, LargeName, studentName(30, 10), "", "Screen 7,39; InsExercise 45,39", ""},
    {102, small(1, 15, SeatTip), seatText(11, 10), "", "TalkPoint 50,5; Screen 3,39; Music 50,39 [Music4]",
     "TalkPoint 45,5; Screen 8,39; Music 45,39 [Music4]"},
    {103, small(1, 12, NameTip), studentName(11, 10), "", "TalkPoint 47,3; Screen 7,42; Music 50,39 [Music4]",
     "TalkPoint 47,3; Screen 7,42; Music 45,39 [Music4]"},
};

std::string expected(const FaceCase &c, bool code)
{
    std::string all = code ? c.code : c.text;
    auto add = [&all](const std::string &part) {
        if (!part.empty())
            all += (all.empty() ? "" : "; ") + part;
    };
    add(c.plate);
    add(!code && !c.textIcons.empty() ? c.textIcons : c.icons);
    return all;
}

} // namespace

// Each state drawn on a seat whose controls are hidden shows exactly its
// row: label form, place, caption and tooltip, name plate, badge, icons
// with their places and pictures, answer box.
TEST(BoothExamRoleFaces, EveryStateShowsItsRowInBothLabelModes)
{
    ASSERT_EQ(std::size(Cases), 45u);
    for (const FaceCase &c : Cases) {
        for (const bool code : {true, false}) {
            BoothSeat f;
            f.codeMode(code);
            f.hideAll();
            f.draw(c.state);
            EXPECT_EQ(pieces(f.shown()), pieces(expected(c, code)))
                << "state " << c.state << (code ? " in code mode" : " in text mode");
        }
    }
}

TEST(BoothExamRoleFaces, LocateCodeCaptionsAndNameTooltips)
{
    BoothSeat f;
    f.codeMode(true);
    f.setLocate(QStringLiteral("?"), QStringLiteral("?"));
    f.draw(60);
    EXPECT_EQ(f.at(E::SiteLocateLabel).Caption, QStringLiteral(" ?-? "));
    f.setLocate(QString(), QString());
    f.draw(60);
    EXPECT_EQ(f.at(E::SiteLocateLabel).Caption, QStringLiteral("  -  "));

    // State 64 for student 5 named ABC, seat-locate code 2-3.
    f.console().seats.SeatInfo[SeatFaceFixture::Seat].StudentNo = 5;
    f.console().classes.Students[5].Name = QStringLiteral("ABC");
    f.setLocate(QStringLiteral("2"), QStringLiteral("3"));
    f.draw(64);
    EXPECT_EQ(f.at(E::SiteLocateLabel).ToolTip, QStringLiteral(" 5 [ ABC ] "));
    f.codeMode(false);
    f.draw(64);
    EXPECT_EQ(f.at(E::StdNoLabel).ToolTip, QStringLiteral("  2-3  [ ABC ] "));

    // A seat text of 0 shows the digit.
    f.console().seats.SeatInfo[SeatFaceFixture::Seat].SeatText = 0;
    f.draw(59);
    EXPECT_EQ(f.at(E::StdNoLabel).Caption, QStringLiteral("0"));
    EXPECT_EQ(f.at(E::StdNoLabel).ToolTip, QStringLiteral("  2-3  "));

    // A student number the roster cannot hold shows no name.
    f.console().seats.SeatInfo[SeatFaceFixture::Seat].StudentNo = 81;
    f.draw(72);
    EXPECT_EQ(f.at(E::StdNoLabel).ToolTip, QStringLiteral("  2-3  [  ] "));
    f.draw(60);
    EXPECT_EQ(f.at(E::StdNameLabel).Caption, QString());
    EXPECT_EQ(f.at(E::StdNameLabel).ToolTip, QString());

    // A student plate whose note holds only blanks has no tooltip.
    f.console().seats.SeatInfo[SeatFaceFixture::Seat].StudentNo = 5;
    f.console().classes.Students[5].Note = QStringLiteral("   ");
    f.edit(E::StdNameLabel).ToolTip = QStringLiteral(" old ");
    f.draw(95);
    EXPECT_EQ(f.at(E::StdNameLabel).Caption, QStringLiteral("ABC"));
    EXPECT_EQ(f.at(E::StdNameLabel).ToolTip, QString());
}

// State 84: with the channel option the text label's tooltip ends with the
// seat's channel; the code label's never does.
TEST(BoothExamRoleFaces, MonitoredSeatChannelTooltip)
{
    BoothSeat f;
    f.console().options.OptMBChTip = true;
    f.setLocate(QStringLiteral("3"), QStringLiteral("4"));
    f.console().seats.BoxCodes[SeatFaceFixture::Seat].Voq1 = QStringLiteral("12 ");
    f.codeMode(false);
    f.draw(84);
    EXPECT_EQ(f.at(E::StdNoLabel).ToolTip, QStringLiteral("  3-4  [ CH:12 ] "));
    f.draw(85);
    EXPECT_EQ(f.at(E::StdNoLabel).ToolTip, QStringLiteral("  3-4  "));
    f.codeMode(true);
    f.draw(84);
    EXPECT_EQ(f.at(E::SiteLocateLabel).ToolTip, QStringLiteral(" 23 "));
    f.console().options.OptMBChTip = false;
    f.codeMode(false);
    f.draw(84);
    EXPECT_EQ(f.at(E::StdNoLabel).ToolTip, QStringLiteral("  3-4  "));
}

// The examinee of the booth: only booth values 2 to 7, only with the
// interpreter audio integrator, the name part of the entry of the chosen
// segment; without a name the face draws its layout without a plate.
TEST(BoothExamRoleFaces, ExamineePlateAndBadgeTooltip)
{
    struct Case {
        const char *what;
        int booth;
        bool integrator;
        int segment;     // ExamineeSegment
        const char *entry; // at (booth - 1, segment + 1); nullptr keeps "12.XYZ" of booth 3
        const char *name;  // "" no plate
    };
    const Case cases[] = {
        {"number and name", 3, true, 0, nullptr, "XYZ"},
        {"without the integrator", 3, false, 0, nullptr, ""},
        {"name with a final dot", 3, true, 0, "XYZ.", "XYZ"},
        {"no dot", 3, true, 0, "  XYZ ", "XYZ"},
        {"blanks", 3, true, 0, "   ", ""},
        {"empty after the dot", 3, true, 0, " 4. ", "4"},
        {"second segment", 4, true, 1, " 7.  Bob ", "Bob"},
        {"last segment", 7, true, 19, "9.Eve", "Eve"},
        {"segment beyond the list", 3, true, 20, nullptr, ""},
        {"booth 0 of the list", 1, true, 0, "1.Zed", ""},
        {"booth 7 of the list", 8, true, 0, "1.Zed", ""},
        {"booth 9 of the list", 10, true, 0, "1.Zed", ""},
    };
    for (const Case &c : cases) {
        for (const int state : {61, 68, 82, 83}) {
            BoothSeat f;
            f.booth(c.booth);
            f.console().options.OptTranVoice = c.integrator;
            f.console().interpreter.ExamineeSegment = qint16(c.segment);
            if (c.entry)
                f.examinee(std::max(c.booth - 1, 0), std::min(c.segment + 1, 20), c.entry);
            f.edit(E::NoImage).ToolTip = QStringLiteral(" old ");
            f.hideAll();
            f.draw(state);
            const QString name = QString::fromLatin1(c.name);
            const bool plate = state != 83 && !name.isEmpty();
            EXPECT_EQ(f.at(E::StdNameShape).Visible, plate) << c.what << ", state " << state;
            EXPECT_EQ(f.at(E::StdNameLabel).Visible, plate) << c.what << ", state " << state;
            if (plate) {
                EXPECT_EQ(f.at(E::StdNameLabel).Caption, name) << c.what << ", state " << state;
            }
            const QString tip = state == 83 && !name.isEmpty() ? u' ' + name + u' ' : QString();
            EXPECT_EQ(f.at(E::NoImage).ToolTip, tip) << c.what << ", state " << state;
        }
    }
}

// Without a name the examinee faces use their other icon layout.
TEST(BoothExamRoleFaces, ExamineeFacesWithoutAPlate)
{
    const std::pair<int, const char *> layouts[] = {
        {61, "No 27,22 [Badge2]"},
        {68, "No 27,9 [Badge2]; Screen 28,39"},
        {82, "No 9,22 [Badge2]; HearSpy 48,21"},
        {83, "No 27,9 [Badge2]; HearSpy 48,39; Screen 8,39"},
    };
    for (const auto &[state, icons] : layouts) {
        for (const bool code : {true, false}) {
            BoothSeat f;
            f.console().options.OptTranVoice = false;
            f.codeMode(code);
            f.hideAll();
            f.draw(state);
            EXPECT_EQ(pieces(f.shown()), pieces(icons)) << "state " << state;
        }
    }
}

// The badge bears the booth: booth values 1 to 10 the digits 0 to 9, 11
// and 12 the letters A and B; any other value shows no picture.
TEST(BoothExamRoleFaces, BadgePictureByBoothValue)
{
    const std::pair<int, const char *> cases[] = {
        {1, "Badge0"}, {3, "Badge2"}, {10, "Badge9"}, {11, "BadgeA"}, {12, "BadgeB"},
        {0, ""},       {13, ""},      {-1, ""},       {99, ""},
    };
    for (const auto &[value, picture] : cases) {
        BoothSeat f;
        f.booth(value);
        f.edit(E::NoImage).Picture = QStringLiteral("Badge5");
        f.draw(59);
        EXPECT_EQ(f.at(E::NoImage).Picture, QString::fromLatin1(picture)) << "booth value " << value;
        EXPECT_TRUE(f.at(E::NoImage).Visible);
    }
}

// Play, pause and record by the recorder state; record only while the
// recorder picture has no tooltip of its own; any other state keeps the
// picture it had.
TEST(BoothExamRoleFaces, RecorderPictureRule)
{
    struct Case {
        int state;
        quint8 recorder;
        const char *tip;
        FacePicture before;
        FacePicture after;
    };
    const Case cases[] = {
        {65, 4, "", FacePicture::Pause, FacePicture::Play},
        {65, 6, "", FacePicture::Play, FacePicture::Pause},
        {65, 5, "", FacePicture::Play, FacePicture::Record},
        {65, 5, " busy ", FacePicture::Play, FacePicture::Play},
        {65, 5, "  ", FacePicture::Play, FacePicture::Record},
        {65, 6, " busy ", FacePicture::Play, FacePicture::Pause},
        {65, 3, "", FacePicture::Pause, FacePicture::Pause},
        {66, 0, "", FacePicture::RecorderBox, FacePicture::RecorderBox},
        {67, 5, " busy ", FacePicture::Pause, FacePicture::Pause},
        {74, 5, " busy ", FacePicture::Pause, FacePicture::Pause},
        {75, 5, "", FacePicture::Pause, FacePicture::Record},
        {76, 3, "", FacePicture::Record, FacePicture::Record},
        {77, 4, " busy ", FacePicture::Record, FacePicture::Play},
    };
    for (const Case &c : cases) {
        BoothSeat f;
        f.console().seats.SeatRecState[SeatFaceFixture::Seat].New = c.recorder;
        f.edit(E::Mp3RecImage).Picture = facePictureKey(c.before);
        f.edit(E::Mp3RecImage).ToolTip = QString::fromLatin1(c.tip);
        f.hideAll();
        f.draw(c.state);
        EXPECT_EQ(f.at(E::Mp3RecImage).Picture, facePictureKey(c.after))
            << "state " << c.state << " recorder " << int(c.recorder) << " tip '" << c.tip << "'";
        EXPECT_TRUE(f.at(E::Mp3RecImage).Visible);
    }
}

// The answer box is placed from the label's final place and keeps what the
// exam wrote into it unless the answers are to be emptied.
TEST(BoothExamRoleFaces, AnswerBoxPlaceAndContents)
{
    BoothSeat f;
    // State 74 at X = 100, Y = 200.
    f.codeMode(true);
    f.draw(74);
    EXPECT_EQ(f.at(E::SiteLocateLabel).Bounds.topLeft(), QPointF(95, 212));
    EXPECT_EQ(f.at(E::ExamAnswerText).Bounds.topLeft(), QPointF(155, 210));
    EXPECT_EQ(f.console().faces.ExamBoxLeft, 155);
    EXPECT_EQ(f.console().faces.ExamBoxTop, 210);
    f.codeMode(false);
    f.draw(74);
    EXPECT_EQ(f.at(E::StdNoLabel).Bounds.topLeft(), QPointF(111, 212));
    EXPECT_EQ(f.at(E::ExamAnswerText).Bounds.topLeft(), QPointF(150, 210));

    // State 75 follows the small label's shift.
    f.codeMode(true);
    f.setLocate(QStringLiteral("10"), QStringLiteral("12"));
    f.draw(75);
    EXPECT_EQ(f.placeOf(E::ExamAnswerText), QPoint(54, 8));
    f.setLocate(QStringLiteral("7"), QStringLiteral("5"));
    f.draw(75);
    EXPECT_EQ(f.placeOf(E::ExamAnswerText), QPoint(50, 8));
    f.setLocate(QString(), QString());
    f.edit(E::SiteLocateLabel).Bounds.moveLeft(SeatFaceFixture::Origin.x() + 7);
    f.draw(75);
    EXPECT_EQ(f.placeOf(E::ExamAnswerText), QPoint(57, 8)) << "the label kept its left";

    // States 80 and 81 place the box at a fixed place and leave the pair.
    const qint16 left = f.console().faces.ExamBoxLeft;
    const qint16 top = f.console().faces.ExamBoxTop;
    for (const bool code : {true, false}) {
        f.codeMode(code);
        for (const int state : {80, 81}) {
            f.draw(state);
            EXPECT_EQ(f.placeOf(E::ExamAnswerText), QPoint(53, 9)) << state;
            EXPECT_EQ(f.console().faces.ExamBoxLeft, left);
            EXPECT_EQ(f.console().faces.ExamBoxTop, top);
        }
    }

    // Contents: kept through redraws, emptied while the flag asks for it.
    SeatControl &box = f.edit(E::ExamAnswerText);
    box.Caption = QStringLiteral("B");
    box.BackColor = 0xC0FFC0;
    box.ToolTip = QStringLiteral(" A , B ");
    for (int state = 74; state <= 81; ++state) {
        f.hideAll();
        f.draw(state);
        EXPECT_EQ(f.at(E::ExamAnswerText).Caption, QStringLiteral("B")) << state;
        EXPECT_EQ(f.at(E::ExamAnswerText).BackColor, 0xC0FFC0) << state;
        EXPECT_EQ(f.at(E::ExamAnswerText).ToolTip, QStringLiteral(" A , B ")) << state;
        EXPECT_TRUE(f.at(E::ExamAnswerText).Visible) << state;
    }
    f.console().exam.ClearExamAnswerFlag = true;
    f.draw(79);
    EXPECT_EQ(f.at(E::ExamAnswerText).Caption, QString());
    EXPECT_EQ(f.at(E::ExamAnswerText).BackColor, 0xFFFFFF);
    EXPECT_EQ(f.at(E::ExamAnswerText).ToolTip, QString());
}

// Positions the faces keep are 16-bit: far down the map they stop at the
// largest value instead of wrapping round to the top.
TEST(BoothExamRoleFaces, AnswerBoxPositionsStopAtTheSixteenBitBound)
{
    BoothSeat f;
    f.console().seats.SeatPos[SeatFaceFixture::Seat] = QRect(QPoint(32700, 32740), QSize(86, 79));
    f.codeMode(true);
    f.draw(78);
    EXPECT_EQ(f.console().faces.ExamBoxLeft, 32755);
    EXPECT_EQ(f.console().faces.ExamBoxTop, 32750);
    EXPECT_EQ(f.at(E::HearSpyImage).Bounds.top(), 32767);

    f.console().seats.SeatPos[SeatFaceFixture::Seat] = QRect(QPoint(32760, 32766), QSize(86, 79));
    f.draw(79);
    EXPECT_EQ(f.console().faces.ExamBoxLeft, 32767);
    EXPECT_EQ(f.console().faces.ExamBoxTop, 32767);
    EXPECT_EQ(f.at(E::ScreenImage).Bounds.top(), 32767);
}

// Call role 1 shows the caller's picture, 2 the answerer's at the same
// place; any other role neither. Neither picture is changed.
TEST(BoothExamRoleFaces, CallRolePicture)
{
    for (const int role : {1, 2, 0, 3}) {
        BoothSeat f;
        f.console().seats.SeatInfo[SeatFaceFixture::Seat].PhoneRole = qint16(role);
        f.edit(E::QImage).Picture = QStringLiteral("Kept");
        f.hideAll();
        f.draw(92);
        EXPECT_EQ(f.at(E::QImage).Visible, role == 1) << role;
        EXPECT_EQ(f.at(E::AImage).Visible, role == 2) << role;
        EXPECT_EQ(f.at(E::QImage).Bounds.topLeft(), QPointF(128, 239)) << role;
        EXPECT_EQ(f.at(E::AImage).Bounds.topLeft(), QPointF(128, 239)) << role;
        EXPECT_EQ(f.at(E::QImage).Picture, QStringLiteral("Kept"));
        EXPECT_EQ(f.at(E::AImage).Picture, facePictureKey(FacePicture::Answerer));
    }
}

// The music picture shows the source type of the column the view chose:
// the pending one while a selection waits, the committed one otherwise.
TEST(BoothExamRoleFaces, MusicPictureOfTheSourceType)
{
    BoothSeat f;
    SeatTablesState &seats = f.console().seats;
    SeatMapState &seatmap = f.console().seatmap;
    seats.SeatMusicType[SeatFaceFixture::Seat] = {6, 6};
    f.draw(88);
    EXPECT_EQ(f.at(E::MusicImage).Picture, facePictureKey(FacePicture::MusicDiscNote));
    seats.SeatMusicType[SeatFaceFixture::Seat] = {9, 2};
    seatmap.FaceColumn = 1;
    f.draw(90);
    EXPECT_EQ(f.at(E::MusicImage).Picture, facePictureKey(musicPicture(9)));
    seatmap.FaceColumn = 2;
    f.draw(103);
    EXPECT_EQ(f.at(E::MusicImage).Picture, facePictureKey(musicPicture(2)));
    seats.SeatMusicType[SeatFaceFixture::Seat].Committed = 13;
    f.draw(89);
    EXPECT_EQ(f.at(E::MusicImage).Picture, QString()) << "no picture for a type without one";
    EXPECT_TRUE(f.at(E::MusicImage).Visible);
}
