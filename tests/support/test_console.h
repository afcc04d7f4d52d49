#pragma once

#include "core/console.h"
#include "platform/clock.h"
#include "support/fake_audio_devices.h"
#include "support/qt_printers.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A fresh Console on a temporary program folder with a test clock and fake
// sound devices.
// The system's colour and save-file dialogs close at once (nothing picked)
// unless a test answers them.
void CloseSystemDialogsAtOnce(Console &console);

class TestConsole {
public:
    TestConsole();

    Console &console() { return *console_; }
    Console *operator->() { return console_.get(); }
    TestClock &clock() { return *clock_; }
    QString folder() const { return dir_.path(); }

    // Writes bytes to a file under the program folder, creating folders.
    void writeFile(const QString &relativePath, const QByteArray &bytes);
    QByteArray readFile(const QString &relativePath) const;

    FakeSound sound;

private:
    QTemporaryDir dir_;
    TestClock *clock_ = nullptr;
    std::unique_ptr<Console> console_;
};
