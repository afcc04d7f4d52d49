#pragma once

#include "core/advance_options.h"
#include "support/fake_host_console.h"
#include "support/scripted_net_box.h"

#include <QColor>
#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// A lab of network boxes, started as the program starts (the host on the
// fake host unit, the listeners on free loopback ports): the seats have box
// codes, seat-locate codes row 1 and the seat's number as column, and host
// octets 20 + seat in the network 192.168.1 (the teacher's box 101, the
// control PC 102).
class NetBoxLab {
public:
    explicit NetBoxLab(int boxType, std::vector<int> seats = {1, 2, 3, 4, 5},
                       const std::function<void(AdvanceOptions &)> &adjust = {},
                       TestConsoleApp::Time time = TestConsoleApp::TestTime);

    Console &c() { return lab.console(); }
    // Starts the console; false when the start or a listener failed.
    bool start();

    // A box on the console's listeners (not connected yet).
    std::unique_ptr<ScriptedNetBox> box() { return std::make_unique<ScriptedNetBox>(c()); }
    // A box of type 6 at the seat: both links connected and greeted with
    // the seat's address; or of type 5: both links connected and logged in
    // with the seat's code. Null when it did not get online.
    std::unique_ptr<ScriptedNetBox> onlineBox(int seat);
    static std::array<quint8, 4> seatAddress(int seat) { return {192, 168, 1, quint8(20 + seat)}; }
    static QByteArray locateCode(int seat) { return "1-" + QByteArray::number(seat); }
    static QByteArray terminalAddress(int seat) { return "10.0.0." + QByteArray::number(seat); }

    // The colour the seat's number is painted in on the seat map: the one of
    // red and dark blue that the label's pixels show, else invalid.
    QColor paintedNumberColour(int seat);
    bool online(int seat);

    FakeHostConsole lab;
};

inline void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << (colour.isValid() ? colour.name().toStdString() : std::string("no single colour"));
}

inline const QColor Red(0xFF, 0, 0);
inline const QColor DarkBlue(0, 0, 0xC0);
