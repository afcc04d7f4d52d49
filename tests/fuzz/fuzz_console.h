#pragma once

#include "core/console.h"
#include "platform/clock.h"

#include <QString>

#include <memory>

// A console of the fuzz drivers on a folder of the caller's: a test clock,
// and every message box answered OK.
inline std::unique_ptr<Console> MakeFuzzConsole(const QString &folder)
{
    auto console = std::make_unique<Console>(folder, std::make_unique<TestClock>());
    console->messageResponder = [](const MessageRequest &) { return int(MsgOk); };
    return console;
}
