/*
 * Moves values between the option record and the dialog's controls. FixedListItems gives the
 * built-in items of the fixed lists. LoadOptionControl turns a stored option into a control value,
 * a check state or item index, and StoreOptionControl turns it back, each choosing its conversion
 * by the row's Store kind. memberOf finds a row's member in the record through FindOptionMember.
 * storeNumber writes through that member according to its type. Out-of-range stored values load as
 * the default record's value, and some lists keep the option unchanged when nothing is selected.
 */
#include "options/advance_option_table.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "options/option_controls.h"
#include "options/options_state.h"
#include "options/rule_engine.h"

#include <cstring>

namespace {

QStringList comPorts()
{
    QStringList ports;
    for (int n = 1; n <= 20; ++n)
        ports << (n <= 9 ? QStringLiteral("COM %1").arg(n) : QStringLiteral("COM%1").arg(n));
    return ports;
}

// The number in the last two characters of a port's text ("COM 1" 1, "COM10" 10).
int portNumber(const QString &text)
{
    // "COM 5" gives " 5", trimmed to 5; "COM12" gives 12. Text that is not a number gives 0.
    return text.right(2).trimmed().toInt();
}

// Rows name their options in the record (or among those kept for the run).
OptionMember memberOf(const OptionControlRow &row)
{
    const std::optional<OptionMember> member = FindOptionMember(row.option);
    // An unknown option name stops a debug build here; otherwise the row is read and written
    // through OptBoxCall.
    Q_ASSERT_X(member, "option row", row.option);
    return member ? *member : OptionMember(&AdvanceOptions::OptBoxCall);
}

int storedNumber(const AdvanceOptions &options, const OptionControlRow &row)
{
    return OptionNumberOf(options, memberOf(row));
}

QString storedText(const AdvanceOptions &options, const OptionControlRow &row)
{
    const OptionMember member = memberOf(row);
    const auto *text = std::get_if<QString AdvanceOptions::*>(&member);
    // A member that is not text reads as an empty string.
    return text ? options.*(*text) : QString();
}

void storeNumber(AdvanceOptions &options, const OptionControlRow &row, int value)
{
    std::visit(
        [&](auto pointer) {
            using T = std::decay_t<decltype(options.*pointer)>;
            // Text members store "True" for any non-zero value and "False" for 0. Bool members
            // take value != 0; numeric members take the value converted to their type.
            if constexpr (std::is_same_v<T, QString>)
                options.*pointer = value != 0 ? QStringLiteral("True") : QStringLiteral("False");
            else if constexpr (std::is_same_v<T, bool>)
                options.*pointer = value != 0;
            else
                options.*pointer = T(value);
        },
        memberOf(row));
}

void storeText(AdvanceOptions &options, const OptionControlRow &row, const QString &text)
{
    const OptionMember member = memberOf(row);
    // Members that are not text are left untouched.
    if (const auto *field = std::get_if<QString AdvanceOptions::*>(&member))
        options.*(*field) = text;
}

// The fixed disks in drive-letter order up to the first empty entry; the
// work drive alone when none was found.
QStringList workDrives(const Console &console)
{
    QStringList drives;
    // Entry 0 is skipped, and the scan stops at the first empty entry, so later entries are never
    // listed.
    for (std::size_t i = 1; i < console.folders.FixedDrives.size(); ++i) {
        const QString drive = console.folders.FixedDrives[i];
        if (drive.isEmpty())
            break;
        drives << drive;
    }
    if (drives.isEmpty())
        drives << console.options.OptWorkDriver.trimmed();
    return drives;
}

// The item of an option's stored value, or of its default when the value
// lies outside the list.
int itemOrDefault(int index, int defaultIndex, int count)
{
    // With 6 items, index 6 (stored 7, one-based) falls outside, so the default's index is used.
    return index >= 0 && index < count ? index : defaultIndex;
}

} // namespace

QStringList FixedListItems(const char *control)
{
    const QLatin1String name(control);
    if (name == QLatin1String("SystemCombo"))
        return {QStringLiteral("Window 95"), QStringLiteral("Window 98"), QStringLiteral("Window ME"),
                QStringLiteral("Window NT 4.0"), QStringLiteral("Window 2000"), QStringLiteral("Window XP")};
    if (name == QLatin1String("VoqHostVerCombo"))
        return {QStringLiteral("V1 (HQ51)"), QStringLiteral("V2 (DIVO)"), QStringLiteral("V3 (VOQQB)"),
                QStringLiteral("V4 (VOQQA)")};
    if (name == QLatin1String("BoxTypeCombo"))
        return {QStringLiteral("BT-110"), QStringLiteral("BT-120"), QStringLiteral("BT-130"),
                QStringLiteral("BT-140"), QStringLiteral("BT-150"), QStringLiteral("BT-160")};
    if (name == QLatin1String("BoxNumberCombo")) {
        QStringList counts;
        for (int n = 1; n <= 8; ++n)
            counts << QString::number(n);
        return counts;
    }
    if (name == QLatin1String("ZylVerCombo"))
        return {QStringLiteral("V1"), QStringLiteral("V2")};
    if (name == QLatin1String("SiteNumberCombo"))
        return {QStringLiteral(" 8x8"), QStringLiteral("10x8")};
    if (name == QLatin1String("ComCombo"))
        return comPorts();
    // A leading empty item means "none", so item n is COM n; ComPortOrNone relies on this and uses
    // the stored number directly as the index.
    if (name == QLatin1String("ZylNetComCombo"))
        return QStringList{QString()} + comPorts();
    if (name == QLatin1String("ProductCombo"))
        return {QStringLiteral("VOQ "), QStringLiteral("KMR ")};
    if (name == QLatin1String("UsbDriverCombo")) {
        // An empty item, then "D:" to "Z:".
        QStringList drives{QString()};
        for (char letter = 'D'; letter <= 'Z'; ++letter)
            drives << QStringLiteral("%1:").arg(QLatin1Char(letter));
        return drives;
    }
    // Any other name has no fixed items.
    return {};
}

