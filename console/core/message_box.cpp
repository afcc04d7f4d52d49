/*
 * Sends every message box through the Console's messageResponder and refuses a second box while
 * one is open. MessageBoxGuard raises MessageBoxOpen for the length of the call and lowers it on
 * any way out, an exception from the responder included.
 */
#include "core/message_box.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"

namespace {

// Keeps MessageBoxOpen true exactly while a box is up, whatever way it ends.
class MessageBoxGuard {
public:
    explicit MessageBoxGuard(bool &flag) : flag_(flag) { flag_ = true; }
    ~MessageBoxGuard() { flag_ = false; }
    MessageBoxGuard(const MessageBoxGuard &) = delete;
    MessageBoxGuard &operator=(const MessageBoxGuard &) = delete;

private:
    bool &flag_;
};

} // namespace

int ShowMessage(Console &console, const QString &text, int style, const QString &caption,
                bool showCancel, bool showIgnore)
{
    // A nested call returns at once and leaves MsgBoxResult as it was.
    if (console.core.MessageBoxOpen)
        return MsgBusy;
    const MessageRequest request{text, style, caption, showCancel, showIgnore};
    MessageBoxGlobals &g = console.runtime.msgBox;
    // Cancel stands as the answer when no responder is installed.
    g.MsgBoxResult = MsgCancel;
    MessageBoxGuard guard(console.core.MessageBoxOpen);
    if (console.messageResponder)
        g.MsgBoxResult = console.messageResponder(request);
    return g.MsgBoxResult;
}
