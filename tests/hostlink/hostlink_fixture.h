#pragma once

#include "core/console.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "support/memory_serial_port.h"
#include "support/test_console.h"

#include <QByteArray>

#include <gtest/gtest.h>

// A console whose host link is open on memory ports, with no history and
// delays as configured.
class HostLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ports = openMemoryHostLink(t.console());
        ports.host->clearWritten();
        t.clock().clearWaits();
    }
    Console &c() { return t.console(); }
    QByteArray sent() const { return ports.host->allWritten(); }

    TestConsole t;
    MemoryPorts ports;
};

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
