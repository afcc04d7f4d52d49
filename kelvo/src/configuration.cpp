#include "configuration.h"

#include <QStringList>

namespace kelvo {

namespace {

QString value(const QStringList &lines, const char *key)
{
    const QString prefix = QLatin1String(key) + QLatin1Char('=');
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return qEnvironmentVariable(key);
}

} // namespace

Configuration ReadConfiguration(const char *text)
{
    const QStringList lines = QString::fromUtf8(text ? text : "").split(QLatin1Char('\n'));
    Configuration configuration;
    const QString bind = value(lines, "KELVO_BIND");
    // An address that is not one binds nothing: Init then shows the bind
    // failure, as it would for a port in use.
    if (!bind.isEmpty())
        configuration.bindAddress = QHostAddress(bind);
    configuration.audio = value(lines, "KELVO_AUDIO");
    return configuration;
}

} // namespace kelvo
