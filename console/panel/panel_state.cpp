#include "panel/panel_state.h"

#include "core/state_owner.h"

namespace {

PanelFrame frame(int left, int top, int height, bool visible = true)
{
    return PanelFrame{visible, left, top, 224, height, QString()};
}

// A console window's frames where its design puts them: the main window's
// console column, and the floating console in its default arrangement
// (frames stacked in one column).
void placeDesignFrames(ConsoleWindowPanel &w, int left, const std::array<int, 5> &tops)
{
    w.TeacherClassFrame = frame(left, tops[0], 104);
    w.PublicFunctionFrame = frame(left, tops[1], 72);
    w.FunctionFrame = frame(left, tops[2], 170);
    for (int f = 0; f < ItemFamilyCount; ++f)
        w.ItemFrame[size_t(f)] = frame(left, tops[3], f == SystemFamilyIndex ? 350 : 170, false);
    w.MusicFrame = frame(left, tops[4], 170);
    w.NoMusicFrame = frame(left, tops[4], 170, false);
}

// The public buttons as designed: 600 x 540 twips side by side in the
// first row, at the window's own Top.
void placeDesignPublicButtons(ConsoleWindowPanel &w, int top)
{
    int left = 156;
    for (MarkedButton *b : {&w.BoxHelpButton, &w.EarMSourceButton, &w.VideoSpyButton, &w.CallButton}) {
        b->Left = left;
        b->Top = top;
        b->Width = 600;
        b->Height = 540;
        left += 640;
    }
}

} // namespace

PanelState::PanelState()
{
    ConsoleWindowPanel &main = window(PanelWindow::Main);
    placeDesignFrames(main, 792, {8, 115, 184, 362, 540});
    placeDesignPublicButtons(main, 216);
    ConsoleWindowPanel &handBox = window(PanelWindow::HandBox);
    placeDesignFrames(handBox, 10, {10, 120, 190, 368, 546});
    placeDesignPublicButtons(handBox, 204);
    // Every button of the function, item and source panels has the size of
    // function button 1 once laid out; so has it in the design.
    const auto design = [](PanelButton &b) {
        b.Width = 660;
        b.Height = 540;
    };
    for (PanelButton &b : FunctionButton)
        design(b);
    design(UndoButton);
    design(EnterButton);
    for (ItemFamilyButtons &family : ItemFamilies)
        for (PanelButton &b : family.Buttons)
            design(b);
    for (PanelButton &b : MusicButton)
        design(b);
    for (PanelButton *b : {&MOutButton, &SpeakerButton, &RecButton})
        design(*b);
}

VOQ_DEFINE_STATE(PanelState)
VOQ_DEFINE_STATE_PART(PanelState, SourceTable)
