#pragma once

#include "support/fake_host_console.h"

#include <functional>
#include <string>
#include <vector>

class BoxRecorderWindow;
class QAbstractButton;
class QComboBox;
class QTabWidget;
class QTimer;
class StuffMakeRecordForm;
class TapeRecForm;

// The console started as the program starts it on a lab of VOQ-KD boxes
// with their decks at seats 1 to 4 (host version 3), whose source panel holds the
// teacher (channel 2) and a music CD (channel 12), its host on the fake
// host unit. The teacher works the console and the recorder windows with
// real mouse events; the host answers for the boxes' decks and recorders.
class RecorderWindowLab {
public:
    using Frames = std::vector<std::string>;

    bool start(const std::function<void(AdvanceOptions &)> &options = {});

    Console &c() { return lab.console(); }

    // Presses on the main window's console panel.
    bool clickFunction(int function);
    bool clickItem(int function, int item);
    // The source button of a source type (1 teacher, 6 CD), the earphone
    // broadcast.
    bool clickSource(int sourceType);
    bool clickMOut();

    // The recorder windows while they are loaded (null otherwise).
    TapeRecForm *tapeForm();
    BoxRecorderWindow *boxForm();
    StuffMakeRecordForm *stuffForm();
    // A left click in the middle of a shown, working button.
    static bool click(QAbstractButton *button);
    // A tab chosen with a click on the tab strip.
    static bool clickTab(QTabWidget *tabs, int tab);
    // A tab of the tape window.
    bool clickTab(int tab);
    // The teacher picks an entry of a list with the keys; the tape
    // window's student list.
    static void choose(QComboBox *combo, const QString &entry);
    void chooseStudent(const QString &entry);
    // One tick of a window's timer.
    static void tick(QTimer &timer);

    // Everything the host received within a short while.
    Frames batch();
    // The boxes at these seats answer a deck command (O, N or n), and the
    // console reads the answers.
    void answer(const std::vector<int> &seats, char letter);
    // The box at a seat sends a reply (its letter and data), and the
    // console reads it until `read` holds; false when it did not.
    bool reply(int seat, const QByteArray &letterAndData, const std::function<bool()> &read);
    // One tick of the window's rewind timer, of its blink, of the main
    // window's seat blink.
    void goBackTick();
    void flashTick();
    void seatBlinkTick();
    // The seat's label as the seat map shows it now.
    bool seatLabelShown(int seat);

    FakeHostConsole lab;
};
