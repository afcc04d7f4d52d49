/*
 * Checks only the siblings after the widget in the parent's child order, which Qt stacks above it;
 * the first visible, overlapping non-window one causes a single raise.
 */
#include "platform/widget_stacking.h"

#include <QWidget>

void RaiseIfCovered(QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || widget->isHidden())
        return;
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (sibling && !sibling->isHidden() && !sibling->isWindow()
            && sibling->geometry().intersects(widget->geometry())) {
            widget->raise();
            return;
        }
    }
}
