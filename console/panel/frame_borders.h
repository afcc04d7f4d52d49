#pragma once

#include "core/console_window.h"

#include <QLine>
#include <QString>
#include <QtGlobal>

#include <array>

class Console;
class QPainter;

// The two-tone borders of the console frames and of the seat cells, in the
// scheme's dark and light line colours. Every console frame draws eight
// lines, a dark and a light one along each side; their end points are one
// table below (twips of the frame), the colours those that ApplyColorScheme
// last gave the windows.

// The kinds of frame that carry a border: the teacher and class selectors,
// the public buttons, the function buttons, an item frame 0 to 11, the
// system-settings item frame (99) and the audio-source frames (with and
// without sources).
enum class BorderFrame : quint8 { TeacherClass, Public, Function, Item, SystemItem, Music };
inline constexpr int BorderFrameCount = 6;

// The eight lines of a frame: side (Up, Down, Left, Right) and shade
// (B the dark line, W the light one).
enum class BorderLine : quint8 { UB, UW, DB, DW, LB, LW, RB, RW };
inline constexpr int BorderLineCount = 8;

struct LineEnds {
    int X1, Y1, X2, Y2;
};

// End points in twips of the frame, by frame kind and line, as the main
// window draws them.
inline constexpr std::array<std::array<LineEnds, BorderLineCount>, BorderFrameCount> BorderLineTable{{
    // TeacherClass
    {{{1, 10, 2660, 10}, {1, 20, 2650, 20}, {1, 1260, 2650, 1260}, {1, 1270, 2650, 1270},
      {1, 10, 1, 1260}, {11, 10, 11, 1260}, {2650, 10, 2650, 1260}, {2660, 10, 2660, 1280}}},
    // Public
    {{{1, 80, 2660, 80}, {11, 90, 2650, 90}, {1, 840, 2650, 840}, {21, 850, 2650, 850},
      {1, 80, 1, 855}, {11, 90, 11, 855}, {2650, 80, 2650, 865}, {2660, 80, 2660, 885}}},
    // Function
    {{{1, 10, 2660, 10}, {11, 20, 2650, 20}, {1, 2010, 2650, 2010}, {1, 2030, 2650, 2030},
      {1, 10, 1, 2010}, {11, 20, 11, 2000}, {2650, 10, 2650, 2020}, {2660, 10, 2660, 2040}}},
    // Item (frames 0 to 11)
    {{{1, 10, 2660, 10}, {11, 20, 2650, 20}, {1, 2000, 2650, 2000}, {1, 2010, 2650, 2010},
      {1, 10, 1, 2000}, {11, 20, 11, 1990}, {2650, 10, 2650, 2010}, {2660, 10, 2660, 2030}}},
    // SystemItem (frame 99)
    {{{1, 10, 2660, 10}, {11, 20, 2650, 20}, {1, 4140, 2650, 4140}, {1, 4150, 2650, 4150},
      {1, 10, 1, 4140}, {11, 20, 11, 4130}, {2650, 10, 2650, 4140}, {2660, 10, 2660, 4160}}},
    // Music (with and without sources)
    {{{1, 10, 2660, 10}, {11, 20, 2650, 20}, {1, 2000, 2650, 2000}, {1, 2010, 2650, 2010},
      {1, 10, 1, 2000}, {11, 20, 11, 1990}, {2650, 10, 2650, 2010}, {2660, 10, 2660, 2030}}},
}};

// The floating console draws its frames from the same table with two
// differences: its function frame shows its top lines, and the light
// bottom line of its public frame runs out to the right edge.
inline constexpr LineEnds HandBoxPublicBottomLight{21, 850, 2660, 850};

// The item frame kind of an item family: 99 is the system settings' frame.
constexpr BorderFrame ItemBorderFrame(int family)
{
    return family == 99 ? BorderFrame::SystemItem : BorderFrame::Item;
}

// One line of a frame's border as a window draws it.
struct BorderLineDraw {
    QLine Twips;
    qint32 Color = 0;
    bool Visible = true;

    bool operator==(const BorderLineDraw &) const = default;
};

// The eight lines of a frame kind on a window: end points, visibility (the
// main window hides its function frame's top lines) and colour.
std::array<BorderLineDraw, BorderLineCount> FrameBorderLines(const Console &console, ConsoleWindow window,
                                                             BorderFrame frame);

// What a frame widget's border draws of the model: nothing before the
// scheme has been applied (the frame keeps its own border), then the eight
// lines. A widget repaints its border when this changes.
struct FrameBorderPicture {
    bool applied = false;
    std::array<BorderLineDraw, BorderLineCount> lines{};

    bool operator==(const FrameBorderPicture &) const = default;
};
FrameBorderPicture FrameBorderPictureOf(const Console &console, ConsoleWindow window, BorderFrame frame);
// The picture as a line of text: what a window shows, to compare.
QString FrameBorderPictureText(const FrameBorderPicture &picture);

// A frame widget's border: the eight lines in pixels of the widget once
// the scheme has been applied; false (nothing painted) before, when the
// frame keeps its own border.
bool PaintFrameBorder(QPainter &painter, const Console &console, ConsoleWindow window, BorderFrame frame);
