/*
 * Fills every hook of HostLinkServices with a default, so the host link runs before any subsystem
 * installs its own. Most defaults only log the call through record. A few do the least the link
 * reads back: they queue help requests, mark presence, find seats and students, check box codes,
 * and format times and answer keys. Queries that the link only tests return fixed answers.
 */
#include "hostlink_services.h"

#include "core/console.h"

namespace {

HostLinkServices &services(Console &console)
{
    return console.hostlink.services;
}

QString num(int value)
{
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A stand-in that only records its call.
template <typename... Args>
std::function<void(Console &, Args...)> recorder(const char *name)
{
    // The hook captures only the name. Each call formats its arguments in order, so
    // HandlePhoneDial(console, 3, 7) logs "HandlePhoneDial(3,7)", and a hook with no arguments
    // logs "EnterButton_Click()".
    return [name](Console &console, Args... values) {
        QStringList parts;
        (parts.append([](const auto &v) {
             using T = std::decay_t<decltype(v)>;
             // Each branch yields a QString, because the lambda has one deduced return type: bool
             // gives true or false, QString is kept, QColor gives name(), and anything else is
             // cast to int.
             if constexpr (std::is_same_v<T, bool>)
                 return flag(v);
             else if constexpr (std::is_same_v<T, QString>)
                 return v;
             else if constexpr (std::is_same_v<T, QColor>)
                 return v.name();
             else
                 return num(int(v));
         }(values)),
         ...);
        services(console).record(QStringLiteral("%1(%2)").arg(QLatin1String(name), parts.join(QLatin1Char(','))));
    };
}

} // namespace

HostLinkServices::HostLinkServices()
{
    ClearBoxCall = recorder<int>("ClearBoxCall");
    HandlePhoneDial = recorder<int, int>("HandlePhoneDial");
    HandlePhoneAnswer = recorder<int>("HandlePhoneAnswer");
    HandlePhoneHangUp = recorder<int>("HandlePhoneHangUp");
    ResetPhoneSeat = recorder<int>("ResetPhoneSeat");
    HandleRecorderReply = recorder<int, int>("HandleRecorderReply");
    ResendSeatRouting = recorder<int>("ResendSeatRouting");
    SendNetSeatSetup = recorder<int>("SendNetSeatSetup");

    // The request takes the first slot from 1 whose Arrival is 0, and its Arrival is the raised
    // count, so the third waiting request gets 3. A full queue drops the request, but it is still
    // logged.
    QueueHelpRequest = [](Console &console, int seat) {
        services(console).record(QStringLiteral("QueueHelpRequest(%1)").arg(seat));
        SeatMapState &s = console.seats;
        if (s.HelpQueueCount >= HelpQueueCapacity)
            return;
        for (int i = 1; i <= HelpQueueCapacity; ++i) {
            if (s.HelpQueue[i].Arrival == 0) {
                s.HelpQueue[i] = {seat, ++s.HelpQueueCount};
                return;
            }
        }
    };
    DrawSeatsTuition = recorder<int, bool>("DrawSeatsTuition");
    DrawSeatsFreeMusic = recorder<int, bool>("DrawSeatsFreeMusic");
    A_ConnectButton_Click = recorder<int>("A_ConnectButton_Click");
    M_ConnectButton_Click = recorder<int>("M_ConnectButton_Click");
    ConnectButtonVisible = [](Console &, int, int) { return true; };
    // Returns the lowest active seat whose pending flag is set (New, or Committed when previous is
    // asked), and 0 when none is.
    FindSeatByFlag7 = [](Console &console, bool previous) {
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            const auto &f = console.seats.PendingFlag8[seat];
            if (console.seats.SeatInfo[seat].Active && (previous ? f.Committed : f.New))
                return seat;
        }
        return 0;
    };
    ShowSeatCallLayout = recorder<int, bool>("ShowSeatCallLayout");
    MarkSeatChosen = recorder<int>("MarkSeatChosen");

    EnterButton_Click = recorder<>("EnterButton_Click");
    ShowTeacherLinked = recorder<QString>("ShowTeacherLinked");
    ShowSeatLinked = recorder<int, QString>("ShowSeatLinked");
    ShowZylLinked = recorder<int, QString>("ShowZylLinked");
    ShowCallMark = recorder<int, QString>("ShowCallMark");
    SetExamAnswerBox = recorder<int, QString, QColor, QString>("SetExamAnswerBox");
    SetBoxCallResult = recorder<int, QString, QColor, QString>("SetBoxCallResult");
    ReleaseRushAnswerButton = recorder<>("ReleaseRushAnswerButton");
    AreaButtonOn = [](Console &, int) { return false; };
    StartCallFlashTimer = recorder<int>("StartCallFlashTimer");
    StopCallFlashTimer = recorder<>("StopCallFlashTimer");
    MusicConnect_VoqButton_Click = recorder<>("MusicConnect_VoqButton_Click");

