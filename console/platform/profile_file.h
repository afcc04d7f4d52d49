#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class AnsiCodec;

// An INI file with the semantics of the private-profile functions the
// language files were made with: section and key names match without regard
// to case, blanks around keys and values do not count, one pair of double
// or single quotes around a value is dropped, at most 255 bytes of a value
// are read, and the first of two equal sections or keys wins. A write
// replaces the key's line in place or adds it after the section's last key;
// a missing section is added at the end. Qt's own INI support escapes and
// reorders, so translators' files would not survive it.
//
// The file is read once; writes change the copy in memory and save() puts
// the whole file down at once, in the code page of the codec.
class ProfileFile {
public:
    // The longest value a read returns, in bytes of the code page.
    static constexpr int MaxValueBytes = 255;

    ProfileFile(const QString &path, const AnsiCodec &codec);

    bool existed() const { return existed_; }

    // The value of key in section, or defaultValue when the section or the
    // key is missing.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    // True when section holds key.
    bool contains(const QString &section, const QString &key) const;

    // The file as it would be saved (CR LF line ends, the codec's bytes).
    QByteArray bytes() const;
    // Writes the file whole; false when it cannot be written (missing
    // folder, read-only file, full disk).
    bool save() const;

private:
    struct Line {
        QString text;  // the line as it stands, without its line end
        QString key;   // trimmed key of a key line, empty otherwise
        bool isKey = false;
    };
    struct Section {
        QString name;
        QString header; // the header line as it stands
        QList<Line> lines;
        // The first line of each key, by its case-folded name: a look-up
        // costs the same in a file of 900 keys and in one of 200,000.
        QHash<QString, qsizetype> keyLines;
    };

    void parse(const QString &content);
    Section &addSection(const QString &name, const QString &header);
    static void addLine(Section &section, const Line &line);
    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);
    static qsizetype findKey(const Section &section, const QString &key);

    QString path_;
    const AnsiCodec &codec_;
    bool existed_ = false;
    QList<Line> prologue_; // lines before the first section
    QList<Section> sections_;
    QHash<QString, qsizetype> sectionIndex_; // the first section of each folded name
};
