/*
 * Turns a frame the console sends into text for byte-exact test comparisons. A frame without a
 * trailing CR, including an empty one, becomes "?" followed by its bytes. A bitmap frame of the
 * exact length for the host version is split into its letter, two 2-byte arguments and the numbers
 * of its set bits. A letter followed by four digits is split into letter and two arguments, and
 * anything else is printed whole. Non-printable bytes become \xNN.
 */
#include "support/frame_render.h"

#include "hostlink/command_frame.h"

#include <QString>

#include <cstdio>

namespace {
bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}
bool carriesBitmap(const QByteArray &f)
{
    const char l = f.at(0);
    return l == 'R' || l == 'S' || l == 'F' || (l == 'N' && f.size() > 1 && f.at(1) == 'A');
}
std::string printable(const QByteArray &bytes)
{
    std::string out;
    for (char ch : bytes) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 32 && u < 127) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}
} // namespace

std::string renderFrame(const QByteArray &frame, int hostVersion)
{
    if (frame.isEmpty() || frame.back() != '\r')
        return "?" + printable(frame);
    const QByteArray body = frame.left(frame.size() - 1);
    const int bitmapLength = ChannelBitmapLength(hostVersion);
    // Bit j of bitmap byte k is channel k*8+j. First bytes 0x08 and 0x02 render as {3,9}.
    if (body.size() == 5 + bitmapLength && carriesBitmap(body)) {
        std::string out = printable(body.left(1)) + " " + printable(body.mid(1, 2)) + " " + printable(body.mid(3, 2))
                          + " {";
        bool first = true;
        for (int k = 0; k < bitmapLength; ++k)
            for (int j = 0; j < 8; ++j)
                if (static_cast<unsigned char>(body.at(5 + k)) & (1 << j)) {
                    out += (first ? "" : ",") + std::to_string(k * 8 + j);
                    first = false;
                }
        return out + "}";
    }
    // "P0J00" fails the digit test on 'J', so it falls through and prints unsplit.
    if (body.size() == 5 && isDigit(body.at(1)) && isDigit(body.at(2)) && isDigit(body.at(3)) && isDigit(body.at(4)))
        return printable(body.left(1)) + " " + printable(body.mid(1, 2)) + " " + printable(body.mid(3, 2));
    return printable(body);
}
