#include "ipv4_text.h"

#include <arpa/inet.h>

namespace kelvo {

std::optional<quint32> ParseIpv4(const char *text)
{
    in_addr address{};
    // inet_pton takes exactly four decimal parts, unlike inet_addr's
    // shorthands ("10.1", octal, hexadecimal).
    if (!text || inet_pton(AF_INET, text, &address) != 1)
        return std::nullopt;
    return ntohl(address.s_addr);
}

} // namespace kelvo
