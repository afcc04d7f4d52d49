/*
 * Decides whether a seat code may take over a channel that is already in use, by scanning the nine
 * audio-source button slots of the source table and, for a filled box, comparing the channel with
 * the amplifier's speaker channel option. SourceChannelsHeld lists the slots that the question
 * looks at, and both use holdsChannel, so the list and the question always agree.
 */
#include "seatmap/channel_override.h"

#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "seatmap/box_code_page.h"

#include <QStringList>

namespace {

bool askOverride(Console &console, int channel, const char *first, const char *second)
{
    return AskSetupQuestion(console,
                            console.texts.value(first) + QString::number(channel) + console.texts.value(second));
}

// A slot counts only when its button is shown and its channel is above 0; a channel of 0 or below
// is never listed or asked about.
bool holdsChannel(const SourceButtonSlot &source)
{
    return source.Visible && source.Channel > 0;
}

} // namespace

QString SourceChannelsHeld(const Console &console)
{
    QStringList channels;
    for (int slot = 1; slot <= 9; ++slot) {
        const SourceButtonSlot &source = console.sourceTable.SourceButtonSlots[std::size_t(slot)];
        if (holdsChannel(source))
            channels << QString::number(source.Channel);
    }
    return channels.join(QStringLiteral(", "));
}

ChannelOverride AskChannelOverride(Console &console, int channel, bool boxFilled)
{
    // Only the first shown slot holding the channel is asked about, because every branch inside
    // returns at once; a later slot with the same channel is never looked at.
    for (int slot = 1; slot <= 9; ++slot) {
        const SourceButtonSlot &source = console.sourceTable.SourceButtonSlots[std::size_t(slot)];
        if (!holdsChannel(source) || source.Channel != channel)
            continue;
        if (!askOverride(console, channel, "MStr_CnannelLocatedMusicUse_1", "MStr_CnannelLocatedMusicUse_2"))
            return ChannelOverride::Refused;
        // The question comes before this test, so for source types 1 and 2 even a confirmed
        // override ends as Refused, with the message shown after the answer.
        if (source.SourceType == 1 || source.SourceType == 2) {
            ShowSetupMessage(console, "MStr_TeacherCtlPcChNoOverWrite");
            return ChannelOverride::Refused;
        }
        return ChannelOverride::Confirmed;
    }
    // This is reached only when no shown source holds the channel; e.g. the speaker channel 5 with
    // boxFilled false gives NotInUse without any question.
    if (boxFilled && channel == console.options.OptSpeakerChannel) {
        if (!askOverride(console, channel, "MStr_CnannelLocatedSpeakerUse_1",
                         "MStr_CnannelLocatedSpeakerUse_2"))
            return ChannelOverride::Refused;
        return ChannelOverride::Confirmed;
    }
    return ChannelOverride::NotInUse;
}