    SetBusyState = recorder<bool>("SetBusyState");
    ShowProgress = recorder<int, int>("ShowProgress");
    SetProgressValue = recorder<int>("SetProgressValue");
    CloseProgress = recorder<>("CloseProgress");
    BeepTimes = recorder<int>("BeepTimes");
    // Each part has two digits: 3725 gives "01 : 02 : 05". Hours are not capped, so 360000 gives
    // "100 : 00 : 00".
    FormatSecondsHms = [](Console &, int seconds) {
        return QStringLiteral("%1 : %2 : %3")
            .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    };

    // True when any seat up to the seat count, capped at MaxSeats, has a non-blank Voq1 or Voq2
    // code.
    HasAnyBoxCode = [](Console &console) {
        for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
            const BoxCodeRow &code = console.seats.BoxCodes[seat];
            if (!code.Voq1.trimmed().isEmpty() || !code.Voq2.trimmed().isEmpty())
                return true;
        }
        return false;
    };
    // Box calls are allowed, no source channel is active (-1), and the teacher's source is off.
    IsBoxCallAllowed = [](Console &) { return true; };
    GetActiveSourceChannel = [](Console &, bool) { return -1; };
    TeacherSourceOn = [](Console &) { return false; };

    // Refuses under current function 8 or 9 and for numbers that isSeatNumber rejects, and the
    // call is logged either way. Otherwise it sets the seat's Presence to {1, 1}.
    MarkSeatPresent = [](Console &console, int seat) {
        services(console).record(QStringLiteral("MarkSeatPresent(%1)").arg(seat));
        const int function = console.modes.CurrentFunction;
        if (function == 8 || function == 9 || !isSeatNumber(seat))
            return false;
        console.classes.Presence[seat] = {1, 1};
        return true;
    };
    // A zero student or seat counts as seated elsewhere. Otherwise the result is true only when
    // another active seat shows the same student number.
    IsStudentSeatedElsewhere = [](Console &console, int student, int seat) {
        if (student == 0 || seat == 0)
            return true;
        for (int other = 1; other <= MaxSeats; ++other) {
            const SeatInfoRow &row = console.seats.SeatInfo[other];
            if (other != seat && row.Active && row.SeatText == student)
                return true;
        }
        return false;
    };
    FindSeatOfStudent = [](Console &console, int student) {
        if (student < 1)
            return 0;
        for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat)
            if (console.seats.SeatInfo[seat].SeatText == student)
                return seat;
        return 0;
    };
    // Returns the first student whose trimmed Note equals the trimmed id. A blank id finds nobody
    // (0) rather than matching an empty Note.
    FindStudentByLoginId = [](Console &console, const QString &loginId) {
        const QString id = loginId.trimmed();
        if (id.isEmpty())
            return 0;
        for (int student = 1; student <= MaxSeats; ++student)
            if (console.classes.Students[student].Note.trimmed() == id)
                return student;
        return 0;
    };
    GetSeatStudentNo = [](Console &console, int seat) {
        return isSeatNumber(seat) ? int(console.seats.SeatInfo[seat].SeatText) : 0;
    };

    // " b " gives "B", while "ab" or "?" give an empty string.
    NormalizeAnswerKey = [](Console &, const QString &key) {
        const QString k = key.trimmed().toUpper();
        return (k.size() == 1 && k.at(0).isLetterOrNumber()) ? k : QString();
    };

    TeacherRecShowPosition = recorder<QString>("TeacherRecShowPosition");
    TeacherRecShowLength = recorder<QString, QString>("TeacherRecShowLength");
    TeacherRecSegmentReady = recorder<int>("TeacherRecSegmentReady");
    TeacherRec_StopButton_Click = recorder<>("TeacherRec_StopButton_Click");
    StuffMakeRecordShowLength = recorder<QString>("StuffMakeRecordShowLength");
    AssignRecPlayAddFull = recorder<QString>("AssignRecPlayAddFull");
    StuffMakeRecordAddFull = recorder<QString>("StuffMakeRecordAddFull");
    HideDownloadWindow = recorder<>("HideDownloadWindow");
    ShowDownloadWindow = recorder<>("ShowDownloadWindow");

    MoveCcd_RefreshButtonImg = recorder<bool>("MoveCcd_RefreshButtonImg");
}
