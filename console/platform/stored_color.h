#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are stored as the settings files and the seat tables keep them:
// 24-bit RGB packed 0x00BBGGRR (red in the low byte), or a system colour
// 0x800000nn naming an entry of the desktop's colour table. These helpers
// are the one place where a stored value becomes a QColor.

inline constexpr qint32 SysScrollBarColor = qint32(0x80000000u);
inline constexpr qint32 SysWindowColor = qint32(0x80000005u);
inline constexpr qint32 SysWindowTextColor = qint32(0x80000008u);
inline constexpr qint32 SysButtonFaceColor = qint32(0x8000000Fu);
inline constexpr qint32 SysGrayTextColor = qint32(0x80000011u);
inline constexpr qint32 SysButtonTextColor = qint32(0x80000012u);

constexpr qint32 packRgb(int red, int green, int blue)
{
    return qint32((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

constexpr bool isSystemColor(qint32 stored)
{
    return (quint32(stored) & 0xFF000000u) == 0x80000000u;
}

// The QColor of a stored colour; system colours come from the application
// palette. -1 ("no colour") gives an invalid QColor.
QColor storedToQColor(qint32 stored);

// The stored (0x00BBGGRR) form of a colour.
inline qint32 qColorToStored(const QColor &color)
{
    return packRgb(color.red(), color.green(), color.blue());
}
