/*
 * Converts text between UTF-16 and one chosen code page, with Qt's encoder and decoder when Qt
 * knows the name and a pair of iconv conversions through UTF-8 when it does not. setName builds a
 * fresh Converters bundle and decides which of the two paths toUnicode and fromUnicode take. The
 * byte width of each UTF-16 unit is learnt on first use and kept in a table; AnsiByteLength and
 * AnsiMid walk the text adding these widths to measure it or cut it by byte position. Both paths
 * are reset before each conversion, so nothing carries over from one text to the next.
 */
#include "platform/ansi_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <iconv.h>

#include <array>

namespace {

// Code pages per language code (1 Chinese, 2 English, 3 Italian, 4 German,
// 5 French, 6 Russian, 7 Persian, 8 Iran, 9 Finnish).
constexpr std::array<const char *, 10> LanguageCodePages = {
    "windows-1252", "Big5",         "windows-1252", "windows-1252", "windows-1252",
    "windows-1252", "windows-1251", "windows-1256", "windows-1256", "windows-1252",
};

// An iconv conversion opened once and reset before each use.
class IconvConverter {
public:
    // iconv_open gives iconv_t(-1) on failure; that handle is kept, and convert then returns empty
    // bytes.
    IconvConverter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~IconvConverter()
    {
        if (cd_ != iconv_t(-1))
            iconv_close(cd_);
    }
    IconvConverter(const IconvConverter &) = delete;
    IconvConverter &operator=(const IconvConverter &) = delete;

    QByteArray convert(const QByteArray &in)
    {
        if (cd_ == iconv_t(-1))
            return {};
        // An iconv call with all-null arguments puts the conversion back in its initial state, so
        // an earlier text cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        QByteArray out;
        out.resize(in.size() * 4 + 16);
        char *inBuf = const_cast<char *>(in.constData());
        size_t inLeft = size_t(in.size());
        char *outBuf = out.data();
        size_t outLeft = size_t(out.size());
        while (inLeft > 0) {
            if (iconv(cd_, &inBuf, &inLeft, &outBuf, &outLeft) == size_t(-1)) {
                // Skip a byte that does not convert rather than losing the rest.
                ++inBuf;
                --inLeft;
            }
        }
        // The buffer was sized ahead, so the part iconv left unused is cut off: 3 input bytes give
        // a 28-byte buffer, and with 25 left over the result is 3 bytes.
        out.resize(out.size() - qsizetype(outLeft));
        return out;
    }

private:
    iconv_t cd_;
};

constexpr quint8 UnknownWidth = 0xFF;

} // namespace

struct AnsiCodec::Converters {
    explicit Converters(const QByteArray &name)
        : encoder(name.constData(), QStringConverter::Flag::Default), decoder(name.constData()),
          toBytes(name.constData(), "UTF-8"), toText("UTF-8", name.constData())
    {
        // 0xFF marks a width not yet learnt; charWidth caps each learnt width below it.
        widths.fill(UnknownWidth);
    }

    QStringEncoder encoder;
    QStringDecoder decoder;
    // For the code pages only iconv knows.
    IconvConverter toBytes;
    IconvConverter toText;
    // Bytes of each UTF-16 code unit on its own, learnt when first asked.
    std::array<quint8, 0x10000> widths;
};

AnsiCodec::AnsiCodec(const QByteArray &name)
{
    setName(name);
}

AnsiCodec::~AnsiCodec() = default;

QByteArray AnsiCodec::nameForLanguage(int language)
{
    // Any code outside 1 to 9 falls back to code 2's page; index 0 is never read.
    if (language < 1 || language >= int(LanguageCodePages.size()))
        language = 2;
    return LanguageCodePages[size_t(language)];
}

void AnsiCodec::setName(const QByteArray &name)
{
    // The same name with converters already built needs no rebuild, so the learnt widths stay. A
    // new name replaces the whole bundle, and its width table with it.
    if (converters_ && name == name_)
        return;
    name_ = name;
    converters_ = std::make_unique<Converters>(name);
    // When Qt's decoder is not valid, Qt lacks this code page, and both directions go through
    // iconv by way of UTF-8.
    iconvOnly_ = !converters_->decoder.isValid();
}

