#pragma once

#include "core/console.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// While the box recorders' link command is not built, its recorded calls
// stand for the frames the host would receive.

// "SendBoxUsbLink(1, 3, 3)" as the frame "L" 103 103 "00" CR; (-1, -1) the
// teacher box, 181.
inline QByteArray linkCallFrame(const QString &call)
{
    const QStringList args = call.mid(call.indexOf(QLatin1Char('(')) + 1).chopped(1).split(QStringLiteral(", "));
    const int first = args.value(1).toInt();
    const int box = first < 0 ? 81 : first;
    QByteArray frame(1, args.value(0) == QLatin1String("1") ? 'L' : 'l');
    frame.append(char(box + 100)).append(char(box + 100)).append("00\r");
    return frame;
}

// Before each listing of the volumes, the link calls made since the last
// one go to hostFrame, as frames.
inline void bridgeLinkCalls(Console &console, std::function<void(const QByteArray &)> hostFrame)
{
    auto listed = console.folders.drives.listVolumes;
    auto seen = std::make_shared<qsizetype>(0);
    console.folders.drives.listVolumes = [&console, listed, seen, hostFrame] {
        const QStringList calls = console.placeholders.callsOf(QStringLiteral("SendBoxUsbLink"));
        for (; *seen < calls.size(); ++*seen)
            hostFrame(linkCallFrame(calls[*seen]));
        return listed();
    };
}
