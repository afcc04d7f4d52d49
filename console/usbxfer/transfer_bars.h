#pragma once

#include <QStringList>
#include <QStyle>

class QLabel;
class QListWidget;
class QProgressBar;
class QRect;
class QString;
class QWidget;
struct TransferProgress;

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

// The widgets a transfer window shows its progress in; a window without a
// files bar has neither files nor fileImage.
struct TransferWidgets {
    QProgressBar *boxes = nullptr;
    QLabel *boxImage = nullptr;
    QProgressBar *files = nullptr;
    QLabel *fileImage = nullptr;
    QProgressBar *delay = nullptr;
    QListWidget *list = nullptr;
};

// Draws progress into the window: its title, the bars, the tooltips of
// what is in hand and the status lines. drawnLines are the lines the list
// holds; the list is filled again only when they changed.
void DrawTransferProgress(QWidget *window, const TransferProgress &progress, const TransferWidgets &widgets,
                          QStringList &drawnLines);