QString AnsiCodec::toUnicode(const QByteArray &bytes) const
{
    if (iconvOnly_)
        return QString::fromUtf8(converters_->toText.convert(bytes));
    QStringDecoder &decoder = converters_->decoder;
    decoder.resetState();
    return decoder.decode(bytes);
}

QByteArray AnsiCodec::fromUnicode(const QString &text) const
{
    if (iconvOnly_)
        return converters_->toBytes.convert(text.toUtf8());
    QStringEncoder &encoder = converters_->encoder;
    encoder.resetState();
    return encoder.encode(text);
}

QString AnsiCodec::UnheldCharacters(const QString &text) const
{
    if (CanHold(text))
        return {};
    QString unheld;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate with another unit after it is taken as a pair, so a character outside
        // the BMP is tested whole and not as two halves.
        const qsizetype width = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString character = text.mid(i, width);
        i += width;
        if (!CanHold(character) && !unheld.contains(character))
            unheld += character;
    }
    return unheld;
}

int AnsiCodec::charWidth(QChar c) const
{
    // The table is indexed by the UTF-16 unit's value, which covers all 65536 entries. The
    // reference lets a newly learnt width go straight into the table.
    quint8 &width = converters_->widths[c.unicode()];
    if (width == UnknownWidth)
        width = quint8(std::min<qsizetype>(fromUnicode(QString(c)).size(), UnknownWidth - 1));
    return width;
}

int AnsiCodec::unitWidth(QStringView unit) const
{
    // A surrogate pair's width is not cached, because the table is keyed by single units.
    return unit.size() == 1 ? charWidth(unit.front()) : int(fromUnicode(unit.toString()).size());
}

qint16 AnsiCodec::AnsiCharCode(QChar c) const
{
    const QByteArray bytes = fromUnicode(QString(c));
    if (bytes.size() >= 2)
        return qint16(quint16((quint8(bytes.at(0)) << 8) | quint8(bytes.at(1))));
    return bytes.isEmpty() ? qint16(0) : qint16(quint8(bytes.at(0)));
}

int AnsiCodec::AnsiByteLength(const QString &text) const
{
    int bytes = 0;
    for (const QChar c : text) {
        // A surrogate's bytes depend on its partner: the whole text then.
        if (c.isSurrogate())
            return int(fromUnicode(text).size());
        bytes += charWidth(c);
    }
    return bytes;
}

QString AnsiCodec::AnsiMid(const QString &text, int start, int length) const
{
    // Byte positions count from 1; a start of 0 or less, a length of 0, or a length below -1 gives
    // an empty string.
    if (start < 1 || length == 0 || length < -1)
        return {};
    if (length == -1)
        length = AnsiByteLength(text) - start + 1;
    if (length <= 0)
        return {};
    // The characters kept run together: from the first that starts at or
    // after `start` to the last that ends by `last`.
    qsizetype first = -1;
    qsizetype end = 0;
    int pos = 1; // byte position of the next character
    const int last = start + length - 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype unitStart = i;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            ++i;
        const int width = unitWidth(QStringView(text).mid(unitStart, i - unitStart + 1));
        const int chLast = pos + width - 1;
        // For "a", then a double-byte character, then "b", with start 2 and length 2: "a" covers
        // byte 1 and is not kept. The double-byte character covers bytes 2 and 3 and is kept. pos
        // then becomes 4, which is past last (3), so the loop stops.
        if (pos >= start && chLast <= last) {
            if (first < 0)
                first = unitStart;
            end = i + 1;
        }
        pos += width;
        if (pos > last)
            break;
    }
    // first stays -1 when no character fits wholly inside the range, such as a one-byte request in
    // the middle of a double-byte character.
    return first < 0 ? QString() : text.mid(first, end - first);
}
