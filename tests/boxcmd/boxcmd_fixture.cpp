#include "boxcmd_fixture.h"

#include "hostlink/command_frame.h"

#include <QString>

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
    if (body.size() == 5 && isDigit(body.at(1)) && isDigit(body.at(2)) && isDigit(body.at(3)) && isDigit(body.at(4)))
        return printable(body.left(1)) + " " + printable(body.mid(1, 2)) + " " + printable(body.mid(3, 2));
    return printable(body);
}

BoxCmdRig::BoxCmdRig()
{
    c().options.OptNoDelay = true;
    c().options.OptSkipHardware = false;
    c().options.OptStudentDigRecorder = false;
    c().options.OptExamTime = false;
    c().options.OptSpeaker = false;
    c().options.OptSpeakerChannel = -1;
    c().runtime.launcher = launcher;
    // A progress window not shown leaves its range as this.
    c().runtime.dialogs.ProgressMax = NotShown;
    ports = openMemoryHostLink(c());
    // As after start-up: the buffer holds end marks, not zeros.
    ClearCommandBuffer(c());
    configure(4, 3);
    clearFrames();
}

void BoxCmdRig::configure(int boxType, int hostVersion)
{
    c().options.OptBoxType = quint8(boxType == 55 ? 5 : boxType);
    c().options.OptPellar = boxType == 55;
    c().options.OptVoqHostVer = quint8(hostVersion);
}

void BoxCmdRig::seatCode(int seat, int channel)
{
    c().seats.BoxCodes[seat].Voq1 = QString::number(channel);
}

void BoxCmdRig::activeSeats(std::initializer_list<int> seats)
{
    for (int seat : seats) {
        c().seats.SeatInfo[seat].Active = true;
        seatCode(seat, seat);
    }
}

void BoxCmdRig::teacherChannel(int channel)
{
    c().settings.ChannelSetup[channel] = {1, 1};
    c().panel.SourceButtonSlots[1] = {true, 1, channel};
    if (c().panel.SourceButtonCount < 1)
        c().panel.SourceButtonCount = 1;
}

void BoxCmdRig::sourceButton(int button, int type, int channel, bool on)
{
    c().panel.SourceButtonSlots[std::size_t(button)] = {true, type, channel};
    c().panel.MusicButtonOn[button] = on;
    if (c().panel.SourceButtonCount < button)
        c().panel.SourceButtonCount = button;
}

void BoxCmdRig::amplifier(int channel)
{
    c().options.OptSpeaker = true;
    c().options.OptSpeakerChannel = qint16(channel);
}

std::vector<std::string> BoxCmdRig::frames()
{
    std::vector<std::string> out;
    for (const QByteArray &f : ports.host->written)
        out.push_back(renderFrame(f, c().options.OptVoqHostVer));
    return out;
}
