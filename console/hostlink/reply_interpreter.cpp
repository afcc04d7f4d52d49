#include "hostlink/reply_interpreter.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "classes/classes.h"
#include "classes/seat_lookups.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "core/utilities.h"
#include "exam/exam_engine.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/service_commands.h"
#include "hostlink/transmission_log.h"
#include "interpreter/audio_routing.h"
#include "mainwin/main_window.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "seatfaces/seat_faces.h"
#include "seatmap/box_pairing.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_views.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr int CR = 13;

// One frame with every field read at its offset from the first byte; an
// offset past the end reads -1, so a short frame can never be read beyond.
class Frame {
public:
    explicit Frame(const QByteArray &bytes) : bytes_(bytes) {}

    int at(int offset) const { return offset >= 0 && offset < bytes_.size() ? quint8(bytes_.at(offset)) : -1; }
    // Two ASCII digits at offset and offset + 1 as a number, -1 when either
    // is not a digit.
    int twoDigits(int offset) const
    {
        const int tens = at(offset);
        const int units = at(offset + 1);
        if (tens < '0' || tens > '9' || units < '0' || units > '9')
            return -1;
        return (tens - '0') * 10 + (units - '0');
    }
    int upperAt(int offset) const
    {
        const int v = at(offset);
        return (v >= 'a' && v <= 'z') ? v - 32 : v;
    }
    // Data bytes end before the closing CR.
    int dataEnd() const { return bytes_.endsWith(char(CR)) ? int(bytes_.size()) - 1 : int(bytes_.size()); }

private:
    const QByteArray &bytes_;
};

// What the rules find out about one frame.
struct Reading {
    int mode = 0;
    int seat = 0;
    int key = 0;
    QString answer;
};

bool inSeatRange(const Console &c, int seat)
{
    return seat >= 1 && seat <= c.core.SeatCount && seat <= MaxSeats;
}

bool seatOrTeacher(const Console &c, int seat)
{
    return inSeatRange(c, seat) || seat == TeacherSeat;
}


