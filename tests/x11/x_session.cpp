/*
 * Runs each scenario against a real X server, with a headless Xvfb display, an openbox window
 * manager and the console program as child processes. Windows are read and driven through xdotool,
 * xprop, xwininfo and import. `prepareLab` writes the program folder before `startConsole`. Every
 * step helper (key, type, click, pointer move, activation) first calls `reportStaleWindows`, so
 * each new line in the console's stale-window file fails the scenario under the name of the step
 * it came before. All waits go through `waitUntil`, which drains the fake host and Qt events, so
 * host frames pile up for `frames` and `framesUntilQuiet` to render and clear.
 */
#include "core/advance_options.h"
#include "core/core_state.h"
#include "x_session.h"
#include "x_titles.h"

#include "app/console_app.h"
#include "core/console.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "seatmap/seat_settings_files.h"
#include "support/frame_render.h"


#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Upper bound for both Xvfb and the window manager to come up; past it the session is marked
// unavailable.
constexpr int ServerStartMs = 10000;

// Returns a message for the first required tool not found on PATH, or an empty string when all six
// are present.
QString missingTool()
{
    for (const char *tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/install-deps installs it)").arg(QLatin1String(tool));
    }
    return {};
}

// Reads the integer after "name:" in xwininfo output; the sign is allowed because relative offsets
// can be negative, and a missing field gives 0.
int field(const QString &text, const char *name)
{
    const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Waits by wall clock while still running Qt events in 10 ms slices, so socket and timer signals
// keep arriving during the wait.
void pause(int ms)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

} // namespace

std::vector<int> seatsUpTo(int last)
{
    std::vector<int> seats;
    for (int seat = 1; seat <= last; ++seat)
        seats.push_back(seat);
    return seats;
}

// Converts a slot's twip position to pixels (12 twips per pixel at the server's 120 dpi), offset
// by about half a slot. Example: slot 5 is column (5-1)%3=1 and row (5-1)/3=1, so
// x=(1014+330)/12=112 and y=(768+270)/12=86, added to the frame's point.
QPoint slotCentre(const QPoint &frame, int slot)
{
    const int lefts[3] = {156, 1014, 1872};
    const int tops[6] = {132, 768, 1392, 2016, 2640, 3264};
    // Slots past 18 would index `tops` beyond its six rows.
    return frame + QPoint((lefts[(slot - 1) % 3] + 330) / 12, (tops[(slot - 1) / 3] + 270) / 12);
}

// Rounds twips to pixels, then subtracts the decoration. Example: 6000 x 4000 twips gives
// 6006/12-6=494 by 4006/12-31=302.
QSize clientOfTwips(int widthTwips, int heightTwips)
{
    return {(widthTwips + 6) / 12 - 6, (heightTwips + 6) / 12 - 31};
}

XSession::XSession()
{
    // The notes path is set even when the session cannot start, so later reports always have a
    // file name to look for.
    staleWindows_ = scratch_.filePath(QStringLiteral("stale-windows"));
    unavailable_ = missingTool();
    if (!unavailable_.isEmpty())
        return;
    // Either failure leaves `unavailable_` set with the reason.
    if (!startServer() || !startWindowManager())
        return;
}

XSession::~XSession()
{
    // Looked at while the windows are still up, so that the screen kept
    // below shows what was left stale.
    if (consoleRunning())
        reportStaleWindows(QStringLiteral("the end of the scenario"));
    // A failed scenario leaves the screen it saw where VOQ_X_SHOTS says.
    const QString shots = qEnvironmentVariable("VOQ_X_SHOTS");
    // Needs a display to capture, and only runs when the current test has already failed.
    if (!shots.isEmpty() && !display_.isEmpty() && ::testing::Test::HasFailure()) {
        const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
        saveScreenshot(shots + QLatin1Char('/') + QLatin1String(test->test_suite_name()) + QLatin1Char('.')
                       + QLatin1String(test->name()) + QStringLiteral(".png"));
    }
    if (consoleRunning())
        endConsole();
    // VOQ_X_KEEP keeps the program folder to start the program on by hand.
    if (qEnvironmentVariableIsSet("VOQ_X_KEEP")) {
        home_.setAutoRemove(false);
        std::fprintf(stderr, "program folder kept: %s\n", qPrintable(home_.path()));
    }
    // The window manager is stopped before its server. Each process gets a polite terminate, then
    // a kill after three seconds.
    for (auto *process : {windowManager_.get(), server_.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(1000);
        }
    }
}

