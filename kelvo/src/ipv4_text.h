#pragma once

#include <QtGlobal>

#include <optional>

namespace kelvo {

// An IPv4 address in dotted decimal (four numbers 0 to 255, nothing else),
// as a host-order value; nothing for any other text.
std::optional<quint32> ParseIpv4(const char *text);

} // namespace kelvo