QString blanked(const QString &text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

// Recorder time in seconds from offsets 4 to 7, or -1 when a digit is
// missing, marks "no time" (10) or is out of range.
int recorderTime(const Frame &f)
{
    int digits[4];
    for (int i = 0; i < 4; ++i) {
        if (4 + i >= f.dataEnd())
            return -1;
        digits[i] = f.at(4 + i);
        if (digits[i] < 0 || digits[i] > 9)
            return -1;
    }
    return 600 * digits[0] + 60 * digits[1] + 10 * digits[2] + digits[3];
}

// One seat's control on the main window, when it is loaded.
SeatControl *seatControl(Console &c, SeatElement element, int seat)
{
    SeatControlModel &controls = c.seats.controls;
    return controls.exists(element, seat) ? &controls.edit(element, seat) : nullptr;
}

// The seat's roll-call picture takes the "linked" picture and a tooltip.
void showCallMark(Console &c, int seat, const QString &tooltip)
{
    if (SeatControl *mark = seatControl(c, SeatElement::Call_Image, seat)) {
        mark->Picture = QStringLiteral("RedImage");
        mark->ToolTip = tooltip;
        mark->Visible = true;
    }
}

void showAnswer(Console &c, int seat, int key)
{
    ShowSeatAnswerKey(c, seat, NormalizeAnswerKey(c, QString::number(key)));
}

// --- reply modes -------------------------------------------------------------

void teacherLinkTest(Console &c, const Reading &r)
{
    HostLinkState &h = c.hostlink;
    if (r.seat != h.LinkTestSeat)
        return;
    ShowTeacherLinked(c, blanked(QString::number(r.seat)));
    if (c.options.OptVoqBeep)
        BeepTimes(c, 3);
    MusicConnect_VoqButton_Click(c);
    h.LinkTestSeat = 0;
    h.ExpectedReplyMode = 0;
}

void seatLinkTest(Console &c, const Reading &r)
{
    HostLinkState &h = c.hostlink;
    if (r.seat != h.LinkTestSeat || !isSeatNumber(r.seat))
        return;
    ShowSeatLinked(c, r.seat, blanked(QString::number(r.seat)));
    if (c.options.OptVoqBeep)
        BeepTimes(c, 3);
    A_ConnectButton_Click(c, r.seat);
    h.LinkTestSeat = 0;
    h.ExpectedReplyMode = 0;
    ConnectSub_VOQKD::SendNetSeatSetup(c, r.seat);
    if (c.options.OptAutoNext)
        PairNextSeat(c, 1);
}

void zylLinkTest(Console &c)
{
    HostLinkState &h = c.hostlink;
    const int seat = h.ZylLinkTestSeat;
    if (!isSeatNumber(seat))
        return;
    ShowZylLinked(c, seat, blanked(QString::number(seat)));
    if (c.options.OptZylBeep)
        BeepTimes(c, 3);
    M_ConnectButton_Click(c, seat);
    h.ZylLinkTestSeat = 0;
    h.ExpectedReplyMode = 0;
    if (c.options.OptAutoNext)
        PairNextSeat(c, 2);
}

void freeSourceKey(Console &c, const Reading &r)
{
    if (r.seat == TeacherSeat || !isSeatNumber(r.seat) || !AnswersAfterRollCall(c, r.seat))
        return;
    int key = r.key;
    if (!c.options.OptDispControlPc)
        ++key;
    if (!PickFreeSource(c, r.seat, key))
        return;
    SetCommandHeader(c, QStringLiteral("Y"), r.seat, 0, true);
    SendBoxCommand(c, 0);
    DrawSeatsFreeMusic(c, r.seat, false);
    ConnectSub::ResendSeatRouting(c, r.seat);
    EndLogLine(c);
}

// The seat's pending source goes into force at once.
void commitFreeSource(Console &c, int seat)
{
    auto &type = c.seats.SeatMusicType[seat];
    auto &channel = c.seats.SeatMusicChannel[seat];
    c.seats.SeatInfo[seat].MusicType = type.New;
    c.seats.SeatInfo[seat].MusicChannel = channel.New;
    type.Committed = type.New;
    channel.Committed = channel.New;
}

void typeOneExamKey(Console &c, const Reading &r)
{
    if (r.seat == TeacherSeat) {
        c.hostlink.AnswerReplyReceived = true;
        return;
    }
    if (!inSeatRange(c, r.seat) || !AnswersAfterRollCall(c, r.seat))
        return;
    showAnswer(c, r.seat, r.key);
    // The live window counts the boxes' keys as they come, whichever reply
    // mode brings them.
    RefreshLiveQuestionStats(c);
}

void examKeys(Console &c, const Reading &r)
{
    if (!inSeatRange(c, r.seat) || !AnswersAfterRollCall(c, r.seat))
        return;
    if (c.exam.ExamType == 1) {
        showAnswer(c, r.seat, r.key);
        RefreshLiveQuestionStats(c);
        return;
    }
    QStringList options;
    for (const QChar ch : r.answer)
        options.append(QString(ch));
    ShowSeatMultipleAnswer(c, r.seat, options);
    if (!options.isEmpty())
        RefreshLiveQuestionStats(c);
}

void rushAnswer(Console &c, int seat)
{
    SeatTablesState &seats = c.seats;
    bool changed = false;
    const int last = std::min(c.core.GridRows * c.core.GridCols, MaxSeats);
    for (int j = 1; j <= last; ++j) {
        if (seats.PendingTalk[j].Committed) {
            seats.PendingTalk[j].New = false;
            DrawSeatsTuition(c, j, true);
            changed = true;
        }
    }
    if (seats.HelpQueueCount == 1) {
        if (!seats.PendingTalk[seat].New) {
            if (SeatControl *shape = seatControl(c, SeatElement::BackColorShap, seat))
                shape->Tag = QStringLiteral("*");
            seats.PendingTalk[seat].New = true;
            DrawSeatsTuition(c, seat, true);
            changed = true;
        }
        ReleaseRushAnswerButton(c);
        c.core.CurrentFunctionItem = 0;
        c.modes.RushAnswerOn = false;
    }
    if (changed)
        EnterButton_Click(c);
}

void callKey(Console &c, const Reading &r)
{
    HandleBoxCallKey(c, r.seat);
}

void boxCallTest(Console &c, const Reading &r)
{
    HostLinkState &h = c.hostlink;
    ++h.BoxCallReplyCount;
    const QString tooltip = QStringLiteral(" Count : %1 ").arg(h.BoxCallReplyCount);
    SeatControl *box = seatControl(c, SeatElement::ReadA_CodeText1, h.BoxCallSeat);
    if (!box)
        return;
    box->ToolTip = tooltip;
    const bool fromSeat = r.seat == h.BoxCallSeat;
    box->Caption = fromSeat ? QStringLiteral("O") : QStringLiteral("X");
    box->BackColor = qColorToStored(fromSeat && h.BoxCallReplyCount < 2 ? RightAnswerColor : WrongAnswerColor);
}

void teacherRecorderTime(Console &c, const Frame &f)
{
    RecordersState &rec = c.recorders;
    if (!rec.RecorderWindowOpen)
        return;
    const int t = recorderTime(f);
    if (t < 0)
        return;
    if (rec.TeacherRecState == 4 || rec.TeacherRecState == 8) {
        if (rec.TeacherRecPaused)
            return;
        if (rec.TeacherRecPlayFrom != -1 && rec.TeacherRecPosition != -1) {
            if (rec.TeacherRecPosition < rec.TeacherRecPlayFrom) {
                if (t > rec.TeacherRecPosition + 1) {
                    FlushControlPcInput(c);
                    return;
                }
            } else if (t < rec.TeacherRecPosition) {
                return;
            }
        }
        rec.TeacherRecPlayFrom = -1;
        rec.TeacherRecPosition = -1;
        // The window draws the slider as it shows the position.
        const bool atEnd = t >= rec.TeacherRecSliderMax;
        rec.TeacherRecSliderValue = atEnd ? rec.TeacherRecSliderMax : t;
        TeacherRecShowPosition(c, FormatSecondsHms(t));
        if (atEnd)
            TeacherRec_StopButton_Click(c);
    } else if (rec.TeacherRecState == 5 || rec.TeacherRecState == 7) {
        TeacherRecShowLength(c, FormatSecondsHms(t), QStringLiteral(" %1").arg(t));
    } else if (rec.TeacherRecSegmentPending) {
        rec.TeacherRecSegmentPending = false;
        if (t > 0)
            rec.TeacherRecSliderMax = t;
        rec.TeacherRecSliderValue = 0;
        TeacherRecSegmentReady(c, t);
    }
}

void materialRecorderTime(Console &c, const Frame &f)
{
    const int t = recorderTime(f);
    if (t >= 0)
        StuffMakeRecordShowLength(c, FormatSecondsHms(t));
}

void cameraSeatPick(Console &c, const Reading &r)
{
    CameraState &cam = c.camera;
    if (!inSeatRange(c, r.seat) || !c.seats.SeatInfo[r.seat].Active)
        return;
    if (!cam.CameraSetupActive || cam.CameraPresetKind[1] != 1 || cam.CameraPresetKind[2] != 1)
        return;
    cam.CameraPresetSeat = r.seat;
    MoveCcd_RefreshButtonImg(c, true);
}

void interpreterRecorderKey(Console &c, const Reading &r)
{
    if (r.seat < 1 || r.seat > TeacherSeat || r.key < 0 || r.key > 9)
        return;
    ConnectSub::HandleRecorderReply(c, r.seat, r.key);
    EndLogLine(c);
}

void studentLogin(Console &c, const Reading &r, const Frame &f)
{
    if (!inSeatRange(c, r.seat))
        return;
    QString loginId;
    for (int i = 3; i < f.dataEnd() && loginId.size() < 10; ++i)
        loginId.append(QChar(f.at(i)));
    const int student = FindStudentByLoginId(c, loginId);
    if (student < 1 || student > MaxSeats || IsStudentSeatedElsewhere(c, student, r.seat))
        return;
    SeatInfoRow &row = c.seats.SeatInfo[r.seat];
    row.Active = true;
    row.SeatText = qint16(student);
    row.StudentNo = qint16(student);
    c.roster.Presence[r.seat] = {5, 1};
    showCallMark(c, r.seat, blanked(c.texts.value("MStr_Attend")));
    ShowSeatCallLayout(c, r.seat, true);
}

void storageFull(Console &c, const Reading &r)
{
    // The teacher's box (81) is no student's: it is not listed.
    if (!isSeatNumber(r.seat))
        return;
    const int student = GetSeatStudentNo(c, r.seat);
    QString entry = QStringLiteral("DISK FULL  >  %1.  ").arg(student, 3);
    if (!c.core.CurrentClass.trimmed().isEmpty() && isSeatNumber(student))
        entry += c.roster.Students[student].Name.trimmed();
    if (c.recorders.AssignRecording)
        AssignRecPlayAddFull(c, entry);
    if (c.recorders.StuffRecording)
        StuffMakeRecordAddFull(c, entry);
}

// A unified answer byte: 1 to 9 is an answer, anything else none.
void storeAnswer(Console &c, int student, int slot, int value)
{
    if (value >= 1 && value <= 9 && slot >= 1 && slot <= MaxAnswerSlots)
        c.exam.StudentAnswers[student][slot] = QString(QChar('0' + value));
}

void unifiedAnswers(Console &c, const Reading &r, const Frame &f)
{
    if (!isSeatNumber(r.seat))
        return;
    const int student = GetSeatStudentNo(c, r.seat);
    if (student < 1 || student > MaxSeats)
        return;
    ExamState &exam = c.exam;
    // Only the seat the fetch waits for moves it on; a neighbour's late
    // reply is kept as that neighbour's answers.
    const int counted = r.seat == exam.AnswerSeatAsked ? 1 : 0;
    if (exam.ExamType == 1) {
        const int questions = std::min(exam.ExamQuestionsCollected, MaxExamQuestions);
        for (int j = 1; j <= questions && 2 + j < f.dataEnd(); ++j) {
            exam.AnswerBytesReceived += counted;
            storeAnswer(c, student, j, f.at(2 + j));
        }
        return;
    }
    const int question = f.at(3);
    if (question < 1 || question > MaxExamQuestions || 3 >= f.dataEnd())
        return;
    exam.AnswerBytesReceived += counted;
    for (int k = 1; k <= 5 && 3 + k < f.dataEnd(); ++k)
        storeAnswer(c, student, 5 * (question - 1) + k, f.at(3 + k));
}

void dispatch(Console &c, const Reading &r, const Frame &f)
{
    switch (r.mode) {
    case 1: teacherLinkTest(c, r); break;
    case 2: seatLinkTest(c, r); break;
    case 3: zylLinkTest(c); break;
    case 4: freeSourceKey(c, r); break;
    case 5: typeOneExamKey(c, r); break;
    case 6: callKey(c, r); break;
    case 7: examKeys(c, r); break;
    case 8: boxCallTest(c, r); break;
    case 9: teacherRecorderTime(c, f); break;
    case 10: materialRecorderTime(c, f); break;
    case 11: cameraSeatPick(c, r); break;
    case 12: interpreterRecorderKey(c, r); break;
    case 13: studentLogin(c, r, f); break;
    case 14: storageFull(c, r); break;
    case 15: unifiedAnswers(c, r, f); break;
    default: break;
    }
}

// Seat rule: a frame from an inactive seat other than the teacher's box is
// ignored.
void seatRuleThenDispatch(Console &c, const Reading &r, const Frame &f)
{
    if (r.seat != TeacherSeat && !(isSeatNumber(r.seat) && c.seats.SeatInfo[r.seat].Active))
        return;
    dispatch(c, r, f);
}

void phoneKeys(Console &c, const Frame &f)
{
    const int seat = f.twoDigits(1);
    const int letter = f.at(3);
    const bool seatOk = inSeatRange(c, seat);
    if ((letter == 'J' || letter == 'j') && f.at(4) != CR && f.at(6) == CR) {
        const int dialled = f.twoDigits(4);
        if (dialled < 0 || seat < 0)
            return;
        const int called = FindSeatOfStudent(c, dialled);
        if (called != seat && called >= 1) {
            if (seatOk && called <= c.core.SeatCount)
                ConnectSub::HandlePhoneDial(c, seat, called);
        } else if (seatOk) {
            ConnectSub::ResetPhoneSeat(c, seat);
        }
        return;
    }
    if (f.at(4) != CR || !seatOk)
        return;
    if (letter == 'j' || (letter == 'K' && c.options.OptBoxType >= 4))
        ConnectSub::HandlePhoneHangUp(c, seat);
    else if (letter == 'J')
        ConnectSub::HandlePhoneAnswer(c, seat);
}

bool instantRollCall(Console &c, const Frame &f)
{
    if (c.core.CurrentFunction == 99 || !c.options.OptInstantCall || !c.roster.CallButtonOn
        || f.upperAt(3) != 'F')
        return false;
    const int seat = f.twoDigits(1);
    if (!inSeatRange(c, seat))
        return false;
    const int state = c.roster.Presence[seat].State;
    if ((state == 3 || state == 4) && MarkSeatPresent(c, seat)) {
        ConnectSub::ClearBoxCall(c, 0);
        return true;
    }
    return false;
}

} // namespace

