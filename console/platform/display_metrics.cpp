/*
 * Reads the primary screen's size, depth and rounded horizontal logical dpi, giving empty or zero
 * results when there is no screen.
 */
#include "platform/display_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QScreen *primary()
{
    // Only a GUI application has screens; under a plain core application, or none, this is null.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}
} // namespace

QSize QtDisplayMetrics::screenSize() const
{
    QScreen *screen = primary();
    return screen ? screen->size() : QSize();
}

int QtDisplayMetrics::bitsPerPixel() const
{
    QScreen *screen = primary();
    return screen ? screen->depth() : 0;
}

int QtDisplayMetrics::logicalDpi() const
{
    QScreen *screen = primary();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 0;
}
