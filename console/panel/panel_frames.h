#pragma once

#include "panel/panel_state.h"

#include <QRect>
#include <QString>

#include <vector>

class Console;

// The frames of a console window that show buttons.
enum class PanelFrameKind { Public, Function, Item, Music };

// Indexes of the buttons beside the numbered ones, as the frames report
// their clicks.
enum PanelButtonIndex : int {
    PublicHelp = 1,
    PublicEarSource = 2,
    PublicVideoSpy = 3,
    PublicCall = 4,
    FunctionUndo = 12,
    FunctionEnter = 13,
    SourceMOut = 10,
    SourceSpeaker = 11,
    SourceRec = 12,
};

// The pictures of the Enter button: at rest, and highlighted while a
// selection waits for it (the flash switches between them).
inline constexpr int EnterPictureAtRest = 20;
inline constexpr int EnterPictureFlashing = 21;

// One button as a frame draws it: where (twips inside the frame), its
// tooltip, its back colour (the active button colour while on), its
// picture and its caption (the name on the picture).
struct DrawnButton {
    int Index = 0;
    QRect Twips;
    QString ToolTip;
    QString Caption;
    qint32 BackColor = SysButtonFaceColor;
    int Picture = 0;
    bool Enabled = true;
};

// The shown buttons of a frame of one console window, from the panel
// model; `family` names the item frame (0 to 11, 99).
std::vector<DrawnButton> FrameButtons(const Console &console, PanelWindow window, PanelFrameKind kind,
                                      int family = 0);
// The frame's place and size (pixels of the window).
const PanelFrame &FrameOf(const Console &console, PanelWindow window, PanelFrameKind kind, int family = 0);
