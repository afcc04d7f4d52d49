/*
 * Grid rules and helpers for the bonus sheet. Its rows are students by seat number from 1, and its
 * entries live in console.records.BonusTable, one score text and one memo each. BonusSheetTable
 * reads and writes that table for the grid: cellText and cellBack draw a row, editStartKey and
 * cursorKey filter typing, store writes a cell, and leave checks a score when the cursor leaves
 * it. A score is checked by CheckScoreText against 100 and rewritten to tenths, and clearing or
 * refusing a score also clears its memo.
 */
#include "records/bonus_sheet.h"

#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "records/class_records.h"
#include "records/record_colors.h"
#include "records/record_values.h"
#include "records/records_state.h"

#include <algorithm>

namespace {

constexpr GridHead BonusSheetHeads[] = {
    {0, 86, "MStr_SiteNo"},
    {86, 150, "MStr_Name"},
    {236, 90, "MStr_Score"},
    {326, 306, "MStr_Memo"},
};
constexpr int NameColumn = 1;
constexpr int ScoreColumn = 2;
constexpr int MemoColumn = 3;
// The memo takes no more typing from this many bytes on.
constexpr int MemoTypingBytes = 36;
constexpr int ScoreTypingChars = 6;

// SeatCount2 is clamped so row loops run from 1 to at most MaxSeats, and not at all for a negative
// count.
int studentRows(const Console &console)
{
    return std::clamp(console.core.SeatCount2, 0, MaxSeats);
}

bool isScoreKey(QChar key)
{
    // Digits, the point and both signs are the only characters a score accepts.
    return (key >= u'0' && key <= u'9') || key == u'.' || key == u'+' || key == u'-';
}

} // namespace

bool HasBonusEntries(Console &console)
{
    for (int n = 1; n <= studentRows(console); ++n) {
        if (!BonusScoreText(console, n).trimmed().isEmpty())
            return true;
    }
    return false;
}

// Empty or blank text gives a default QColor. After trimming, a leading minus picks the negative
// colour and anything else the positive one.
QColor SignedCellColor(const QString &shown)
{
    const QString trimmed = shown.trimmed();
    if (trimmed.isEmpty())
        return {};
    return trimmed.startsWith(u'-') ? NegativeCellColor : PositiveCellColor;
}

void ClearBonusTable(Console &console)
{
    for (int n = 1; n <= studentRows(console); ++n)
        console.records.BonusTable[size_t(n)] = BonusEntry{};
}

QString BonusScoreText(Console &console, int student)
{
    // Seats outside 1..MaxSeats give an empty text instead of indexing the table.
    if (student < 1 || student > MaxSeats)
        return QString();
    return console.records.BonusTable[size_t(student)].Score;
}

bool BonusScoreEntry(QString &text)
{
    const bool accepted = CheckScoreText(text, 100);
    // An accepted non-empty score is rewritten in tenths and padded to six characters. For
    // example, a five-character result such as -12.5 gets one leading space.
    if (accepted && !text.isEmpty())
        text = TenthsText(RecordValue(text)).rightJustified(6, u' ');
    return accepted;
}

void PurgeBonusMemos(Console &console)
{
    for (int n = 1; n <= studentRows(console); ++n) {
        BonusEntry &entry = console.records.BonusTable[size_t(n)];
        // A score that RecordValue reads as zero loses its memo.
        if (RecordValue(entry.Score) == 0)
            entry.Memo.clear();
    }
}

BonusExportControls BonusExportState(Console &console)
{
    // With no score entered, all three flags stay false. Otherwise text and Export are on, and the
    // spreadsheet follows ExcelAvailable.
    if (!HasBonusEntries(console))
        return {};
    return {true, console.runtime.ExcelAvailable, true};
}

const GridLayout BonusSheetLayout{BonusSheetHeads, ScoreColumn, MemoColumn, true, GridUpDown::MoveRow,
                                  GridEnterTab::NextColumn, true};

int &BonusSheetTable::topRow()
{
    return console_.records.BonusTopRow;
}

QString BonusSheetTable::cellText(int student, int column) const
{
    if (column == NameColumn)
        return console_.classes.Students[size_t(student)].Name;
    // The seat column also goes through cursorText, which gives it empty text here.
    return cursorText(student, column);
}

QColor BonusSheetTable::cellBack(int student, int column) const
{
    if (column == NameColumn)
        return NameCellColor;
    if (column == ScoreColumn)
        return SignedCellColor(console_.records.BonusTable[size_t(student)].Score);
    return {};
}

QString BonusSheetTable::cursorText(int student, int column) const
{
    const BonusEntry &entry = console_.records.BonusTable[size_t(student)];
    return column == ScoreColumn ? entry.Score : column == MemoColumn ? entry.Memo : QString();
}

void BonusSheetTable::store(int student, int column, const QString &text)
{
    BonusEntry &entry = console_.records.BonusTable[size_t(student)];
    if (column == MemoColumn) {
        entry.Memo = text;
        return;
    }
    entry.Score = text;
    // A memo belongs to a score.
    if (text.trimmed().isEmpty())
        entry.Memo.clear();
}

bool BonusSheetTable::editStartKey(int column, QChar key) const
{
    return column == MemoColumn || (column == ScoreColumn && isScoreKey(key));
}

bool BonusSheetTable::cursorKey(int column, const QString &text, QChar key) const
{
    if (column == ScoreColumn)
        return isScoreKey(key) && text.size() < ScoreTypingChars;
    // The memo is measured in ANSI bytes through the codec, so wide characters use up the 36-byte
    // limit faster.
    return console_.codec.AnsiByteLength(text) < MemoTypingBytes;
}

QString BonusSheetTable::leave(int student, int column, const QString &text)
{
    if (column != ScoreColumn)
        return text;
    QString score = text;
    // A refused score is stored empty, which also clears the memo in store. An accepted score that
    // is empty clears the memo directly. The checked text is returned.
    if (!BonusScoreEntry(score))
        store(student, ScoreColumn, QString());
    else if (score.isEmpty())
        console_.records.BonusTable[size_t(student)].Memo.clear();
    return score;
}
