/*
 * Shared fixture for the seat page and seat menu tests. SetUp installs the message texts and the
 * message responder on the TestConsole, builds the seat grid and loads the seat backgrounds before
 * any test body runs. The helpers read and write captions, colours and visibility in the seat
 * control model. They also call the page's focus and key-press handlers as a text box would,
 * applying each returned key to the caption themselves.
 */
#pragma once

#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_pages.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

#include <deque>

// A console on a system-settings page with the grid and the seat
// backgrounds built; every message text is its own key, so a test sees which
// message came, and the message box answers from a script (OK when empty).
class SeatPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registering each key as its own text makes messages hold the key names, so tests compare
        // against strings such as "MStr_SetOverRange".
        for (const char *key :
             {"MStr_Message", "MStr_OneChannelBoxLimit_1", "MStr_OneChannelBoxLimit_2",
              "MStr_CnannelLocatedMusicUse_1", "MStr_CnannelLocatedMusicUse_2",
              "MStr_CnannelLocatedSpeakerUse_1", "MStr_CnannelLocatedSpeakerUse_2",
              "MStr_TeacherCtlPcChNoOverWrite", "MStr_AskSiteLocateMapToMCode", "MStr_SiteLocateSetNoFinish",
              "MStr_NoSetSiteLocate", "MStr_SiteMapToMCodeFail", "MStr_PcNoFormatExample", "MStr_AskReSetPcNo",
              "MStr_AskReSetVideoChannel", "MStr_NoDuplicate", "MStr_PlayAreaDuplicate", "MStr_SetOverRange",
              "MStr_SetValSame", "MStr_ThisSiteBoxCodeSetNoFinish", "MStr_ThisSiteBoxCodeNoSet",
              "MStr_ThisSiteLocateSetNoFinish", "MStr_CancelFunDemo"})
            t->texts.set(QString::fromLatin1(key), QString::fromLatin1(key));
        // Each request's text is recorded first. Answers are taken in order, one per message, and
        // once the queue is empty every further message gets MsgOk.
        t->messageResponder = [this](const MessageRequest &request) {
            messages.push_back(request.text);
            if (answers.empty())
                return int(MsgOk);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        };
        t->core.CurrentFunction = 99;
        BuildSeatGrid(t.console());
        LoadSeatBackShapes(t.console());
    }

    SeatControlModel &model() { return t->seats.controls; }
    QString text(SeatElement e, int seat) { return model().at(e, seat).Caption; }
    qint32 color(SeatElement e, int seat) { return model().at(e, seat).BackColor; }
    void show(SeatElement e, int seat) { model().edit(e, seat).Visible = true; }
    void setText(SeatElement e, int seat, const QString &value) { model().edit(e, seat).Caption = value; }

    // Focus on the box, then each character as a key press.
    void type(SeatElement e, int seat, const QString &keys)
    {
        SeatSetupGotFocus(t.console(), e, seat);
        press(e, seat, keys);
    }
    void press(SeatElement e, int seat, const QString &keys)
    {
        for (QChar c : keys) {
            // SeatSetupKeyPress returns the key to apply. 0 is dropped, 8 removes the last
            // character, and Enter, Tab and Escape (13, 9, 27) change no text. Any other code is
            // appended, so a handler that returns 'B' for 'b' shows up as an upper-case caption.
            const int key = SeatSetupKeyPress(t.console(), e, seat, c.unicode());
            QString &value = model().edit(e, seat).Caption;
            if (key == 8)
                value.chop(1);
            else if (key != 0 && key != 13 && key != 9 && key != 27)
                value.append(QChar(key));
        }
    }
    // Typing a whole value into a box and leaving it.
    void enter(SeatElement e, int seat, const QString &keys)
    {
        type(e, seat, keys);
        SeatSetupLostFocus(t.console(), e, seat);
    }
    // The caption is set directly between the focus calls, bypassing the key filter, so only the
    // lost-focus check judges the value.
    void replace(SeatElement e, int seat, const QString &value)
    {
        SeatSetupGotFocus(t.console(), e, seat);
        setText(e, seat, value);
        SeatSetupLostFocus(t.console(), e, seat);
    }
    SeatFocus focusOn(SeatElement e, int seat) { return SeatFocus{true, e, seat}; }

    TestConsole t;
    QStringList messages;
    std::deque<int> answers;
};
