#pragma once

#include "support/fake_host_console.h"

#include <QByteArray>

#include <functional>
#include <vector>

class QAbstractButton;
class QListWidget;
class QWidget;

// The console started as the program starts it on a lab of four VOQ-KD
// seats (box type 4) whose source panel holds the teacher (channel 2) and
// the control PC (channel 3), its host on the fake host unit, its sound on
// fake devices run by the test clock. The teacher works the console and
// the windows that play files of the PC (course work, A-B repeat points)
// with real mouse events.
class ControlPcLab {
public:
    bool start(const std::function<void(AdvanceOptions &)> &options = {});

    Console &c() { return lab.console(); }
    TestConsoleApp &app() { return lab.app; }

    // Presses on the main window's console panel.
    bool clickFunction(int function);
    bool clickItem(int function, int item);
    // The control PC's source is switched on (material making does not
    // show its button, so the panel's state is read).
    bool controlPcOn();

    // A left click in the middle of a button; false when it does not work.
    static bool click(QAbstractButton *button);
    // The window system's close, as its close box asks for it.
    static void closeBox(QWidget *window);
    // A left click on the list's entry whose text, trimmed, is the name;
    // false when the list has none.
    static bool clickEntry(QListWidget *list, const QString &name);
    // The console runs (its timers and the windows' timers) until done
    // holds; false when a second passed first.
    static bool runUntil(const std::function<bool()> &done);

    // The frames the host received, byte for byte, once count arrived or
    // two seconds passed; the record is then cleared.
    std::vector<QByteArray> frames(size_t count);
    // Whatever arrives within the time.
    std::vector<QByteArray> framesWithin(int ms);

    FakeHostConsole lab;
};
