/*
 * Table-driven check of seat face states 1 to 58 in code and text label mode. Each row gives the
 * label for each mode, whether the name plate shows, and the icons with their places; expected()
 * joins these with "; " in that order, and the whole string is compared with the fixture's
 * shown(). A second test checks the code label's caption and its bold flag.
 */
#include "seat_face_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture's seat: seat text 23, student 12 "Ann " with the note " n1 ",
// seat-locate code 10-5 (FormatSiteLocate "10-5 ", four characters
// trimmed), committed audio source 4.
const char *const SeatTip = " 23 ";
// The student number between single blanks; NameTip adds the student name in brackets.
const char *const StudentTip = " 12 ";
const char *const NameTip = " 12 [ Ann  ] ";
// FormatSiteLocate's "10-5 " padded with one blank on each side; CodeNameTip adds the name in
// brackets.
const char *const CodeTip = " 10-5  ";
const char *const CodeNameTip = " 10-5  [ Ann  ] ";
// Name label at 9,49 with caption 'Ann ' and the note as its tooltip, followed by the plate shape
// at 6,42.
const std::string Plate = "name 9,49 'Ann ' < n1 >; plate 6,42";

// For example, large(12, 12, StudentTip) gives "code 12,12 w65 12pt < 12 >"; points is 12 unless
// given, and rows that pass 11 shrink the font.
std::string large(int x, int y, const char *tip, int points = 12)
{
    return "code " + std::to_string(x) + "," + std::to_string(y) + " w65 " + std::to_string(points) + "pt <" + tip +
           ">";
}

// Width 45 and 9 pt are fixed here; only the place and tooltip vary.
std::string small(int x, int y, const char *tip)
{
    return "code " + std::to_string(x) + "," + std::to_string(y) + " w45 9pt <" + tip + ">";
}

// The caption is quoted; in this table text labels always carry CodeTip or CodeNameTip as tooltip.
std::string text(int x, int y, const char *caption, const char *tip)
{
    return "text " + std::to_string(x) + "," + std::to_string(y) + " '" + caption + "' <" + tip + ">";
}

std::string seatText(int x, int y) { return text(x, y, "23", CodeTip); }
std::string student(int x, int y) { return text(x, y, "12", CodeTip); }
std::string studentName(int x, int y) { return text(x, y, "12", CodeNameTip); }

struct FaceCase {
    int state;
    std::string code;      // code-mode label
    std::string text;      // text-mode label
    // When true, the Plate pieces follow the label in the expected string.
    bool plate;
    std::string icons;     // icons and answer box, both modes
    // Empty means the icons string holds in both modes.
    std::string textIcons; // text mode, where the places differ
};

