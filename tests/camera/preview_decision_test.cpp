// The preview decision row by row: what the teacher's preview shows for
// each combination of material, students and stage, the switching steps and
// whether the ZYL boxes leave video mode at the end.
#include "camera/preview_decision.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using A = PreviewAction;

// Builds the expected status texts from UTF-8 literals, so the non-ASCII text compares equal to
// the QString the decision returns.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The inputs of each case start from nothing wanted.
struct RowCase {
    // Label printed with each failed expectation; the number that starts it is not always the
    // expected row, as the Cancel case expecting row 4 shows.
    const char *name;
    std::function<void(PreviewInputs &)> set;
    int row;
    // Exact status text, compared character for character, doubled spaces included.
    QString status;
    // Expected switching steps in order; an empty list means the decision switches nothing.
    std::vector<PreviewAction> actions;
    // Only the first three cases expect false; every later case keeps the default true.
    bool zylAtEnd = true;
};

void material(PreviewInputs &in, int connector)
{
    in.material = connector;
}

// Turns on video monitoring and marks the seats; seatCount keeps the full number given, even above
// four, which the five-seat case relies on.
void students(PreviewInputs &in, std::initializer_list<int> seats, std::initializer_list<const char *> channels)
{
    in.videoSpyOn = true;
    in.seatCount = int(seats.size());
    size_t i = 0;
    for (int seat : seats) {
        // Only the first four seats fit in seats; later ones are counted but not stored.
        if (i < 4)
            in.seats[i] = seat;
        ++i;
    }
    i = 0;
    // Channel texts go to the same positions as the seats; every caller passes at most four.
    for (const char *text : channels)
        in.seatChannelTexts[i++] = QString::fromLatin1(text);
    in.firstSeatChannelText = in.seatChannelTexts[0];
}

// In the cases, a stage channel of 101, 104, 105 or 107 shows through the material integrator
// (VOQ-VC) and 12 through the picture integrator (VOQ-VA).
void stage(PreviewInputs &in, int channel)
{
    in.stageWanted = true;
    in.stageChannel = channel;
}

