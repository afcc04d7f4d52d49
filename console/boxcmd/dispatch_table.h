/*
 * Selects, for each hardware operation, which box model's implementation runs in each of six
 * box-type columns, and for each ZYL operation which module runs for each ZYL version. Both tables
 * are constexpr arrays indexed by the enum value. dispatchRow and zylModuleFor cast the operation
 * straight to an index, which is sound only because a static_assert proves that row i holds
 * operation i. An entry may name a model other than its column's own, so one implementation can
 * serve several box types. BoxModel::None, or ZylModule::None, selects no implementation for that
 * column.
 */
#pragma once

#include "boxcmd/box_model.h"

#include <array>
#include <cstddef>

// The hardware operations of the facade that dispatch by box type.
enum class BoxOp : quint8 {
    // Function apply and routing frames
    ApplyNullSeats, ApplyDataAdSeats, ApplyTuitionSeats, ApplyExerciseSeats,
    // In this group ApplyDataAdSeats and ApplyTranslateSeats select nothing in any column, and
    // ApplyBroadcastSeats runs KC's implementation for every column except 5 soft.
    ApplyBroadcastSeats, ResendSeatRouting, ApplyFreeMusicSeats, ApplyExamSeats,
    ApplyTranSysSeats, ApplyNetPhoneSeats, ApplyTranslateSeats, SendChannelMask,
    ApplyMonitorSeats,
    // Control, start-up and link commands
    ResetAllRouting, SendBoxStartup, SendBoxShutdown, BeginRouteBatch, EndRouteBatch,
    SendRouteIdle, StartAnswerCollect, StopAnswerCollect, TestBoxLink, EndBoxLinkTest,
    SetBoxCallEnable, ClearBoxCall, SetTeacherEarSource, SetEarSourceLevel,
    QueryBoxCallMode, SendItemModeToBoxes, SetBoxBusy, ResetSourceMode,
    StartBoxPlayback, StopBoxPlayback, StartTuitionMode, StartExerciseMode,
    StartBroadcastMode, RunPellarCommand,
    // Audio sources, group broadcast, team practice
    StartFreeMusicMode, StopFreeMusicMode, RouteDataAdSource, RouteExerciseSource,
    SelectTeacherSource, ToggleMonitorOut, ToggleSpeaker, RouteActiveSources,
    RouteBroadcastSource, SendExerciseRouting,
    // Exam and in-class phone
    StartExamMode, StopExamMode, IssueExamQuestion, CollectExamAnswers,
    ResetExamQuestion, SetAnswerPadMode, StartNetPhoneMode, StopNetPhoneMode,
    HandlePhoneDial, HandlePhoneAnswer, HandlePhoneHangUp, ResetPhoneSeat,
    CheckPhoneRinging,
    // Box recorders, tape, rating, interpreter system
    RouteTapeSeats, StartRatingListen, StopRatingListen, HandleRecorderReply,
    SendSeatRecordCommand, SendSeatTapeCommand, StartTranSysMode, StopTranSysMode,
    RouteTranSysSource, RouteTranSysSpeaker, RouteTranSysMonitorOut,
    StartSeatTranslate, StopSeatTranslate,
    // Count must stay last. Enumerators start at zero and are consecutive, so its value is the
    // number of operations and the size of the table. A new operation needs its row at the same
    // position in BoxDispatchTable, or the static_assert below fails.
    Count
};
// Sizes BoxDispatchTable, so the array has exactly one slot per operation.
inline constexpr std::size_t BoxOpCount = static_cast<std::size_t>(BoxOp::Count);

