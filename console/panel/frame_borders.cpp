/*
 * Turns the border table into the two-tone lines of a console frame, then describes or paints
 * them. FrameBorderLines takes each line's ends from BorderLineTable by frame and line, applies
 * the exceptions for the window, and picks the dark or light colour from windowState.
 * FrameBorderPictureOf and PaintFrameBorder act only once windowState.FrameBordersApplied is set.
 * The first describes what a frame shows so it can be compared or printed, and the second draws it
 * in pixels.
 */
#include "panel/frame_borders.h"

#include "core/console.h"
#include "core/console_window_state.h"
#include "core/seat_tables_state.h"
#include "platform/stored_color.h"
#include "platform/twips.h"

#include <QPainter>

namespace {

constexpr bool isDark(BorderLine line)
{
    // UB, DB, LB, RB: the even entries.
    return int(line) % 2 == 0;
}

} // namespace

std::array<BorderLineDraw, BorderLineCount> FrameBorderLines(const Console &console, ConsoleWindow window,
                                                             BorderFrame frame)
{
    const ConsoleWindowState &w = console.windowState;
    std::array<BorderLineDraw, BorderLineCount> lines;
    for (int i = 0; i < BorderLineCount; ++i) {
        const auto line = BorderLine(i);
        LineEnds ends = BorderLineTable[size_t(frame)][size_t(i)];
        bool visible = true;
        // The function frame's upper lines UB and UW are visible only on the hand box. On the
        // other window they stay in the array but are marked hidden.
        if (frame == BorderFrame::Function && (line == BorderLine::UB || line == BorderLine::UW))
            visible = window == ConsoleWindow::HandBox;
        // On the hand box, the public frame's lower light line takes its ends from
        // HandBoxPublicBottomLight rather than from the table.
        if (window == ConsoleWindow::HandBox && frame == BorderFrame::Public && line == BorderLine::DW)
            ends = HandBoxPublicBottomLight;
        lines[size_t(i)] = {QLine(ends.X1, ends.Y1, ends.X2, ends.Y2),
                            isDark(line) ? w.FrameDarkLineColor : w.FrameLightLineColor, visible};
    }
    return lines;
}

FrameBorderPicture FrameBorderPictureOf(const Console &console, ConsoleWindow window, BorderFrame frame)
{
    FrameBorderPicture picture;
    picture.applied = console.windowState.FrameBordersApplied;
    // Without the scheme's border the lines stay default-built, and the text reads only "own
    // border".
    if (picture.applied)
        picture.lines = FrameBorderLines(console, window, frame);
    return picture;
}

QString FrameBorderPictureText(const FrameBorderPicture &picture)
{
    if (!picture.applied)
        return QStringLiteral("own border");
    QString out = QStringLiteral("border");
    for (const BorderLineDraw &line : picture.lines)
        out += QStringLiteral(" %1,%2-%3,%4:%5%6")
                   .arg(line.Twips.x1())
                   .arg(line.Twips.y1())
                   .arg(line.Twips.x2())
                   .arg(line.Twips.y2())
                   .arg(line.Color)
                   .arg(line.Visible ? QString() : QStringLiteral(" hidden"));
    return out;
}

bool PaintFrameBorder(QPainter &painter, const Console &console, ConsoleWindow window, BorderFrame frame)
{
    // A false result tells the caller to draw its own border instead, as NoMusicFrame does.
    if (!console.windowState.FrameBordersApplied)
        return false;
    // save and restore keep the pen set for each line from leaking into the caller's later
    // painting.
    painter.save();
    for (const BorderLineDraw &line : FrameBorderLines(console, window, frame)) {
        if (!line.Visible)
            continue;
        painter.setPen(QPen(storedToQColor(line.Color), 1));
        painter.drawLine(twipsToPixels(line.Twips.x1()), twipsToPixels(line.Twips.y1()),
                         twipsToPixels(line.Twips.x2()), twipsToPixels(line.Twips.y2()));
    }
    painter.restore();
    return true;
}
