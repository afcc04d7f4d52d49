#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The "system ANSI code page" of the console: texts in settings, roster and
// language files, and widths counted in bytes, all go through one codec
// chosen by the UI language (Big5 for the Chinese set, Windows-1252 for
// English and Italian, and the code page of each external language).
//
// Every settings value, roster name and export field passes through here,
// so the codec keeps one encoder and one decoder for its code page and
// learns each character's width in bytes once; widths and byte cuts then
// cost a table look-up per character. The code pages are stateless (each
// character's bytes do not depend on its neighbours), as every ANSI code
// page is.
class AnsiCodec {
public:
    // name is an encoding name the ICU-backed Qt codecs or iconv know
    // ("Big5", "windows-1252", "windows-1251", ...).
    explicit AnsiCodec(const QByteArray &name = QByteArrayLiteral("windows-1252"));
    ~AnsiCodec();
    AnsiCodec(const AnsiCodec &) = delete;
    AnsiCodec &operator=(const AnsiCodec &) = delete;

    // Codec name for a language code 1 to 9 (OptTextLang).
    static QByteArray nameForLanguage(int language);

    void setName(const QByteArray &name);
    QByteArray name() const { return name_; }

    QString toUnicode(const QByteArray &bytes) const;
    QByteArray fromUnicode(const QString &text) const;
    // The characters of text this code page has no byte for, each once, in
    // the order they come: written, they would turn into substitutes.
    QString UnheldCharacters(const QString &text) const;
    bool CanHold(const QString &text) const { return toUnicode(fromUnicode(text)) == text; }

    // Widths of the fixed-width reports and the limits of names count bytes
    // of this code page; a double-byte character counts 2.
    int AnsiByteLength(const QString &text) const;
    // Bytes start..start+length-1 (1-based) of text, or every byte from
    // start when length is -1; a double-byte character cut by either edge is
    // left out rather than split.
    QString AnsiMid(const QString &text, int start, int length = -1) const;
    // The character code as the system gives it for one character: the
    // byte for a single-byte character, lead * 256 + trail as a signed
    // 16-bit number for a double-byte one.
    qint16 AnsiCharCode(QChar c) const;
    // True for a code that takes two bytes: below 0 or above 255.
    static constexpr bool IsDoubleByteCode(int code) { return code < 0 || code > 255; }

private:
    struct Converters;
    // The bytes of one character (or surrogate pair) in this code page.
    int charWidth(QChar c) const;
    int unitWidth(QStringView unit) const;

    QByteArray name_;
    bool iconvOnly_ = false;
    std::unique_ptr<Converters> converters_;
};
