#pragma once

class Console;

// The teacher box's headphone source and level as the earphone dialog sets
// them: each change goes to the host at once and stays in EarSourceType and
// EarSourceVolume; OK sends again what differs from the opening.

// Sources: 1 the VOQ box and the PC, 2 the VOQ box only, 3 the PC only.
inline constexpr int FirstEarSource = 1;
inline constexpr int LastEarSource = 3;
inline constexpr int LowestEarLevel = 1;
inline constexpr int HighestEarLevel = 6;
// How often the dialog looks at its slider.
inline constexpr int EarSliderPollMs = 500;

class EarSourceSettings {
public:
    explicit EarSourceSettings(Console &console);

    // What the dialog shows when it opens: the source (0 none of the
    // three) and the level within the slider's range.
    int source() const;
    int level() const;

    // A source option clicked.
    void chooseSource(int source);
    // The slider's poll: a level that moved is sent.
    void pollSlider(int sliderLevel);
    // OK: the chosen source when it differs from the opening one, and the
    // slider's level when it moved since the opening, also when the last
    // move came after the last poll. selected 0: no option chosen.
    void confirm(int selected, int sliderLevel);

private:
    void sendLevel(int level);

    Console &console_;
    const int initialSource_;
    bool volumeChanged_ = false;
};
