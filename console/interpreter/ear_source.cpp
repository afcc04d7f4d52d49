/*
 * Backs the earphone dialog with console.runtime's EarSourceType and EarSourceVolume. Each change
 * is stored and sent through ConnectSub at once. Confirm resends whatever differs from the source
 * captured at construction.
 */
#include "interpreter/ear_source.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/runtime_state.h"

#include <algorithm>

EarSourceSettings::EarSourceSettings(Console &console)
    : console_(console), initialSource_(console.runtime.EarSourceType)
{
}

int EarSourceSettings::source() const
{
    const int source = console_.runtime.EarSourceType;
    // A stored value outside 1 to 3 shows as 0, so no option is checked.
    return source >= FirstEarSource && source <= LastEarSource ? source : 0;
}

int EarSourceSettings::level() const
{
    // The level is clamped to 1 to 6, so a stored 9 shows as 6.
    return std::clamp(console_.runtime.EarSourceVolume, LowestEarLevel, HighestEarLevel);
}

void EarSourceSettings::chooseSource(int source)
{
    if (source < FirstEarSource || source > LastEarSource)
        return;
    console_.runtime.EarSourceType = source;
    ConnectSub::SetTeacherEarSource(console_, source);
}

void EarSourceSettings::sendLevel(int level)
{
    console_.runtime.EarSourceVolume = level;
    ConnectSub::SetEarSourceLevel(console_, level);
}

void EarSourceSettings::pollSlider(int sliderLevel)
{
    if (sliderLevel == console_.runtime.EarSourceVolume)
        return;
    volumeChanged_ = true;
    sendLevel(sliderLevel);
}

void EarSourceSettings::confirm(int selected, int sliderLevel)
{
    if (selected >= FirstEarSource && selected <= LastEarSource)
        console_.runtime.EarSourceType = selected;
    // This compares with the opening source, not the last one sent: opening at 1 and clicking 3
    // sends 3, and OK sends 3 again.
    if (console_.runtime.EarSourceType != initialSource_)
        ConnectSub::SetTeacherEarSource(console_, console_.runtime.EarSourceType);
    if (volumeChanged_ || sliderLevel != console_.runtime.EarSourceVolume)
        sendLevel(sliderLevel);
}
