/*
 * Builds a camera lab for tests: a console started against a fake host unit and a fake camera. The
 * constructor points COM3 at the camera and writes the lab layout and channel setup. It then runs
 * the caller's prepare step, saves the options and channel info, starts the console and waits out
 * the start-up traffic. Afterwards, videoFrames and cameraFrames read what the console sent, and
 * press and sourceButtonOfType work the main window's console panel. The free helpers drive Qt
 * widgets with synthetic key and focus events.
 */
#include "camera_lab.h"

#include "boxcmd/channel_info_file.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

CameraLab::CameraLab(const std::function<void(Console &)> &prepare)
{
    // Set before lab.start() so the console opens the fake camera's device as COM3; the destructor
    // removes it again.
    qputenv("VOQ_COM3", camera.deviceName().toLocal8Bit());
    lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Console &con = c();
    // Sources: the teacher (channel 2), the control PC (3), a music CD (12).
    auto &setup = con.settings.ChannelSetup;
    // Every channel entry is emptied first, so only the three entries set below are in use.
    setup.fill({});
    setup[2] = {1, 1};
    setup[3] = {1, 2};
    setup[12] = {1, 6};
    // prepare runs after the channel setup, so it can override it, and before the saves, so its
    // changes reach the files.
    if (prepare)
        prepare(con);
    // On a failed save the lab is never started and started_ stays false.
    if (!SaveAdvanceOptions(con) || !SaveChannelInfo(con))
        return;
    // Both a Running start and an existing main window are required; press() dereferences that
    // window.
    started_ = lab.start() == StartupResult::Running && con.mainwin.MainWindow;
    // Waits out the start-up traffic of host and camera; the returned frames are discarded.
    lab.framesWithin(300);
    camera.framesWithin(50);
}

CameraLab::~CameraLab()
{
    qunsetenv("VOQ_COM3");
}

QStringList CameraLab::videoFrames(int count)
{
    FakeHostUnit &host = lab.host;
    // Re-scans the whole record on each call: frames starting with 'K' or 'v' are kept as trimmed
    // text, and 3-byte frames led by 0xAA are kept as hex (bytes AA 11 00 give "aa1100").
    const auto matching = [&] {
        QStringList out;
        for (const auto &frame : host.frames()) {
            const QByteArray &b = frame.bytes;
            if (b.startsWith('K') || b.startsWith('v'))
                out << QString::fromLatin1(b.trimmed());
            else if (b.size() == 3 && quint8(b.at(0)) == 0xAA)
                out << QString::fromLatin1(b.toHex());
        }
        return out;
    };
    // With count 0 the predicate is never true, so this only pumps events for 150 ms; otherwise it
    // waits up to 3000 ms for count matches.
    runEventsUntil([&] {
        host.collect();
        return count > 0 && matching().size() >= count;
    }, count > 0 ? 3000 : 150);
    // Always pumps another 100 ms so frames arriving just after the count are caught too.
    runEventsUntil([&] {
        host.collect();
        return false;
    }, 100);
    const QStringList out = matching();
    // Cleared so the next call sees only frames that arrive later.
    host.clearFrames();
    return out;
}

QStringList CameraLab::cameraFrames(int settleMs)
{
    QStringList out;
    // Bytes 88 30 01 FF become "88 30 01 ff".
    for (const QByteArray &frame : camera.framesWithin(settleMs))
        out << QString::fromLatin1(frame.toHex(' '));
    return out;
}

bool CameraLab::press(int kind, int index, int family)
{
    return pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind(kind),
                            family, index);
}

int CameraLab::sourceButtonOfType(int type)
{
    // Slot 0 is never checked, so 0 can mean "no button of this type".
    for (int i = 1; i <= 9; ++i) {
        if (c().panel.SourceButtons[size_t(i)].SourceType == type)
            return i;
    }
    return 0;
}

CameraInfoRow CameraRow(const QString &label, int model, int port, int id, int channel)
{
    return {SettingsCell::text(label), SettingsCell::number(model), SettingsCell::number(port),
            SettingsCell::number(id), SettingsCell::number(channel)};
}

void pressKey(QWidget *widget, int key, const QString &text)
{
    // Press and release are both sent without modifiers, as a single key stroke.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void chooseEntry(QComboBox *list, int index)
{
    list->setFocus();
    // Moves one step per key; if a key leaves the index unchanged (end of list, disabled list), it
    // stops instead of looping forever.
    while (list->currentIndex() < index) {
        const int before = list->currentIndex();
        pressKey(list, Qt::Key_Down);
        if (list->currentIndex() == before)
            return;
    }
    // Only one of the two loops does any work, depending on which side of index the list starts.
    while (list->currentIndex() > index) {
        const int before = list->currentIndex();
        pressKey(list, Qt::Key_Up);
        if (list->currentIndex() == before)
            return;
    }
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Focus-in and focus-out are delivered as events so that handlers tied to entering and leaving
    // the box run.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    // The cursor goes to the end, then one Backspace per character empties the box whatever the
    // text was.
    pressKey(box, Qt::Key_End);
    for (qsizetype n = box->text().size(); n > 0; --n)
        pressKey(box, Qt::Key_Backspace);
    // Each character is sent with key code 0 and the character as its text.
    for (const QChar ch : text)
        pressKey(box, 0, QString(ch));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
}
