#pragma once

#include "boxcmd/source_table.h"
#include "panel/panel_window.h"
#include "platform/stored_color.h"

#include <QString>
#include <QtGlobal>

#include <array>

// A laid-out audio-source button as the routing and the preview switching
// read it: source type, channel, name (the button's tooltip) and the video
// input of the teaching-material video integrator (0 none).
struct SourceButtonInfo {
    int SourceType = 0;
    int Channel = 0;
    QString Name;
    int VideoInput = 0;
};

// A button of a console panel as a window shows it. Left, Top, Width and
// Height are twips inside the button's frame; Slot is the grid slot the
// last layout gave it (0: never placed, it keeps its design place).
struct PanelButton {
    bool Visible = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Slot = 0;
    QString ToolTip;
    // A function's own rules may disable a laid-out button (the exercise
    // items until the teams are formed).
    bool Enabled = true;
    // The button's picture: the source type's icon (1 to 12) or the MP3
    // recorder's (Mp3Picture) on the source panel; 0 the design picture.
    int Picture = 0;
};

inline constexpr int Mp3Picture = 13;

// A button whose tag and back colour say it is on (the public buttons;
// their tags also carry meanings of their own).
struct MarkedButton : PanelButton {
    QString Tag;
    qint32 BackColor = SysButtonFaceColor;
};

// A frame of a console window, in pixels of the window.
struct PanelFrame {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    QString Caption;
};

// The item families: the functions 0 to 11 and the system settings (99),
// which the tables keep at index 12.
inline constexpr int ItemFamilyCount = 13;
inline constexpr int SystemFamilyIndex = 12;
inline constexpr int MaxItemButtons = 20;

constexpr int familyIndex(int family)
{
    return family == 99 ? SystemFamilyIndex : (family >= 0 && family <= 11 ? family : -1);
}

// The item buttons of one family (buttons 1 to Count, index 0 unused) and
// the highest slot its last layout used (placed hidden buttons count).
struct ItemFamilyButtons {
    std::array<PanelButton, MaxItemButtons + 1> Buttons{};
    int HighestSlot = 0;
};


// What one console window shows that the other may show differently: its
// frames, the public buttons (laid out on the active console only), its
// selectors' enabled state and the hover frame of its pictures.
struct ConsoleWindowPanel {
    PanelFrame TeacherClassFrame;
    PanelFrame PublicFunctionFrame;
    PanelFrame FunctionFrame;
    std::array<PanelFrame, ItemFamilyCount> ItemFrame{};
    PanelFrame MusicFrame;
    PanelFrame NoMusicFrame;

    // The function buttons 1 to 11 this window marks on (tag "1", the
    // active button colour).
    std::array<bool, 12> FunctionButtonOn{};

    MarkedButton BoxHelpButton;
    MarkedButton EarMSourceButton;
    MarkedButton VideoSpyButton;
    MarkedButton CallButton;

    bool TeacherComboEnabled = true;
    bool ClassComboEnabled = true;

    // The teacher and class pictures (twips of TeacherClassFrame) and the
    // hover frame drawn around one of them: the square FlatShape and the two
    // lines that make it look raised or pressed.
    int TeacherImageLeft = 120, TeacherImageTop = 120;
    int ClassImageLeft = 1440, ClassImageTop = 120;
    bool FlatShapeVisible = false;
    int FlatShapeLeft = 0, FlatShapeTop = 0, FlatShapeWidth = 528, FlatShapeHeight = 528;
    std::array<int, 4> FlatLine1{}; // x1, y1, x2, y2
    std::array<int, 4> FlatLine2{};
};

// One entry of the record-quality list.
struct RecQualityRow {
    QString Text;
    int Number = 0;
    bool Enabled = false;
};

// The console button panel: the model of both consoles' buttons (what the
// layouts place, what the item actions and the routing switch on) and the
// tables behind the source panel. Rows from 1, row 0 unused. Both windows
// draw from this; values that the two windows always share are kept once.
// The source marks and slots the box command set routes by are its part
// SourceTable.
struct PanelState : SourceTable {
    // The windows' design: frames and buttons where the forms put them
    // before the first layout.
    PanelState();

    std::array<SourceButtonInfo, 10> SourceButtons{}; // buttons 1 to 9

    // Item buttons that are on, by function (1 to 11; the public buttons of
    // no function are the modes' NullButtonOn) and item number.
    std::array<std::array<bool, 41>, 12> ItemButtonOn{};
    // Item-button tooltips that change with the run (exam button 3: issue
    // or collect), same indices; empty keeps the panel's own tooltip.
    std::array<std::array<QString, 41>, 12> ItemButtonTip{};
    // The system-settings item buttons 1 to 20 that are on.
    std::array<bool, 21> SystemButtonOn{};
    bool RecButtonOn = false;
    // The current source mode shows the teacher's button; the side buttons
    // follow it.
    bool TeacherSourceShown = false;

    // Buttons both consoles show alike: the function buttons 1 to 11 with
    // Undo and Enter, the item families, and the source panel (source
    // buttons 1 to 9 with the side buttons).
    std::array<PanelButton, 12> FunctionButton{};
    PanelButton UndoButton;
    PanelButton EnterButton;
    std::array<ItemFamilyButtons, ItemFamilyCount> ItemFamilies{};
    std::array<PanelButton, 10> MusicButton{};
    PanelButton MOutButton;
    PanelButton SpeakerButton;
    PanelButton RecButton;

    std::array<ConsoleWindowPanel, 2> Windows{};

    // The picture the hover frame was last drawn around (0 none, 2 teacher,
    // 3 class), shared by both consoles.
    int HoverFramePicture = 0;

    // The record qualities 1 to 16 the console's recorder offers.
    std::array<RecQualityRow, 17> RecQualityTable{};

    ConsoleWindowPanel &window(PanelWindow w) { return Windows[size_t(w)]; }
    const ConsoleWindowPanel &window(PanelWindow w) const { return Windows[size_t(w)]; }
};
