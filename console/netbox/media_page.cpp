/*
 * Builds the media web page for a requested folder. It reads the template indexT.htm from the
 * media folder, keeps its part up to the end of the body tag, and inserts a table of the media
 * files with links, sizes in KBytes and memos. Names holding double-byte ANSI characters are coded
 * in links as pairs of "%HH", which DecodeUrlName turns back. Each memo lives in a ".txt" file
 * beside its media file, named by MemoFileName. ListMediaFiles leaves out memo, template and
 * atomic temporary files, and can sort by collation without case.
 */
#include "netbox/media_page.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "platform/ansi_codec.h"
#include "platform/atomic_file.h"
#include "platform/import_file.h"
#include "platform/program_folder.h"
#include "platform/settings_text.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

const QString TemplateName = QStringLiteral("indexT.htm");
const QString Crlf = QStringLiteral("\r\n");
// A memo is one short line; a larger file is read no further than this.
constexpr qint64 MemoReadLimit = 64 * 1024;

// Any name ending in these lower-case letters is left out, with or without a dot, so memo files
// and the template never appear in the list.
bool isListedName(const QString &name)
{
    return !name.endsWith(QLatin1String("txt")) && !name.endsWith(QLatin1String("htm"));
}

// Returns -1 for anything but a hex digit, so the caller treats the text as literal.
int hexValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// The byte of "%HH" at i, or -1.
int escapedByte(const QString &text, qsizetype i)
{
    // Needs the "%" and two more characters inside the text: "%4" at the end gives -1.
    if (i + 2 >= text.size() || text.at(i) != QLatin1Char('%'))
        return -1;
    const int high = hexValue(text.at(i + 1));
    const int low = hexValue(text.at(i + 2));
    // For example, "%3A" gives 3*16+10 = 58.
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The link of a listed file: the requested folder and the coded name, with
// "/" throughout, no "//", and blanks as "%20".
QString mediaLink(const QString &requestFolder, const QString &codedName)
{
    // For folder "clips\" and name "my file.avi": "/clips\my file.avi", then "/clips/my file.avi",
    // then "/clips/my%20file.avi". The root "\" gives "//x" before "//" is cut to "/x".
    QString link = QLatin1Char('/') + requestFolder + codedName;
    link.replace(QLatin1Char('\\'), QLatin1Char('/'));
    link.replace(QLatin1String("//"), QLatin1String("/"));
    link.replace(QLatin1Char(' '), QLatin1String("%20"));
    return link;
}

// The folder of a request as the links repeat it: "\" for the root.
QString requestFolderOf(const QString &target)
{
    // "/clips/a%20b" becomes "\clips\a%20b", then "clips\a%20b\", then "clips\a b\". A target of
    // "/" ends as "\".
    QString folder = target;
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (folder.startsWith(QLatin1Char('\\')))
        folder.remove(0, 1);
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    folder.replace(QLatin1String("%20"), QLatin1String(" "));
    return folder;
}

// The template's text; "" when it cannot be used, which gives the page
// without it. A missing one is created empty; anything else in its place
// stays as it is.
QString readTemplate(const Console &console)
{
    const QString path = joinPath(console.folders.VodFolder, TemplateName);
    // Bounded by MaxTemplateBytes: a larger template is dropped, not cut.
    const ImportFile file = ReadImportFile(path, MaxTemplateBytes);
    switch (file.result) {
    case ImportFileRead::Done: return console.codec.toUnicode(file.bytes);
    case ImportFileRead::NotRegular:
    case ImportFileRead::TooLarge: return QString();
    case ImportFileRead::Unreadable: break;
    }
    // Only a template that does not exist is created. Other read errors leave the path alone.
    if (file.error == ENOENT)
        writeFileAtomically(path, QByteArray());
    return QString();
}

QString mediaTable(const Console &console, const QString &requestFolder)
{
    const TextVariables &t = console.texts;
    QString page;
    page += QLatin1String("<p align=center><b><font size=7 color=#008080>") + t.value("MStr_VodWebTitle")
            + QLatin1String("</font></b></p>") + Crlf + QLatin1String("<div align=center>") + Crlf
            + QLatin1String("<table cellSpacing=2 cellPadding=3 width=50% border=0 >") + Crlf;
    // The first head cell is never closed, as the terminals' pages have it.
    page += QLatin1String("<tr>") + Crlf + QLatin1String("<td width=5% bgcolor=#b4e1ff>") + Crlf
            + QLatin1String("<td width=28% bgColor=#b4e1ff align=center>") + t.value("MStr_VodFileName")
            + QLatin1String("</td>") + Crlf + QLatin1String("<td width=20% bgColor=#b4e1ff align=center>")
            + t.value("MStr_VodFileSize") + QLatin1String("</td>") + Crlf
            + QLatin1String("<td width=20% bgColor=#b4e1ff align=center>") + t.value("MStr_VodFileMemo")
            + QLatin1String("</td>") + Crlf + QLatin1String("</tr>") + Crlf;
    // Sorted once here; the row index i passed to onplay3 is the position in this order.
    const QStringList names = ListMediaFiles(console, MediaOrder::SortedByName);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // Escaped because the link goes both inside the href quotes and into the script's string
        // argument.
        const QString link = mediaLink(requestFolder, EncodeUrlName(console.codec, name)).toHtmlEscaped();
        // The size is read per row from the folder, not stored with the list.
        const qint64 size = QFileInfo(joinPath(console.folders.VodFolder, name)).size();
        page += QLatin1String("<tr>") + Crlf;
        page += QLatin1String("<a href=\"") + link + QLatin1String("\"></a>") + Crlf;
        // Every row's button is written checked; the page's script plays
        // the one clicked.
        page += QLatin1String("<td bgColor=#e6ffff align=center><input type=radio value=V1 checked name=R1 "
                              "onclick=javascript:onplay3(\"")
                + link + QLatin1String("\",") + QString::number(i) + QLatin1String(");> ") + Crlf;
        page += QLatin1String("<td width=15% bgColor=#e6ffff>") + name.toHtmlEscaped() + QLatin1String("</td>")
                + Crlf;
        page += QLatin1String("<td bgColor=#e6ffff align=right>") + Crlf + FormatKBytes(size)
                + QLatin1String(" KBytes</td>") + Crlf;
        page += QLatin1String("<td bgColor=#e6ffff align=left>") + Crlf
                + ReadMaterialMemo(console, name).toHtmlEscaped() + QLatin1String("</td>") + Crlf;
        page += Crlf + QLatin1String("</tr>") + Crlf;
    }
    page += QLatin1String("</table>") + Crlf + QLatin1String("</div>") + Crlf;
    return page;
}

} // namespace

