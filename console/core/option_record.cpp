#include "core/option_record.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/damaged_files.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "platform/display_metrics.h"
#include "platform/import_file.h"
#include "platform/program_folder.h"
#include "platform/settings_text.h"

#include <QFile>

#include <map>
#include <type_traits>

namespace {

bool readField(SettingsTextReader &reader, AdvanceOptions &options, const OptionField &field)
{
    return std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(options.*member)>;
            if constexpr (std::is_same_v<T, quint8>)
                return reader.readByte(options.*member);
            else if constexpr (std::is_same_v<T, bool>)
                return reader.readFlag(options.*member);
            else if constexpr (std::is_same_v<T, qint16>)
                return reader.readInteger(options.*member);
            else
                return reader.readString(options.*member);
        },
        field.member);
}

void writeField(SettingsTextWriter &writer, const AdvanceOptions &options, const OptionField &field)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cv_t<std::remove_reference_t<decltype(options.*member)>>;
            if constexpr (std::is_same_v<T, bool>)
                writer.writeFlag(options.*member);
            else if constexpr (std::is_same_v<T, QString>)
                writer.writeString(options.*member);
            else
                writer.writeNumber(options.*member);
        },
        field.member);
}

// Fields that index a table, a port or a list elsewhere, and the seat
// count: a stored value out of its range keeps the default rather than
// reaching those indexes (a seat count of 72 is taken for 80 seats, as
// any count but 64; one below 1 or above 80 is no seat count).
struct FieldRange {
    std::variant<quint8 AdvanceOptions::*, qint16 AdvanceOptions::*> member;
    int min;
    int max;
};
constexpr FieldRange IndexRanges[] = {
    {&AdvanceOptions::OptTextLang, 1, 9},       {&AdvanceOptions::OptBoxNumber, 1, 8},
    {&AdvanceOptions::OptCom, 1, 20},           {&AdvanceOptions::OptRecQuality, 1, 16},
    {&AdvanceOptions::OptSiteArrange, 1, 4},    {&AdvanceOptions::OptDispSiteLocate, 0, 1},
    {&AdvanceOptions::OptBoxType, 1, 6},        {&AdvanceOptions::OptZylVer, 0, 2},
    {&AdvanceOptions::OptSystem, 1, 6},         {&AdvanceOptions::OptVoqHostVer, 1, 4},
    {&AdvanceOptions::OptZylNetCom, 0, 20},     {&AdvanceOptions::OptLastUpdateUser, 0, 10},
    {&AdvanceOptions::OptSiteNumber, 1, 80},
};

// The file line (1-based) of a field.
int lineOf(const OptionMember &member)
{
    for (size_t i = 0; i < OptionFields.size(); ++i) {
        if (OptionFields[i].member == member)
            return int(i) + 1;
    }
    return 0;
}

// Each value out of range gets its default; the values replaced, in file
// order, as "line = value".
QString keepIndexesInRange(AdvanceOptions &options)
{
    static const AdvanceOptions defaults;
    std::map<int, int> replaced;
    for (const FieldRange &range : IndexRanges) {
        std::visit(
            [&](auto member) {
                if (options.*member < range.min || options.*member > range.max) {
                    replaced[lineOf(OptionMember(member))] = options.*member;
                    options.*member = defaults.*member;
                }
            },
            range.member);
    }
    QStringList lines;
    for (const auto &[line, value] : replaced)
        lines.append(QStringLiteral("%1 = %2").arg(line).arg(value));
    return lines.join(QStringLiteral(", "));
}

// False when the reading stopped before the record's last field; outOfRange
// the values that kept their defaults.
bool readOptionFile(Console &console, QString &outOfRange)
{
    AdvanceOptions &options = console.options;
    options = AdvanceOptions{};
    SettingsTextReader reader =
        SettingsTextReader::fromFile(console.parPath(AdvanceOptionFile), console.codec);
    for (const OptionField &field : OptionFields) {
        if (!readField(reader, options, field))
            break;
    }
    outOfRange = keepIndexesInRange(options);
    return reader.intact();
}

} // namespace

void DeriveSeatGeometry(Console &console)
{
    CoreState &core = console.core;
    core.GridCols = console.options.OptSiteNumber == 64 ? 8 : 10;
    core.GridRows = 8;
    core.SeatCount = core.GridCols * core.GridRows;
    core.SeatCount2 = core.SeatCount;
}

