/*
 * Lays out the window of the full options dialog. The model is built from the console first, then
 * five tabbed pages each get a frame whose controls are placed from the row table at fixed twip
 * positions. The OK and Cancel buttons and the line below the pages come next; then the window
 * mirrors the model and is centred on the main form. Check boxes and lists take different slots:
 * lists and their labels sit in two columns of 432-twip rows, check boxes in two columns of
 * 336-twip rows. Destruction runs unloadOnce, so a modal exec ends with the unload.
 */
#include "options/advance_option_form.h"

#include "core/console.h"
#include "core/option_window.h"
#include "core/utilities.h"
#include "options/advance_option_table.h"
#include "platform/twips.h"
#include "texts/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Places in twips (Part of the design): the client area, the tab control,
// the frame of each page inside it, and the rows of the pages.
constexpr int FormWidth = 9720, FormHeight = 6684;
constexpr int TabLeft = 204, TabTop = 204, TabWidth = 9300, TabHeight = 5664;
constexpr int FrameLeft = 240, FrameTop = 180, FrameWidth = 8784, FrameHeight = 4920;

QRect listPlace(int column, int row)
{
    // Lists sit in 432-twip rows from 300: row 3 starts at 300 + 2*432 = 1164, at left 2400 in
    // column 0 or 7650 otherwise.
    const int top = 300 + (row - 1) * 432;
    return column == 0 ? rectFromTwips(2400, top, 2016, 276) : rectFromTwips(7650, top, 940, 276);
}

QRect labelPlace(int column, int row)
{
    // Labels sit 24 twips below their list's top, so row 1's label starts at 324.
    const int top = 300 + (row - 1) * 432 + 24;
    return column == 0 ? rectFromTwips(240, top, 2100, 252) : rectFromTwips(4800, top, 2800, 252);
}

QRect checkPlace(const OptionControlRow &row)
{
    if (row.row == 0) // the hidden one keeps its design place
        return rectFromTwips(7200, 4560, 1440, 240);
    // Check boxes sit in 336-twip rows from 348: row 2 starts at 684.
    const int top = 348 + (row.row - 1) * 336;
    if (row.column == 0)
        return rectFromTwips(264, top, 3840, 240);
    // In the right column only VodSystemCheck keeps the narrower 3840-twip width; the others get
    // 4548.
    const int width = QLatin1String(row.control) == QLatin1String("VodSystemCheck") ? 3840 : 4548;
    return rectFromTwips(4200, top, width, 240);
}

} // namespace

AdvanceOptionForm::AdvanceOptionForm(Console &console)
    : OptionRecordForm(console, QStringLiteral("AdvanceOptionForm"), FormWidth, FormHeight), model_(console)
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setGeometry(rectFromTwips(TabLeft, TabTop, TabWidth, TabHeight));
    for (int tab = 0; tab < 5; ++tab) {
        auto *page = new QWidget;
        auto *frame = new QFrame(page);
        frame->setObjectName(QStringLiteral("Frame%1").arg(tab));
        // The frame's left comes out at 240 - 204 = 36 twips within its page.
        frame->setGeometry(rectFromTwips(FrameLeft - 204, FrameTop, FrameWidth, FrameHeight));
        buildPage(tab, frame);
        tabs_->addTab(page, QString());
    }
    // A remembered tab outside 0 to 4 opens the nearest end page instead.
    tabs_->setCurrentIndex(qBound(0, model_.tab, 4));

    addButtons(rectFromTwips(7116, 6084, 1095, 375), rectFromTwips(8412, 6084, 1095, 375),
               rectFromTwips(756, 6156, 5292, 252));

    mirror();
    CenterOnMainForm(console, this);
}

AdvanceOptionForm::~AdvanceOptionForm()
{
    unloadOnce();
}

void AdvanceOptionForm::runOk()
{
    AdvanceOptionOk(model_);
}

int AdvanceOptionForm::shownTab() const
{
    return tabs_->currentIndex();
}

void AdvanceOptionForm::buildPage(int tab, QWidget *frame)
{
    for (const OptionControlRow &row : AdvanceOptionRows) {
        if (row.tab != tab)
            continue;
        if (row.label) {
            // A listed row with row 0 takes the list slot of column 1, row 8.
            addControl(frame, row, row.row == 0 ? listPlace(1, 8) : listPlace(row.column, row.row),
                       labelPlace(row.column, row.row));
        } else {
            // Check boxes carry their own caption, so no label rectangle is passed.
            addControl(frame, row, checkPlace(row), QRect());
        }
    }
}

void ShowAdvanceOptionForm(Console &console)
{
    AdvanceOptionForm form(console);
    // Modal; the destructor at the end of this scope performs the unload.
    form.exec();
}