bool XSession::startServer()
{
    // The server writes the display number it chose to descriptor 3, which
    // the shell sends to a file.
    const QString numberFile = scratch_.filePath(QStringLiteral("display"));
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The shell's `$0` is the number file, and `3>` routes Xvfb's descriptor 3 there. `exec` makes
    // the QProcess the Xvfb process itself, so terminate and kill reach it. The 1280x1024 screen
    // matches the rectangle `windowPlacementFaults` checks.
    server_->start(QStringLiteral("sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 120 -nolisten tcp "
                                   "-noreset 3>\"$0\" 2>/dev/null"),
                    numberFile});
    QDeadlineTimer until(ServerStartMs);
    // Polls every 20 ms until the number appears, and gives up early if Xvfb has already exited.
    while (!until.hasExpired()) {
        QFile file(numberFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray number = file.readAll().trimmed();
            if (!number.isEmpty()) {
                display_ = QLatin1Char(':') + QString::fromLatin1(number);
                return true;
            }
        }
        if (server_->state() == QProcess::NotRunning)
            break;
        QThread::msleep(20);
    }
    unavailable_ = QStringLiteral("Xvfb did not start");
    return false;
}

bool XSession::startWindowManager()
{
    windowManager_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_->setProcessEnvironment(env);
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    // Session management is turned off, so openbox runs with no session manager.
    windowManager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // The window manager is up once it names its check window on the root.
    QDeadlineTimer until(ServerStartMs);
    while (!until.hasExpired()) {
        // Each poll is a fresh xprop run against the new display, every 50 ms until the deadline.
        if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window id"))
            return true;
        QThread::msleep(50);
    }
    unavailable_ = QStringLiteral("the window manager did not start on %1").arg(display_);
    return false;
}

QByteArray XSession::windowState(const Window &window)
{
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("_NET_WM_STATE")});
}

// Returns an empty list when the dialog is both above and modal and its frame centre is within 19
// pixels of the other window's on each axis; otherwise it returns one message per problem.
QStringList XSession::dialogPlacementFaults(const Window &dialog, const Window &over)
{
    QStringList faults;
    const QByteArray state = windowState(dialog);
    for (const char *wanted : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_MODAL"}) {
        if (!state.contains(wanted))
            faults << QStringLiteral("not %1: %2").arg(QLatin1String(wanted), QString::fromLatin1(state.trimmed()));
    }
    const QPoint off = dialog.frame.center() - over.frame.center();
    if (std::abs(off.x()) >= 20 || std::abs(off.y()) >= 20)
        faults << QStringLiteral("off centre by %1, %2").arg(off.x()).arg(off.y());
    return faults;
}

// Checks every visible window of class voq: each must lie inside the screen, and dialogs must
// centre within 24 pixels of the main window, or of the screen centre when no main window is
// shown.
QStringList XSession::windowPlacementFaults()
{
    const QRect screen(0, 0, 1280, 1024);
    const QStringList ids = QString::fromLocal8Bit(run(QStringLiteral("xdotool"),
                                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--class"), QStringLiteral("voq")}))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    struct Shown {
        Window window;
        QString title;
        bool dialog;
    };
    std::vector<Shown> shown;
    QPoint centre = screen.center();
    for (const QString &id : ids) {
        const Window w = window(id.trimmed());
        // Windows one pixel wide or less are skipped, as are tooltips and popup menus below.
        if (!w.valid() || w.client.width() <= 1)
            continue;
        const QString title = QString::fromLocal8Bit(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), w.id})).trimmed();
        const QByteArray kind = run(QStringLiteral("xprop"), {QStringLiteral("-id"), w.id, QStringLiteral("_NET_WM_WINDOW_TYPE")});
        if (kind.contains("_NET_WM_WINDOW_TYPE_TOOLTIP") || kind.contains("_NET_WM_WINDOW_TYPE_POPUP_MENU"))
            continue;
        if (title.contains(QLatin1String(MainWindowTitle)))
            centre = w.frame.center();
        shown.push_back({w, title, kind.contains("_NET_WM_WINDOW_TYPE_DIALOG")});
    }
    // Runs as a second pass so the main window's centre is known before any dialog is measured,
    // whatever order xdotool lists them in.
    QStringList faults;
    for (const Shown &s : shown) {
        const QRect f = s.window.frame;
        if (!screen.contains(f))
            faults << QStringLiteral("\"%1\" off the screen at %2,%3 %4x%5")
                          .arg(s.title).arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
        const QPoint off = f.center() - centre;
        if (s.dialog && (std::abs(off.x()) > 24 || std::abs(off.y()) > 24))
            faults << QStringLiteral("\"%1\" off centre by %2,%3").arg(s.title).arg(off.x()).arg(off.y());
    }
    return faults;
}

