#pragma once

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "mainwin/main_window.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_table_ops.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QApplication>
#include <QWidget>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>

// Closes the modal window that the next step opens, once it is up; its
// class name goes to `window`.
inline void closeNextModal(QString *window = nullptr)
{
    // The timers own the step; it only knows itself weakly, so the last
    // timer frees it.
    auto poll = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> self = poll;
    *poll = [self, window](int left) {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (window)
                *window = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return;
        }
        if (left > 0)
            if (auto next = self.lock())
                QTimer::singleShot(10, [next, left] { (*next)(left - 1); });
    };
    QTimer::singleShot(0, [poll] { (*poll)(200); });
}

// A console of 64 seats (or 80) with its seat grid, background shapes and
// faces, English texts, every seat active and numbered by its seat number,
// and the message box answered by the test (OK unless `answer` says
// otherwise; the texts kept in `messages`). No window.
class MainWinFixture {
public:
    explicit MainWinFixture(int seats = 64)
    {
        Console &c = console();
        c.core.SeatCount = seats;
        c.core.GridCols = seats == 80 ? 10 : 8;
        c.options.OptSiteNumber = quint8(seats);
        ApplyOptionTexts(c, 2);
        ApplyMessageTexts(c, 2);
        BuildSeatGrid(c);
        LoadSeatBackShapes(c);
        LoadSeatFacePanel(c);
        // Every view's pictures, as the functions load them when entered.
        for (auto load : {LoadTuitionIcons, LoadExerciseIcons, LoadBroadcastIcons, LoadFreeMusicIcons, LoadExamIcons,
                          LoadQaIcons, LoadTranSysIcons, LoadCallIcons})
            load(c);
        c.colors.SeatNormalColor = Normal;
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            SeatInfoRow &row = c.seats.SeatInfo[seat];
            row = SeatInfoRow{};
            row.Active = seat <= seats;
            row.Selected = row.Active;
            row.SeatText = qint16(seat);
            row.GroupColor = -1;
            row.TeamColor = -1;
            row.RecState = 3;
            c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
            if (c.seats.controls.exists(SeatElement::BackColorShap, seat))
                c.seats.controls.edit(SeatElement::BackColorShap, seat).BackColor = Normal;
        }
        SeatTableToPending(c);
        c.options.OptSkipHardware = true;
        c.messageResponder = [this](const MessageRequest &request) {
            messages << request.text;
            return answer;
        };
    }

    static constexpr qint32 Normal = 0x00C0C0C0;

    Console &console() { return t.console(); }
    Console *operator->() { return &t.console(); }
    QString text(const char *key) { return console().texts.value(key); }

    SeatControl &control(SeatElement element, int seat) { return console().seats.controls.edit(element, seat); }
    qint32 fill(int seat) { return console().seats.controls.at(SeatElement::BackColorShap, seat).BackColor; }
    QString tag(int seat) { return console().seats.controls.at(SeatElement::BackColorShap, seat).Tag; }
    void mark(int seat)
    {
        SeatControl &shape = control(SeatElement::BackColorShap, seat);
        shape.BackColor = console().colors.SelectColor;
        shape.Tag = QStringLiteral("*");
    }

    TestConsole t;
    QStringList messages;
    int answer = 1;
};
