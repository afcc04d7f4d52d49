/*
 * Copies the channel marks into SavedMarks, then clears in that copy the channel of each source
 * button 1 to 9 whose type is neither 0 nor 1 and whose channel lies between 1 and
 * ChannelMarkCount minus 1.
 */
#include "boxcmd/channel_mark_copy.h"

#include "boxcmd/source_table.h"
#include "core/console.h"
#include "hostlink/hostlink_state.h"

void SaveChannelMarks(Console &console)
{
    HostLinkState &h = console.hostlink;
    h.SavedMarks = h.Marks;
    for (int button = 1; button <= 9; ++button) {
        const SourceButtonSlot &source = console.sourceTable.SourceButtonSlots[std::size_t(button)];
        if (source.SourceType != 0 && source.SourceType != 1 && source.Channel > 0 && source.Channel < ChannelMarkCount)
            h.SavedMarks[source.Channel] = false;
    }
}