// Every tool runs on this session's display. On timeout the process is killed and whatever stdout
// it produced is still returned; stderr is never read.
QByteArray XSession::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs))
        process.kill();
    return process.readAllStandardOutput();
}

void XSession::prepareLab(int seats, const std::vector<int> &boxSeats, const std::function<void(Console &)> &adjust)
{
    // The app object is only used to write the program folder's files; the console itself is
    // started later as a separate process.
    ConsoleApp app(home_.path());
    Console &c = app.console();
    AdvanceOptions &o = c.options;
    o.OptBoxType = 4;
    o.OptVoqHostVer = quint8(hostVersion_);
    o.OptCom = 1;
    // The host's delays as a lab has them: handlers wait, and events run
    // meanwhile, as they do in the classroom.
    o.OptNoDelay = false;
    o.OptBackupPending = false;
    o.OptSysFileBackup = false;
    o.OptSiteNumber = qint16(seats);
    // The hook runs after the defaults above, so a scenario can override any of them before they
    // are saved.
    if (adjust)
        adjust(c);
    SaveAdvanceOptions(c);
    // Derived after the options are saved, and before seats are located, because the loop below
    // relies on `SeatCount` and `GridCols`. Example: with 8 columns, seat 9 lands in row 2, place
    // 1.
    DeriveSeatGeometry(c);
    // The desks' codes, row and place, from which the seats are numbered.
    for (int seat = 1; seat <= c.core.SeatCount; ++seat)
        c.seats.SeatLocate[size_t(seat)] = {QString::number((seat - 1) / c.core.GridCols + 1),
                                            QString::number((seat - 1) % c.core.GridCols + 1)};
    SaveSiteLocate(c, -1);
    // Only the listed seats get a box code, and the code file is not written at all for an empty
    // list.
    for (int seat : boxSeats)
        c.seats.BoxCodes[size_t(seat)].Voq1 = VoqCodeHeld(QString::number(seat), hostVersion_);
    if (!boxSeats.empty())
        SaveBoxCodes(c, -1);
    // Keeps the fake host's frame format the same as the version written into the options.
    host_.setHostVersion(hostVersion_);
}

