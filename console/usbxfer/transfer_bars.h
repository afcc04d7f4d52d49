#pragma once

#include <QStyle>

class QLabel;
class QListWidget;
class QProgressBar;
class QRect;
class QString;
class QWidget;

// The progress rows of the transfer windows (boxes, files, the wait): an
// icon whose tooltip names what is in hand, "0 %", the bar, "100 %".

// Where a window puts its rows (twips inside their frame).
struct TransferBarPlace {
    int top = 0;     // the first row's bar
    int rowStep = 0; // from one row to the next
    int imageLeft = 0;
    int fromLeft = 0;
    int fromWidth = 0;
    int barLeft = 0;
    int barWidth = 0;
    int toLeft = 0;
};

// The sorted list of the boxes' status lines (DriverList), in a fixed font
// so that their blanks line the columns up.
QListWidget *MakeTransferList(QWidget *parent, const QRect &place);

// Row row (from 0) of a frame: the bar named name and its icon, named
// imageName, into image.
QProgressBar *MakeTransferBar(QWidget *frame, const TransferBarPlace &place, int row, const QString &name,
                              const QString &imageName, QStyle::StandardPixmap icon, QLabel *&image);
// A bar at value of maximum (at least 1).
void DrawTransferBar(QProgressBar *bar, int maximum, int value);