void LoadAdvanceOptions(Console &console)
{
    AdvanceOptions &options = console.options;
    RuntimeState &run = console.runtime;
    // The record was written in the code page of its own language: when that
    // is not the one in use, the language's code page takes over and the
    // texts are read again in it (and so is every settings file after it).
    QString outOfRange;
    bool complete = readOptionFile(console, outOfRange);
    const QByteArray codePage = AnsiCodec::nameForLanguage(options.OptTextLang);
    if (codePage != console.codec.name()) {
        console.codec.setName(codePage);
        complete = readOptionFile(console, outOfRange);
    }
    if (!complete)
        NoteIncompleteRead(console, console.parPath(AdvanceOptionFile));
    else if (!outOfRange.isEmpty())
        NoteOutOfRangeValues(console, console.parPath(AdvanceOptionFile), outOfRange);

    DeriveSeatGeometry(console);
    if (options.OptBoxNumber > 1) {
        options.OptBgSelf = false;
        options.OptEtSelf = false;
    }
    if (options.OptSaleDemo)
        console.core.ScreenBroadcastLock = true;
    run.ExamLetterMode = options.OptTextLang == 2;

    ApplySkipHardwareFlags(console);
    SetTouchScreenBand(console);

    if (options.OptVoqHostVer >= 3)
        options.OptSpeakerChannel = 0;
    // The seat's right click in group exercise follows the option from the
    // start, as it does once the options are saved; it is not left off until
    // the first save of the run.
    run.GroupSeatClickOn = !options.OptPellar;

    options.OptExamTime = true;
    options.OptEnterFlashOff = false;
    options.OptTuitionRec = true;
    options.OptShowSiteLine = true;
    options.OptCheckIdFile = false;
    options.OptUsbDriver.clear();
    options.OptEarExam = false;
    options.OptAnonExam = true;

    run.SavedExcludeTranSite = options.OptExcludeTranSite;
}

bool SaveAdvanceOptions(Console &console)
{
    AdvanceOptions &options = console.options;
    options.OptUsbDriver.clear();
    if (options.OptVoqHostVer >= 3)
        options.OptSpeakerChannel = 0;
    SettingsTextWriter writer(console.codec);
    for (const OptionField &field : OptionFields)
        writeField(writer, options, field);
    const bool written = CommitSettingsFile(console, console.parPath(AdvanceOptionFile), writer);
    console.runtime.SavedExcludeTranSite = options.OptExcludeTranSite;
    console.runtime.GroupSeatClickOn = !options.OptPellar;
    return written;
}

namespace {

QString optionCopyPath(Console &console)
{
    return joinPath(console.folders.WorkTempFolder, QLatin1String(AdvanceOptionFile));
}

// The lines of a file, at most maxLines; false when it cannot be read or is longer.
bool readLines(Console &console, const QString &path, QList<QByteArray> &lines, int maxLines)
{
    SettingsTextReader reader = SettingsTextReader::fromFile(path, console.codec);
    while (reader.ok() && !reader.atEnd()) {
        QByteArray line;
        if (!reader.readLine(line) || lines.size() == maxLines)
            return false;
        lines.append(line);
    }
    return reader.ok();
}

} // namespace

bool BackupOptionFile(Console &console)
{
    const AdvanceOptions &options = console.options;
    if (options.OptBackupPending || options.OptSysFileBackup || options.OptFailureParModify)
        return false;
    const QString source = console.parPath(AdvanceOptionFile);
    if (!QFile::exists(source) || console.folders.WorkTempFolder.isEmpty())
        return false;
    const ImportFile sourceFile = ReadImportFile(source, MaxSettingsFileBytes);
    if (sourceFile.result != ImportFileRead::Done)
        return false;
    // A failed copy must not let the change check run against an old copy.
    const QString copy = optionCopyPath(console);
    QFile::remove(copy);
    return writeFileAtomically(copy, sourceFile.bytes, nullptr, true);
}

void CheckOptionFileChanged(Console &console)
{
    constexpr int MaxLines = 500;
    QList<QByteArray> saved;
    QList<QByteArray> copy;
    if (!readLines(console, console.parPath(AdvanceOptionFile), saved, MaxLines)
        || !readLines(console, optionCopyPath(console), copy, MaxLines))
        return;
    for (qsizetype i = 0; i < qMin(saved.size(), copy.size()); ++i) {
        if (saved.at(i).isEmpty() || copy.at(i).isEmpty())
            return;
        if (saved.at(i) != copy.at(i)) {
            ShowMessage(console, console.texts.value("MStr_ParHasModify"), 64,
                        console.texts.value("MStr_Message"));
            console.options.OptSysFileBackup = true;
            SaveAdvanceOptions(console);
            return;
        }
    }
}

void ApplySkipHardwareFlags(Console &console)
{
    RuntimeState &run = console.runtime;
    const bool skip = console.options.OptSkipHardware;
    run.SimMusicSeatKey = run.SimExamSeatKey = run.SimHelpSeatKey = run.SimRollCallSeatKey =
        run.SimPhoneSeatKey = run.SimMaterialLoad = run.SimTransferRuns = skip;
    console.options.OptSkipHardwareCopy = skip;
}

void SetTouchScreenBand(Console &console)
{
    // The bands at the screen's left and right edges that call up the
    // floating console; a touch screen needs wider ones.
    const bool touch = console.options.OptTouchScreen;
    const int width = console.runtime.display ? console.runtime.display->screenSize().width() : 1024;
    console.runtime.PanelBandTop = touch ? 23 : 1;
    console.runtime.PanelBandBottom = width - (touch ? 23 : 1);
}