QString TextAfter(const QString &text, const QString &search, Qt::CaseSensitivity cs, bool emptyIfMissing)
{
    // For example, TextAfter("key=val", "=") gives "val". With no match, the whole text comes
    // back, or "" when emptyIfMissing is set.
    const qsizetype at = text.indexOf(search, 0, cs);
    if (at < 0)
        return emptyIfMissing ? QString() : text;
    return text.mid(at + search.size());
}

QString TextBetween(const QString &text, const QString &start, const QString &end, Qt::CaseSensitivity cs,
                    bool emptyIfMissing)
{
    const qsizetype from = text.indexOf(start, 0, cs);
    // The end marker is searched only after the start marker. TextBetween("a]b[c]d", "[", "]")
    // gives "c".
    const qsizetype to = from < 0 ? -1 : text.indexOf(end, from + start.size(), cs);
    if (from < 0 || to < 0)
        return emptyIfMissing ? QString() : text;
    return text.mid(from + start.size(), to - from - start.size());
}

QString EncodeUrlName(const AnsiCodec &codec, const QString &name)
{
    QString coded;
    for (const QChar c : name) {
        // Only double-byte codes are escaped: the high byte, then the low byte, each as "%" and
        // upper-case hex. For example, 0xB0A1 gives "%B0%A1". Other characters, blanks included,
        // pass unchanged.
        const quint16 code = quint16(codec.AnsiCharCode(c));
        if (!AnsiCodec::IsDoubleByteCode(qint16(code))) {
            coded += c;
            continue;
        }
        coded += QLatin1Char('%') + QString::number(code >> 8, 16).toUpper() + QLatin1Char('%')
                 + QString::number(code & 0xFF, 16).toUpper();
    }
    return coded;
}

QString DecodeUrlName(const AnsiCodec &codec, const QString &escaped)
{
    QString name;
    qsizetype i = 0;
    while (i < escaped.size()) {
        // Two escapes in a row form one double-byte character, decoded through the codec, and
        // consume six characters. A lone "%20" becomes a blank; any other text, stray escapes
        // included, is copied one character at a time.
        const int lead = escapedByte(escaped, i);
        const int trail = lead < 0 ? -1 : escapedByte(escaped, i + 3);
        if (trail >= 0) {
            const char pair[2] = {char(lead), char(trail)};
            name += codec.toUnicode(QByteArray(pair, 2));
            i += 6;
        } else if (lead == 0x20) {
            name += QLatin1Char(' ');
            i += 3;
        } else {
            name += escaped.at(i);
            ++i;
        }
    }
    return name;
}

