/*
 * Reads and writes the volume level of the port that the volume dialog edits. InterpreterState's
 * VolumeButton selects the MusicCombTable row holding the level, and VolumeChannel names the port
 * that SendPortLevel addresses.
 */
#include "interpreter/vol_level.h"

#include "camera/channel_volume.h"
#include "core/console.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "interpreter/interpreter_state.h"

#include <algorithm>

namespace {

MusicCombEntry *volumeRow(Console &console)
{
    const int row = console.interpreter.VolumeButton;
    // Null for a row outside 1..MusicCombSize, so StorePortLevel then neither writes nor saves.
    return row >= 1 && row <= MusicCombSize ? &console.settings.MusicCombTable[size_t(row)] : nullptr;
}

} // namespace

int StoredPortLevel(const Console &console)
{
    const int row = console.interpreter.VolumeButton;
    // An out-of-range row reads 0, which the clamp lifts to 1; a stored 12 opens at 9.
    const qint64 stored =
        row >= 1 && row <= MusicCombSize ? console.settings.MusicCombTable[size_t(row)].Volume.toNumber() : 0;
    return int(std::clamp<qint64>(stored, LowestPortLevel, HighestPortLevel));
}

void SendPortLevel(Console &console, int level)
{
    SendChannelVolume(console, console.interpreter.VolumeChannel, level);
}

void StorePortLevel(Console &console, int level)
{
    if (MusicCombEntry *row = volumeRow(console)) {
        row->Volume = SettingsCell::number(level);
        SaveMusicComb(console);
    }
}
