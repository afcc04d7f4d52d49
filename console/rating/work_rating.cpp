/*
 * Keeps the work rating table: for each seat a fixed set of slots, each holding an item and its
 * score, where item -1 marks an empty slot. AddWorkItem fills slots while seat folders are
 * scanned, and SetWorkScore records scores. The list and panel builders turn the table into seat
 * list lines and a seat's buttons and boxes. The folder helpers find seat folders by their first
 * two characters, list the works a seat folder holds and locate a work's files. In material
 * making, files are numbered above 100 and captions carry a leading D.
 */
#include "rating/work_rating.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "seatmap/seat_code_value.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Material making numbers its works 101..199.
constexpr int MaterialFunction = 9;
// Subtracting this base maps a material file numbered 105 to item 05.
constexpr int MaterialItemBase = 100;

WorkRatingData &work(Console &c)
{
    return c.rating.Work;
}

const WorkRatingData &work(const Console &c)
{
    return c.rating.Work;
}

bool inMaterialMaking(const Console &c)
{
    return c.core.CurrentFunction == MaterialFunction;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

void ResetWorkRatingTable(Console &c)
{
    WorkRatingData &w = work(c);
    // The scan folder goes back to the work folder. With ListReady false, RatingListLines stays
    // empty until AddWorkItem adds a work.
    c.folders.RatingScanFolder = c.folders.WorkFolder;
    w.ListReady = false;
    w.Unsaved = false;
    w.Table.fill({});
    w.ItemFlags.fill(false);
}

bool RatingUnsaved(Console &c)
{
    return work(c).Unsaved;
}

void AddWorkItem(Console &c, int seat, int item)
{
    // A seat or item outside its range is ignored.
    if (!isSeatNumber(seat) || item < 1 || item > MaxWorkItem)
        return;
    WorkRatingData &w = work(c);
    SeatWorks &seatSlots = w.Table[size_t(seat)];
    // The first empty slot takes the item; when a seat has no empty slot left, the item is
    // dropped. The same item can be added to one seat twice.
    const auto empty = std::find_if(seatSlots.begin(), seatSlots.end(), [](const WorkSlot &s) { return s.Item == -1; });
    if (empty == seatSlots.end())
        return;
    *empty = {qint16(item), WorkNotRated};
    w.ListReady = true;
    w.ItemFlags[size_t(item)] = true;
}

void SetWorkScore(Console &c, int seat, int item, int score)
{
    if (!isSeatNumber(seat))
        return;
    // Only the first slot holding the item is scored; an item the seat lacks leaves the table
    // unchanged.
    for (WorkSlot &slot : work(c).Table[size_t(seat)]) {
        if (slot.Item == item) {
            slot.Score = qint16(score);
            return;
        }
    }
}

QString BuildRatingListLine(const Console &c, int seat)
{
    if (!isSeatNumber(seat))
        return QString();
    int used = 0;
    int scored = 0;
    for (const WorkSlot &slot : work(c).Table[size_t(seat)]) {
        if (slot.Item == -1)
            continue;
        ++used;
        if (slot.Score >= 0)
            ++scored;
    }
    if (used == 0)
        return QString();
    // The seat is right-aligned in two characters, so seat 7 starts "   7.  ". SeatOfRatingLine
    // reads the number back from the text before the dot.
    QString line = QStringLiteral("  ") + QString::number(seat).rightJustified(2, u' ') + QStringLiteral(".  ");
    const QString name = c.classes.Students[size_t(seat)].Name.trimmed();
    if (!name.isEmpty()) {
        // Roster names are at most 12 bytes; a longer one is cut on a
        // character, so the count still lines up.
        const QString cut = c.codec.AnsiMid(name, 1, 12);
        // The padding is counted in bytes, so a name of 10 bytes gets 2 spaces and every line
        // reaches the score column at the same byte offset.
        line += cut + QString(12 - c.codec.AnsiByteLength(cut), u' ') + QStringLiteral("  ");
    }
    // For example, three scored works add "  3  OK". A seat with works but no scores ends after
    // its name.
    if (scored > 0)
        line += QString::number(scored).rightJustified(3, u' ') + QStringLiteral("  OK");
    return line;
}

QStringList RatingListLines(const Console &c)
{
    QStringList lines;
    if (!work(c).ListReady)
        return lines;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const QString line = BuildRatingListLine(c, seat);
        // Seats without works give an empty line and are left out of the list.
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

int SeatOfRatingLine(const QString &line)
{
    const qsizetype dot = line.indexOf(QLatin1Char('.'));
    // A line without a dot names no seat and gives 0.
    if (dot < 0)
        return 0;
    return LeadingIntegerPart(line.left(dot));
}

bool AnyWorkScore(const Console &c)
{
    for (int seat = 1; seat <= MaxSeats; ++seat)
        for (const WorkSlot &slot : work(c).Table[size_t(seat)])
            if (slot.Item != -1 && slot.Score >= 0)
                return true;
    return false;
}

QString WorkItemCaption(const Console &c, int item)
{
    // Item 5 gives "05", or "D05" in material making.
    return (inMaterialMaking(c) ? QStringLiteral("D") : QString()) + twoDigits(item);
}

int ItemOfCaption(const QString &caption)
{
    QString digits = caption.trimmed();
    // The D is stripped in either case, so "d05" and "D05" both give 5.
    if (digits.startsWith(QLatin1Char('D'), Qt::CaseInsensitive))
        digits.remove(0, 1);
    return LeadingIntegerPart(digits);
}

WorkPanelView SeatWorkPanel(const Console &c, int seat)
{
    WorkPanelView panel;
    if (!isSeatNumber(seat))
        return panel;
    int n = 0;
    for (const WorkSlot &slot : work(c).Table[size_t(seat)]) {
        if (slot.Item == -1)
            continue;
        ++n;
        // Buttons and boxes are numbered from 1 in slot order, skipping empty slots, so a panel
        // position need not equal a slot's index.
        panel.Buttons[size_t(n)] = {WorkItemCaption(c, slot.Item), true, false};
        RatingScoreBox &box = panel.Boxes[size_t(n)];
        // A WorkInvalid slot gets a box flagged invalid and left disabled. Any other slot gets an
        // enabled box, with text only for a score of 0 or more.
        if (slot.Score == WorkInvalid) {
            box.Invalid = true;
        } else {
            box.Enabled = true;
            box.WindowBack = true;
            if (slot.Score >= 0)
                box.Text = ScoreBoxText(slot.Score);
        }
    }
    return panel;
}

int SeatOfFolderName(const QString &name)
{
    // Only the first two characters count: a folder named "07" followed by more text gives 7 when
    // 7 is a seat number, and anything else gives 0.
    const int seat = LeadingIntegerPart(name.left(2));
    return isSeatNumber(seat) ? seat : 0;
}

bool HasSeatFolders(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return false;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    // One seat folder is enough, so the listing needs no sorting.
    return std::any_of(names.begin(), names.end(), [](const QString &n) { return SeatOfFolderName(n) > 0; });
}

QList<SeatFolder> ListSeatFolders(const QString &folder)
{
    QList<SeatFolder> seats;
    const QDir dir(folder);
    // Sorted by name, so the seats come in the order of their folder names.
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const int seat = SeatOfFolderName(name);
        if (seat > 0 && name.size() >= 2)
            seats.append({seat, dir.filePath(name)});
    }
    return seats;
}

namespace {

// The base name a work enters the sorted list with, empty for no work.
QString workBase(const Console &c, const QString &fileName)
{
    QString base;
    QString extension;
    SplitFileNameAtDot(fileName, base, extension);
    if (inMaterialMaking(c)) {
        // In material making the number must be above 100: "105.WAV" becomes base "05", while
        // "100.WAV" is no work.
        const int number = LeadingIntegerPart(base);
        if (number <= MaterialItemBase)
            return QString();
        base = twoDigits(number - MaterialItemBase);
    }
    const int item = LeadingIntegerPart(base);
    const QString ext = extension.toUpper();
    // A work needs an item from 1 to MaxWorkItem, a base of at most three characters, and a WAV or
    // MP3 extension in any letter case.
    if (item < 1 || item > MaxWorkItem || base.size() > 3 || (ext != u"WAV" && ext != u"MP3"))
        return QString();
    return base;
}

} // namespace

QList<int> SeatFolderItems(const Console &c, const QString &seatFolder)
{
    QStringList bases;
    for (const QString &name : QDir(seatFolder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        const QString base = workBase(c, name);
        if (!base.isEmpty())
            bases << base;
    }
    // A sorted list orders the names as text: "07" before "10", "7" after.
    std::sort(bases.begin(), bases.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<int> items;
    for (const QString &base : bases)
        items << LeadingIntegerPart(base);
    return items;
}

QStringList WorkFileCandidates(const Console &c, const QString &seatFolder, const QString &caption,
                               const QStringList &extensions)
{
    const int item = ItemOfCaption(caption);
    QStringList bases;
    if (caption.trimmed().startsWith(QLatin1Char('D'), Qt::CaseInsensitive)) {
        // A D caption maps back to its material file number, so "D05" looks for base "105".
        bases << QString::number(MaterialItemBase + item);
    } else {
        const QString two = twoDigits(item);
        // Item 7 on a box of type 4 or later tries "007" before "07"; older boxes try "07" first.
        const QString three = QLatin1Char('0') + two;
        // Boxes from type 4 name their files with three digits.
        if (c.options.OptBoxType >= 4)
            bases << three << two;
        else
            bases << two << three;
    }
    // The names as the folder holds them, in any letter case.
    const QDir dir(seatFolder);
    const QStringList present = dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    QStringList files;
    // Extensions form the outer loop, so every base is tried with the first extension before the
    // next extension is tried.
    for (const QString &extension : extensions) {
        for (const QString &base : bases) {
            const QString wanted = base + extension;
            // The match ignores letter case against the real directory listing, and the path is
            // built from the found name, so its case is kept on case-sensitive file systems.
            const auto found = std::find_if(present.begin(), present.end(), [&](const QString &name) {
                return name.compare(wanted, Qt::CaseInsensitive) == 0;
            });
            if (found != present.end())
                files << dir.filePath(*found);
        }
    }
    return files;
}
