// Every cell of the dispatch: the implementation the facade runs for each
// operation and box type, or nothing at all.
#include "boxcmd_fixture.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/dispatch_table.h"
#include "core/advance_options.h"

#include <QStringList>

#include <functional>
#include <map>

namespace {

// A model by the name the documented dispatch below gives it.
const char *boxModelName(BoxModel model)
{
    // Maps each model to the token used in the Documented strings; None becomes "-", the token for
    // a cell that runs no implementation.
    switch (model) {
    case BoxModel::None: return "-";
    case BoxModel::KA: return "KA";
    case BoxModel::KB: return "KB";
    case BoxModel::KC: return "KC";
    case BoxModel::KD: return "KD";
    case BoxModel::Card: return "Card";
    case BoxModel::Soft: return "Soft";
    }
    // Reached only for a value outside the enumerators, which then matches no column token.
    return "?";
}

// The dispatch as the command set documents it, columns 1, 2, 3, 4/6,
// 5 card, 5 soft.
const std::map<std::string, std::string> Documented = {
    {"ApplyNullSeats", "KA KB KC KD Card Soft"},
    {"ApplyDataAdSeats", "- - - - - -"},
    {"ApplyTuitionSeats", "KA KB KC KD Card Soft"},
    {"ApplyExerciseSeats", "KA KB KC KD Card Soft"},
    {"ApplyBroadcastSeats", "KC KC KC KC KC -"},
    {"ResendSeatRouting", "KA KB KC KD Card Soft"},
    {"ApplyFreeMusicSeats", "KA KB KC KD Card Soft"},
    {"ApplyExamSeats", "KA KB KC KD Card Soft"},
    {"ApplyTranSysSeats", "- KC KC KD Card -"},
    {"ApplyNetPhoneSeats", "KA KB KC KD Card Soft"},
    {"ApplyTranslateSeats", "- - - - - -"},
    {"SendChannelMask", "KA KB KC KD Card Soft"},
    {"ApplyMonitorSeats", "KA KB KC KD Card Soft"},
    {"ResetAllRouting", "KA KD KD KD KD -"},
    {"SendBoxStartup", "KA KC KC KC KC -"},
    {"SendBoxShutdown", "KA KC KC KC KC -"},
    {"BeginRouteBatch", "KC KC KC KC KC -"},
    {"EndRouteBatch", "KC KC KC KC KC -"},
    {"SendRouteIdle", "KC KC KC KC KC -"},
    {"StartAnswerCollect", "- KC KC KC KC -"},
    {"StopAnswerCollect", "KC KC KC KC KC -"},
    {"TestBoxLink", "KA KB KC KD Card -"},
    {"EndBoxLinkTest", "- Card Card Card Card -"},
    {"SetBoxCallEnable", "- KB KB Card Card -"},
    {"ClearBoxCall", "- KB KB Card Card -"},
    {"SetTeacherEarSource", "- KB KB KB KB -"},
    {"SetEarSourceLevel", "- Card Card Card Card -"},
    {"QueryBoxCallMode", "- Card Card Card Card -"},
    {"SendItemModeToBoxes", "- KB KB KB KB -"},
    {"SetBoxBusy", "Card Card Card Card Card -"},
    {"ResetSourceMode", "- Card Card Card Card -"},
    {"StartBoxPlayback", "- - KC KD Card Soft"},
    {"StopBoxPlayback", "- - KC KD Card Soft"},
    {"StartTuitionMode", "- - Card Card Card -"},
    {"StartExerciseMode", "- - - - - -"},
    {"StartBroadcastMode", "- - Card Card Card -"},
    {"RunPellarCommand", "- - - - Card Soft"},
    {"StartFreeMusicMode", "KA KB KC KD Card Soft"},
    {"StopFreeMusicMode", "KA Soft Soft Soft Soft Soft"},
    {"RouteDataAdSource", "KA KB KC KD Card Soft"},
    {"RouteExerciseSource", "KA KB KC KD Card Soft"},
    {"SelectTeacherSource", "KA KB KC KD Card Soft"},
    {"ToggleMonitorOut", "KA KB KC KD Card Soft"},
    {"ToggleSpeaker", "KA KB KC KD Card -"},
    {"RouteActiveSources", "KA KC KC KD Card -"},
    {"RouteBroadcastSource", "KA KB KC KD Card Soft"},
    {"SendExerciseRouting", "KA KB KC KD Card Soft"},
    {"StartExamMode", "KA KB KC KD Card Soft"},
    {"StopExamMode", "KA KB KC KD Card Soft"},
    {"IssueExamQuestion", "KA KB KC KD Card Soft"},
    {"CollectExamAnswers", "KA KB KC KD Card Soft"},
    {"ResetExamQuestion", "KD KD KD KD KD -"},
    {"SetAnswerPadMode", "- KB KB Card Card -"},
    {"StartNetPhoneMode", "- KB KD KD KD KD"},
    {"StopNetPhoneMode", "- KD KD KD KD KD"},
    {"HandlePhoneDial", "- KB KD KD KD KD"},
    {"HandlePhoneAnswer", "- KB KC KD Card Card"},
    {"HandlePhoneHangUp", "- KB KC KD Card Card"},
    {"ResetPhoneSeat", "- Soft Soft Soft Soft Soft"},
    {"CheckPhoneRinging", "- KB KC KD Card Soft"},
    {"RouteTapeSeats", "- KB KC KD Card Soft"},
    {"StartRatingListen", "- Soft Soft Soft Soft Soft"},
    {"StopRatingListen", "- KC KC KC KC KC"},
    {"HandleRecorderReply", "- KC KC KD Card Soft"},
    {"SendSeatRecordCommand", "- KB KC KD Card Soft"},
    {"SendSeatTapeCommand", "- KB KC KD Card Soft"},
    {"StartTranSysMode", "- KC KC KD Card -"},
    // Box type 2 stops function 10 as its start pairs with, not with the
    // free-source stop.
    {"StopTranSysMode", "- KD KD KD KD -"},
    {"RouteTranSysSource", "- KC KC KD Card Soft"},
    {"RouteTranSysSpeaker", "- KC KC KD Card Soft"},
    {"RouteTranSysMonitorOut", "- KC KC KD Card Soft"},
    {"StartSeatTranslate", "- KB KC KD Card -"},
    {"StopSeatTranslate", "- Card Card Card Card -"},
};

using Invoke = std::function<void(Console &)>;

// Each operation called the way its callers call it.
Invoke invokerFor(BoxOp op)
{
    using namespace ConnectSub;
    // Operations that take arguments are wrapped in lambdas with fixed values, mostly seat or
    // source 1 and true for flags, so every case fits the same Invoke signature.
    switch (op) {
    case BoxOp::ApplyNullSeats: return ApplyNullSeats;
    case BoxOp::ApplyDataAdSeats: return ApplyDataAdSeats;
    case BoxOp::ApplyTuitionSeats: return ApplyTuitionSeats;
    case BoxOp::ApplyExerciseSeats: return [](Console &c) { ApplyExerciseSeats(c, 0, false); };
    case BoxOp::ApplyBroadcastSeats: return ApplyBroadcastSeats;
    case BoxOp::ResendSeatRouting: return [](Console &c) { ResendSeatRouting(c, 1); };
    case BoxOp::ApplyFreeMusicSeats: return ApplyFreeMusicSeats;
    case BoxOp::ApplyExamSeats: return ApplyExamSeats;
    case BoxOp::ApplyTranSysSeats: return ApplyTranSysSeats;
    case BoxOp::ApplyNetPhoneSeats: return [](Console &c) { ApplyNetPhoneSeats(c, 0, false); };
    case BoxOp::ApplyTranslateSeats: return ApplyTranslateSeats;
    case BoxOp::SendChannelMask: return SendChannelMask;
    case BoxOp::ApplyMonitorSeats: return ApplyMonitorSeats;
    case BoxOp::ResetAllRouting: return ResetAllRouting;
    case BoxOp::SendBoxStartup: return SendBoxStartup;
    case BoxOp::SendBoxShutdown: return SendBoxShutdown;
    case BoxOp::BeginRouteBatch: return BeginRouteBatch;
    case BoxOp::EndRouteBatch: return EndRouteBatch;
    case BoxOp::SendRouteIdle: return SendRouteIdle;
    case BoxOp::StartAnswerCollect: return StartAnswerCollect;
    case BoxOp::StopAnswerCollect: return StopAnswerCollect;
    // The link test runs for the teacher (seat 0, true), which the control tests show sends a
    // frame even with no teacher channel set up.
    case BoxOp::TestBoxLink: return [](Console &c) { TestBoxLink(c, 0, true); };
    case BoxOp::EndBoxLinkTest: return EndBoxLinkTest;
    case BoxOp::SetBoxCallEnable: return [](Console &c) { SetBoxCallEnable(c, true); };
    case BoxOp::ClearBoxCall: return [](Console &c) { ClearBoxCall(c, 1); };
    case BoxOp::SetTeacherEarSource: return [](Console &c) { SetTeacherEarSource(c, 2); };
    case BoxOp::SetEarSourceLevel: return [](Console &c) { SetEarSourceLevel(c, 3); };
    case BoxOp::QueryBoxCallMode: return [](Console &c) { QueryBoxCallMode(c, 1); };
    case BoxOp::SendItemModeToBoxes: return [](Console &c) { SendItemModeToBoxes(c, 0); };
    case BoxOp::SetBoxBusy:
        return [](Console &c) {
            // SetBoxBusy writes its bracket only on host version 1, so the invoker switches the
            // rig from 3 to 1 before calling; the soft-variant cell, which must write nothing, is
            // then checked where the card columns would write.
            c.options.OptVoqHostVer = 1;
            SetBoxBusy(c, true);
        };
    case BoxOp::ResetSourceMode: return ResetSourceMode;
    case BoxOp::StartBoxPlayback: return StartBoxPlayback;
    case BoxOp::StopBoxPlayback: return StopBoxPlayback;
    case BoxOp::StartTuitionMode: return StartTuitionMode;
    case BoxOp::StartExerciseMode: return StartExerciseMode;
    case BoxOp::StartBroadcastMode: return StartBroadcastMode;
    case BoxOp::RunPellarCommand: return RunPellarCommand;
    case BoxOp::StartFreeMusicMode: return StartFreeMusicMode;
    case BoxOp::StopFreeMusicMode: return [](Console &c) { StopFreeMusicMode(c, true); };
    case BoxOp::RouteDataAdSource: return [](Console &c) { RouteDataAdSource(c, 1); };
    case BoxOp::RouteExerciseSource: return [](Console &c) { RouteExerciseSource(c, 1); };
    case BoxOp::SelectTeacherSource: return [](Console &c) { SelectTeacherSource(c, 1); };
    case BoxOp::ToggleMonitorOut: return ToggleMonitorOut;
    case BoxOp::ToggleSpeaker: return ToggleSpeaker;
    case BoxOp::RouteActiveSources:
        return [](Console &c) {
            // The speaker is switched on at channel 70 before routing, the same setting the
            // control tests make through amplifier(70).
            c.options.OptSpeaker = true;
            c.options.OptSpeakerChannel = 70;
            RouteActiveSources(c, 1, true);
        };
    case BoxOp::RouteBroadcastSource: return [](Console &c) { RouteBroadcastSource(c, 2); };
    case BoxOp::SendExerciseRouting: return SendExerciseRouting;
    case BoxOp::StartExamMode: return StartExamMode;
    case BoxOp::StopExamMode: return [](Console &c) { StopExamMode(c, true); };
    case BoxOp::IssueExamQuestion: return [](Console &c) { IssueExamQuestion(c, 1); };
    case BoxOp::CollectExamAnswers: return [](Console &c) { CollectExamAnswers(c, 1); };
    case BoxOp::ResetExamQuestion: return ResetExamQuestion;
    case BoxOp::SetAnswerPadMode: return SetAnswerPadMode;
    case BoxOp::StartNetPhoneMode: return StartNetPhoneMode;
    case BoxOp::StopNetPhoneMode: return [](Console &c) { StopNetPhoneMode(c, true); };
    case BoxOp::HandlePhoneDial: return [](Console &c) { HandlePhoneDial(c, 1, 2); };
    case BoxOp::HandlePhoneAnswer: return [](Console &c) { HandlePhoneAnswer(c, 1); };
    case BoxOp::HandlePhoneHangUp: return [](Console &c) { HandlePhoneHangUp(c, 1); };
    case BoxOp::ResetPhoneSeat: return [](Console &c) { ResetPhoneSeat(c, 1); };
    case BoxOp::CheckPhoneRinging: return [](Console &c) { CheckPhoneRinging(c, 1); };
    case BoxOp::RouteTapeSeats: return [](Console &c) { RouteTapeSeats(c, 1, 4); };
    case BoxOp::StartRatingListen: return [](Console &c) { StartRatingListen(c, true); };
    case BoxOp::StopRatingListen: return StopRatingListen;
    case BoxOp::HandleRecorderReply: return [](Console &c) { HandleRecorderReply(c, 1, 0); };
    case BoxOp::SendSeatRecordCommand: return [](Console &c) { SendSeatRecordCommand(c, 1); };
    case BoxOp::SendSeatTapeCommand: return [](Console &c) { SendSeatTapeCommand(c, 1, 1); };
    case BoxOp::StartTranSysMode: return StartTranSysMode;
    case BoxOp::StopTranSysMode: return [](Console &c) { StopTranSysMode(c, true); };
    case BoxOp::RouteTranSysSource: return [](Console &c) { RouteTranSysSource(c, 2); };
    case BoxOp::RouteTranSysSpeaker: return RouteTranSysSpeaker;
    case BoxOp::RouteTranSysMonitorOut: return RouteTranSysMonitorOut;
    case BoxOp::StartSeatTranslate: return [](Console &c) { StartSeatTranslate(c, 1); };
    case BoxOp::StopSeatTranslate: return [](Console &c) { StopSeatTranslate(c, 1); };
    // Count is the number of operations, not one; allOperations stops before it, so the empty
    // function returned below is never invoked.
    case BoxOp::Count: break;
    }
    return {};
}

// The seven box configurations and the column each one reads.
struct BoxConfig {
    int boxType; // 55: box type 5 with software voice
    // Index into a Documented string after it is split on spaces: 0 for type 1 up to 5 for the
    // soft variant.
    int column;
};
// Types 4 and 6 both read column 3, so the shared 4/6 column is checked twice, once per type.
const BoxConfig Configs[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 3}, {5, 4}, {55, 5}};

