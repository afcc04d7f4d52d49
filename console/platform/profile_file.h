#pragma once

#include "platform/import_file.h"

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
// The file is read once, through the bounded reader: a folder, a named pipe,
// a device or a file larger than MaxFileBytes is not read at all and reads
// as a missing one. Writes change the copy in memory and save() puts the
// whole file down at once, in the code page of the codec.
class ProfileFile {
public:
    // The longest value a read returns, in bytes of the code page.
    static constexpr int MaxValueBytes = 255;
    // The largest file read. The console writes a language file of its
    // 901 keys in about 40 KB; a translator's file that carries a merged
    // glossary of 200,000 keys besides (the language benchmark's) is about
    // 7 MB and is read in a fraction of a second. 16 MB holds either with
    // room to spare, and keeps a huge file from holding the start.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    ProfileFile(const QString &path, const AnsiCodec &codec);

    // How the reading went (Done: the file was read), and for a file too
    // large its size.
    ImportFileRead readResult() const { return read_; }
    qint64 tooLargeSize() const { return tooLargeSize_; }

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
    ImportFileRead read_ = ImportFileRead::Unreadable;
    qint64 tooLargeSize_ = 0;
    QList<Line> prologue_; // lines before the first section
    QList<Section> sections_;
    QHash<QString, qsizetype> sectionIndex_; // the first section of each folded name
};
