#pragma once

#include "core/console.h"
#include "core/settings_tables.h"
#include "support/fake_camera.h"
#include "support/fake_host_console.h"

#include <QStringList>

#include <functional>

// A started console of box type 4 on host version 2 with boxes at seats 1
// to 12, its host on the fake host unit (COM1) and its camera line on a
// fake camera chain (COM3), its sources the teacher, the control PC and a
// music CD. prepare() sets the lab's options (saved afterwards) and writes
// the settings files it needs, as a lab that ran before keeps them.
class CameraLab {
public:
    explicit CameraLab(const std::function<void(Console &)> &prepare = {});
    ~CameraLab();

    bool started() const { return started_; }
    Console &c() { return lab.console(); }
    Console *operator->() { return &lab.console(); }

    // The frames of the integrators, the volumes and the ZYL boxes the host
    // received ("KAA02", "v0F01", "aa1100"), once count of them arrived, then
    // whatever else arrives within 100 ms; the record is cleared.
    QStringList videoFrames(int count = 0);
    // The camera's frames as hexadecimal text, after settleMs of events (the
    // console has written them by the time a handler returns).
    QStringList cameraFrames(int settleMs = 120);

    // A press on a button of the main window's console panel (of the item
    // family's frame for item buttons: 99 the system settings).
    bool press(int kind, int index, int family = 0);
    int sourceButtonOfType(int type);

    FakeCamera camera{3};
    FakeHostConsole lab;

private:
    bool started_ = false;
};

class QComboBox;
class QLineEdit;
class QWidget;

// Keys as the teacher types them into a widget.
void pressKey(QWidget *widget, int key, const QString &text = QString());
// Chooses an entry of a drop-down list with the arrow keys.
void chooseEntry(QComboBox *list, int index);
// Empties a text box, types into it and leaves it.
void typeInto(QLineEdit *box, const QString &text);

// The camera settings of a row: label, model (1 the only one), COM port,
// camera id, video channel list index.
CameraInfoRow CameraRow(const QString &label, int model, int port, int id, int channel);
