#pragma once

#include "support/fake_host_unit.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class Console;

// The built program under a real X server, as a teacher runs it: Xvfb at
// 120 dpi with a window manager (openbox), driven by xdotool, looked at
// with xwininfo, xprop and screenshots; the host unit is the fake one on a
// pseudo-terminal in this process.
//
// A scenario:
//   XSession x;                      // skips the test when no X server starts
//   x.prepareLab(80, {...});         // the program folder, as a lab keeps it
//   x.startConsole();
//   const XWindow panel = x.waitForWindow("Control panel");
//   x.key("F2");  ...  x.host().frames()
// Each session has its own display (Xvfb picks a free number), so the
// scenarios run side by side.
//
// Every console it starts notes in a file of the session (VOQ_STALE_WINDOWS)
// each window it left showing other than what it holds after an event; the
// session reads the file before each input and at the console's end, and a
// note fails the scenario, named after the input it was found before.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Why no X server could start here; empty when one runs.
    QString unavailable() const { return unavailable_; }
    QString display() const { return display_; }

    // ---- The program folder ----
    // The host version the lab's options name and the fake host answers
    // with (2 unless set); before prepareLab().
    void setHostVersion(int version) { hostVersion_ = version; }
    // A lab that has run before: the option record (host on COM1, the
    // usual send delays, no backup due; adjust changes more), a box code for each seat
    // in `boxSeats` (empty: a first run).
    void prepareLab(int seats, const std::vector<int> &boxSeats,
                    const std::function<void(Console &)> &adjust = {});
    QString folder() const { return home_.path(); }
    QByteArray readFile(const QString &relativePath) const;

    // ---- The program ----
    // A variable of the program's environment beyond the usual ones (a
    // further serial line, VOQ_COM<n>); before startConsole().
    void setEnvironment(const QString &name, const QString &value) { extraEnvironment_.insert(name, value); }
    void startConsole();
    bool consoleRunning() const;
    // SIGTERM: the ordered shutdown; waits for the program to end.
    int endConsole();
    FakeHostUnit &host() { return host_; }
    // The frames the host received within timeoutMs (or once count have
    // arrived), as text (frame_render.h); the record is cleared.
    std::vector<std::string> frames(size_t count, int timeoutMs = 3000);

    // ---- Windows ----
    struct Window {
        QString id;
        QRect client; // on the screen
        QRect frame;  // with the window manager's decoration
        bool valid() const { return !id.isEmpty(); }
    };
    // A viewable window whose title matches `pattern` (a regular
    // expression: "^Control panel$"), once it appears within timeoutMs; an
    // invalid one otherwise.
    Window waitForWindow(const QString &pattern, int timeoutMs = 10000);
    // The program started, its main window up and the start's frames all
    // sent; an invalid window when it did not come.
    Window startAtMainWindow();
    // No viewable window matches any more within timeoutMs.
    bool waitForWindowGone(const QString &pattern, int timeoutMs = 5000);
    bool windowShown(const QString &pattern);
    // The window matching `pattern` once its client area has that size.
    Window waitForClientSize(const QString &pattern, const QSize &size, int timeoutMs = 5000);
    Window window(const QString &id);
    // What the window manager says of the window's state (xprop's line of
    // _NET_WM_STATE: "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_MODAL", ...).
    QByteArray windowState(const Window &window);
    // What keeps a dialog from standing as the console's dialogs stand over
    // a window: modal, on top, centred on it (within 20 pixels); empty when
    // nothing does.
    QStringList dialogPlacementFaults(const Window &dialog, const Window &over);
    // Every viewable window of the program that does not lie wholly on the
    // screen, and every dialog whose centre is more than 24 pixels from the
    // main window's centre (the screen's while no main window is shown),
    // each with its title and place; empty when all stand right.
    QStringList windowPlacementFaults();
    // The viewable windows of the program of a type (_NET_WM_WINDOW_TYPE
    // ending in `type`, e.g. "TOOLTIP").
    QStringList windowsOfType(const QString &type);

    // ---- Input, through the X server (XTEST) ----
    // A key as X names it ("F9", "shift+5", "Return"), pressed and released
    // after holdMs.
    void key(const QString &keysym, int holdMs = 60);
    void keyDown(const QString &keysym);
    void keyUp(const QString &keysym);
    void type(const QString &text);
    void mouseMove(const QPoint &screen);
    void click(const QPoint &screen, int button = 1);
    void activate(const Window &window);
    // Whether a button of a console frame of the main window is lit
    // (switched on): its face beside the caption in the lit colour.
    bool lit(const Window &main, const QPoint &frame, int slot);
    // A function switched on by a click on its slot, unless it is on.
    void switchOn(const Window &main, int functionSlot);
    // A function switched on (unless it is) and one of its items by a click
    // on its own: the item's window once it has shown and settled (invalid
    // when none came).
    Window openItemWindow(const Window &main, int functionSlot, int itemSlot, const QString &title);
    // A teacher made in the Teacher window (the picture beside the
    // selector), saved, closed and chosen in the selector, the password
    // question (none set) answered, as a new lab does; `step` is told after
    // each window the teacher meets ("the Teacher window", "a teacher
    // saved", "the teacher's password").
    ::testing::AssertionResult makeTeacher(const Window &main, const QString &name,
                                           const std::function<void(const char *)> &step = {});
    // F9 on the main window and the master login: the system settings, once
    // the login window has gone.
    bool logInWithF9(const Window &main);

    // The whole screen as it is painted now.
    QImage screenshot();
    void saveScreenshot(const QString &path);

    // Waits while the program runs its events (host polling goes on).
    void settle(int ms);
    // Waits until no frame has come for quietMs (a start-up or a switch
    // has sent all it sends), at most timeoutMs; the frames so far.
    std::vector<std::string> framesUntilQuiet(int quietMs = 800, int timeoutMs = 15000);
    // Polls until done() or timeoutMs; the fake host is read meanwhile.
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);

    // A tool of the X server's side (xdotool, xprop, ...), its output.
    QByteArray run(const QString &program, const QStringList &arguments, int timeoutMs = 10000);

