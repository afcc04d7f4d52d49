#pragma once

#include "records/record_grid.h"

#include <QString>

class Console;

// The rules of the bonus sheet (AddScoreForm): the bonus table of the
// loaded class, a score from -100.0 to 100.0 and a memo per student, shown
// twelve students at a time.

// The score as the sheet keeps it: a typed text that the score check
// accepts becomes "##0.0" right-aligned in six places; a refused text and
// every zero become empty. Refused: false.
bool BonusScoreEntry(QString &text);
// Some student of the class has a bonus score.
bool HasBonusEntries(Console &console);
// Students whose score is empty or zero lose their memo.
void PurgeBonusMemos(Console &console);

// The export controls of the sheet: with a score entered the text format
// and Export are offered, the spreadsheet format while it is available.
struct BonusExportControls {
    bool text = false;
    bool excel = false;
    bool out = false;
};
BonusExportControls BonusExportState(Console &console);

// The grid: seat number, name, score (coloured by sign), memo. Clearing a
// score clears its memo at once; a memo takes up to 36 bytes as typed.
extern const GridLayout BonusSheetLayout;
class BonusSheetTable : public GridTable {
public:
    explicit BonusSheetTable(Console &console) : console_(console) {}
    int &topRow() override;
    QString cellText(int student, int column) const override;
    QColor cellBack(int student, int column) const override;
    bool rightAligned(int) const override { return false; }
    QString cursorText(int student, int column) const override;
    void store(int student, int column, const QString &text) override;
    bool editStartKey(int column, QChar key) const override;
    bool cursorKey(int column, const QString &text, QChar key) const override;
    QString leave(int student, int column, const QString &text) override;

private:
    Console &console_;
};
