#pragma once

#include <QString>
#include <QStringList>

// What a transfer window shows while a run goes on: the run and the stop
// handling write it, the window draws it (DrawTransferProgress).
struct TransferProgress {
    QString Caption;
    // The boxes of the run, the files of the box in hand, the wait in hand.
    int BoxesMax = 1, BoxesDone = 0;
    int FilesMax = 1, FilesDone = 0;
    int DelayMax = 1, DelayDone = 0;
    QString BoxTip;  // the box in hand (the boxes bar's icon)
    QString FileTip; // the file in hand (the files bar's icon)
    // One status line per box (the list sorts them); with SelectLast the
    // last one written is selected.
    QStringList Lines;
    bool SelectLast = false;

    // Nothing in hand any more: the tooltips empty, the bars at 0.
    void clearInHand()
    {
        BoxTip.clear();
        FileTip.clear();
        BoxesDone = FilesDone = DelayDone = 0;
    }
};
