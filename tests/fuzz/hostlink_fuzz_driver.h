#pragma once

// Feeds arbitrary bytes through the host link's receive side: the first
// bytes pick the box type, link mode, ZYL version, expected reply mode,
// function and switches; the rest arrive in chunks as polls would see them.
// Shared by the libFuzzer target and the corpus replay of the test suite.

#include "camera/camera_state.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/receive_poll.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "platform/clock.h"
#include "recorders/recorders_state.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace hostlink_fuzz {

inline std::unique_ptr<Console> makeConsole()
{
    auto console = std::make_unique<Console>(QStringLiteral("/nonexistent-voq-fuzz"), std::make_unique<TestClock>());
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        console->seats.SeatInfo[seat].Active = seat % 3 != 0;
        console->seats.SeatInfo[seat].Selected = seat % 2 == 0;
        console->seats.SeatInfo[seat].SeatText = qint16(seat);
        console->classes.Students[seat].Note = QString::number(1000 + seat);
    }
    console->modes.FreeSourceKeys.fill(true);
    for (int key = 1; key <= 7; ++key)
        console->panel.CascadeChannels[key] = {quint8(key % 3 + 1), qint16(key * 3)};
    console->exam.AnswerGroups[1].Answer = QStringLiteral("1");
    console->exam.ExamQuestionsCollected = 60;
    return console;
}

// Returns false when an invariant broke (the buffer outgrew its bytes).
inline bool run(Console &c, const uint8_t *data, size_t size)
{
    if (size < 4)
        return true;
    static constexpr quint8 functions[] = {0, 1, 3, 5, 6, 8, 9, 10, 99};
    const uint8_t a = data[0], b = data[1], m = data[2], chunk = data[3];
    c.options.OptBoxType = quint8(a % 7);                  // 0 to 6, 0 a value no box has
    c.hostlink.LinkMode = quint8((a >> 3) % 3);           // 0, 1 VOQ, 2 ZYL
    c.options.OptZylVer = quint8(1 + ((a >> 5) & 1));
    c.options.OptNetPhone = (a & 0x40) != 0;
    c.modes.NetPhoneStarted = (a & 0x80) != 0;
    c.core.CurrentFunction = functions[b % 9];
    c.core.CurrentFunctionItem = quint8((b >> 4) % 3);
    c.options.OptInstantCall = (b & 0x08) != 0;
    c.options.OptSchoolNoCall = (b & 0x80) != 0;
    c.core.CurrentClass = (b & 0x40) ? QStringLiteral("3A") : QString();
    c.classes.RollCallTaken = (b & 0x20) != 0;
    c.hostlink.ExpectedReplyMode = quint8(m % 16);
    c.hostlink.AcceptBoxReplies = (m & 0x10) != 0;
    c.exam.ExamType = quint8(1 + ((m >> 5) & 1));
    c.exam.ExamRunState = quint8((m >> 6) & 1);
    c.recorders.RecorderWindowOpen = (m & 0x80) != 0;
    c.recorders.TeacherRecState = quint8(3 + (chunk % 6));
    c.camera.CameraSetupActive = (chunk & 0x40) != 0;
    c.core.SeatCount = (chunk & 0x80) ? 80 : 64;

    const size_t step = 1 + chunk % 64;
    for (size_t pos = 4; pos < size; pos += step) {
        const size_t n = pos + step <= size ? step : size - pos;
        AppendHostReceiveBytes(c, QByteArray(reinterpret_cast<const char *>(data + pos), qsizetype(n)));
        SplitHostReceiveBuffer(c);
        if (c.hostlink.HostReceiveCount < 0 || c.hostlink.HostReceiveCount > HostReceiveCapacity
            || c.hostlink.HostReceiveBuffer.size() != HostReceiveCapacity)
            return false;
    }
    return c.seats.HelpQueueCount >= 0 && c.seats.HelpQueueCount <= HelpQueueCapacity;
}

} // namespace hostlink_fuzz
