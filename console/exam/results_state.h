#pragma once

#include <QPointer>

class OneStatisticsForm;

// State of the exam results that lives for the run: the live
// single-question window and where it stood when it last closed.
struct ExamResultsState {
    // True while the live window is loaded.
    bool OneStatisticsOpen = false;
    // Its top and left in twips at its last close; -1 opens it centred.
    int OneStatisticsTop = -1;
    int OneStatisticsLeft = -1;
    QPointer<OneStatisticsForm> OneStatisticsWindow;
    // Answers came during the host poll now running: the window counts
    // them once when the poll ends.
    bool LiveStatsStale = false;
};
