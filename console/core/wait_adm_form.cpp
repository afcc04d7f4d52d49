/*
 * Builds the waiting notice with fixed twip geometry, centred on the main window and kept on top.
 * Its text is WaitFormText as it stood at construction. The main window stays disabled for the
 * form's whole lifetime.
 */
#include "core/wait_adm_form.h"

#include "core/console.h"
#include "core/main_window_lock.h"
#include "core/runtime_state.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>

WaitAdmForm::WaitAdmForm(Console &console)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), console_(console)
{
    setFont(LanguageFont(console));
    setCursor(Qt::WaitCursor);
    setFixedSize(twipsToPixels(5268), twipsToPixels(1056));
    auto *frame = new QGroupBox(this);
    frame->setGeometry(rectFromTwips(120, 0, 5052, 972));
    memo_ = new QLabel(console.runtime.dialogs.WaitFormText, frame);
    memo_->setAlignment(Qt::AlignCenter);
    // The label is a child of the frame, which starts at 120 twips, so 240 - 120 places it 240
    // twips from the dialog's left edge.
    memo_->setGeometry(rectFromTwips(240 - 120, 444, 4572, 252));
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
    SetMainFormEnabled(console, false);
}

WaitAdmForm::~WaitAdmForm()
{
    SetMainFormEnabled(console_, true);
}
