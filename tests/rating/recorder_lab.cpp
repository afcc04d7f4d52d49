/*
 * Starts a fake console with a fixed source panel and drives it through real mouse and key events,
 * as the teacher would. start writes the lab's settings and channel setup, optionally places the
 * MP3 recorder file, starts the console, then empties the command and message logs. The panel is
 * pressed through pressPanelButton. Buttons and menu entries are clicked at their centres, and
 * commands, actions and messages each hand back what was logged since the last call, then clear
 * it.
 */
#include "recorder_lab.h"

#include "boxcmd/channel_info_file.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "mainwin/mouse_events.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "platform/program_folder.h"
#include "rating/rating_state.h"
#include "rating/recorder_form.h"
#include "rating/recorder_form_v2.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

RecorderLab::RecorderLab() = default;
RecorderLab::~RecorderLab() = default;

// Returns false when the fake host is not ready, when the MP3 recorder file cannot be created, or
// when start-up does not reach Running.
bool RecorderLab::start(bool mp3Recorder, const std::function<void(AdvanceOptions &)> &options, bool mp3Encoder)
{
    if (!lab.host.isReady())
        return false;
    lab.writeLab(4, 2, {1, 2, 3, 4}, options);
    Console &con = c();
    auto &setup = con.settings.ChannelSetup;
    // Every channel is cleared first, so only channels 2, 3 and 12 hold a source. The setup is
    // saved before start-up so the console reads it.
    setup.fill({});
    setup[2] = {1, 1};
    setup[3] = {1, 2};
    setup[12] = {1, 6};
    SaveChannelInfo(con);
    devices().mp3Encoder = mp3Encoder;
    if (mp3Recorder) {
        // Opening the file for writing creates it empty. Its presence alone is what start-up looks
        // for.
        QFile installed(joinPath(con.core.ProgramFolder, QLatin1String(Mp3RecorderFile)));
        if (!installed.open(QIODevice::WriteOnly))
            return false;
    }
    // The hook runs after the lab's own files are written and before start-up, so it can add to
    // them or override them.
    if (beforeStart)
        beforeStart(con);
    if (lab.start() != StartupResult::Running)
        return false;
    lab.framesWithin(200);
    // Start-up's own device commands and messages are thrown away, so a test sees only what its
    // own actions cause.
    commands();
    messages();
    return true;
}

namespace {

bool pressPanel(Console &c, PanelFrameKind kind, int family, int index)
{
    return pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main, kind, family, index);
}

int sourceButton(Console &c, int type)
{
    // Source buttons are numbered 1 to 9, and the first one showing the type wins. 0 means no
    // button holds that type, and callers treat it as a failure.
    for (int i = 1; i <= 9; ++i) {
        if (c.panel.SourceButtons[size_t(i)].SourceType == type)
            return i;
    }
    return 0;
}

} // namespace

bool RecorderLab::clickFunction(int function)
{
    return pressPanel(c(), PanelFrameKind::Function, 0, function);
}

bool RecorderLab::clickItem(int function, int item)
{
    return pressPanel(c(), PanelFrameKind::Item, function, item);
}

bool RecorderLab::clickSource(int sourceType)
{
    const int button = sourceButton(c(), sourceType);
    // The short circuit means button 0 is never pressed.
    return button > 0 && pressPanel(c(), PanelFrameKind::Music, 0, button);
}

bool RecorderLab::sourceOn(int sourceType)
{
    const int button = sourceButton(c(), sourceType);
    // Lit in the active colour, as the teacher sees a source that is on.
    return button > 0
           && drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Music, 0, button).BackColor
                  == c().colors.ActiveButtonColor;
}

RecorderForm *RecorderLab::wav()
{
    return c().rating.RecorderWindow.get();
}

RecorderForm_V2 *RecorderLab::mp3()
{
    return c().rating.Mp3RecorderWindow.get();
}

bool RecorderLab::click(QAbstractButton *button)
{
    // A hidden or disabled button is reported as false instead of being clicked, because a real
    // click on it would do nothing.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    ClickAt(button, button->rect().center());
    return true;
}

bool RecorderLab::choose(QAction *entry)
{
    RecorderForm *form = wav();
    if (!form)
        return false;
    auto *bar = form->findChild<QMenuBar *>();
    QMenu *menu = form->FileMenu();
    if (!bar || !menu->isEnabled() || !entry->isEnabled())
        return false;
    // The menu is opened by clicking its title in the menu bar. Clicking the entry only makes
    // sense after the menu has shown, which is awaited for up to a second.
    ClickAt(bar, bar->actionGeometry(menu->menuAction()).center());
    if (!runEventsUntil([&] { return menu->isVisible(); }, 1000))
        return false;
    ClickAt(menu, menu->actionGeometry(entry).center());
    return true;
}

void RecorderLab::closeBox(QWidget *window)
{
    // The window system's close, as its close box asks for it.
    if (QWindow *handle = window->windowHandle())
        handle->close();
    else
        window->close();
}

bool RecorderLab::runUntil(const std::function<bool()> &done)
{
    return runEventsUntil(done, 1000);
}

QStringList RecorderLab::commands()
{
    // std::exchange returns the log and leaves it empty, so each call sees only what was sent
    // since the previous one.
    return std::exchange(lab.app.sound.mci->commands, {});
}

QStringList RecorderLab::actions()
{
    QStringList out;
    for (const QString &command : commands()) {
        // Drops the polling the recorder's timer sends, so only the commands caused by an action
        // remain.
        if (!command.startsWith(QLatin1String("status po ")) && command != QLatin1String("set po time format bytes"))
            out << command;
    }
    return out;
}

QStringList RecorderLab::messages()
{
    return std::exchange(lab.app.messages, {});
}

void ClickAt(QWidget *widget, const QPoint &at)
{
    // A press followed by a release at the same point, which makes a complete click.
    mousePress(widget, at);
    mouseRelease(widget, at);
}

void TypeKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

QString FormatCommand(int rate, int bits, int channels)
{
    // For example, rate 44100, 16 bits and 2 channels give alignment 4 and 176400 bytes per
    // second.
    const int alignment = bits * channels / 8;
    return QStringLiteral("set po alignment %1 bitspersample %2 samplespersec %3 channels %4 bytespersec %5")
        .arg(alignment)
        .arg(bits)
        .arg(rate)
        .arg(channels)
        .arg(alignment * rate);
}

void TypeKeys(QWidget *widget, const QString &keys, Qt::Key end)
{
    for (QChar k : keys) {
        // A digit maps to Key_0 plus its value. A letter maps to its upper-case code, which
        // matches Qt's letter key codes, while the event's text keeps the character as typed.
        const Qt::Key key = k.isDigit() ? Qt::Key(Qt::Key_0 + k.digitValue()) : Qt::Key(k.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(k));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(k));
        QApplication::sendEvent(widget, &release);
    }
    // The closing key is sent with no text.
    TypeKey(widget, end);
}
