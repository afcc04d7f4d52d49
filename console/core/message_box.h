#pragma once

#include <QString>

#include <functional>

class Console;

// What ShowMessage hands to the box (and to a test's responder).
struct MessageRequest {
    QString text;
    int style = 64;
    QString caption;
    bool showCancel = false;
    bool showIgnore = false;
};

// Styles of the console's message box: a notice with OK, a question with
// OK and Cancel (both with the information picture).
enum MessageStyle : int { NoticeStyle = 64, QuestionStyle = 65 };

// Answers of the console's message box.
enum MessageResult : int { MsgBusy = 0, MsgOk = 1, MsgCancel = 2, MsgIgnore = 5 };

// Shows the console's modal message box and returns 1 OK, 2 Cancel (also when
// closed), 5 Ignore, or 0 at once while another box is open. The box itself
// is whatever answers the Console's message responder: the MsgBoxForm window
// in the program, a scripted responder in tests.
int ShowMessage(Console &console, const QString &text, int style, const QString &caption,
                bool showCancel = false, bool showIgnore = false);

using MessageResponder = std::function<int(const MessageRequest &)>;
