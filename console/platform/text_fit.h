#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The windows were laid out for captions in one language; a caption of
// another that does not fit its control is set in a smaller font rather
// than cut.

// The width in pixels a control needs to show its text whole (a label,
// check box, option, button, list's shown entry, line or frame title), and
// that text; 0 for a control that shows no text.
int TextWidthNeeded(const QWidget &control, QString *text = nullptr);
// The width the control has for its text: its own, or for a tab bar the
// width of its tab widget.
int TextWidthAvailable(const QWidget &control);

// Every text of the window that does not fit its control gets that
// control's font made smaller step by step until it fits, down to a size
// still read at a glance. Widgets inside one whose NoTextFitProperty is true
// keep their fonts (drawn from a model of their own).
void FitTextsToControls(QWidget &window);

// A text drawn in a fixed width (a seat's name plate): the font made smaller
// step by step until the text fits, down to the same readable size; the
// font as it is when the text fits already.
QFont FontFittingWidth(QFont font, const QString &text, int width);

inline constexpr char NoTextFitProperty[] = "voqNoTextFit";

// From now on every window fits its texts each time it is shown.
void FitTextsWhenWindowsShow();
