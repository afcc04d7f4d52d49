/*
 * Writes and formats entries of the settings' MaterialCatalogue, indexed by segment
 * 1..CatalogueSize, and reads a segment number back from a list line. A segment out of that range
 * changes nothing or gives an empty line.
 */
#include "usbxfer/material_catalogue.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"

QString CatalogueOwnerName(const Console &console)
{
    return console.core.CurrentTeacher.isEmpty() ? QStringLiteral("Public") : console.core.CurrentTeacher;
}

void SetCatalogueEntry(Console &console, int segment, const QString &title, const QString &length)
{
    if (segment < 1 || segment > CatalogueSize)
        return;
    const QDateTime now = console.clock().currentDateTime();
    CatalogueEntry &e = console.settings.MaterialCatalogue[size_t(segment)];
    e.ClassName = SettingsCell::text(CatalogueOwnerName(console));
    e.Date = SettingsCell::text(now.date().toString(QStringLiteral("yyyy/M/d")));
    e.Time = SettingsCell::text(now.time().toString(QStringLiteral("HH:mm:ss")));
    e.Title = SettingsCell::text(title);
    e.Length = SettingsCell::text(length);
}

QString FormatCatalogueLine(const Console &console, int segment)
{
    if (segment < 1 || segment > CatalogueSize)
        return {};
    const CatalogueEntry &e = console.settings.MaterialCatalogue[size_t(segment)];
    QString length = e.Length.toText();
    // Every blank goes, so a length " 0:01:25" shows as "0:01:25".
    length.remove(QLatin1Char(' '));
    return QStringLiteral(" [%1]  %2  %3  %4")
        .arg(segment, 2, 10, QLatin1Char('0'))
        .arg(e.Date.toText(), length, e.Title.toText());
}

int SegmentOfListLine(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1Char('['));
    if (open < 0)
        return 0;
    // Two digits are needed: " [05  T ]" gives 5, while "[5]" reads "5]", which toInt rejects, so
    // it gives 0.
    return line.mid(open + 1, 2).trimmed().toInt();
}