void HandleHostFrame(Console &c, const QByteArray &bytes)
{
    const Frame f(bytes);
    HostLinkState &h = c.hostlink;
    Reading r;
    r.mode = h.ExpectedReplyMode;

    if (instantRollCall(c, f))
        return;
    if (c.core.CurrentFunction == 9 && f.at(1) == 'A') {
        r.mode = 10;
        dispatch(c, r, f);
        return;
    }
    if (r.mode == 9) {
        dispatch(c, r, f);
        return;
    }
    if (c.options.OptNetPhone && c.modes.NetPhoneStarted) {
        phoneKeys(c, f);
        return;
    }
    if (h.LinkMode == ZylLinkMode) {
        if (c.options.OptZylVer == 1 && f.at(0) == 0xA5)
            r.seat = f.at(2);
        dispatch(c, r, f);
        return;
    }
    if (h.LinkMode != VoqLinkMode) {
        dispatch(c, r, f);
        return;
    }
    const int boxType = c.options.OptBoxType;
    if (boxType == 1) {
        r.seat = f.twoDigits(0);
        if (!seatOrTeacher(c, r.seat))
            return;
        r.key = f.at(2) - 64;
        if (f.at(2) == 'F') {
            if (r.mode != 1 && r.mode != 2)
                r.mode = 6;
        } else if (!h.AcceptBoxReplies) {
            return;
        }
        seatRuleThenDispatch(c, r, f);
        return;
    }
    if (boxType < 2 || boxType > 6)
        return;
    r.seat = f.twoDigits(1);
    if (!seatOrTeacher(c, r.seat))
        return;
    const int letter = f.at(3);
    // A deck's answer is its letter alone; read as the exam's answers it
    // would write a wrong answer for the student and leave the deck busy.
    const bool deckAnswer = (letter == 'O' || letter == 'N' || letter == 'n') && f.dataEnd() == 4;
    if (r.mode == 15 && c.core.CurrentFunction == 6 && letter != 'F' && !deckAnswer) {
        dispatch(c, r, f);
        return;
    }
    if (c.options.OptSchoolNoCall && c.core.CurrentFunction == 1 && c.core.CurrentFunctionItem == 1
        && !c.core.CurrentClass.trimmed().isEmpty()) {
        r.mode = 13;
        dispatch(c, r, f);
        return;
    }
    r.key = letter - 48;
    if (letter == 'F') {
        if (r.mode != 1 && r.mode != 2)
            r.mode = c.camera.CameraSetupActive ? 11 : 6;
        seatRuleThenDispatch(c, r, f);
        return;
    }
    if (letter == 'U') {
        r.mode = 14;
        dispatch(c, r, f);
        return;
    }
    if (letter == 'O' || letter == 'N') {
        c.recorders.TapeSeatBusy[r.seat] = false;
        return;
    }
    if (letter == 'n') {
        c.recorders.TapeSeatPending[r.seat] = false;
        return;
    }
    if (!h.AcceptBoxReplies)
        return;
    if (c.core.CurrentFunction == 6 && c.exam.ExamType == 2 && c.exam.ExamRunState == 1) {
        for (int i = 3; i <= 7 && i < f.dataEnd(); ++i)
            r.answer += NormalizeAnswerKey(c, QString(QChar(f.at(i))));
    }
    seatRuleThenDispatch(c, r, f);
}

