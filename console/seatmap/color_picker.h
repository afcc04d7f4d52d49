#pragma once


#include <QtGlobal>

#include <array>

class Console;

// SelectColorForm as logic: the enabled group colours to pick from, or a
// colour of the teacher's own through the colour dialog. The answer is
// ColorPick::PickedColor, -1 for none.
class ColorPicker {
public:
    explicit ColorPicker(Console &console);

    bool optionEnabled(int row) const { return enabled_[std::size_t(row)]; }
    qint32 color(int row) const { return colors_[std::size_t(row)]; }
    int selected() const { return selected_; }
    bool okEnabled() const { return okEnabled_; }
    bool selfEnabled() const { return selfEnabled_; }

    void select(int row);
    // OK: the selected colour (none selected leaves -1).
    void confirm();
    // "Define": true when a colour was chosen (the picker closes with it).
    bool chooseOwnColor();

private:
    Console &console_;
    std::array<bool, 21> enabled_{};
    std::array<qint32, 21> colors_{};
    int selected_ = 0;
    bool okEnabled_ = false;
    bool selfEnabled_ = false;
};