// Every value from 0 below BoxOpCount, so a new enumerator is tested without being listed here.
std::vector<BoxOp> allOperations()
{
    std::vector<BoxOp> ops;
    for (std::size_t i = 0; i < BoxOpCount; ++i)
        ops.push_back(static_cast<BoxOp>(i));
    return ops;
}

// The table's own name for the operation names each parameterized case, so a failure shows which
// operation broke.
std::string opName(const ::testing::TestParamInfo<BoxOp> &info)
{
    return dispatchRow(info.param).name;
}

class DispatchRow : public ::testing::TestWithParam<BoxOp> {};

} // namespace

// One operation on each of the seven box configurations, each on a fresh
// console.
TEST_P(DispatchRow, EachColumnRunsTheDocumentedImplementationOrSendsNothing)
{
    const BoxOp op = GetParam();
    const std::string name = dispatchRow(op).name;
    // An operation missing from Documented fails here before any column is tried.
    ASSERT_TRUE(Documented.count(name)) << name;
    // For example ResetAllRouting splits into KA KD KD KD KD -, so box type 2 expects KD and type
    // 55 expects -.
    const QStringList columns = QString::fromStdString(Documented.at(name)).split(QLatin1Char(' '));
    // Seven configurations, so each operation runs seven times, once per box type.
    for (const BoxConfig &config : Configs) {
        SCOPED_TRACE("box type " + std::to_string(config.boxType));
        const std::string expected = columns.at(config.column).toStdString();
        // A fresh rig per configuration keeps state left by one box type's run, such as a busy or
        // sent flag, out of the next.
        BoxCmdRig rig;
        rig.configure(config.boxType, 3);
        // Seats 1 and 2 are active with their own channels as box codes, so seat-addressed
        // operations have a box to reach.
        rig.activeSeats({1, 2});
        std::vector<std::string> seen;
        // The hook records only dispatches of the operation under test, since one operation may
        // dispatch others on its way.
        rig.c().boxcmd.onDispatch = [&](BoxOp seenOp, BoxModel model) {
            if (seenOp == op)
                seen.push_back(boxModelName(model));
        };
        // The invoker runs through the facade, which reports the model it chose to onDispatch.
        invokerFor(op)(rig.c());

        // Even a "-" cell must pass through the dispatch and report None; an operation that
        // bypasses the dispatch fails here.
        ASSERT_FALSE(seen.empty()) << name << " never reached the dispatch";
        // Only the first dispatch of this operation is compared.
        EXPECT_EQ(seen.front(), expected);
        // The facade's own sequences (translation, team batch) run anyway.
        if (expected == "-" && op != BoxOp::ApplyTranslateSeats && op != BoxOp::SendExerciseRouting) {
            EXPECT_TRUE(rig.frames().empty()) << name;
        }
    }
}