QByteArray XSession::readFile(const QString &relativePath) const
{
    QFile file(home_.filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void XSession::startConsole()
{
    console_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("VOQ_HOME"), home_.path());
    env.insert(QStringLiteral("VOQ_COM1"), host_.deviceName());
    env.insert(QStringLiteral("VOQ_DRIVES"), QStringLiteral("C=") + home_.path());
    // Extra variables go in after the defaults, so they can override them. The notes path is
    // inserted last, so it cannot be overridden.
    env.insert(extraEnvironment_);
    env.insert(QStringLiteral("VOQ_STALE_WINDOWS"), staleWindows_);
    // The tests of this process run offscreen; the program runs on X.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    console_->setProcessEnvironment(env);
    console_->setProcessChannelMode(QProcess::ForwardedChannels);
    // What an earlier console of the session left unread is its own; each
    // console notes in a file of its own.
    reportStaleWindows(QStringLiteral("the start of a console"));
    QFile::remove(staleWindows_);
    staleWindowsRead_ = 0;
    console_->start(QStringLiteral(VOQ_PROGRAM), {});
    console_->waitForStarted(5000);
}

XSession::Window XSession::startAtMainWindow()
{
    startConsole();
    const Window main = waitForWindow(QLatin1String(MainWindowTitle));
    // Drains the frames sent during start-up, so a scenario's first `frames` call sees only what
    // its own steps caused.
    if (main.valid())
        framesUntilQuiet();
    return main;
}

bool XSession::consoleRunning() const
{
    return console_ && console_->state() != QProcess::NotRunning;
}

int XSession::endConsole()
{
    // Notes written since the last step are reported first, even when the console has already
    // gone.
    reportStaleWindows(QStringLiteral("the console's end"));
    // Returns -1 when no console was ever started.
    if (!consoleRunning())
        return console_ ? console_->exitCode() : -1;
    ::kill(pid_t(console_->processId()), SIGTERM);
    QDeadlineTimer until(10000);
    while (!until.hasExpired() && consoleRunning()) {
        host_.collect();
        console_->waitForFinished(50);
    }
    int code = -1;
    // A console that needed killing reports -1 instead of an exit code.
    if (consoleRunning()) {
        console_->kill();
        console_->waitForFinished(2000);
    } else {
        code = console_->exitCode();
    }
    // What the shutdown itself noted.
    reportStaleWindows(QStringLiteral("the look after the console ended"));
    return code;
}

void XSession::reportStaleWindows(const QString &next)
{
    // `lastStep_` always holds the step being taken now, so the message can name both this step
    // and the one before it.
    const QString last = std::exchange(lastStep_, next);
    QFile notes(staleWindows_);
    if (!notes.open(QIODevice::ReadOnly))
        return;
    // A file cut short has been written anew: read from its start.
    if (notes.size() < staleWindowsRead_)
        staleWindowsRead_ = 0;
    // `staleWindowsRead_` counts bytes already reported, so each note fails the scenario only
    // once.
    if (!notes.seek(staleWindowsRead_))
        return;
    // Example: "seat 5: face\nthe status bar: cl" is cut after the newline, to 13 bytes. The
    // partial line stays unread until its end arrives. With no newline at all, `lastIndexOf` gives
    // -1, so nothing is taken.
    QByteArray fresh = notes.readAll();
    // A line still being written is read at the next look; once the console
    // has ended nothing more comes, and the rest is read as it is.
    if (consoleRunning())
        fresh.truncate(fresh.lastIndexOf('\n') + 1);
    // Only the bytes kept are counted, so a partial line is read again from its start later.
    staleWindowsRead_ += fresh.size();
    const QByteArray lines = fresh.trimmed();
    if (lines.isEmpty())
        return;
    ADD_FAILURE() << "a window was left stale before " << next.toStdString() << " (the step before it: "
                  << (last.isEmpty() ? std::string("none") : last.toStdString()) << "):\n"
                  << lines.toStdString();
}

std::vector<std::string> XSession::frames(size_t count, int timeoutMs)
{
    // Waits for at least `count` frames, but renders and clears everything collected, which can be
    // more. A count of 0 returns at once.
    waitUntil([&] { return host_.frames().size() >= count; }, timeoutMs);
    std::vector<std::string> out;
    for (const auto &frame : host_.frames())
        out.push_back(renderFrame(frame.bytes, hostVersion_));
    host_.clearFrames();
    return out;
}

bool XSession::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer until(timeoutMs);
    // `done` is checked at least once, even with a zero or expired timeout, and host data is
    // collected before every check.
    for (;;) {
        host_.collect();
        if (done())
            return true;
        if (until.hasExpired())
            return false;
        pause(20);
    }
}

// Returns once no new frame has arrived for `quietMs`. Each new frame restarts that quiet window,
// and `timeoutMs` bounds the whole wait.
std::vector<std::string> XSession::framesUntilQuiet(int quietMs, int timeoutMs)
{
    QDeadlineTimer until(timeoutMs);
    size_t seen = host_.frames().size();
    QDeadlineTimer quiet(quietMs);
    while (!until.hasExpired() && !quiet.hasExpired()) {
        settle(50);
        if (host_.frames().size() != seen) {
            seen = host_.frames().size();
            quiet.setRemainingTime(quietMs);
        }
    }
    // Collects no more; it renders and clears what is already held.
    return frames(0, 0);
}

void XSession::settle(int ms)
{
    // The predicate never holds, so this waits the full time while the host and Qt events keep
    // being serviced.
    waitUntil([] { return false; }, ms);
}

