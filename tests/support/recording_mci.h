#pragma once

#include "platform/mci_commands.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

// Stands in the place of the wave-audio device: it records every command
// string in the order sent and answers from a script (a result for a
// command, a reply for a query), or passes the command on to a real device
// when one is given. Unscripted commands without a device succeed and
// leave the reply as it was. `after` sees each command once it is done
// (a test breaks what the device left behind there).
class RecordingMci : public MciCommands {
public:
    explicit RecordingMci(std::shared_ptr<MciCommands> device = nullptr) : device_(std::move(device)) {}

    int sendString(const QString &command, QString &reply) override
    {
        commands << command;
        int result = MciOk;
        if (results.contains(command))
            result = results.value(command);
        else if (replies.contains(command))
            reply = replies.value(command);
        else if (device_)
            result = device_->sendString(command, reply);
        if (after)
            after(command);
        return result;
    }

    QStringList commands;
    std::function<void(const QString &command)> after;
    QMap<QString, int> results;
    QMap<QString, QString> replies;

private:
    std::shared_ptr<MciCommands> device_;
};