void HandleBoxCallKey(Console &c, int seat)
{
    if ((c.modes.RushAnswerOn && c.seats.HelpQueueCount > 0) || !isSeatNumber(seat) || !IsBoxCallAllowed(c))
        return;
    const bool boothSeat = c.settings.SeatBoothTable[seat] > 0 && c.options.OptExcludeTranSite;
    const SeatInfoRow &row = c.seats.SeatInfo[seat];
    if (c.core.CurrentFunction == 1 && c.core.CurrentFunctionItem == 1) {
        if (boothSeat || c.roster.RollCallType == 2 || !row.Active)
            return;
        c.roster.Presence[seat].BoxAnswer = 5;
        const char *key = c.roster.RollCallKind == 3 ? "MStr_NowAttend" : "MStr_Attend";
        showCallMark(c, seat, blanked(c.texts.value(key)));
        return;
    }
    if (!c.options.OptBoxHelp || !c.roster.BoxHelpMode)
        return;
    if (c.core.CurrentFunction != 10 && boothSeat)
        return;
    if (!row.Selected || !IsBoxCallAllowed(c) || !row.Active || !AnswersAfterRollCall(c, seat))
        return;
    c.seats.SeatInfo[seat].HelpRequested = true;
    QueueHelpRequest(c, seat);
    if (c.modes.RushAnswerOn)
        rushAnswer(c, seat);
}

bool PickFreeSource(Console &c, int seat, int key)
{
    if (!isSeatNumber(seat) || key < 1 || key > 5 || !c.modes.FreeSourceKeys[key]
        || c.panel.CascadeChannels[key].Type == 0)
        return false;
    const SourceButtonRow &source = c.panel.CascadeChannels[key];
    auto &type = c.seats.SeatMusicType[seat];
    auto &channel = c.seats.SeatMusicChannel[seat];
    if (type.New == source.Type && channel.New == source.Channel) {
        type.New = 0;
        channel.New = 0;
    } else {
        type.New = source.Type;
        channel.New = quint8(source.Channel);
    }
    commitFreeSource(c, seat);
    return true;
}

void DropFreeSource(Console &c, int seat)
{
    if (!isSeatNumber(seat))
        return;
    c.seats.SeatMusicType[seat].New = 0;
    c.seats.SeatMusicChannel[seat].New = 0;
    commitFreeSource(c, seat);
}
