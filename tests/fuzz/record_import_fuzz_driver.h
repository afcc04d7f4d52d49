#pragma once

// Feeds arbitrary bytes to the import of saved class records: the first
// byte picks the aggregation (roll call, bonus, score), the code page and
// whether a teacher and class are chosen; the rest is the record file.
// Whatever the file, the import ends with a result it knows; a refused file
// leaves the totals as they were and no slot in use; an imported one holds
// its header lines, and once it is imported a second time (or refused as
// imported) deleting the files listed takes back exactly what they gave --
// but for a roll call that marks a student twice, which adds two and takes
// back one (the file remembers one mark a student): there no count falls
// below nothing. Shared by the libFuzzer target and the
// corpus replay of the tests.

#include "core/console.h"
#include "core/core_state.h"
#include "fuzz_console.h"
#include "platform/clock.h"
#include "records/aggregation_family.h"
#include "records/aggregation_totals.h"
#include "records/record_import.h"
#include "records/record_values.h"
#include "records/records_state.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace record_import_fuzz {

inline std::unique_ptr<Console> makeConsole(const QString &folder)
{
    return MakeFuzzConsole(folder);
}

// Totals that read as the same numbers (a total is read by its leading
// number wherever the console uses it).
inline bool sameTotals(const AggregationTables &a, const AggregationTables &b)
{
    for (size_t s = 0; s < a.Totals.size(); ++s)
        for (size_t c = 0; c < a.Totals[s].size(); ++c)
            if (a.Totals[s][c] != b.Totals[s][c]
                && std::abs(RecordValue(a.Totals[s][c]) - RecordValue(b.Totals[s][c])) > 1e-6)
                return false;
    return true;
}

// Returns false when an invariant broke.
inline bool run(Console &c, const QString &folder, const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    const RecordFamily family = RecordFamily(data[0] % 3);
    c.codec.setName((data[0] & 0x20) ? QByteArrayLiteral("Big5") : QByteArrayLiteral("windows-1252"));
    c.core.SeatCount = (data[0] & 0x80) ? 80 : 64;
    c.core.CurrentTeacher = (data[0] & 0x40) ? QStringLiteral("Hanna") : QString();
    c.core.CurrentClass = (data[0] & 0x40) ? QStringLiteral("5A") : QString();
    for (RecordFamily f : {RecordFamily::RollCall, RecordFamily::Bonus, RecordFamily::Score})
        ClearAggregation(c, f);
    const AggregationTables cleared = TablesOf(c, family);

    const QString name = QStringLiteral("record.txt");
    {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    const ImportResult result = ImportRecord(c, family, folder, name);
    const AggregationTables &t = TablesOf(c, family);
    if (result < Imported || result > NoDataArea)
        return false;
    if (result != Imported)
        return !AnyFileInUse(t) && sameTotals(t, cleared);
    if (!t.Files[1].InUse || t.Files[1].Header.size() != FamilyOf(family).headerLines)
        return false;
    for (size_t s = 0; s < t.PerFile[1].size(); ++s)
        if (!std::isfinite(t.PerFile[1][s]))
            return false;
    const ImportResult again = ImportRecord(c, family, folder, name);
    if (again != Imported && again != AlreadyImported)
        return false;
    DeleteListedFiles(c, family, ListedFileNames(c, family));
    if (AnyFileInUse(t))
        return false;
    if (family != RecordFamily::RollCall)
        return sameTotals(t, cleared);
    for (const auto &student : t.Totals)
        for (const QString &count : student)
            if (RecordValue(count) < 0)
                return false;
    return true;
}

} // namespace record_import_fuzz