// One row per state, 1 to 58 in order; the test asserts the count, so a dropped row fails it.
const FaceCase Cases[] = {
    {1, large(12, 30, " 23 "), seatText(30, 30), false, "", ""},
    {2, large(12, 12, SeatTip), seatText(11, 30), false, "TalkPoint 28,39", "TalkPoint 45,25"},
    {3, large(12, 12, StudentTip), student(30, 10), true, "", ""},
    {4, small(1, 12, StudentTip), student(11, 10), true, "TalkPoint 47,3", ""},
    {5, large(12, 12, SeatTip), seatText(30, 10), false, "TuitionArea 27,39", ""},
    {6, small(1, 12, StudentTip), student(10, 10), true, "TuitionArea 47,3", ""},
    {7, large(12, 12, SeatTip), seatText(30, 10), false, "Screen 28,39", ""},
    {8, large(12, 12, SeatTip), seatText(30, 10), false, "TalkPoint 45,39; Screen 8,39", ""},
    {9, small(1, 12, StudentTip), student(11, 10), true, "Screen 45,3", ""},
    {10, large(12, 12, NameTip), studentName(30, 10), false, "TalkPoint 45,39; Screen 7,39", ""},
    {11, large(12, 12, SeatTip), seatText(30, 10), false, "Keyboard 28,39", ""},
    {12, large(12, 12, SeatTip), seatText(30, 10), false, "Screen 7,39; Keyboard 45,39", ""},
    {13, large(12, 12, SeatTip), seatText(30, 10), false, "TalkPoint 45,39; Keyboard 7,39", ""},
    {14, small(1, 15, SeatTip), seatText(11, 10), false, "TalkPoint 50,5; Screen 3,39; Keyboard 50,39",
     "TalkPoint 45,5; Screen 8,39; Keyboard 45,39"},
    {15, small(1, 12, StudentTip), student(11, 10), true, "Keyboard 45,2", ""},
    {16, large(12, 12, NameTip), studentName(30, 10), false, "Screen 7,39; Keyboard 45,39", ""},
    {17, large(12, 12, NameTip), studentName(30, 10), false, "TalkPoint 45,42; Keyboard 7,40", ""},
    {18, small(1, 12, NameTip), studentName(11, 10), false, "TalkPoint 47,3; Screen 7,42; Keyboard 45,42", ""},
    {19, large(12, 12, SeatTip), seatText(30, 10), false, "Music 27,39 [Music4]", ""},
    {20, large(12, 12, SeatTip), seatText(30, 10), false, "TalkPoint 45,39; Music 8,39 [Music4]", ""},
    {21, small(1, 12, StudentTip), student(11, 10), true, "Music 45,5 [Music4]", ""},
    {22, large(12, 12, NameTip), studentName(30, 10), false, "TalkPoint 45,39; Music 7,39 [Music4]", ""},
    {23, large(12, 12, SeatTip), seatText(11, 30), false, "Select 28,39", "Select 45,25"},
    {24, small(1, 12, StudentTip), student(11, 10), true, "Select 45,5", ""},
    {25, large(12, 12, SeatTip), seatText(30, 10), false, "HearSpy 28,39", ""},
    {26, large(12, 12, SeatTip), seatText(30, 10), false, "InsExercise 28,39", ""},
    {27, small(1, 12, StudentTip), student(11, 10), true, "HearSpy 45,5", ""},
    {28, small(1, 12, StudentTip), student(11, 10), true, "InsExercise 45,5", ""},
    {29, large(22, 30, SeatTip), seatText(43, 30), false, "Call 10,31 [WhiteImage]", ""},
    {30, small(37, 13, StudentTip), student(43, 10), true, "Call 10,10 [RedImage]", ""},
    {31, large(-5, 30, SeatTip, 11), seatText(11, 30), false, "answer 55,28", "answer 50,29"},
    {32, large(-5, 12, SeatTip, 11), seatText(11, 12), false, "Screen 27,39; answer 55,10",
     "Screen 27,39; answer 50,10"},
    {33, large(-5, 12, SeatTip, 11), seatText(11, 12), false, "TalkPoint 27,39; answer 55,10",
     "TalkPoint 27,39; answer 50,10"},
    {34, large(-5, 12, SeatTip, 11), seatText(11, 12), false, "TalkPoint 45,39; Screen 8,39; answer 55,10",
     "TalkPoint 45,39; Screen 8,39; answer 50,10"},
    {35, small(1, 12, StudentTip), student(11, 10), true, "answer 53,9", ""},
    {36, small(1, 12, NameTip), studentName(11, 10), false, "Screen 27,39; answer 53,9", ""},
    {37, small(1, 12, NameTip), studentName(11, 10), false, "TalkPoint 27,39; answer 53,9", ""},
    {38, small(1, 12, NameTip), studentName(11, 10), false, "TalkPoint 45,39; Screen 8,39; answer 53,9", ""},
    {39, large(12, 12, SeatTip), seatText(30, 10), false, "Mp3Rec 26,39", ""},
    {40, large(12, 12, SeatTip), seatText(30, 10), false, "TalkPoint 45,39; Mp3Rec 5,39", ""},
    {41, small(4, 12, StudentTip), student(11, 10), true, "Mp3Rec 49,3", ""},
    {42, large(12, 12, NameTip), studentName(30, 10), false, "TalkPoint 45,42; Mp3Rec 7,40", ""},
    {43, large(12, 12, SeatTip), seatText(30, 10), false, "DisOper 26,39", ""},
    {44, large(12, 12, SeatTip), seatText(30, 10), false, "Mp3Rec 5,39; DisOper 45,39", ""},
    {45, large(12, 12, SeatTip), seatText(30, 10), false, "TalkPoint 45,39; DisOper 5,39", ""},
    {46, small(1, 15, SeatTip), seatText(11, 10), false, "TalkPoint 50,5; Mp3Rec 5,39; DisOper 50,40",
     "TalkPoint 45,5; Mp3Rec 5,39; DisOper 50,40"},
    {47, small(5, 12, StudentTip), student(11, 10), true, "DisOper 51,4", ""},
    {48, large(12, 12, NameTip), studentName(30, 10), false, "Mp3Rec 7,40; DisOper 45,41", ""},
    {49, large(12, 12, NameTip), studentName(30, 10), false, "TalkPoint 45,40; DisOper 7,40", ""},
    {50, small(1, 14, NameTip), studentName(11, 10), false, "TalkPoint 45,40; Mp3Rec 7,40; DisOper 50,5", ""},
    {51, large(12, 12, SeatTip), seatText(30, 10), false, "NoAttend 27,39", ""},
    {52, small(1, 12, StudentTip), student(10, 10), true, "NoAttend 47,3", ""},
    {53, large(12, 12, SeatTip), seatText(30, 10), false, "Translate 28,39", ""},
    {54, small(1, 12, StudentTip), student(11, 10), true, "Translate 45,4", ""},
    {55, large(12, 12, SeatTip), seatText(30, 10), false, "Screen 8,39; Translate 45,39", ""},
    {56, large(12, 12, NameTip), studentName(30, 10), false, "Screen 7,39; Translate 45,39", ""},
    {57, large(12, 12, SeatTip), seatText(30, 10), false, "Screen 8,39; Mp3Rec 45,39", ""},
    {58, large(12, 12, NameTip), studentName(30, 10), false, "Screen 7,39; Mp3Rec 45,39", ""},
};

