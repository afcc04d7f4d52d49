#include "boxcmd/source_table.h"

#include "core/console.h"

#include <algorithm>

namespace {

constexpr int MusicButtonCount = 9;

} // namespace

bool MusicButtonOn(const Console &console, int button)
{
    return button >= 1 && button <= MusicButtonCount && console.sourceTable.MusicButtonOn[size_t(button)];
}

void markSourceButtonOf(Console &console, int index, bool on, bool handBoxToo)
{
    SourceTable &sources = console.sourceTable;
    sources.MusicButtonOn[size_t(index)] = on;
    if (handBoxToo)
        sources.HandBoxMusicButtonOn[size_t(index)] = on;
}

void MarkSourceButton(Console &console, int index, bool on)
{
    if (index >= 1 && index <= MusicButtonCount)
        markSourceButtonOf(console, index, on, true);
}

int GetActiveSourceChannel(const Console &console, bool skipTeacher)
{
    const SourceTable &sources = console.sourceTable;
    const int count = std::clamp(sources.SourceButtonCount, 0, MusicButtonCount);
    for (int button = skipTeacher ? 2 : 1; button <= count; ++button) {
        if (sources.MusicButtonOn[size_t(button)])
            return sources.SourceButtonSlots[size_t(button)].Channel;
    }
    return -1;
}

int FindSourceButtonByType(const Console &console, int sourceType)
{
    for (int button = 1; button <= MusicButtonCount; ++button) {
        if (console.sourceTable.SourceButtonSlots[size_t(button)].SourceType == sourceType)
            return button;
    }
    return 0;
}
