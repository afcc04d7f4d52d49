#include "platform/profile_file.h"

#include "platform/ansi_codec.h"
#include "platform/settings_text.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Blanks and tabs, as the profile functions trim them; a line break cannot
// be part of a line here.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && (text.at(first) == u' ' || text.at(first) == u'\t'))
        ++first;
    while (last > first && (text.at(last - 1) == u' ' || text.at(last - 1) == u'\t'))
        --last;
    return text.mid(first, last - first);
}

// Section and key names match without regard to case.
QString foldedName(const QString &name)
{
    return trimBlanks(name).toCaseFolded();
}

QString stripOneQuotePair(const QString &value)
{
    if (value.size() >= 2) {
        const QChar open = value.front();
        if ((open == u'"' || open == u'\'') && value.back() == open)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

ProfileFile::ProfileFile(const QString &path, const AnsiCodec &codec)
    : path_(path), codec_(codec)
{
    const ImportFile file = ReadImportFile(path, MaxFileBytes);
    read_ = file.result;
    tooLargeSize_ = file.size;
    if (read_ == ImportFileRead::Done)
        parse(codec_.toUnicode(file.bytes));
}

void ProfileFile::parse(const QString &content)
{
    QString text = content;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the line end of the last line
    for (const QString &raw : std::as_const(lines)) {
        const QString trimmed = trimBlanks(raw);
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            addSection(trimBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1)), raw);
            continue;
        }
        Line line;
        line.text = raw;
        if (!trimmed.isEmpty()) {
            const qsizetype eq = trimmed.indexOf(u'=');
            line.key = trimBlanks(eq < 0 ? trimmed : trimmed.left(eq));
            line.isKey = !line.key.isEmpty();
        }
        if (sections_.isEmpty())
            prologue_.append(line);
        else
            addLine(sections_.back(), line);
    }
}

ProfileFile::Section &ProfileFile::addSection(const QString &name, const QString &header)
{
    Section section;
    section.name = name;
    section.header = header;
    sections_.append(section);
    // The first of two equal sections wins.
    const QString folded = foldedName(name);
    if (!sectionIndex_.contains(folded))
        sectionIndex_.insert(folded, sections_.size() - 1);
    return sections_.back();
}

void ProfileFile::addLine(Section &section, const Line &line)
{
    section.lines.append(line);
    if (!line.isKey)
        return;
    // The first of two equal keys wins.
    const QString folded = foldedName(line.key);
    if (!section.keyLines.contains(folded))
        section.keyLines.insert(folded, section.lines.size() - 1);
}

const ProfileFile::Section *ProfileFile::findSection(const QString &name) const
{
    const auto found = sectionIndex_.constFind(foldedName(name));
    return found == sectionIndex_.constEnd() ? nullptr : &sections_.at(*found);
}

ProfileFile::Section *ProfileFile::findSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

qsizetype ProfileFile::findKey(const Section &section, const QString &key)
{
    return section.keyLines.value(foldedName(key), -1);
}

QString ProfileFile::readString(const QString &section, const QString &key,
                                const QString &defaultValue) const
{
    const Section *found = findSection(section);
    if (!found)
        return defaultValue;
    const qsizetype index = findKey(*found, key);
    if (index < 0)
        return defaultValue;
    const QString trimmed = trimBlanks(found->lines.at(index).text);
    const qsizetype eq = trimmed.indexOf(u'=');
    const QString value = eq < 0 ? QString() : stripOneQuotePair(trimBlanks(trimmed.mid(eq + 1)));
    // The cut never splits a double-byte character: its first byte would
    // not read back as a character of its own.
    return codec_.AnsiMid(value, 1, MaxValueBytes);
}

bool ProfileFile::contains(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    return found && findKey(*found, key) >= 0;
}

void ProfileFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section *found = findSection(section);
    if (!found) {
        const QString name = trimBlanks(section);
        found = &addSection(name, u'[' + name + u']');
    }
    const qsizetype index = findKey(*found, key);
    if (index >= 0) {
        Line &line = found->lines[index];
        line.text = line.key + u'=' + value;
        return;
    }
    Line line;
    line.key = trimBlanks(key);
    line.isKey = true;
    line.text = line.key + u'=' + value;
    // After the section's last key, so that blank lines before the next
    // section stay where they are. Only blank lines follow that place, so
    // no key line moves.
    qsizetype at = found->lines.size();
    while (at > 0 && !found->lines.at(at - 1).isKey && trimBlanks(found->lines.at(at - 1).text).isEmpty())
        --at;
    found->lines.insert(at, line);
    found->keyLines.insert(foldedName(line.key), at);
}

QByteArray ProfileFile::bytes() const
{
    QString out;
    const auto put = [&out](const QString &line) {
        out += line;
        out += QLatin1String("\r\n");
    };
    for (const Line &line : prologue_)
        put(line.text);
    for (const Section &section : sections_) {
        put(section.header);
        for (const Line &line : section.lines)
            put(line.text);
    }
    return codec_.fromUnicode(out);
}

bool ProfileFile::save() const
{
    // As the profile functions: no folder is created, and a file with its
    // read-only attribute stays as it is.
    const QFileInfo info(path_);
    if (!QFileInfo(info.absolutePath()).isDir())
        return false;
    if (info.exists() && !(QFile::permissions(path_) & QFileDevice::WriteOwner))
        return false;
    return writeFileAtomically(path_, bytes(), nullptr, false);
}