XSession::Window XSession::window(const QString &id)
{
    Window w;
    const QString info = QString::fromLocal8Bit(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}));
    // Without this field, xwininfo found no such window, and the default Window is returned.
    if (!info.contains(QLatin1String("Absolute upper-left X")))
        return w;
    w.id = id;
    // xwininfo's absolute position and size describe the client area, which is where the
    // scenarios' click offsets are measured from.
    w.client = QRect(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"), field(info, "Width"),
                     field(info, "Height"));
    // The decoration lies between the client's place and the frame's.
    const QPoint inside(field(info, "Relative upper-left X"), field(info, "Relative upper-left Y"));
    const QString frame = QString::fromLocal8Bit(run(QStringLiteral("xprop"), {QStringLiteral("-id"), id,
                                                                                 QStringLiteral("_NET_FRAME_EXTENTS")}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(frame);
    // Extents come in left, right, top, bottom order. Example: 1, 1, 22, 1 grows the client by 1
    // on the sides, 22 on top and 1 at the bottom.
    if (m.hasMatch()) {
        const int left = m.captured(1).toInt(), right = m.captured(2).toInt();
        const int top = m.captured(3).toInt(), bottom = m.captured(4).toInt();
        w.frame = w.client.adjusted(-left, -top, right, bottom);
    } else {
        // Without frame extents, only the frame's position is shifted by the relative offset; its
        // size stays the client's.
        w.frame = QRect(w.client.topLeft() - inside, w.client.size());
    }
    return w;
}

XSession::Window XSession::waitForWindow(const QString &pattern, int timeoutMs)
{
    Window found;
    waitUntil([&] {
        const QStringList ids = QString::fromLocal8Bit(run(QStringLiteral("xdotool"),
                                                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--name"), pattern}))
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first listed id that resolves to a window wins. On timeout `found` keeps the last
        // attempt, which may be invalid.
        for (const QString &id : ids) {
            found = window(id.trimmed());
            if (found.valid())
                return true;
        }
        return false;
    }, timeoutMs);
    return found;
}

bool XSession::windowShown(const QString &pattern)
{
    return !run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                .trimmed()
                .isEmpty();
}

XSession::Window XSession::waitForClientSize(const QString &pattern, const QSize &size, int timeoutMs)
{
    Window found;
    // Each round waits up to 200 ms for the window; the last window found is returned even if its
    // size never matched.
    waitUntil([&] {
        found = waitForWindow(pattern, 200);
        return found.client.size() == size;
    }, timeoutMs);
    return found;
}

bool XSession::waitForWindowGone(const QString &pattern, int timeoutMs)
{
    return waitUntil([&] { return !windowShown(pattern); }, timeoutMs);
}

QStringList XSession::windowsOfType(const QString &type)
{
    QStringList matching;
    const QStringList ids = QString::fromLocal8Bit(run(QStringLiteral("xdotool"),
                                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--class"), QStringLiteral("voq")}))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        const QByteArray kind = run(QStringLiteral("xprop"),
                                    {QStringLiteral("-id"), id.trimmed(), QStringLiteral("_NET_WM_WINDOW_TYPE")});
        // `type` is the suffix of the EWMH type name, for example "DIALOG".
        if (kind.contains(QByteArray("_NET_WM_WINDOW_TYPE_") + type.toLatin1()))
            matching << id.trimmed();
    }
    return matching;
}

// The send helpers act without a stale-window report. The public step methods below report first
// and then use them.
void XSession::sendKeyDown(const QString &keysym)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), keysym});
}

void XSession::sendKeyUp(const QString &keysym)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), keysym});
}

