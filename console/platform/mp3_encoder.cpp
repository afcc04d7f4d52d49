/*
 * Wraps a libmp3lame encoder for constant-bit-rate MP3. create() configures it from a PcmFormat
 * and a bit rate. encode() turns whole sample frames of 8- or 16-bit PCM into MP3 bytes and keeps
 * a trailing partial frame in pending_ for the next call. flush() gives the last frames, and
 * tagFrame() the frame for the start of the stream. Mp3EncoderAvailable() tries the console's
 * recording format once and keeps the answer.
 */
#include "platform/mp3_encoder.h"

#include <QtEndian>

#include <lame/lame.h>

#include <vector>

namespace {

// 8-bit PCM is unsigned around 128; the encoder takes signed 16-bit.
std::vector<short> toSigned16(const QByteArray &pcm, int bits)
{
    std::vector<short> samples;
    if (bits == 8) {
        samples.reserve(size_t(pcm.size()));
        // Each byte is recentred on zero and shifted into the high byte, so 255 becomes 127 << 8 =
        // 32512 and 0 becomes -32768.
        for (char c : pcm)
            samples.push_back(short((int(quint8(c)) - 128) << 8));
    } else {
        // Any other depth is read as little-endian 16-bit pairs, pcm.size() / 2 samples of them.
        samples.resize(size_t(pcm.size() / 2));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    }
    return samples;
}

} // namespace

Mp3Encoder::~Mp3Encoder()
{
    if (lame_)
        lame_close(lame_);
}

std::unique_ptr<Mp3Encoder> Mp3Encoder::create(const PcmFormat &input, int bitRate)
{
    if (!input.isValid())
        return nullptr;
    std::unique_ptr<Mp3Encoder> encoder(new Mp3Encoder);
    encoder->input_ = input;
    encoder->lame_ = lame_init();
    lame_t l = encoder->lame_;
    if (!l)
        return nullptr;
    lame_set_in_samplerate(l, input.sampleRate);
    lame_set_num_channels(l, input.channels);
    lame_set_mode(l, input.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(l, vbr_off);
    lame_set_brate(l, bitRate / 1000);
    lame_set_bWriteVbrTag(l, 1);
    lame_set_write_id3tag_automatic(l, 0);
    // The library may settle on a bit rate other than the one asked for; that counts as a refusal,
    // so an asked 128000 must come back as 128.
    if (lame_init_params(l) < 0 || lame_get_brate(l) != bitRate / 1000)
        return nullptr;
    return encoder;
}

QByteArray Mp3Encoder::encode(const QByteArray &pcm)
{
    pending_ += pcm;
    const int block = input_.blockAlign();
    // Only whole sample frames are encoded: with 16-bit stereo (4 bytes a frame), 10 pending bytes
    // encode 8 and keep 2 for the next call.
    const qsizetype whole = pending_.size() - pending_.size() % block;
    if (whole == 0)
        return {};
    std::vector<short> samples = toSigned16(pending_.left(whole), input_.bitsPerSample);
    pending_.remove(0, whole);
    const int frames = int(samples.size()) / input_.channels;
    // The size the library's documentation asks for, with room to spare.
    QByteArray out(int(1.25 * frames + 7200), Qt::Uninitialized);
    auto *buffer = reinterpret_cast<unsigned char *>(out.data());
    const int written = input_.channels == 1
                            ? lame_encode_buffer(lame_, samples.data(), nullptr, frames, buffer, int(out.size()))
                            : lame_encode_buffer_interleaved(lame_, samples.data(), frames, buffer, int(out.size()));
    // A negative result from the library leaves the output empty.
    out.truncate(std::max(written, 0));
    return out;
}

QByteArray Mp3Encoder::flush()
{
    QByteArray out(7200, Qt::Uninitialized);
    const int written = lame_encode_flush(lame_, reinterpret_cast<unsigned char *>(out.data()), int(out.size()));
    out.truncate(std::max(written, 0));
    return out;
}

QByteArray Mp3Encoder::tagFrame() const
{
    QByteArray tag(2880, Qt::Uninitialized);
    const size_t size = lame_get_lametag_frame(lame_, reinterpret_cast<unsigned char *>(tag.data()),
                                               size_t(tag.size()));
    // A reported size larger than the buffer means no tag was written into it, and an empty tag is
    // given.
    if (size > size_t(tag.size()))
        return {};
    tag.truncate(qsizetype(size));
    return tag;
}

bool Mp3EncoderAvailable()
{
    static const bool available = Mp3Encoder::create(PcmFormat{44100, 16, 2}, 128000) != nullptr;
    return available;
}
