/*
 * Gives this group of button-panel routines bodies that only log. Each routine passes its own
 * name, plus any button, mode, kind, tip, action or picture argument, to RecordPlaceholder under
 * ButtonPanel. None of them changes the panel state, a layout or a tooltip. A sequence of these
 * calls therefore leaves an ordered record of names and arguments and nothing else.
 * ConfirmModeChange answers true after logging, so a caller that asks before switching a mode
 * always goes ahead.
 */
#include "panel/button_panel.h"

#include "core/placeholder_log.h"

namespace {
// The panel number sent with every record in this file.
constexpr int ButtonPanel = 8;
}

void SetPublicButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetPublicButtonTips"); }
void SetFunctionButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetFunctionButtonTips"); }
void SetItemButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetItemButtonTips"); }
void SetSourceButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetSourceButtonTips"); }
// The button number and the tip text are logged exactly as given, for example button 10 with the
// padded supplier title.
void SetTuitionButtonTip(Console &c, int button, const QString &tip)
{
    RecordPlaceholder(c, ButtonPanel, "SetTuitionButtonTip", button, tip);
}
void BuildSourceChannelOrder(Console &c) { RecordPlaceholder(c, ButtonPanel, "BuildSourceChannelOrder"); }
void BuildSourceButtonTable(Console &c) { RecordPlaceholder(c, ButtonPanel, "BuildSourceButtonTable"); }
// Both the visible flag and the mode are logged; no button is placed or shown.
void LayoutSourceButtons(Console &c, int visible, int mode)
{
    RecordPlaceholder(c, ButtonPanel, "LayoutSourceButtons", visible, mode);
}
void ClearSourceButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "ClearSourceButtons"); }
void BuildRecQualityList(Console &c) { RecordPlaceholder(c, ButtonPanel, "BuildRecQualityList"); }
void SelectSourceTeaching(Console &c, int button) { RecordPlaceholder(c, ButtonPanel, "SelectSourceTeaching", button); }
// The kind is logged and the answer is always true, so no mode change is refused here.
bool ConfirmModeChange(Console &c, int kind)
{
    RecordPlaceholder(c, ButtonPanel, "ConfirmModeChange", kind);
    return true;
}
void SetSourceButtonMode(Console &c, int mode) { RecordPlaceholder(c, ButtonPanel, "SetSourceButtonMode", mode); }
void LayoutFunctionButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutFunctionButtons"); }
void LayoutItemButtons(Console &c, int function) { RecordPlaceholder(c, ButtonPanel, "LayoutItemButtons", function); }
void LayoutSystemButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutSystemButtons"); }
void LayoutNullButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutNullButtons"); }
void LayoutDataAdButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutDataAdButtons"); }
void LayoutTuitionButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutTuitionButtons"); }
void LayoutExerciseButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutExerciseButtons"); }
void LayoutBroadcastButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutBroadcastButtons"); }
void LayoutNetPhoneButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutNetPhoneButtons"); }
void LayoutExamButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutExamButtons"); }
void LayoutTranSysButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutTranSysButtons"); }
void LayoutStuffMakeButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutStuffMakeButtons"); }
void LayoutFreeMusicButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutFreeMusicButtons"); }
void HidePublicButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "HidePublicButtons"); }
void LayoutPublicButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "LayoutPublicButtons"); }
// The action and picture are logged; HoverFramePicture and the flat-shape fields keep their
// values.
void DrawImageHoverFrame(Console &c, int action, int picture)
{
    RecordPlaceholder(c, ButtonPanel, "DrawImageHoverFrame", action, picture);
}
// The last routine of the group; it logs only its name, like those without arguments.
void ClearAudioListText(Console &c) { RecordPlaceholder(c, ButtonPanel, "ClearAudioListText"); }
