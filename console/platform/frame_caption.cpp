/*
 * Moves a control's top below a group box's title by asking the style where the label lies.
 */
#include "platform/frame_caption.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

int TopBelowCaption(const QGroupBox &frame, int top)
{
    if (frame.title().trimmed().isEmpty())
        return top;
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    // bottom() is inclusive, hence +1; a top already lower stays.
    return qMax(top, caption.bottom() + 1);
}