// One row of the dispatch: the model whose implementation runs in each column
// (1, 2, 3, 4/6, 5 card, 5 soft). Where a model's operation only calls
// another model's, the row names the model called. recordSwitch: on box
// types 3, 4 and 6 a pending intercom click redirects the call to the
// record-switch apply.
struct BoxDispatchRow {
    // Must equal this row's index in the table; dispatchTableInOrder checks it at compile time.
    BoxOp op;
    // Text form of the operation; each row spells its own enumerator.
    const char *name;
    // Indexed by column in the order of the table header: 1, 2, 3, 4/6, 5 card, 5 soft.
    // BoxModel::None there selects no implementation.
    std::array<BoxModel, BoxColumnCount> impl;
    // Defaults to false. Only the ApplyNullSeats, ApplyTuitionSeats and ApplyExamSeats rows set
    // it.
    bool recordSwitch = false;
};

namespace dispatch_detail {
// Short aliases keep each row's six columns aligned under the header comment; _ stands for
// BoxModel::None.
inline constexpr BoxModel _ = BoxModel::None;
inline constexpr BoxModel KA = BoxModel::KA;
inline constexpr BoxModel KB = BoxModel::KB;
inline constexpr BoxModel KC = BoxModel::KC;
inline constexpr BoxModel KD = BoxModel::KD;
inline constexpr BoxModel Cd = BoxModel::Card;
inline constexpr BoxModel Sf = BoxModel::Soft;
} // namespace dispatch_detail

