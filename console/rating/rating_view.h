#pragma once

#include "rating/rating_state.h"

#include <QString>

// What the three rating dialogs (homework, booth recordings, room
// recordings) show of their state; the dialogs draw these and nothing else.

// An item button: its caption, and the active colour while its work is
// the one loaded.
struct RatingItemButton {
    QString Caption;
    bool Enabled = false;
    bool Active = false;
};

// A score box. Invalid is the mark of a work that could not be played:
// such a box is neither played nor edited. WindowBack: drawn in the window
// colour (open for a score), else in the button face.
struct RatingScoreBox {
    QString Text;
    bool Enabled = false;
    bool Invalid = false;
    bool WindowBack = false;
};

// The player part: length, position, the two buttons and the slider.
struct RatingPlayerView {
    QString LenText;
    QString PosText;
    bool PlayEnabled = false;
    bool StopEnabled = false;
    RecorderSlider Slider;
};

// The export choice and button.
struct RatingExportView {
    bool TextEnabled = false;
    bool ExcelEnabled = false;
    bool OutEnabled = false;
};

// The player part at rest: nothing loaded, zero length.
void ClearRatingPlayer(RatingPlayerView &player);
// The export controls offered while some score exists; the spreadsheet
// only while the run still offers it.
RatingExportView RatingExportState(bool anyScore, bool excelAvailable);

// The score box text of a score: right-aligned in three characters.
QString ScoreBoxText(int score);
// What a score box holds when it loses the focus: a blank box or a number
// above 100 is no score (-1, the box emptied); otherwise the number.
struct ScoreEntry {
    qint16 score = -1;
    QString text;
};
ScoreEntry ReadScoreEntry(const QString &typed);
