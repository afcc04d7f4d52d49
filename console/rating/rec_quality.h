#pragma once

class Console;

// The record qualities of the console's own recorder.

// RecQualityTable from OptBetterRec; a quality that is not offered (or no
// quality 1 to 16 at all) becomes 12; then ApplyRecQuality.
void BuildRecQualityList(Console &console);
// The recorder's rate, bits and channels from OptRecQuality.
void ApplyRecQuality(Console &console);
