#pragma once

#include "core/advance_options.h"
#include "support/fake_host_unit.h"
#include "support/test_console_app.h"

#include <functional>
#include <string>
#include <vector>

// The console built and started as the program does it (TestConsoleApp), its
// host port (VOQ_COM1) on the fake host unit. writeLab() puts a lab's
// settings on disk first, as a lab that has run before keeps them; start()
// then reads them like any start.
class FakeHostConsole {
public:
    explicit FakeHostConsole(TestConsoleApp::Time time = TestConsoleApp::TestTime);
    ~FakeHostConsole();

    Console &console() { return app.console(); }
    Console *operator->() { return &app.console(); }

    // The option record of a lab with these boxes on COM1 (no send delay, no
    // settings backup pending; adjust changes more), and box codes for the
    // seats (each seat's number as typed on the box-code page).
    void writeLab(int boxType, int hostVersion, const std::vector<int> &seats,
                  const std::function<void(AdvanceOptions &)> &adjust = {});
    StartupResult start() { return app.start(); }

    // The frames the host received, rendered (frame_render.h), once count
    // have arrived or two seconds passed; the record is then cleared.
    std::vector<std::string> frames(size_t count);
    // Whatever arrives within timeoutMs.
    std::vector<std::string> framesWithin(int timeoutMs);

    TestConsoleApp app;
    FakeHostUnit host;

private:
    std::vector<std::string> takeFrames();
    int hostVersion_ = 2;
};
