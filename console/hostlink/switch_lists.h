#pragma once

#include <QtGlobal>

#include <vector>

// One seat an apply switches on or off, with the code it is addressed by:
// its audio channel, its ZYL address, its broadcast source channel or its
// stage channel (0 where the builder stores none).
struct SwitchEntry {
    qint16 Seat = 0;
    qint16 Code = 0;
    bool operator==(const SwitchEntry &) const = default;
};

// Holds as many entries as a builder makes: the stage-area seats can come on
// top of the 80 seats. The count is the list's size.
using SwitchList = std::vector<SwitchEntry>;
