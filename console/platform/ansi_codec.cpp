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

QByteArray iconvConvert(const QByteArray &in, const char *to, const char *from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    QByteArray out;
    out.resize(in.size() * 4 + 16);
    char *inBuf = const_cast<char *>(in.constData());
    size_t inLeft = size_t(in.size());
    char *outBuf = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &inBuf, &inLeft, &outBuf, &outLeft) == size_t(-1)) {
            // Skip a byte that does not convert rather than losing the rest.
            ++inBuf;
            --inLeft;
        }
    }
    iconv_close(cd);
    out.resize(out.size() - qsizetype(outLeft));
    return out;
}

} // namespace

AnsiCodec::AnsiCodec(const QByteArray &name)
{
    setName(name);
}

AnsiCodec::~AnsiCodec() = default;

QByteArray AnsiCodec::nameForLanguage(int language)
{
    if (language < 1 || language >= int(LanguageCodePages.size()))
        language = 2;
    return LanguageCodePages[size_t(language)];
}

void AnsiCodec::setName(const QByteArray &name)
{
    name_ = name;
    QStringDecoder probe(name.constData());
    iconvOnly_ = !probe.isValid();
}

QString AnsiCodec::toUnicode(const QByteArray &bytes) const
{
    if (iconvOnly_) {
        const QByteArray utf8 = iconvConvert(bytes, "UTF-8", name_.constData());
        return QString::fromUtf8(utf8);
    }
    QStringDecoder decoder(name_.constData());
    return decoder.decode(bytes);
}

QByteArray AnsiCodec::fromUnicode(const QString &text) const
{
    if (iconvOnly_)
        return iconvConvert(text.toUtf8(), name_.constData(), "UTF-8");
    QStringEncoder encoder(name_.constData(), QStringConverter::Flag::Default);
    return encoder.encode(text);
}

QString AnsiCodec::UnheldCharacters(const QString &text) const
{
    if (CanHold(text))
        return {};
    QString unheld;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString character = text.mid(i, width);
        i += width;
        if (!CanHold(character) && !unheld.contains(character))
            unheld += character;
    }
    return unheld;
}

bool AnsiCodec::IsDoubleByteCode(QChar c) const
{
    return fromUnicode(QString(c)).size() > 1;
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
    return int(fromUnicode(text).size());
}

QString AnsiCodec::AnsiMid(const QString &text, int start, int length) const
{
    if (start < 1 || length == 0 || length < -1)
        return {};
    if (length == -1)
        length = AnsiByteLength(text) - start + 1;
    if (length <= 0)
        return {};
    QString out;
    int pos = 1; // byte position of the next character
    const int last = start + length - 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString ch(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            ch += text.at(++i);
        const int width = int(fromUnicode(ch).size());
        const int chLast = pos + width - 1;
        if (pos >= start && chLast <= last)
            out += ch;
        pos += width;
        if (pos > last)
            break;
    }
    return out;
}
