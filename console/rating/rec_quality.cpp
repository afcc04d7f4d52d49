/*
 * Lists the sixteen recording formats the record-quality list offers and copies the chosen one
 * into the rating state's rate, bit depth and channel count. BuildRecQualityList fills the list
 * rows and, with the better recording option on, enables only the rows marked Better. A choice
 * that is out of range or disabled falls back to entry 12. It then calls ApplyRecQuality, which
 * can also run alone after a new choice.
 */
#include "rating/rec_quality.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"

namespace {

// One row of the list: its text, and the wave format that choosing it records with.
struct RecQuality {
    const char *Text;
    int Rate;
    int Bits;
    int Channels;
    // Offered also with the better recording quality on (16 bits, not
    // 8000 Hz).
    bool Better;
};

// Entries 1 to 16 as the list shows them ("Monotony" is its word for mono).
constexpr RecQuality Qualities[] = {
    {"  8000 Hz ,  8 Bit , Monotony ,   8 kb/sec", 8000, 8, 1, false},
    {"  8000 Hz ,  8 Bit , Stereo   ,  16 kb/sec", 8000, 8, 2, false},
    {"  8000 Hz , 16 Bit , Monotony ,  16 kb/sec", 8000, 16, 1, false},
    {"  8000 Hz , 16 Bit , Stereo   ,  31 kb/sec", 8000, 16, 2, false},
    {" 11025 Hz ,  8 Bit , Monotony ,  11 kb/sec", 11025, 8, 1, false},
    {" 11025 Hz ,  8 Bit , Stereo   ,  22 kb/sec", 11025, 8, 2, false},
    {" 11025 Hz , 16 Bit , Monotony ,  22 kb/sec", 11025, 16, 1, true},
    {" 11025 Hz , 16 Bit , Stereo   ,  43 kb/sec", 11025, 16, 2, true},
    {" 22050 Hz ,  8 Bit , Monotony ,  22 kb/sec", 22050, 8, 1, false},
    {" 22050 Hz ,  8 Bit , Stereo   ,  43 kb/sec", 22050, 8, 2, false},
    {" 22050 Hz , 16 Bit , Monotony ,  43 kb/sec", 22050, 16, 1, true},
    {" 22050 Hz , 16 Bit , Stereo   ,  86 kb/sec", 22050, 16, 2, true},
    {" 44100 Hz ,  8 Bit , Monotony ,  43 kb/sec", 44100, 8, 1, false},
    {" 44100 Hz ,  8 Bit , Stereo   ,  86 kb/sec", 44100, 8, 2, false},
    {" 44100 Hz , 16 Bit , Monotony ,  86 kb/sec", 44100, 16, 1, true},
    {" 44100 Hz , 16 Bit , Stereo   , 172 kb/sec", 44100, 16, 2, true},
};
// The number of entries, 16; the list and the option count from 1, not 0.
constexpr int QualityCount = int(std::size(Qualities));
// 22050 Hz, 16 bits, stereo: where an unavailable choice falls back to.
constexpr int FallbackQuality = 12;

} // namespace

void BuildRecQualityList(Console &console)
{
    const bool better = console.options.OptBetterRec;
    auto &table = console.panel.RecQualityTable;
    // The table is filled at indexes 1 to 16, and each row gets its text, its own number and
    // whether it is enabled. With the option off every row is enabled; with it on, entry 3 (8000
    // Hz, 16 bits) is disabled and entry 7 (11025 Hz, 16 bits) stays enabled.
    for (int n = 1; n <= QualityCount; ++n) {
        const RecQuality &q = Qualities[n - 1];
        table[size_t(n)] = {QString::fromLatin1(q.Text), n, q.Better || !better};
    }
    const int chosen = console.options.OptRecQuality;
    // With the better option on, a stored choice of 3 finds its row disabled and becomes 12; 0 or
    // 17 becomes 12 whatever the option says.
    if (chosen < 1 || chosen > QualityCount || !table[size_t(chosen)].Enabled)
        console.options.OptRecQuality = FallbackQuality;
    ApplyRecQuality(console);
}

void ApplyRecQuality(Console &console)
{
    const int chosen = console.options.OptRecQuality;
    // An out-of-range choice changes nothing, so the rating state keeps its last format, or 22050
    // Hz, 16 bits and stereo if none was set before. The Enabled flag is not checked here.
    if (chosen < 1 || chosen > QualityCount)
        return;
    // Entry n is at array index n - 1, so choice 12 reads the 22050 Hz, 16-bit stereo row.
    const RecQuality &q = Qualities[chosen - 1];
    RatingState &rating = console.rating;
    rating.RecSampleRate = q.Rate;
    rating.RecBitsPerSample = q.Bits;
    rating.RecChannels = q.Channels;
}