private:
    bool startServer();
    bool startWindowManager();
    // The input steps as they reach the X server, without a look at the
    // stale-window notes (a key is one step, pressed and released).
    void sendKeyDown(const QString &keysym);
    void sendKeyUp(const QString &keysym);
    void sendMouseMove(const QPoint &screen);
    // Fails the scenario with the notes of stale windows the console wrote
    // since the last look, if any; `next` names what comes now (an input,
    // the console's end) and is the step the next look names as the last.
    void reportStaleWindows(const QString &next);

    QString unavailable_;
    QString display_;
    QTemporaryDir scratch_;
    QTemporaryDir home_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> console_;
    QProcessEnvironment extraEnvironment_;
    QString staleWindows_;          // the file the console notes stale windows in
    qint64 staleWindowsRead_ = 0;   // how far its whole lines were read
    QString lastStep_;              // the last input (or start) before the next look
    FakeHostUnit host_;
    int hostVersion_ = 2;
};

// Seats 1 to last, as a lab with a box at each.
std::vector<int> seatsUpTo(int last);
// The window's client size of an arrangement given in twips (its outer
// size less the frame the arrangements count with).
QSize clientOfTwips(int widthTwips, int heightTwips);

// The middle of a grid slot (1 to 18) of a console frame at `frame` (pixels
// of the main window), as the teacher aims at a button.
QPoint slotCentre(const QPoint &frame, int slot);
// The function and item frames of the 64-seat main window, in its pixels.
inline constexpr QPoint FunctionFrame{792, 184};
inline constexpr QPoint ItemFrame{792, 362};

// Skips the scenario with a clear line when no X server can start.
#define X_SESSION_OR_SKIP(x)                                                                                 \
    XSession x;                                                                                              \
    if (!x.unavailable().isEmpty())                                                                          \
    GTEST_SKIP() << "no X server: " << x.unavailable().toStdString()
