/*
 * Turns stored colour values into QColors. The value -1 gives an invalid colour. A system colour
 * picks an entry of the application palette by its low byte. Any other value is unpacked from
 * blue, green and red bytes.
 */
#include "platform/stored_color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor systemColor(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x00: // scroll bar
        return palette.color(QPalette::Midlight);
    case 0x05: // window background
        return palette.color(QPalette::Base);
    case 0x08: // window text
        return palette.color(QPalette::Text);
    case 0x0F: // button face
        return palette.color(QPalette::Button);
    case 0x11: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
        return palette.color(QPalette::ButtonText);
    // Any other system index falls back to the palette's window colour.
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor storedToQColor(qint32 stored)
{
    if (stored == -1)
        return {};
    if (isSystemColor(stored))
        return systemColor(quint32(stored) & 0xFFu);
    const quint32 value = quint32(stored);
    // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
