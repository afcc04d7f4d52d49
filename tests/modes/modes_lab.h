#pragma once

#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables.h"
#include "support/fake_host_unit.h"
#include "support/test_console_app.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The console started as the program starts it (TestConsoleApp) on a lab
// written to its program folder: box codes (and desk codes) on the given
// seats, the host port on the fake host unit's pseudo-terminal. Options are
// set in `options` before start(); the frames of the start-up are dropped.
class ModesLab {
public:
    ModesLab();
    ~ModesLab();
    ModesLab(const ModesLab &) = delete;
    ModesLab &operator=(const ModesLab &) = delete;

    // Box type 4 on host version 2 with the cassette option (the boxes take
    // the function modes), no amplifier, hardware delays off.
    AdvanceOptions &options() { return app.console().options; }
    // ZYL boxes too: the ZYL box of seat n answers at address n.
    bool start(int seats = 4, bool zylBoxes = false);

    Console &console() { return app.console(); }
    // Every frame the console wrote since the last call.
    std::vector<QByteArray> frames();

    // The desk code printed at each seat (desk row, desk column); by
    // default one desk row with the seats in order. Empty parts: no code.
    std::function<SeatLocateRow(int seat)> deskCode = [](int seat) {
        return SeatLocateRow{QStringLiteral("1"), QString::number(seat)};
    };

    FakeHostUnit host;
    TestConsoleApp app;
};

// A frame as sent: letter, two two-digit arguments, CR.
QByteArray frame(const char *letterAndDigits);
// A ZYL frame: 0xAA, command, data.
QByteArray zyl(quint8 command, quint8 data);