// clang-format off
inline constexpr std::array<BoxDispatchRow, BoxOpCount> BoxDispatchTable = [] {
    using namespace dispatch_detail;
    using O = BoxOp;
    // The immediately invoked lambda keeps the using-directives local to this initializer.
    // Example: the ApplyBroadcastSeats row {KC, KC, KC, KC, KC, _} runs KC's implementation for
    // box types 1 to 5 card and nothing for 5 soft.
    return std::array<BoxDispatchRow, BoxOpCount>{{
        //                                                1   2   3   4/6 5c  5s
        {O::ApplyNullSeats,        "ApplyNullSeats",        {KA, KB, KC, KD, Cd, Sf}, true},
        {O::ApplyDataAdSeats,      "ApplyDataAdSeats",      {_,  _,  _,  _,  _,  _ }},
        {O::ApplyTuitionSeats,     "ApplyTuitionSeats",     {KA, KB, KC, KD, Cd, Sf}, true},
        {O::ApplyExerciseSeats,    "ApplyExerciseSeats",    {KA, KB, KC, KD, Cd, Sf}},
        {O::ApplyBroadcastSeats,   "ApplyBroadcastSeats",   {KC, KC, KC, KC, KC, _ }},
        {O::ResendSeatRouting,     "ResendSeatRouting",     {KA, KB, KC, KD, Cd, Sf}},
        {O::ApplyFreeMusicSeats,   "ApplyFreeMusicSeats",   {KA, KB, KC, KD, Cd, Sf}},
        {O::ApplyExamSeats,        "ApplyExamSeats",        {KA, KB, KC, KD, Cd, Sf}, true},
        {O::ApplyTranSysSeats,     "ApplyTranSysSeats",     {_,  KC, KC, KD, Cd, _ }},
        {O::ApplyNetPhoneSeats,    "ApplyNetPhoneSeats",    {KA, KB, KC, KD, Cd, Sf}},
        // The facade itself does this one for every box type.
        {O::ApplyTranslateSeats,   "ApplyTranslateSeats",   {_,  _,  _,  _,  _,  _ }},
        {O::SendChannelMask,       "SendChannelMask",       {KA, KB, KC, KD, Cd, Sf}},
        {O::ApplyMonitorSeats,     "ApplyMonitorSeats",     {KA, KB, KC, KD, Cd, Sf}},

        {O::ResetAllRouting,       "ResetAllRouting",       {KA, KD, KD, KD, KD, _ }},
        {O::SendBoxStartup,        "SendBoxStartup",        {KA, KC, KC, KC, KC, _ }},
        {O::SendBoxShutdown,       "SendBoxShutdown",       {KA, KC, KC, KC, KC, _ }},
        {O::BeginRouteBatch,       "BeginRouteBatch",       {KC, KC, KC, KC, KC, _ }},
        {O::EndRouteBatch,         "EndRouteBatch",         {KC, KC, KC, KC, KC, _ }},
        {O::SendRouteIdle,         "SendRouteIdle",         {KC, KC, KC, KC, KC, _ }},
        {O::StartAnswerCollect,    "StartAnswerCollect",    {_,  KC, KC, KC, KC, _ }},
        {O::StopAnswerCollect,     "StopAnswerCollect",     {KC, KC, KC, KC, KC, _ }},
        {O::TestBoxLink,           "TestBoxLink",           {KA, KB, KC, KD, Cd, _ }},
        {O::EndBoxLinkTest,        "EndBoxLinkTest",        {_,  Cd, Cd, Cd, Cd, _ }},
        {O::SetBoxCallEnable,      "SetBoxCallEnable",      {_,  KB, KB, Cd, Cd, _ }},
        {O::ClearBoxCall,          "ClearBoxCall",          {_,  KB, KB, Cd, Cd, _ }},
        {O::SetTeacherEarSource,   "SetTeacherEarSource",   {_,  KB, KB, KB, KB, _ }},
        {O::SetEarSourceLevel,     "SetEarSourceLevel",     {_,  Cd, Cd, Cd, Cd, _ }},
        {O::QueryBoxCallMode,      "QueryBoxCallMode",      {_,  Cd, Cd, Cd, Cd, _ }},
        {O::SendItemModeToBoxes,   "SendItemModeToBoxes",   {_,  KB, KB, KB, KB, _ }},
        {O::SetBoxBusy,            "SetBoxBusy",            {Cd, Cd, Cd, Cd, Cd, _ }},
        {O::ResetSourceMode,       "ResetSourceMode",       {_,  Cd, Cd, Cd, Cd, _ }},
        {O::StartBoxPlayback,      "StartBoxPlayback",      {_,  _,  KC, KD, Cd, Sf}},
        {O::StopBoxPlayback,       "StopBoxPlayback",       {_,  _,  KC, KD, Cd, Sf}},
        {O::StartTuitionMode,      "StartTuitionMode",      {_,  _,  Cd, Cd, Cd, _ }},
        {O::StartExerciseMode,     "StartExerciseMode",     {_,  _,  _,  _,  _,  _ }},
        {O::StartBroadcastMode,    "StartBroadcastMode",    {_,  _,  Cd, Cd, Cd, _ }},
        {O::RunPellarCommand,      "RunPellarCommand",      {_,  _,  _,  _,  Cd, Sf}},

        {O::StartFreeMusicMode,    "StartFreeMusicMode",    {KA, KB, KC, KD, Cd, Sf}},
        {O::StopFreeMusicMode,     "StopFreeMusicMode",     {KA, Sf, Sf, Sf, Sf, Sf}},
        {O::RouteDataAdSource,     "RouteDataAdSource",     {KA, KB, KC, KD, Cd, Sf}},
        {O::RouteExerciseSource,   "RouteExerciseSource",   {KA, KB, KC, KD, Cd, Sf}},
        {O::SelectTeacherSource,   "SelectTeacherSource",   {KA, KB, KC, KD, Cd, Sf}},
        {O::ToggleMonitorOut,      "ToggleMonitorOut",      {KA, KB, KC, KD, Cd, Sf}},
        {O::ToggleSpeaker,         "ToggleSpeaker",         {KA, KB, KC, KD, Cd, _ }},
        {O::RouteActiveSources,    "RouteActiveSources",    {KA, KC, KC, KD, Cd, _ }},
        {O::RouteBroadcastSource,  "RouteBroadcastSource",  {KA, KB, KC, KD, Cd, Sf}},
        {O::SendExerciseRouting,   "SendExerciseRouting",   {KA, KB, KC, KD, Cd, Sf}},

        {O::StartExamMode,         "StartExamMode",         {KA, KB, KC, KD, Cd, Sf}},
        {O::StopExamMode,          "StopExamMode",          {KA, KB, KC, KD, Cd, Sf}},
        {O::IssueExamQuestion,     "IssueExamQuestion",     {KA, KB, KC, KD, Cd, Sf}},
        {O::CollectExamAnswers,    "CollectExamAnswers",    {KA, KB, KC, KD, Cd, Sf}},
        {O::ResetExamQuestion,     "ResetExamQuestion",     {KD, KD, KD, KD, KD, _ }},
        {O::SetAnswerPadMode,      "SetAnswerPadMode",      {_,  KB, KB, Cd, Cd, _ }},
        {O::StartNetPhoneMode,     "StartNetPhoneMode",     {_,  KB, KD, KD, KD, KD}},
        {O::StopNetPhoneMode,      "StopNetPhoneMode",      {_,  KD, KD, KD, KD, KD}},
        {O::HandlePhoneDial,       "HandlePhoneDial",       {_,  KB, KD, KD, KD, KD}},
        {O::HandlePhoneAnswer,     "HandlePhoneAnswer",     {_,  KB, KC, KD, Cd, Cd}},
        {O::HandlePhoneHangUp,     "HandlePhoneHangUp",     {_,  KB, KC, KD, Cd, Cd}},
        {O::ResetPhoneSeat,        "ResetPhoneSeat",        {_,  Sf, Sf, Sf, Sf, Sf}},
        {O::CheckPhoneRinging,     "CheckPhoneRinging",     {_,  KB, KC, KD, Cd, Sf}},

        {O::RouteTapeSeats,        "RouteTapeSeats",        {_,  KB, KC, KD, Cd, Sf}},
        {O::StartRatingListen,     "StartRatingListen",     {_,  Sf, Sf, Sf, Sf, Sf}},
        {O::StopRatingListen,      "StopRatingListen",      {_,  KC, KC, KC, KC, KC}},
        {O::HandleRecorderReply,   "HandleRecorderReply",   {_,  KC, KC, KD, Cd, Sf}},
        {O::SendSeatRecordCommand, "SendSeatRecordCommand", {_,  KB, KC, KD, Cd, Sf}},
        {O::SendSeatTapeCommand,   "SendSeatTapeCommand",   {_,  KB, KC, KD, Cd, Sf}},
        {O::StartTranSysMode,      "StartTranSysMode",      {_,  KC, KC, KD, Cd, _ }},
        // Box type 2 starts function 10 with VOQ-KC's start, so it stops it
        // with the stop that start pairs with (the free-source stop it once
        // took never saw the function's started flag).
        {O::StopTranSysMode,       "StopTranSysMode",       {_,  KD, KD, KD, KD, _ }},
        {O::RouteTranSysSource,    "RouteTranSysSource",    {_,  KC, KC, KD, Cd, Sf}},
        {O::RouteTranSysSpeaker,   "RouteTranSysSpeaker",   {_,  KC, KC, KD, Cd, Sf}},
        {O::RouteTranSysMonitorOut,"RouteTranSysMonitorOut",{_,  KC, KC, KD, Cd, Sf}},
        {O::StartSeatTranslate,    "StartSeatTranslate",    {_,  KB, KC, KD, Cd, _ }},
        {O::StopSeatTranslate,     "StopSeatTranslate",     {_,  Cd, Cd, Cd, Cd, _ }},
    }};
}();
// clang-format on

