/*
 * Routes a press on a console window's frame button to that button's handler, chosen by the frame
 * kind and the button's index (and family for item buttons). The source (Music) frame is handled
 * first and takes the right button as well as the left. Every other frame takes only the left
 * button.
 */
#include "mainwin/panel_presses.h"

#include "mainwin/main_window.h"

void PressPanelButton(Console &console, PanelWindow window, PanelFrameKind kind, int family, int index,
                      int mouseButton)
{
    // Checked before the left-button filter below: the music and speaker buttons get the mouse
    // button passed on, while MOut and Rec react only to the left one; any other index here is
    // ignored.
    if (kind == PanelFrameKind::Music) {
        if (index >= 1 && index <= 9)
            MusicButton_MouseDown(console, index, mouseButton);
        else if (index == SourceSpeaker)
            SpeakerButton_MouseDown(console, mouseButton);
        else if (mouseButton == 1 && index == SourceMOut)
            MOutButton_Click(console);
        else if (mouseButton == 1 && index == SourceRec)
            RecButton_Click(console);
        return;
    }
    // From here on a right press (mouseButton 2) does nothing.
    if (mouseButton != 1)
        return;
    switch (kind) {
    case PanelFrameKind::Public:
        switch (index) {
        case PublicHelp: BoxHelpButton_Click(console); break;
        case PublicEarSource: EarMSourceButton_Click(console); break;
        case PublicVideoSpy: VideoSpyButton_Click(console); break;
        case PublicCall: CallButton_Click(console); break;
        default: break;
        }
        break;
    case PanelFrameKind::Function:
        // Undo and Enter go to their own handlers. Only the remaining indices from 1 to 11 reach
        // FunctionButton_Click; any other index is ignored.
        if (index == FunctionUndo)
            UndoButton_Click(console);
        else if (index == FunctionEnter)
            EnterButton_Click(console);
        else if (index >= 1 && index <= 11)
            FunctionButton_Click(console, static_cast<ConsoleWindow>(window), index);
        break;
    case PanelFrameKind::Item:
        // The item handler gets the family as well as the index, with the PanelWindow converted to
        // a ConsoleWindow.
        ItemButton_Click(console, static_cast<ConsoleWindow>(window), family, index);
        break;
    // Music already returned above; the case keeps every frame kind listed in the switch.
    case PanelFrameKind::Music: break;
    }
}
