#pragma once

class QWidget;

// Puts a widget above its siblings when a later shown one lies over it.
// A raise repaints the widget and what lies under it, so one that nothing
// covers is left where it is: a window that follows its model again and
// again paints nothing while nothing changed.
void RaiseIfCovered(QWidget *widget);
