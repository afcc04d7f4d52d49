#pragma once

#include <QtGlobal>

#include <array>

class Console;

// RefColorForm as logic: the reference colours being edited (the seat,
// frame and button colours and the 20 group colours with their enable
// boxes), what the colour buttons, the demo buttons and Default change, and
// OK, which takes the colours into the console and writes RefColor.Par.
// Nothing reaches the console before OK but Default, which puts the
// built-in colours in force at once.
class RefColorEditor {
public:
    enum class Swatch { SiteCursor, SiteNormal, Light, Dark, ButtonRun };

    // Loads the console's colours into the editor.
    explicit RefColorEditor(Console &console);

    // The colour a swatch shows.
    qint32 color(Swatch swatch) const { return swatches_[std::size_t(swatch)]; }
    // Row 1 to 20 of the group palette: its colour (the button face for an
    // empty row), its enable box's value (0 or 1) and whether the box can
    // be changed.
    qint32 paletteColor(int row) const { return palette_[std::size_t(row)]; }
    int enableValue(int row) const { return enable_[std::size_t(row)]; }
    bool enableEnabled(int row) const { return enableEnabled_[std::size_t(row)]; }
    // The demo button (1 to 4) drawn as switched on; the others show the
    // button face.
    int litDemoButton() const { return litDemo_; }

    // A colour button: the colour dialog; a cancelled dialog changes nothing.
    void pickColor(Swatch swatch);
    // ColorButton(row): the chosen colour, and the row's enable box can be
    // checked (it stays as it was).
    void pickPaletteColor(int row);
    void clickEnable(int row);
    void demo(int button);
    // Default: the built-in colours of the current operating system, in
    // force at once (RefColor.Par stays), shown in the editor.
    void preset();
    // OK: false (after the message) while fewer than two group colours are
    // enabled; otherwise the colours are taken over and saved, the frames
    // repainted, and true.
    bool confirm();
    // After OK or Cancel: the seat map shows the colours now in force.
    void unload();

private:
    void load();

    Console &console_;
    std::array<qint32, 5> swatches_{};
    std::array<qint32, 21> palette_{};
    std::array<int, 21> enable_{};
    std::array<bool, 21> enableEnabled_{};
    int litDemo_ = 1;
};
