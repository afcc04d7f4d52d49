#pragma once

#include <QtGlobal>

// Every network box keeps two TCP links to the console: the command link
// and the file link. Each listener numbers its connections by socket slot,
// 1 to 81.
enum class LinkKind : quint8 { Command, File };

inline constexpr int LinkSlotCount = 81;