constexpr const BoxDispatchRow &dispatchRow(BoxOp op)
{
    // Precondition: op is a real operation, not Count. std::array's operator[] does no bounds
    // check, and Count would index one past the last row.
    return BoxDispatchTable[static_cast<std::size_t>(op)];
}

// The table lists every operation once, in the order of the enum.
constexpr bool dispatchTableInOrder()
{
    // Stops at the first row whose op differs from its index. A row left out at the end is
    // value-initialized with op 0, so it also fails the check: for example, index 5 holding op 0.
    for (std::size_t i = 0; i < BoxOpCount; ++i)
        if (static_cast<std::size_t>(BoxDispatchTable[i].op) != i)
            return false;
    return true;
}
// Breaks the build if a row is missing, duplicated or out of order, which keeps dispatchRow's
// direct indexing correct.
static_assert(dispatchTableInOrder());

// The ZYL operations that dispatch by ZYL version (1 or 2).
enum class ZylModule : quint8 { None, V1, V2 };
// As with BoxOp, the enumerator order is the ZylDispatchTable order, and Count stays last.
enum class ZylOp : quint8 {
    SendZylFrame, ApplyZylNullMode, InitZylBoxes, TestZylBoxLink, ApplyZylTuition,
    ApplyZylBroadcast, ApplyZylSeats, SendZylCallClear, StopZylMode, SendZylIdle,
    SendZylIdleV2, Count
};
inline constexpr std::size_t ZylOpCount = static_cast<std::size_t>(ZylOp::Count);

