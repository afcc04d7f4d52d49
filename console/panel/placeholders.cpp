#include "panel/button_panel.h"

#include "core/placeholder_log.h"

namespace {
constexpr int ButtonPanel = 8;
}

void SetPublicButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetPublicButtonTips"); }
void SetFunctionButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetFunctionButtonTips"); }
void SetItemButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetItemButtonTips"); }
void SetSourceButtonTips(Console &c) { RecordPlaceholder(c, ButtonPanel, "SetSourceButtonTips"); }
void SetTuitionButtonTip(Console &c, int button, const QString &tip)
{
    RecordPlaceholder(c, ButtonPanel, "SetTuitionButtonTip", button, tip);
}
void BuildSourceChannelOrder(Console &c) { RecordPlaceholder(c, ButtonPanel, "BuildSourceChannelOrder"); }
void BuildSourceButtonTable(Console &c) { RecordPlaceholder(c, ButtonPanel, "BuildSourceButtonTable"); }
void LayoutSourceButtons(Console &c, int visible, int mode)
{
    RecordPlaceholder(c, ButtonPanel, "LayoutSourceButtons", visible, mode);
}
void ClearSourceButtons(Console &c) { RecordPlaceholder(c, ButtonPanel, "ClearSourceButtons"); }
void BuildRecQualityList(Console &c) { RecordPlaceholder(c, ButtonPanel, "BuildRecQualityList"); }
void SelectSourceTeaching(Console &c, int button) { RecordPlaceholder(c, ButtonPanel, "SelectSourceTeaching", button); }