void XSession::sendMouseMove(const QPoint &screen)
{
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

void XSession::keyDown(const QString &keysym)
{
    reportStaleWindows(QStringLiteral("key down ") + keysym);
    sendKeyDown(keysym);
}

void XSession::keyUp(const QString &keysym)
{
    reportStaleWindows(QStringLiteral("key up ") + keysym);
    sendKeyUp(keysym);
}

// The key is held for `holdMs` while the host and events keep being serviced, then released.
void XSession::key(const QString &keysym, int holdMs)
{
    reportStaleWindows(QStringLiteral("key ") + keysym);
    sendKeyDown(keysym);
    settle(holdMs);
    sendKeyUp(keysym);
}

void XSession::type(const QString &text)
{
    reportStaleWindows(QStringLiteral("typing \"%1\"").arg(text));
    // Characters are typed 40 ms apart.
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

void XSession::mouseMove(const QPoint &screen)
{
    reportStaleWindows(QStringLiteral("pointer move to %1,%2").arg(screen.x()).arg(screen.y()));
    sendMouseMove(screen);
}

void XSession::click(const QPoint &screen, int button)
{
    reportStaleWindows(QStringLiteral("click (button %1) at %2,%3").arg(button).arg(screen.x()).arg(screen.y()));
    // The pointer is moved and given 50 ms before the button is pressed, so the press lands at the
    // new position.
    sendMouseMove(screen);
    settle(50);
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

void XSession::activate(const Window &window)
{
    reportStaleWindows(QStringLiteral("activation of window %1").arg(window.id));
    // `--sync` makes xdotool wait until the window is actually active before returning.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window.id});
}

bool XSession::lit(const Window &main, const QPoint &frame, int slot)
{
    const QImage shot = screenshot();
    const QPoint centre = main.client.topLeft() + slotCentre(frame, slot);
    // Samples four points 22 by 16 pixels around the slot's centre; any strongly red one counts as
    // lit.
    for (const QPoint &beside : {QPoint(-22, -16), QPoint(22, -16), QPoint(-22, 16), QPoint(22, 16)}) {
        const QColor colour = shot.pixelColor(centre + beside);
        if (colour.red() > 200 && colour.green() < 80)
            return true;
    }
    return false;
}

void XSession::switchOn(const Window &main, int functionSlot)
{
    // A function that is already lit is not clicked again.
    if (lit(main, FunctionFrame, functionSlot))
        return;
    click(main.client.topLeft() + slotCentre(FunctionFrame, functionSlot));
    settle(500);
    framesUntilQuiet();
}

XSession::Window XSession::openItemWindow(const Window &main, int functionSlot, int itemSlot, const QString &title)
{
    switchOn(main, functionSlot);
    click(main.client.topLeft() + slotCentre(ItemFrame, itemSlot));
    const Window shown = waitForWindow(title);
    if (!shown.valid())
        return shown;
    settle(500);
    // Reread after the settle, so the returned geometry is the window's final placement rather
    // than its first mapping.
    return window(shown.id);
}

::testing::AssertionResult XSession::makeTeacher(const Window &main, const QString &name,
                                                 const std::function<void(const char *)> &step)
{
    // The picture beside the teacher selector, the selector, and the
    // Teacher window's New, name, Save and Close.
    constexpr QPoint Picture{835, 43};
    constexpr QPoint Selector{939, 38};
    constexpr QPoint New{265, 199};
    constexpr QPoint Name{399, 27};
    constexpr QPoint Save{265, 244};
    constexpr QPoint Close{447, 289};
    const QString title = QStringLiteral("^Teacher$");
    // The optional callback hears the name of each stage reached, for example to take a screenshot
    // there.
    const auto told = [&](const char *what) {
        if (step)
            step(what);
    };
    click(main.client.topLeft() + Picture);
    const Window teachers = waitForWindow(title);
    if (!teachers.valid())
        return ::testing::AssertionFailure() << "no Teacher window";
    settle(400);
    told("the Teacher window");
    click(teachers.client.topLeft() + New);
    settle(400);
    click(teachers.client.topLeft() + Name);
    type(name);
    click(teachers.client.topLeft() + Save);
    settle(800);
    told("a teacher saved");
    click(teachers.client.topLeft() + Close);
    if (!waitForWindowGone(title))
        return ::testing::AssertionFailure() << "the Teacher window stayed";
    click(main.client.topLeft() + Selector);
    settle(600);
    // Down picks the entry after the current one in the opened selector, where the new teacher is
    // expected.
    key(QStringLiteral("Down"));
    key(QStringLiteral("Return"));
    // The new teacher has no password: OK.
    if (!waitForWindow(QLatin1String(PasswordTitle), 4000).valid())
        return ::testing::AssertionFailure() << "no password question for the teacher chosen";
    told("the teacher's password");
    settle(500);
    key(QStringLiteral("Return"));
    if (!waitForWindowGone(QLatin1String(PasswordTitle)))
        return ::testing::AssertionFailure() << "the password question stayed";
    framesUntilQuiet();
    return ::testing::AssertionSuccess();
}

bool XSession::logInWithF9(const Window &main)
{
    // Focus goes to the main window first, so F9 reaches it.
    activate(main);
    key(QStringLiteral("F9"));
    if (!waitForWindow(QLatin1String(PasswordTitle)).valid())
        return false;
    type(QLatin1String(MasterLogin));
    key(QStringLiteral("Return"));
    return waitForWindowGone(QLatin1String(PasswordTitle));
}

// Each call overwrites the same scratch file, then loads it.
QImage XSession::screenshot()
{
    const QString path = scratch_.filePath(QStringLiteral("screen.png"));
    saveScreenshot(path);
    return QImage(path);
}

void XSession::saveScreenshot(const QString &path)
{
    run(QStringLiteral("import"), {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                                   QStringLiteral("root"), path});
}