QString MemoFileName(const QString &mediaName)
{
    // The last four characters lose their dots and stay in the name before ".txt": "song.mp3"
    // gives "songmp3.txt", and "ab" gives "ab.txt".
    const QString last4 = mediaName.right(4);
    QString stem = mediaName;
    if (!last4.isEmpty())
        stem.remove(last4);
    QString tail = last4;
    tail.remove(QLatin1Char('.'));
    return stem + tail + QLatin1String(".txt");
}

QString ReadMaterialMemo(const Console &console, const QString &mediaName)
{
    // Through the bounded reader: a named pipe in a memo's place must not
    // hold the page (and the console) waiting for a writer.
    const ImportFile file = ReadImportFile(joinPath(console.folders.VodFolder, MemoFileName(mediaName)));
    if (file.result != ImportFileRead::Done)
        return QString();
    // Only the first line is read, including its newline, and at most MemoReadLimit-1 bytes of it.
    const qsizetype lineEnd = file.bytes.indexOf('\n');
    const QString line = console.codec.toUnicode(
        file.bytes.left(std::min<qsizetype>(lineEnd < 0 ? file.bytes.size() : lineEnd + 1, MemoReadLimit - 1)));
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    // A quoted memo runs to the closing quote, or else to the line's end, and keeps its commas and
    // blanks. `"Intro, part 1"` gives "Intro, part 1".
    if (i < line.size() && line.at(i) == QLatin1Char('"')) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
        const qsizetype lineEnd = line.indexOf(QLatin1Char('\r'), i + 1);
        const qsizetype end = close >= 0 ? close : (lineEnd >= 0 ? lineEnd : line.indexOf(QLatin1Char('\n'), i + 1));
        return end < 0 ? line.mid(i + 1) : line.mid(i + 1, end - i - 1);
    }
    // An unquoted memo stops at the first comma: `Intro, part 1` gives "Intro".
    qsizetype end = i;
    while (end < line.size() && line.at(end) != QLatin1Char(',') && line.at(end) != QLatin1Char('\r')
           && line.at(end) != QLatin1Char('\n'))
        ++end;
    return line.mid(i, end - i).trimmed();
}

bool WriteMaterialMemo(const Console &console, const QString &memo, const QString &mediaName)
{
    // Returns whether the commit succeeded; AddMediaFile adds the file whatever this returns.
    SettingsTextWriter writer(console.codec);
    writer.writeString(memo);
    return writer.commit(joinPath(console.folders.VodFolder, MemoFileName(mediaName)));
}

QStringList ListMediaFiles(const Console &console, MediaOrder order)
{
    QStringList names;
    const QDir folder(console.folders.VodFolder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted))
        if (isListedName(name) && !isAtomicTempName(name))
            names << name;
    if (order == MediaOrder::SortedByName) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(names.begin(), names.end(),
                         [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    }
    return names;
}

QString FormatKBytes(qint64 bytes)
{
    // Rounded to whole KBytes, with a comma every three digits from the right. 1536 bytes gives
    // "2"; 1234567890 gives 1205632.7, rounded to "1,205,633".
    const QString digits = QString::number(qRound64(double(bytes) / 1024.0));
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return grouped;
}

QString BuildFolderPage(const Console &console, const QString &target)
{
    const QString pageTemplate = readTemplate(console);
    QString head;
    QString tail;
    // Without a "<body" tag closed by ">", the head and tail both stay empty and the page is the
    // table alone.
    const qsizetype body = pageTemplate.indexOf(QLatin1String("<body"));
    const qsizetype bodyEnd = body < 0 ? -1 : pageTemplate.indexOf(QLatin1Char('>'), body);
    if (bodyEnd >= 0) {
        head = pageTemplate.left(bodyEnd + 1);
        const qsizetype html = pageTemplate.indexOf(QLatin1String("</html>"));
        // Cut at a length of the closing tag's position: in practice the
        // whole rest, the template's own body content included.
        if (html >= 0)
            tail = pageTemplate.mid(bodyEnd + 1, html + 1);
    }
    // The table's links repeat the requested folder, so each file link resolves under the page's
    // own path.
    return head + Crlf + mediaTable(console, requestFolderOf(target)) + Crlf + tail;
}
