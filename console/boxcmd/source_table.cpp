/*
 * Derives the console's audio-source buttons from the channel setup, and reads or sets their
 * on-marks. BuildSourceButtonTable fills SourceButtonSlots and SourceButtonCount, and
 * GetActiveSourceChannel and FindSourceButtonByType then search that table.
 * BuildSourceChannelOrder fills CascadeChannels separately from the same setup. Every per-button
 * array is indexed 1 to 9, and index 0 is left unused by this code.
 */
#include "boxcmd/source_table.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_tables.h"

#include <algorithm>

namespace {

// Buttons occupy indexes 1 to 9 of the ten-entry arrays, so index 0 is never read or written here.
constexpr int MusicButtonCount = 9;

// Source types 4 to 12 are the sources besides the teacher and the two PCs.
bool isOtherSource(int type)
{
    return type >= 4 && type <= 12;
}

int firstChannel(const Console &console)
{
    // Channel 0 is scanned only when OptVoqHostVer is 3 or more; older host versions start the
    // scan at channel 1.
    return console.options.OptVoqHostVer < 3 ? 1 : 0;
}

} // namespace

bool MusicButtonOn(const Console &console, int button)
{
    // A button outside 1 to 9 reads as off instead of indexing past the array.
    return button >= 1 && button <= MusicButtonCount && console.sourceTable.MusicButtonOn[size_t(button)];
}

void markSourceButtonOf(Console &console, int index, bool on, bool handBoxToo)
{
    SourceTable &sources = console.sourceTable;
    // Nothing here checks the range, so callers must pass 1 to 9; MarkSourceButton does that
    // check.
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
    // The clamp stops a stray count from reading past button 9. A negative count becomes 0, the
    // loop does not run, and the result is -1.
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

void BuildSourceButtonTable(Console &console)
{
    SourceTable &table = console.sourceTable;
    const bool twoScreens = console.options.OptTwoScreen;
    const auto &setup = console.settings.ChannelSetup;
    auto &sources = table.SourceButtonSlots;
    // Every slot is reset first, so a source removed from the setup leaves no stale button.
    sources.fill({});
    int count = 0;

    // The teacher and the two PCs have fixed buttons, whatever the enabled
    // mark says; a second channel of one of them is ignored.
    for (int ch = firstChannel(console); ch <= ChannelCount; ++ch) {
        const int type = setup[size_t(ch)].Type;
        if (type == 1 && !sources[1].Visible) {
            ++count;
            sources[1] = {true, 1, ch};
        } else if (type == 2 && !sources[2].Visible) {
            ++count;
            sources[2] = {true, 2, ch};
            if (twoScreens) {
                // The control PC's second screen is the content-PC button.
                ++count;
                sources[3] = {true, 3, ch};
            }
        } else if (type == 3 && !twoScreens && !sources[3].Visible) {
            ++count;
            sources[3] = {true, 3, ch};
        }
    }
    // Without a control PC the content PC moves up to button 2, and this is needed because the
    // next loop writes at slot count. Example: teacher on channel 1 and content PC on channel 4
    // gives count 2 with slots 1 and 3 filled. Without the move, the first other source would
    // overwrite slot 3.
    if (!sources[2].Visible && sources[3].Visible) {
        sources[2] = sources[3];
        sources[3] = {};
    }
    // Only channels whose Enabled equals 1 are used. They are numbered after the fixed buttons and
    // stop at MaxSourceButtons (8), which leaves index 9 free.
    for (int ch = firstChannel(console); ch <= ChannelCount && count < MaxSourceButtons; ++ch) {
        const ChannelSetupEntry &entry = setup[size_t(ch)];
        if (entry.Enabled == 1 && isOtherSource(entry.Type)) {
            ++count;
            sources[size_t(count)] = {true, entry.Type, ch};
        }
    }
    table.SourceButtonCount = count;
}

void BuildSourceChannelOrder(Console &console)
{
    auto &rows = console.sourceTable.CascadeChannels;
    rows.fill({});
    const auto &setup = console.settings.ChannelSetup;
    size_t used = 0;
    const auto append = [&](auto takes) {
        // Row 0 stays empty, and the condition used + 1 < size stops the filling after rows 1 to
        // 7. Unlike the button table, this scan always starts at channel 1.
        for (int ch = 1; ch <= ChannelCount && used + 1 < rows.size(); ++ch) {
            const ChannelSetupEntry &entry = setup[size_t(ch)];
            if (entry.Enabled == 1 && takes(int(entry.Type)))
                rows[++used] = {entry.Type, qint16(ch)};
        }
    };
    // Three passes put control PCs first, then content PCs, then the other sources, each pass in
    // channel order; the teacher (type 1) is never added.
    append([](int type) { return type == 2; });
    append([](int type) { return type == 3; });
    append(isOtherSource);
}
