#pragma once

#include <QtGlobal>

#include <optional>

// The implementations that serve the box types. Each family engine reads
// its differences from BoxTraits (box_traits.h) instead of keeping a copy
// per model; only the facade chooses the model.
enum class BoxModel : quint8 {
    None, // the operation does nothing for that box type
    KA,   // VOQ-KA (box type 1)
    KB,   // VOQ-KAN, VOQ-KB (box type 2)
    KC,   // VOQ-KA to VOQ-KC (box type 3)
    KD,   // VOQ-KF, VOQ-KE, VOQ-KD, NET (box types 4 and 6)
    Card, // ZDT, ZDB (box type 5)
    Soft, // ZDT, ZDB with software voice (box type 5 with OptPellar)
};

// The dispatch columns: box types 1, 2, 3, 4 and 6 together, 5 card, 5 soft.
enum class BoxColumn : quint8 { Type1, Type2, Type3, Type46, Card5, Soft5 };
inline constexpr int BoxColumnCount = 6;

// The column of a box type; box type 5 splits by the software-voice option.
// Any other value selects no column.
constexpr std::optional<BoxColumn> columnFor(int boxType, bool pellar)
{
    switch (boxType) {
    case 1: return BoxColumn::Type1;
    case 2: return BoxColumn::Type2;
    case 3: return BoxColumn::Type3;
    case 4:
    case 6: return BoxColumn::Type46;
    case 5: return pellar ? BoxColumn::Soft5 : BoxColumn::Card5;
    default: return std::nullopt;
    }
}
