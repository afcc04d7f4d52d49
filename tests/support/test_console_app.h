#pragma once

#include "app/console_app.h"
#include "core/ask_form.h"
#include "core/console.h"
#include "platform/clock.h"
#include "support/fake_audio_devices.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"
#include "support/recording_launcher.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The console built as the program builds it (ConsoleApp), for end-to-end
// tests: a temporary program folder with drive C: inside it and no
// removable volumes, a test clock, a display that passes the start-up check,
// programs started by a recording launcher, sound on fake devices run by
// the clock (no MP3 encoder unless a test gives one; the command strings
// to the wave-audio device recorded), and the message box answered by
// the test (OK unless `answer` says otherwise; the texts are kept in
// `messages`). The other windows that ask the teacher answer as closed at
// once. A test changes any of these before start(). With realTime the
// console waits as the program does (for waits in which the host must
// answer); otherwise the test clock advances at once.
class TestConsoleApp {
public:
    enum Time { TestTime, RealTime };
    explicit TestConsoleApp(Time time = TestTime);
    ~TestConsoleApp();

    Console &console() { return app_->console(); }
    Console *operator->() { return &app_->console(); }
    // Only with TestTime.
    TestClock &clock() { return *clock_; }
    QString folder() const { return dir_.path(); }
    StartupResult start() { return app_->start(); }

    void writeFile(const QString &relativePath, const QByteArray &bytes);
    QByteArray readFile(const QString &relativePath) const;

    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    FakeSound sound;
    QStringList messages;
    int answer = 1;
    // The password prompts (the system-settings login, a teacher's
    // password): Cancel unless a test answers them otherwise.
    ModalAnswerer<AskForm> login;
    // Told of each widget of the console windows that a step left stale
    // (ConsoleApp::reportStaleWindows): inside a test, a failure of it.
    std::function<void(const QString &finding)> staleWindow;

private:
    QTemporaryDir dir_;
    TestClock *clock_ = nullptr;
    std::unique_ptr<ConsoleApp> app_;
};
