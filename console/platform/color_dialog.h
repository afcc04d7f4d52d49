#pragma once

#include <QtGlobal>

class QWidget;

// The system's colour dialog over `parent`, starting at a stored colour
// (0x00BBGGRR; -1 or a system colour start as they show). The colour
// chosen, or -1 when the dialog was cancelled or closed.
qint32 ChooseColor(QWidget *parent, qint32 start);