// One test instance per operation, named after its row in the dispatch table.
INSTANTIATE_TEST_SUITE_P(AllOperations, DispatchRow, ::testing::ValuesIn(allOperations()), opName);

TEST(DispatchTable, DocumentsEveryOperationOnce)
{
    // The sizes match only if Documented has exactly one entry per operation, since map keys
    // cannot repeat.
    EXPECT_EQ(Documented.size(), BoxOpCount);
    // Each row of BoxDispatchTable must carry a name that Documented knows; a misspelt row name
    // fails here.
    for (const BoxDispatchRow &row : BoxDispatchTable)
        EXPECT_TRUE(Documented.count(row.name)) << row.name;
}

TEST(DispatchTable, UnknownBoxTypesSelectNoColumn)
{
    // columnFor yields no column for box type 0 and for type 7 even with the soft flag; type 5
    // with the soft flag gives Soft5 and type 6 without it gives Type46.
    EXPECT_FALSE(columnFor(0, false));
    EXPECT_FALSE(columnFor(7, true));
    EXPECT_EQ(columnFor(5, true), BoxColumn::Soft5);
    EXPECT_EQ(columnFor(6, false), BoxColumn::Type46);
}

// The three applies marked (R): while an intercom click waits, box types 3,
// 4 and 6 run the record-switch apply of VOQ-KD instead; the other columns
// stay as they are.
TEST(DispatchTable, RecordSwitchRedirectsTheMarkedAppliesOnTypesThreeFourAndSix)
{
    // Expected cells with the record-switch flag on: the three marked applies read KD on type 3,
    // where Documented has KC; ApplyExerciseSeats, unmarked, keeps its documented row as a
    // control.
    const std::map<BoxOp, std::string> marked = {
        {BoxOp::ApplyNullSeats, "KA KB KD KD Card Soft"},
        {BoxOp::ApplyTuitionSeats, "KA KB KD KD Card Soft"},
        {BoxOp::ApplyExamSeats, "KA KB KD KD Card Soft"},
        {BoxOp::ApplyExerciseSeats, "KA KB KC KD Card Soft"}, // not marked
    };
    for (const auto &[op, cells] : marked) {
        const QStringList columns = QString::fromStdString(cells).split(QLatin1Char(' '));
        for (const BoxConfig &config : Configs) {
            SCOPED_TRACE(dispatchRow(op).name + std::string(" on box type ") + std::to_string(config.boxType));
            BoxCmdRig rig;
            // Host version 3 and seats 1 and 2, as in DispatchRow, so the record-switch flag is
            // the only difference.
            rig.configure(config.boxType, 3);
            rig.activeSeats({1, 2});
            rig.c().boxcmd.RecordSwitchFlag = true;
            std::vector<std::string> seen;
            const BoxOp wanted = op;
            // wanted is captured by value and seen by reference, so the hook compares against this
            // iteration's operation.
            rig.c().boxcmd.onDispatch = [&seen, wanted](BoxOp seenOp, BoxModel model) {
                if (seenOp == wanted)
                    seen.push_back(boxModelName(model));
            };
            invokerFor(op)(rig.c());
            // The operation must still reach the dispatch with the flag set.
            ASSERT_FALSE(seen.empty());
            // As in DispatchRow, only the first dispatch of the operation is compared.
            EXPECT_EQ(seen.front(), columns.at(config.column).toStdString());
        }
    }
}