const OptionControlRow *OptionRowIn(std::span<const OptionControlRow> rows, const char *control)
{
    for (const OptionControlRow &row : rows) {
        // The first row with that control name; null when none matches.
        if (std::strcmp(row.control, control) == 0)
            return &row;
    }
    return nullptr;
}

void LoadOptionControl(Console &console, OptionControls &controls, const OptionControlRow &row)
{
    const QString name = QString::fromLatin1(row.control);
    OptionControl &control = controls.at(name);
    const AdvanceOptions &options = console.options;
    // A default-constructed record supplies the fallback value for each row.
    const AdvanceOptions defaults;
    const int stored = storedNumber(options, row);
    const int fallback = storedNumber(defaults, row);
    const int count = int(control.items.size());
    switch (row.store) {
    case Store::Flag:
    case Store::FlagText:
        // Any non-zero stored value checks the box.
        control.value = stored != 0 ? 1 : 0;
        break;
    case Store::CheckByte:
        // Stored values 0 to 2 are kept as they are; anything else loads as 0.
        control.value = stored >= 0 && stored <= 2 ? stored : 0;
        break;
    case Store::ListIndex:
    case Store::Language:
        // Stored values are one-based: stored 3 selects item 2. Stored 0 gives -1, which is out of
        // range, so the default's item is used.
        control.value = itemOrDefault(stored - 1, fallback - 1, count);
        break;
    case Store::ListNumber:
        // The item whose text is the stored number: a stored 4 selects "4", item 3. When neither
        // the stored number nor the default is listed, the value is -1.
        control.value = itemOrDefault(int(control.items.indexOf(QString::number(stored))),
                                      int(control.items.indexOf(QString::number(fallback))), count);
        break;
    case Store::ComPort:
        // Stored 12 selects item 11, "COM12".
        control.value = itemOrDefault(stored - 1, fallback - 1, count);
        break;
    case Store::ComPortOrNone:
        // Stored 0 or beyond the list selects nothing (-1), not the empty first item.
        control.value = stored >= 1 && stored < count ? stored : -1;
        break;
    case Store::SeatCount:
        // Only 64 selects " 8x8" (item 0); any other count selects "10x8".
        control.value = stored == 64 ? 0 : 1;
        break;
    case Store::DriveText: {
        // The items are replaced before the lookup; a drive not found selects the first item.
        controls.setItems(name, workDrives(console));
        const int at = int(control.items.indexOf(storedText(options, row)));
        control.value = at >= 0 ? at : 0;
        // A single disk leaves nothing to choose.
        control.enabled = control.items.size() > 1;
        break;
    }
    case Store::DriveTextRaw:
        // Stays -1 when the stored text is not among the items.
        control.value = int(control.items.indexOf(storedText(options, row)));
        break;
    case Store::SiteArrange:
        // Selected by the texts with the arrangement picked in the dialog.
        break;
    }
}

void StoreOptionControl(Console &console, const OptionControls &controls, const OptionControlRow &row)
{
    const QString name = QString::fromLatin1(row.control);
    const OptionControl &control = controls.at(name);
    AdvanceOptions &options = console.options;
    const QString text = controls.text(name);
    switch (row.store) {
    case Store::Flag:
    case Store::FlagText:
        // Only a value of 1 stores as set; 0, 2 or -1 store 0.
        storeNumber(options, row, control.value == 1 ? 1 : 0);
        break;
    case Store::CheckByte:
        storeNumber(options, row, control.value);
        break;
    case Store::ListIndex:
    case Store::Language:
        // Nothing selected (only a damaged list) keeps the option.
        if (control.value >= 0)
            storeNumber(options, row, control.value + 1);
        break;
    case Store::ListNumber:
        if (control.value >= 0)
            storeNumber(options, row, text.trimmed().toInt());
        break;
    case Store::ComPort:
        if (control.value >= 0)
            storeNumber(options, row, portNumber(text));
        break;
    case Store::ComPortOrNone:
        // The empty item stores 0; "COM 3" stores 3.
        storeNumber(options, row, text.trimmed().isEmpty() ? 0 : portNumber(text));
        break;
    case Store::SeatCount:
        // " 8x8" trims to "8x8" and stores 64; any other text stores 80.
        storeNumber(options, row, text.trimmed() == QLatin1String("8x8") ? 64 : 80);
        break;
    case Store::DriveText:
        if (control.value >= 0)
            storeText(options, row, text.trimmed());
        break;
    case Store::DriveTextRaw:
        storeText(options, row, text);
        break;
    case Store::SiteArrange:
        // Taken from the arrangement picked in the dialog, not from this control's value.
        storeNumber(options, row, console.optionDialogs.OptionSiteArrange);
        break;
    }
}
