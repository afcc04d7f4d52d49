#pragma once

#include <QRect>
#include <QString>

class Console;

// The host's audio channels tested one at a time: one button per channel,
// laid out down the columns, by host version.
struct ChannelTestLayout {
    int buttons;
    int rows;          // buttons per column
    int firstNumber;   // the number the first button's caption shows
    int widthTwips;    // the window as designed
    int heightTwips;
};

ChannelTestLayout ChannelTestLayoutFor(int hostVersion);
// "CH  0" ... on hosts 1 and 2, "CH  1" ... on hosts 3 and 4; button k
// (1-based) always tests channel k - 1.
QString ChannelButtonCaption(int hostVersion, int button);
// Place of button k in twips: column by column, rows top to bottom.
QRect ChannelButtonTwips(int hostVersion, int button);
// "F" 0 0 with at most that one channel in the bitmap (-1: none).
void SendChannelTest(Console &console, int channel);
