#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

// The system's colour dialog over `parent`, starting at a stored colour
// (0x00BBGGRR; -1 or a system colour start as they show). The colour
// chosen, or -1 when the dialog was cancelled or closed.
qint32 ChooseColor(QWidget *parent, qint32 start);

// Whatever answers in the colour dialog's place: a test gives the colour a
// teacher would pick (-1 for none).
using ColorDialogResponder = std::function<qint32(qint32 start)>;
// Asks the responder when one is set, else shows the dialog over the
// active window.
qint32 ChooseColor(const ColorDialogResponder &responder, qint32 start);
