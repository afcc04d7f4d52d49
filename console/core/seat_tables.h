#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Seats are numbered 1 to 80; row 0 of every per-seat table is unused so
// that a seat number indexes its row directly.
inline constexpr int MaxSeats = 80;
inline constexpr int TeacherSeat = 81;
inline constexpr int AllSeats = 99;

template <typename Row>
using PerSeat = std::array<Row, MaxSeats + 1>;

inline constexpr bool isSeatNumber(int seat)
{
    return seat >= 1 && seat <= MaxSeats;
}

// One row of the seat table: what the console knows about a seat. The
// comments give the column numbers the rest of the console speaks of.
// A row that no reset has reached is all zero/false/empty: an inactive seat.
struct SeatInfoRow {
    bool Active = false;        // 1: a box is installed and the seat takes part
    qint16 SeatText = 0;        // 2: number shown in text mode (numbering order or bound student)
    qint16 StudentNo = 0;       // 3: student (row of StudentTable) at the seat, 0 none
    bool Reserved4 = false;     // 4
    bool Selected = false;      // 5: takes part in the pending operation
    bool Talk = false;          // 6: hears the teacher's talk
    bool Screen = false;        // 7: receives the teacher's screen / video broadcast
    bool RemoteControl = false; // 8: teacher controls the seat's PC
    bool Reserved9 = false;     // 9
    bool ListenIn = false;      // 10: teacher listens to the seat
    bool Joined = false;        // 11: joins the exercise or phone group being formed
    quint8 MusicType = 0;       // 12: audio-source type 1..12, 0 none
    qint16 GroupNo = 0;         // 13: broadcast group (call group in the phone function)
    qint32 GroupColor = 0;      // 14: colour of that group, -1 none
    quint8 GroupState = 0;      // 15: 0 none, 1 picked, 2 assigned
    qint16 TeamNo = 0;          // 16: exercise team, 0 none
    qint32 TeamColor = 0;       // 17: colour of the team, -1 none
    quint8 MusicChannel = 0;    // 18: channel of the seat's source, 0 none
    bool HelpRequested = false; // 19
    quint8 RecState = 0;        // 20: box recorder 3 stop, 4 play, 5 record, 6 pause
    qint16 Reserved21 = 0;      // 21
    bool RecModeFlag = false;   // 22
    qint16 SourceChannel = 0;   // 23: audio-source channel the box records, 0 or -1 none
    QString Reserved24;         // 24
    bool Translate = false;     // 25: translation role of the teaching function
    qint16 PhoneRole = 0;       // 26: 0 none, 1 caller, 2 called
};

using SeatInfoTable = PerSeat<SeatInfoRow>;

// A pending copy of one seat-table column: New is what the teacher edits,
// Committed what the last Enter put in force.
template <typename T>
struct PendingValue {
    T New{};
    T Committed{};
};

template <typename T>
using PendingColumn = PerSeat<PendingValue<T>>;

// Per seat the four parts of its box codes, as the settings file stores them
// (decimal text, empty when not set): VOQ part 1 (the seat's audio channel),
// VOQ part 2, ZYL part 1, ZYL part 2.
struct BoxCodeRow {
    QString Voq1;
    QString Voq2;
    QString Zyl1;
    QString Zyl2;
    bool operator==(const BoxCodeRow &) const = default;
};
using BoxCodeTable = PerSeat<BoxCodeRow>;

// Seat-locate code as printed on the desk: row and column, "?" where unset.
struct SeatLocateRow {
    QString Row;
    QString Col;
};
using SeatLocateTable = PerSeat<SeatLocateRow>;

// Help requests in arrival order; Arrival 0 marks a free slot.
struct HelpQueueEntry {
    int Seat = 0;
    int Arrival = 0;
};
inline constexpr int HelpQueueCapacity = 80;
