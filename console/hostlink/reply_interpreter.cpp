#include "reply_interpreter.h"

#include "core/console.h"

void HandleHostFrame(Console &console, const QByteArray &frame)
{
    console.hostlink.services.record(QStringLiteral("HandleHostFrame(%1)").arg(QString::fromLatin1(frame.toHex())));
}