// The table is built once, on the first call, in a function-local static, so its lambdas and
// strings outlive each test loop.
const std::vector<RowCase> &rowCases()
{
    static const std::vector<RowCase> cases = {
        {"1 document camera kept", [](PreviewInputs &in) { in.videoBroadcast = true; in.videoSourceChoice = in.videoCombChoice = 9; },
         1, u("預視畫面: 取消音源按鍵 , 但仍要繼續保留文件提示機的影像"), {}, false},
        {"2 nothing to show", [](PreviewInputs &in) { in.videoSourceChoice = 4; },
         2, u("預視畫面: 沒有任何影像 (教材電腦)"),
         {{A::ResetLayout}, {A::DefaultInput}, {A::ZylVideoOn}, {A::ClearSourceChoice}}, false},
        {"3 keep the document camera: OK",
         [](PreviewInputs &in) {
             in.videoBroadcast = true;
             in.videoSourceChoice = in.videoCombChoice = 9;
             material(in, 4);
             // With a video broadcast of choice 9 and a new material, answering to keep the
             // document camera switches nothing.
             in.keepDocumentCamera = true;
         },
         3, u("預視畫面: 要保留文件提示機的影像"), {}, false},
        {"3 keep the document camera: Cancel",
         [](PreviewInputs &in) {
             in.videoBroadcast = true;
             in.videoSourceChoice = in.videoCombChoice = 9;
             material(in, 4);
             // Declining keeps the material: the source choice becomes connector 4, the layout
             // resets, then the material input switches.
             in.keepDocumentCamera = false;
         },
         4, u("預視畫面: 教材  ( VOQ-VC 接頭= 4 )"),
         {{A::SetSourceChoice, 4}, {A::ResetLayout}, {A::MaterialInput, 4}}},
        {"4 material just chosen",
         [](PreviewInputs &in) {
             in.videoBroadcast = true;
             in.videoSourceChoice = in.videoCombChoice = 9;
             material(in, 9);
             // A material picked just now goes to row 4 without the question and without setting
             // the source choice.
             in.materialJustChosen = true;
         },
         4, u("預視畫面: 教材  ( VOQ-VC 接頭= 9 )"), {{A::ResetLayout}, {A::MaterialInput, 9}}},
        {"5 a student's movable camera",
         [](PreviewInputs &in) {
             in.optStudentMoveCcd = true;
             students(in, {12, 13}, {"", ""});
             // Channel 103 is a material integrator connector, so the input switches to it and the
             // camera of seat 12, the first seat, is aimed.
             in.firstSeatCameraChannel = 103;
         },
         5, u("預視畫面: 學生  ( VOQ-VC 接頭= 103 )"), {{A::MaterialInput, 103}, {A::AimCamera, 12}}},
        {"6 a student's channel on the picture integrator",
         [](PreviewInputs &in) {
             in.optStudentMoveCcd = true;
             students(in, {12}, {""});
             // Channel 14 is no material connector; the status names the picture integrator but no
             // step is expected.
             in.firstSeatCameraChannel = 14;
         },
         6, u("預視畫面: 學生  ( VOQ-VA 接頭= 14 )"), {}},
        {"7 one student full screen",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             // The channel text " 7 " is read as 7 despite its spaces.
             students(in, {5}, {" 7 "});
         },
         7, u("預視畫面: 學生 ( 全畫面 VOQ-VA 接頭= 7 )"), {{A::FullScreen, 7}}},
        {"8 one student without a channel",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             // A blank channel text gives "?" in the status and no step.
             students(in, {5}, {"  "});
         },
         8, u("預視畫面: 學生 ( 全畫面 VOQ-VA 接頭= ? )"), {}},
        {"9 quad with a blank and a missing seat",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             // Three seats make a quad: the blank text becomes 0 and the missing fourth window
             // also shows 0.
             students(in, {2, 4, 6}, {"3", "", "12"});
         },
         9, u("預視畫面: 學生 ( 畫面 4 分割 VOQ-VA 接頭= 3 ,  0 ,  12 ,  0 )"),
         {{A::Quad, 0, {3, 0, 12, 0}}}},
        {"10 no picture integrator", [](PreviewInputs &in) { students(in, {2}, {"3"}); },
         10, u("未安裝子母畫面整合器 ( VOQ-VA )"), {}},
        {"11 material with one student inset",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             material(in, 8);
             // With the picture integrator, the material is the main picture and the student's
             // channel 3 the inset.
             students(in, {2}, {"3"});
         },
         11, u("預視畫面: 教材 ( 母畫面 VOQ-VC 接頭 =  8 )、學生 ( 子畫面 VOQ-VA 接頭 =  3 )"),
         {{A::MaterialInput, 8}, {A::PictureInPicture, 3}}},
        {"12 material and a student without a channel",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             material(in, 8);
             students(in, {2}, {""});
         },
         12, u("預視畫面: 教材 ( 母畫面 VOQ-VC 接頭 =  8 )、學生 ( 子畫面 VOQ-VA 接頭 = ? )"), {}},
        {"13 material and several students",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             material(in, 8);
             // Five seats with a material still give a quad of the first four channels, and the
             // status names the students only.
             students(in, {1, 2, 3, 4, 5}, {"1", "2", "3", "4"});
         },
         13, u("預視畫面: 學生 ( 畫面 4 分割 VOQ-VA 接頭= 1 ,  2 ,  3 ,  4 )"), {{A::Quad, 0, {1, 2, 3, 4}}}},
        {"14 material and a student's camera first",
         [](PreviewInputs &in) {
             material(in, 8);
             students(in, {7}, {""});
             // Without the picture integrator a student's camera channel 110 takes priority over
             // the material, marked (X).
             in.firstSeatCameraChannel = 110;
         },
         14, u("預視畫面: 教材(X)、學生(優先顯示 ,  VOQ-VC 接頭= 110 )"),
         {{A::MaterialInput, 110}, {A::AimCamera, 7}}},
        {"15 a student's channel that is no camera input",
         [](PreviewInputs &in) {
             material(in, 8);
             students(in, {7}, {""});
             // Channel 20 lies outside the camera inputs, so only an error text is expected.
             in.firstSeatCameraChannel = 20;
         },
         15, u("學生的 '視訊通道' 應該設定在 CCD1～ CCD0 範圍內 !"), {}},
        {"16 stage camera", [](PreviewInputs &in) { stage(in, 105); },
         16, u("預視畫面: 表演區  ( VOQ-VC 接頭= 105 )"), {{A::MaterialInput, 105}}},
        {"17 stage on the picture integrator", [](PreviewInputs &in) { stage(in, 12); },
         17, u("預視畫面: 表演區  ( VOQ-VA 接頭= 12 )"), {{A::FullScreen, 12}}},
        {"18 material and a stage camera",
         [](PreviewInputs &in) {
             material(in, 8);
             stage(in, 101);
         },
         18, u("預視畫面: 教材(X)、表演區  ( 優先顯示 VOQ-VC 接頭= 101 )"), {{A::MaterialInput, 101}}},
        {"19 material with the stage inset",
         [](PreviewInputs &in) {
             material(in, 8);
             // A stage channel of 12 becomes the inset over the material, as the student does in
             // row 11.
             stage(in, 12);
         },
         19, u("預視畫面: 教材 ( 母畫面 VOQ-VC 接頭 =  8 )、表演區 ( 子畫面 VOQ-VA 接頭 =  12 )"),
         {{A::MaterialInput, 8}, {A::PictureInPicture, 12}}},
        {"20 students and the stage, picture integrator",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             students(in, {2}, {"3"});
             stage(in, 12);
         },
         20, u("預視畫面: 學生(X)、表演區  ( 優先顯示 VOQ-VA 接頭= 12 )"), {{A::FullScreen, 12}}},
        {"20 with a stage camera: the material integrator shows it",
         [](PreviewInputs &in) {
             in.optKindMother = true;
             students(in, {2}, {"3"});
             // Even with the picture integrator, a stage camera on 104 shows through the material
             // integrator, and row 21 is expected.
             stage(in, 104);
         },
         21, u("預視畫面: 學生(X)、表演區  ( 優先顯示 VOQ-VC 接頭= 104 )"), {{A::MaterialInput, 104}}},
        {"21 students and the stage, no picture integrator",
         [](PreviewInputs &in) {
             students(in, {2}, {"3"});
             // Without the picture integrator the stage channel 12 is still sent as a material
             // input.
             stage(in, 12);
         },
         21, u("預視畫面: 學生(X)、表演區  ( 優先顯示 VOQ-VC 接頭= 12 )"), {{A::MaterialInput, 12}}},
        {"22 all three",
         [](PreviewInputs &in) {
             material(in, 8);
             students(in, {2}, {"3"});
             stage(in, 12);
         },
         22, u("預視畫面: 教材 ( 母畫面 VOQ-VC 接頭 =  8 )、學生(X)、表演區 ( 子畫面 VOQ-VA 接頭 =  12 )"),
         {{A::MaterialInput, 8}, {A::PictureInPicture, 12}}},
        {"22 with a stage camera: the material integrator shows it",
         [](PreviewInputs &in) {
             material(in, 8);
             students(in, {2}, {"3"});
             // With all three wanted, a stage camera on 107 overrides both material and students,
             // while stage channel 12 in the previous case left the material as main picture.
             stage(in, 107);
         },
         22, u("預視畫面: 教材(X)、學生(X)、表演區  ( 優先顯示 VOQ-VC 接頭= 107 )"), {{A::MaterialInput, 107}}},
    };
    return cases;
}

} // namespace

