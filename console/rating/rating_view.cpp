/*
 * Builds the values the rating dialogs draw: a player at rest, the export controls for a given
 * score state, and the text of a score box in both directions.
 */
#include "rating/rating_view.h"

#include "core/utilities.h"
#include "seatmap/seat_code_value.h"

void ClearRatingPlayer(RatingPlayerView &player)
{
    player.LenText = FormatSecondsHms(0);
    player.PosText = FormatSecondsHms(0);
    player.PlayEnabled = false;
    player.StopEnabled = false;
    player.Slider.Enabled = false;
    player.Slider.Value = 0;
}

RatingExportView RatingExportState(bool anyScore, bool excelAvailable)
{
    // The fields fill in order Text, Excel, Out: with no score all three are off, and with a score
    // only the spreadsheet still depends on excelAvailable.
    return {anyScore, anyScore && excelAvailable, anyScore};
}

QString ScoreBoxText(int score)
{
    return QString::number(score).rightJustified(3, u' ');
}

ScoreEntry ReadScoreEntry(const QString &typed)
{
    // The box takes digits only, so its text reads as a whole number.
    const double value = LeadingNumber(typed);
    // A negative number is refused too, so -1 always means no score.
    if (typed.trimmed().isEmpty() || value > 100 || value < 0)
        return {-1, QString()};
    // The number is truncated, and the box is rewritten in its padded form: "7" gives {7, "  7"},
    // while "150" gives {-1, ""}.
    const int score = int(value);
    return {qint16(score), ScoreBoxText(score)};
}
