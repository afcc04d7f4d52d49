#include "option_record.h"

#include "console.h"
#include "platform/settings_text.h"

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
    options = AdvanceOptions{};
    SettingsTextReader reader =
        SettingsTextReader::fromFile(console.parPath(AdvanceOptionFileName), console.codec);
    for (const OptionField &field : OptionFields) {
        if (!readField(reader, options, field))
            break;
    }

    DeriveSeatGeometry(console);
    if (options.OptBoxNumber > 1) {
        options.OptBgSelf = false;
        options.OptEtSelf = false;
    }
    options.OptSkipHardwareCopy = options.OptSkipHardware;
    if (options.OptVoqHostVer >= 3)
        options.OptSpeakerChannel = 0;

    options.OptExamTime = true;
    options.OptEnterFlashOff = false;
    options.OptTuitionRec = true;
    options.OptShowSiteLine = true;
    options.OptCheckIdFile = false;
    options.OptUsbDriver.clear();
    options.OptEarExam = false;
    options.OptAnonExam = true;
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
    return writer.commit(console.parPath(AdvanceOptionFileName));
}