// For state 3 in code mode this gives "code 12,12 w65 12pt < 12 >; name 9,49 'Ann ' < n1 >; plate
// 6,42"; since the comparison is exact, the order of the pieces matters.
std::string expected(const std::string &label, bool plate, const std::string &icons)
{
    std::string all = label;
    if (plate)
        all += "; " + Plate;
    if (!icons.empty())
        all += "; " + icons;
    return all;
}

} // namespace

// Each state drawn on a seat whose face controls are hidden shows exactly
// its row: label form, place, caption and tooltip, name plate, icons with
// their places and pictures, answer box.
TEST(FaceTable, EveryStateShowsItsRowInBothLabelModes)
{
    ASSERT_EQ(std::size(Cases), 58u);
    for (const FaceCase &c : Cases) {
        for (const bool code : {true, false}) {
            // Each mode gets a fresh fixture, so nothing from one draw carries into the next.
            SeatFaceFixture f;
            f.codeMode(code);
            f.draw(c.state);
            // Text mode uses textIcons only when the row gives it.
            const std::string &icons = !code && !c.textIcons.empty() ? c.textIcons : c.icons;
            EXPECT_EQ(f.shown(), expected(code ? c.code : c.text, c.plate, icons))
                << "state " << c.state << (code ? " in code mode" : " in text mode");
        }
    }
}

// For state 3 in code mode the caption is FormatSiteLocate's "10-5 " with no extra padding, and
// the text label stays hidden.
TEST(FaceTable, CodeLabelCaptionIsTheLocateCodeAndItsFontIsNeverBold)
{
    SeatFaceFixture f;
    f.codeMode(true);
    // Bold is set before the draw, so a false result shows the draw clears it.
    f.edit(SeatElement::SiteLocateLabel).FontBold = true;
    f.draw(3);
    EXPECT_EQ(f.at(SeatElement::SiteLocateLabel).Caption, QStringLiteral("10-5 "));
    EXPECT_FALSE(f.at(SeatElement::SiteLocateLabel).FontBold);
    EXPECT_FALSE(f.at(SeatElement::StdNoLabel).Visible);
}