// Each row starts from a default PreviewInputs altered only by its setter, so no state carries
// over between cases.
TEST(PreviewDecision, EveryRowOfTheTable)
{
    for (const RowCase &k : rowCases()) {
        PreviewInputs in;
        k.set(in);
        const PreviewDecision d = DecidePreview(in);
        EXPECT_EQ(d.row, k.row) << k.name;
        EXPECT_EQ(d.status, k.status) << k.name;
        EXPECT_EQ(d.actions, k.actions) << k.name;
        EXPECT_EQ(d.zylAtEnd, k.zylAtEnd) << k.name;
        // No row in the table leaves the keep-document question open; that case is tested on its
        // own below.
        EXPECT_FALSE(d.askKeepDocument) << k.name;
    }
}

TEST(PreviewDecision, TheDocumentCameraQuestionComesBeforeTheAnswer)
{
    PreviewInputs in;
    in.videoBroadcast = true;
    in.videoSourceChoice = in.videoCombChoice = 9;
    material(in, 4);
    // The inputs of row 3 without an answer yet: the decision asks and switches nothing.
    const PreviewDecision ask = DecidePreview(in);
    EXPECT_TRUE(ask.askKeepDocument);
    EXPECT_TRUE(ask.actions.empty());
    // Without the video broadcast the material shows at once.
    in.videoBroadcast = false;
    // Without a broadcast there is nothing to keep, so row 4 follows at once.
    EXPECT_EQ(DecidePreview(in).row, 4);
}

TEST(PreviewDecision, StudentsNeedMonitoringAndAMarkedSeat)
{
    PreviewInputs in;
    in.optKindMother = true;
    students(in, {3}, {"5"});
    // Marked seats with monitoring off count as no students, giving row 2.
    in.videoSpyOn = false;
    EXPECT_EQ(DecidePreview(in).row, 2) << "monitoring off: the students are not wanted";
    in.videoSpyOn = true;
    in.seatCount = 0;
    EXPECT_EQ(DecidePreview(in).row, 2);
    // NumberText gives two characters for both: a space pads 5, the sign fills that place for -1.
    EXPECT_EQ(NumberText(5), QStringLiteral(" 5"));
    EXPECT_EQ(NumberText(-1), QStringLiteral("-1"));
}
