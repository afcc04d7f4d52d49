#pragma once

#include "hostlink/link_delays.h"
#include "hostlink/reply_dispatch.h"
#include "hostlink/switch_lists.h"
#include "hostlink/transmission_log.h"
#include "platform/serial_port.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>

#include <array>
#include <memory>

class QTimer;
class SerialHistoryForm;

// The next host frame: slots 1 to 20 (slot 0 unused), each a byte value to
// send or -1, which ends the frame.
inline constexpr int CommandSlotCount = 20;
using BoxCommandBuffer = std::array<qint16, CommandSlotCount + 1>;

// Channels 0 to 96 marked for the bitmap (97 entries); only 0 to 79 ever
// reach the wire.
inline constexpr int ChannelMarkCount = 97;
using ChannelMarks = std::array<bool, ChannelMarkCount>;

inline constexpr int HostReceiveCapacity = 2048;

enum LinkModeValue : quint8 { VoqLinkMode = 1, ZylLinkMode = 2 };

// The host link's run state: the serial ports, the command buffer and its
// marks, the expected reply mode, the receive buffer, the link delays, the
// switch lists and the transmission history.
struct HostLinkState {
    HostLinkState();
    ~HostLinkState();
    HostLinkState(const HostLinkState &) = delete;
    HostLinkState &operator=(const HostLinkState &) = delete;

    // Creates the ports; tests put a factory of their own here.
    SerialPortFactory makePort = makeQtSerialPort;
    std::unique_ptr<SerialPort> ControlPcCom; // the host port
    std::unique_ptr<SerialPort> ContextPcCom; // the ZYL-NET copy port
    // Polls the host port every 350 ms while the link is open, and tries to
    // open a lost port again every 2 s.
    std::unique_ptr<QTimer> ReceiveTimer;
    // True from an OpenHostLink that went past its gate to the next
    // CloseHostLink: a host port found closed in between was lost.
    bool HostLinkWanted = false;
    // The loss (or a failed open) has been reported; cleared when it opens.
    bool HostPortLost = false;
    QElapsedTimer LastPortOpenAttempt;

    quint8 LinkMode = VoqLinkMode;

    BoxCommandBuffer CommandBuffer{};
    ChannelMarks Marks{};
    ChannelMarks SavedMarks{};
    quint8 ExpectedReplyMode = 0;
    // Where the replies read go (filled when the console is made).
    ReplyDispatch replies;
    bool HostFrameSent = false;
    // Above 0 while a fill-and-send sequence owns the command buffer.
    int CommandSequenceDepth = 0;

    // Seats under the VOQ and ZYL link tests (81 the teacher's box, 0 none).
    int LinkTestSeat = 0;
    int ZylLinkTestSeat = 0;
    // Set by a reply of the teacher's box in the type-1 answer collection.
    bool AnswerReplyReceived = false;
    // The box-call test of the main window: the seat whose code is read and
    // the replies counted since.
    int BoxCallSeat = 0;
    int BoxCallReplyCount = 0;

    // Receive side: positions 1 to HostReceiveCount of the buffer (index
    // 0 of the QByteArray is position 1).
    QByteArray HostReceiveBuffer = QByteArray(HostReceiveCapacity, '\0');
    qint32 HostReceiveCount = 0;
    bool AcceptBoxReplies = false;
    bool PollActive = false;
    // Bumped by every flush, so a scan under way knows its bytes were dropped.
    quint32 ReceiveFlushes = 0;

    LinkDelays Delays;
    int DelayLastTab = 0;

    SwitchList SwitchOnList;
    SwitchList SwitchOffList;

    TransmissionLog History;
    std::unique_ptr<SerialHistoryForm> HistoryForm;
    bool HistoryWindowOpen = false;
    bool HistoryWindowMayClose = false;
    // "?" while start-up holds the window: its show and hide key does nothing.
    QString HistoryWindowTag;

    // Service commands.
    std::array<bool, 81> CallFlashFlags{};
    int RecorderSeatIndex = 0;
};