struct ZylDispatchRow {
    ZylOp op;
    const char *name;
    // impl[0] is used for ZYL version 1 and impl[1] for version 2.
    std::array<ZylModule, 2> impl; // ZYL version 1, 2
};

// Not every entry matches its version. SendZylCallClear and SendZylIdleV2 run V2 for both
// versions, SendZylIdle runs V1 for both, and ApplyZylNullMode selects nothing.
inline constexpr std::array<ZylDispatchRow, ZylOpCount> ZylDispatchTable = {{
    {ZylOp::SendZylFrame, "SendZylFrame", {ZylModule::V1, ZylModule::V2}},
    {ZylOp::ApplyZylNullMode, "ApplyZylNullMode", {ZylModule::None, ZylModule::None}},
    {ZylOp::InitZylBoxes, "InitZylBoxes", {ZylModule::V1, ZylModule::V2}},
    {ZylOp::TestZylBoxLink, "TestZylBoxLink", {ZylModule::V1, ZylModule::V2}},
    {ZylOp::ApplyZylTuition, "ApplyZylTuition", {ZylModule::V1, ZylModule::V2}},
    {ZylOp::ApplyZylBroadcast, "ApplyZylBroadcast", {ZylModule::V1, ZylModule::V2}},
    {ZylOp::ApplyZylSeats, "ApplyZylSeats", {ZylModule::V1, ZylModule::V2}},
    {ZylOp::SendZylCallClear, "SendZylCallClear", {ZylModule::V2, ZylModule::V2}},
    {ZylOp::StopZylMode, "StopZylMode", {ZylModule::V1, ZylModule::V2}},
    {ZylOp::SendZylIdle, "SendZylIdle", {ZylModule::V1, ZylModule::V1}},
    {ZylOp::SendZylIdleV2, "SendZylIdleV2", {ZylModule::V2, ZylModule::V2}},
}};

constexpr bool zylTableInOrder()
{
    for (std::size_t i = 0; i < ZylOpCount; ++i)
        if (static_cast<std::size_t>(ZylDispatchTable[i].op) != i)
            return false;
    return true;
}
// Same compile-time order guarantee as for the box table, so zylModuleFor can index directly.
static_assert(zylTableInOrder());

// The module of a ZYL operation for a ZYL version; other versions select none.
constexpr ZylModule zylModuleFor(ZylOp op, int zylVer)
{
    // Any other version, such as 0 or 3, returns None before indexing, so zylVer - 1 is always 0
    // or 1 below.
    if (zylVer != 1 && zylVer != 2)
        return ZylModule::None;
    // Example: zylModuleFor(ZylOp::SendZylIdle, 2) reads impl[1] of that row and returns V1.
    return ZylDispatchTable[static_cast<std::size_t>(op)].impl[zylVer - 1];
}
