#include "options/part_option_form.h"

#include "core/utilities.h"
#include "options/options_dialogs.h"
#include "options/part_option_table.h"
#include "platform/twips.h"

#include <QFrame>

namespace {

// Places in twips, inside the frame: the five long lists, the six short
// ones under them, and the seventeen check boxes of the right column.
constexpr int FrameLeft = 192, FrameTop = 120, FrameWidth = 9552, FrameHeight = 6348;
constexpr int LongListTops[] = {300, 720, 1152, 1584, 2016};
constexpr int ShortListTops[] = {2448, 2890, 3332, 3774, 4216, 4658};

QRect listPlace(int row)
{
    if (row <= 5)
        return rectFromTwips(2400, LongListTops[row - 1], 2016, 276);
    return rectFromTwips(3480, ShortListTops[row - 6], 940, 276);
}

QRect labelPlace(int row)
{
    const QRect list = listPlace(row);
    return QRect(twipsToPixels(240), list.top() + twipsToPixels(24), list.left() - twipsToPixels(300),
                 twipsToPixels(252));
}

QRect checkPlace(int row)
{
    // From top 336 to top 5928 in sixteen even steps.
    const int top = 336 + (row - 1) * (5928 - 336) / 16;
    return rectFromTwips(4992, top, FrameWidth - 4992 - 120, 240);
}

} // namespace

PartOptionForm::PartOptionForm(Console &console)
    : OptionRecordForm(console, QStringLiteral("PartOptionForm"), 9972, 7272), model_(console)
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(rectFromTwips(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    for (const OptionControlRow &row : PartOptionRows) {
        if (row.tab != MainFrameTab)
            continue;
        if (row.label)
            addControl(frame, row, listPlace(row.row), labelPlace(row.row));
        else
            addControl(frame, row, checkPlace(row.row), QRect());
    }
    addButtons(rectFromTwips(7368, 6624, 1095, 375), rectFromTwips(8652, 6624, 1095, 375),
               rectFromTwips(240, 6720, 5292, 252));

    mirror();
    CenterOnMainForm(console, this);
}

PartOptionForm::~PartOptionForm()
{
    unloadOnce();
}

void PartOptionForm::runOk()
{
    PartOptionOk(model_);
}

int PartOptionForm::shownTab() const
{
    // The tab strip is never shown: its page stays as the dialog opened it.
    return model_.tab;
}

void ShowPartOptionForm(Console &console)
{
    PartOptionForm form(console);
    form.exec();
}
