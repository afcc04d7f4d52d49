/*
 * Builds what the audio-list window's five note boxes show, and keeps what the teacher wrote in
 * them. OpenMusicMap walks the first five cascade entries in order and fills one box per shown
 * entry from the top, taking either the kept names or the sources' names. NumberEqualTexts then
 * tells equal texts apart. KeepMusicMapTexts stores the trimmed texts when the window closes, and
 * ClearAudioListText empties them.
 */
#include "interpreter/music_map.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_connect_lists.h"
#include "panel/panel_state.h"

#include <algorithm>

MusicMapView OpenMusicMap(const Console &console)
{
    const auto &kept = console.interpreter.MusicMapTexts;
    // Slot 0 is unused, so the scan starts at 1. As soon as any one kept name is non-blank, every
    // box takes its kept text, even the blank ones.
    const bool keptNames =
        std::any_of(kept.begin() + 1, kept.end(), [](const QString &text) { return !text.trimmed().isEmpty(); });
    MusicMapView view;
    int box = 0;
    // Boxes fill without gaps: if cascade entry 2 is skipped, entry 3 goes into box 2. The box
    // count never passes k, so it stays within 1 to 5.
    for (int k = 1; k <= MusicMapBoxCount; ++k) {
        const SourceButtonRow &entry = console.panel.CascadeChannels[size_t(k)];
        if (entry.Type == NoSourceType || (entry.Type == ControlPcSourceType && !console.options.OptDispControlPc))
            continue;
        // With the content PC's channels cascaded, the control PC plays the
        // content.
        const int named =
            entry.Type == ControlPcSourceType && console.options.OptStuffCascade ? int(ContentPcSourceType) : int(entry.Type);
        MusicMapBox &shown = view[size_t(++box)];
        shown.inUse = true;
        shown.tip = SourceTypeName(console.texts, named);
        shown.text = keptNames ? kept[size_t(box)] : shown.tip;
    }
    MusicMapTextSet texts;
    for (int i = 1; i <= MusicMapBoxCount; ++i)
        texts[size_t(i)] = view[size_t(i)].text;
    NumberEqualTexts(texts);
    for (int i = 1; i <= MusicMapBoxCount; ++i)
        view[size_t(i)].text = texts[size_t(i)];
    return view;
}

void NumberEqualTexts(MusicMapTextSet &texts)
{
    for (int k = 1; k <= MusicMapBoxCount; ++k) {
        if (texts[size_t(k)].trimmed().isEmpty())
            continue;
        const QString original = texts[size_t(k)];
        int counter = 0;
        for (int l = 1; l <= MusicMapBoxCount; ++l) {
            if (l == k || texts[size_t(l)] != original)
                continue;
            // Worked example with "Mic", "Mic", "Mic". At k = 1, l = 2 gives "Mic1 " and "Mic2 ",
            // and l = 3 gives "Mic3 ", because each l is compared with the saved original. At k =
            // 2 and k = 3 the texts no longer match each other. The comparison is exact, so "Mic"
            // and "Mic " are not numbered.
            if (counter == 0)
                texts[size_t(k)] += QString::number(++counter) + QLatin1Char(' ');
            texts[size_t(l)] += QString::number(++counter) + QLatin1Char(' ');
        }
    }
}

void KeepMusicMapTexts(Console &console, const MusicMapTextSet &texts)
{
    // Trimming drops the blank that the numbering appended, so "Mic1 " is kept as "Mic1". On the
    // next opening it no longer equals "Mic2", and it is not numbered again.
    for (int i = 1; i <= MusicMapBoxCount; ++i)
        console.interpreter.MusicMapTexts[size_t(i)] = texts[size_t(i)].trimmed();
}

void ClearAudioListText(Console &console)
{
    console.interpreter.MusicMapTexts.fill(QString());
}
