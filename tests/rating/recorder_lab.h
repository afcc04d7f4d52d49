#pragma once

#include "support/fake_host_console.h"

#include <QPoint>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;
class RecorderForm;
class RecorderForm_V2;

// The console started as the program starts it on a lab of four VOQ-KD
// seats whose source panel holds the teacher (channel 2), the control PC
// (channel 3) and a music CD (channel 12), its host on the fake host unit,
// its sound on fake devices run by the test clock. The teacher works the
// console and the recorder windows with real mouse events.
class RecorderLab {
public:
    RecorderLab();
    ~RecorderLab();

    // With the MP3 recorder installed in the program folder or not, the MP3
    // encoder present or not (both decided at start-up), and the lab's
    // options as its option file holds them.
    bool start(bool mp3Recorder = false, const std::function<void(AdvanceOptions &)> &options = {},
               bool mp3Encoder = true);

    Console &c() { return lab.console(); }
    TestConsoleApp &app() { return lab.app; }
    TestClock &clock() { return lab.app.clock(); }
    FakeAudioDevices &devices() { return *lab.app.sound.devices; }

    // Presses on the main window's console panel.
    bool clickFunction(int function);
    bool clickItem(int function, int item);
    // The source button of a source type (1 teacher, 2 control PC, 6 CD).
    bool clickSource(int sourceType);
    // The source's button is drawn lit.
    bool sourceOn(int sourceType);

    RecorderForm *wav();
    RecorderForm_V2 *mp3();
    // A left click in the middle of a button; false when it does not work.
    bool click(QAbstractButton *button);
    // The File menu of the WAV recorder opened with the mouse and the entry
    // chosen; false when the menu or the entry does not work.
    bool choose(QAction *entry);
    // The close box of a window.
    void closeBox(QWidget *window);
    // The console runs (its timers and the windows' timers) until done
    // holds; false when a second passed first.
    bool runUntil(const std::function<bool()> &done);

    // The command strings to the wave-audio device since the last call.
    QStringList commands();
    // The same without the window timer's polls ("status po ..." and the
    // byte count's "set po time format bytes").
    QStringList actions();
    // The texts of the messages shown since the last call.
    QStringList messages();

    FakeHostConsole lab;
    // What the lab's settings files hold besides (the booth page ...),
    // written before the start.
    std::function<void(Console &)> beforeStart;
};

// A left click at a point of a widget, as the teacher's mouse gives it.
void ClickAt(QWidget *widget, const QPoint &at);
// A key pressed and let go in a widget.
void TypeKey(QWidget *widget, Qt::Key key);
// Keys typed into a widget one by one (digits and letters), then the key
// that ends the entry.
void TypeKeys(QWidget *widget, const QString &keys, Qt::Key end);

// A frame of the recorder's format command for a quality.
QString FormatCommand(int rate, int bits, int channels);
