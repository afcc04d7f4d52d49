#pragma once

#include "core/advance_options.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

// A console with the English texts, a message box that records what it
// shows and answers from a script (OK when the script is empty), five
// answer choices, and seats 1 to 6 active with students 1 to 6.
class ExamTest : public ::testing::Test {
protected:
    ExamTest()
    {
        ApplyMessageTexts(c(), 2);
        c().options.OptMaxAnswer = false; // five choices unless a test says nine
        c().messageResponder = [this](const MessageRequest &request) {
            messages << request.text;
            if (answers.empty())
                return int(MsgOk);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        };
        for (int seat = 1; seat <= 6; ++seat) {
            c().seats.SeatInfo[seat].Active = true;
            c().seats.SeatInfo[seat].SeatText = qint16(seat);
        }
    }

    Console &c() { return t.console(); }
    QString text(const char *key) { return c().texts.value(key); }

    TestConsole t;
    QStringList messages;
    std::deque<int> answers;
};
