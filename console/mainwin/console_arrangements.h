#pragma once

#include <QtGlobal>

#include <optional>

// The five arrangements of the floating console and its docked
// settings page, as data: the window's outer size in twips, its two tab
// strips and where each frame goes (pixels of the window's client area).

// What an arrangement does with one frame (or with the item frames 0 to 11).
enum class FrameRule : quint8 {
    Keep,   // left as it is
    Hidden, // hidden where it is
    At,     // moved to Left, Top and shown (item frames: moved and hidden,
            // then the running function's frame shown)
    PerEar, // the no-source cover: shown while the boxes have no earphone source
};

struct FramePlacement {
    FrameRule Rule = FrameRule::Keep;
    qint16 Left = 0;
    qint16 Top = 0;
};

// A tab strip of the window (pixels); Tabs is 2 or 4.
struct TabStripPlacement {
    bool Visible = false;
    qint16 Left = 0;
    qint16 Top = 0;
    qint16 Width = 0;
    qint16 Height = 0;
};

struct ConsoleArrangement {
    int Layout = 0;
    int Page = 1; // normalised: the page shown
    int WidthTwips = 0;
    int HeightTwips = 0;
    TabStripPlacement Tab2;
    TabStripPlacement Tab4;
    FramePlacement TeacherClass;
    FramePlacement Public;
    FramePlacement Function;
    FramePlacement Items;
    FramePlacement Music;
    FramePlacement NoMusic;
};

inline constexpr int FirstConsoleLayout = 1;
inline constexpr int LastConsoleLayout = 5;

// The pages a layout's tab strips offer: 2 in layouts 1 and 2, 4 in
// layout 3, none (1) in layouts 4 and 5.
int ConsolePageCount(int layout);
// A page outside the layout's range counts as page 1.
int NormalisedConsolePage(int layout, int page);
// The arrangement of a layout and page; none for a layout outside 1 to 5.
std::optional<ConsoleArrangement> ConsoleArrangementFor(int layout, int page);
// The docked settings page: only the system items, at the window's
// default place.
struct DockedConsole {
    int Left = 4635;
    int Top = 2250;
    int Width = 3000;
    int Height = 4730;
    qint16 FrameLeft = 10;
    qint16 FrameTop = 10;
};
inline constexpr DockedConsole DockedConsolePlace{};

// F3 steps through the layouts 4, 1, 5, 2, 3, 4; another value stays.
int NextConsoleLayout(int layout);
// A layout's home place (twips of the screen); left and top unchanged for
// a layout outside 1 to 5.
void GetConsoleWindowHome(int layout, int &left, int &top);

// The window frame around the client area the arrangements were made for:
// a thin border on every side and the caption above (pixels).
inline constexpr int ConsoleFrameBorderPixels = 3;
inline constexpr int ConsoleCaptionPixels = 25;
