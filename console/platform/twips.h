#pragma once

#include <QRect>

// Layouts keep their sizes in twips. The console runs at a logical 120 dpi,
// so 12 twips make one pixel.
inline constexpr int TwipsPerPixel = 12;
inline constexpr int LogicalDpi = 120;

constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}


// A control's rectangle given as designed: left, top, width, height in twips.
inline QRect rectFromTwips(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
