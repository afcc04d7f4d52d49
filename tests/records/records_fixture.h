#pragma once

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "records/records_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "support/test_console.h"
#include "support/window_shots.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// A class of 64 seats for the class records: texts of a language, the
// seat grid built, students on seats with their attendance, the message
// box answered by the test (OK unless `answer` says otherwise).
class RecordsRoom {
public:
    explicit RecordsRoom(int language = 2, int seats = 64)
    {
        Console &c = console();
        UseLanguage(c, language);
        c.core.SeatCount = c.core.SeatCount2 = seats;
        c.core.GridCols = seats == 80 ? 10 : 8;
        c.options.OptSiteNumber = quint8(seats);
        BuildSeatGrid(c);
        c.messageResponder = [this](const MessageRequest &request) {
            messages.append(request.text);
            return answer;
        };
    }

    Console &console() { return t.console(); }
    Console *operator->() { return &t.console(); }

    void teacherAndClass(const QString &teacher, const QString &className)
    {
        console().core.CurrentTeacher = teacher;
        console().core.CurrentClass = className;
    }
    void student(int n, const QString &name, const QString &note = {})
    {
        console().classes.Students[size_t(n)].Name = name;
        console().classes.Students[size_t(n)].Note = note;
    }
    // A seat in use whose student is n, with its attendance (0 to 4) and
    // the student's name on its name plate.
    void seat(int seat, int n, int attendance)
    {
        Console &c = console();
        c.seats.SeatInfo[size_t(seat)].Active = true;
        c.seats.SeatInfo[size_t(seat)].SeatText = qint16(n);
        c.classes.Presence[size_t(seat)].State = quint8(attendance);
        if (!c.seats.controls.exists(SeatElement::StdNameLabel, seat))
            c.seats.controls.create(SeatElement::StdNameLabel, seat);
        c.seats.controls.edit(SeatElement::StdNameLabel, seat).Caption = c.classes.Students[size_t(n)].Name;
    }

    // A file in a folder of the test.
    QString path(const QString &name) const { return QDir(t.folder()).filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Lines joined with CR LF, each ended, in the console's code page.
    QByteArray ansi(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += console().codec.fromUnicode(line) + "\r\n";
        return bytes;
    }

    TestConsole t;
    QStringList messages;
    int answer = MsgOk;
};

// A text followed by blanks up to width characters.
inline QString padded(const QString &text, int width)
{
    return text.leftJustified(width, u' ');
}

// The roll call of the worked example: teacher Hanna, class 5A, Tomas
// present, Ilse tardy, Bram absent (no school number), Nora not called.
inline void HannasClass(RecordsRoom &room)
{
    room.teacherAndClass(QStringLiteral("Hanna"), QStringLiteral("5A"));
    room.student(1, QStringLiteral("Tomas"), QStringLiteral("S001"));
    room.student(2, QStringLiteral("Ilse"), QStringLiteral("S002"));
    room.student(3, QStringLiteral("Bram"));
    room.student(4, QStringLiteral("Nora"), QStringLiteral("S004"));
    room.seat(1, 1, 1);
    room.seat(2, 2, 2);
    room.seat(3, 3, 3);
    room.seat(4, 4, 0);
}

inline const QDateTime ExampleTime{QDate(2024, 5, 3), QTime(15, 4, 5)};
