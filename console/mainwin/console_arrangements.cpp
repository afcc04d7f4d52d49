#include "mainwin/console_arrangements.h"

#include <array>

namespace {

using R = FrameRule;

constexpr FramePlacement at(int left, int top) { return {R::At, qint16(left), qint16(top)}; }
constexpr FramePlacement hidden{R::Hidden, 0, 0};
constexpr FramePlacement keep{R::Keep, 0, 0};
constexpr FramePlacement perEar{R::PerEar, 0, 0};

constexpr TabStripPlacement noTabs{};
constexpr TabStripPlacement tabs(int left, int top, int width, int height)
{
    return {true, qint16(left), qint16(top), qint16(width), qint16(height)};
}

struct LayoutRow {
    int Layout;
    int WidthTwips;
    int HeightTwips;
    TabStripPlacement Tab2;
    TabStripPlacement Tab4;
    int HomeLeft;
    int HomeTop;
};

// The window of each layout: outer size (twips), tab strips (pixels) and
// its home place on the screen (twips).
constexpr std::array<LayoutRow, 5> Layouts{{
    {1, 3000, 5330, tabs(69, 378, 114, 32), noTabs, 4635, 1600},
    {2, 5810, 3150, tabs(188, 197, 114, 32), noTabs, 3420, 3000},
    {3, 3000, 3180, noTabs, tabs(17, 196, 214, 32), 4635, 3000},
    {4, 3000, 9000, noTabs, noTabs, 4635, 200},
    {5, 11405, 2585, noTabs, noTabs, 420, 3000},
}};

struct PageRow {
    int Layout;
    int Page;
    FramePlacement TeacherClass, Public, Function, Items, Music, NoMusic;
};

// The frames of each layout and page. Layouts 4 and 5 have one page and
// leave the no-source cover as it is; the others cover the source panel
// on the page that shows it while the boxes have no earphone source.
constexpr std::array<PageRow, 10> Pages{{
    {1, 1, at(10, 10), at(10, 120), at(10, 190), hidden, hidden, hidden},
    {1, 2, hidden, hidden, hidden, at(10, 10), at(10, 188), perEar},
    {2, 1, at(10, 10), at(10, 108), at(245, 10), hidden, hidden, hidden},
    {2, 2, hidden, hidden, hidden, at(10, 10), at(245, 10), perEar},
    {3, 1, at(10, 10), at(10, 108), hidden, hidden, hidden, hidden},
    {3, 2, hidden, hidden, at(10, 10), hidden, hidden, hidden},
    {3, 3, hidden, hidden, hidden, at(10, 10), hidden, hidden},
    {3, 4, hidden, hidden, hidden, hidden, at(10, 10), perEar},
    {4, 1, at(10, 10), at(10, 120), at(10, 190), at(10, 368), at(10, 546), keep},
    // The function frame of layout 5 sits at 244, one pixel left of
    // layout 2's.
    {5, 1, at(10, 10), at(10, 108), at(244, 10), at(478, 10), at(712, 10), keep},
}};

const LayoutRow *layoutRow(int layout)
{
    for (const LayoutRow &row : Layouts)
        if (row.Layout == layout)
            return &row;
    return nullptr;
}

} // namespace

int ConsolePageCount(int layout)
{
    switch (layout) {
    case 1:
    case 2: return 2;
    case 3: return 4;
    default: return 1;
    }
}

int NormalisedConsolePage(int layout, int page)
{
    return page >= 1 && page <= ConsolePageCount(layout) ? page : 1;
}

std::optional<ConsoleArrangement> ConsoleArrangementFor(int layout, int page)
{
    const LayoutRow *window = layoutRow(layout);
    if (!window)
        return std::nullopt;
    const int shown = NormalisedConsolePage(layout, page);
    for (const PageRow &row : Pages) {
        if (row.Layout != layout || row.Page != shown)
            continue;
        ConsoleArrangement a;
        a.Layout = layout;
        a.Page = shown;
        a.WidthTwips = window->WidthTwips;
        a.HeightTwips = window->HeightTwips;
        a.Tab2 = window->Tab2;
        a.Tab4 = window->Tab4;
        a.TeacherClass = row.TeacherClass;
        a.Public = row.Public;
        a.Function = row.Function;
        a.Items = row.Items;
        a.Music = row.Music;
        a.NoMusic = row.NoMusic;
        return a;
    }
    return std::nullopt;
}

int NextConsoleLayout(int layout)
{
    switch (layout) {
    case 4: return 1;
    case 1: return 5;
    case 5: return 2;
    case 2: return 3;
    case 3: return 4;
    default: return layout;
    }
}

void GetConsoleWindowHome(int layout, int &left, int &top)
{
    if (const LayoutRow *row = layoutRow(layout)) {
        left = row->HomeLeft;
        top = row->HomeTop;
    }
}
