#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// What one side of a recorder window shows: its three picture buttons (the
// first, Stop, and the button that starts: Record, Play, or the tape
// window's Rewind in the first place), the Stop button's tooltip and the
// patch in the button face's colour that, laid over the running button and
// shown and hidden in turn, makes it blink. The box-recorder, material and
// tape windows draw their sides from it.

// A button's picture: the dark one, the lit one (green, red for record),
// or none at all for the blink's dark phase.
enum class ButtonPicture : quint8 { Dark, Lit, Blank };

struct RecorderSideView {
    std::array<bool, 3> enabled{};
    std::array<ButtonPicture, 3> pictures{};
    QString stopTip;
    // The button the blinking patch lies over, -1 none; shown in the
    // blink's current phase.
    int patchOver = -1;
    bool patchShown = false;
};

// Pictures that follow the buttons' enabled state: lit while a button
// works, dark while it does not.
inline std::array<ButtonPicture, 3> PicturesByEnabled(const std::array<bool, 3> &enabled)
{
    std::array<ButtonPicture, 3> pictures{};
    for (size_t b = 0; b < enabled.size(); ++b)
        pictures[b] = enabled[b] ? ButtonPicture::Lit : ButtonPicture::Dark;
    return pictures;
}
