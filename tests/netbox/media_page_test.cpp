// The media page: the string functions of the request parser, the coding
// of media names in links, memo files and the page built from the media
// folder and its template.
#include "core/console.h"
#include "core/folder_state.h"
#include "netbox/media_page.h"
#include "support/held_pipe.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class MediaPage : public ::testing::Test {
protected:
    MediaPage()
    {
        ApplyMessageTexts(t.console(), 2);
        t->folders.VodFolder = t.folder() + QStringLiteral("/C/Voq/VodWebPage");
        QDir().mkpath(t->folders.VodFolder);
    }
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile file(t->folders.VodFolder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString &name)
    {
        QFile file(t->folders.VodFolder + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The generated table of a page without a template.
    QString table(const QString &target = QStringLiteral("/"))
    {
        put(QStringLiteral("indexT.htm"), QByteArray());
        return BuildFolderPage(t.console(), target);
    }
    static QString row(const QString &link, int index, const QString &name, const QString &kbytes,
                       const QString &memo)
    {
        return QStringLiteral("<tr>\r\n<a href=\"%1\"></a>\r\n<td bgColor=#e6ffff align=center><input type=radio "
                              "value=V1 checked name=R1 onclick=javascript:onplay3(\"%1\",%2);> \r\n<td width=15% "
                              "bgColor=#e6ffff>%3</td>\r\n<td bgColor=#e6ffff align=right>\r\n%4 KBytes</td>\r\n"
                              "<td bgColor=#e6ffff align=left>\r\n%5</td>\r\n\r\n</tr>\r\n")
            .arg(link)
            .arg(index)
            .arg(name, kbytes, memo);
    }

    TestConsole t;
};

const QString Head = QStringLiteral(
    "<p align=center><b><font size=7 color=#008080>Video on demand</font></b></p>\r\n<div align=center>\r\n"
    "<table cellSpacing=2 cellPadding=3 width=50% border=0 >\r\n<tr>\r\n<td width=5% bgcolor=#b4e1ff>\r\n"
    "<td width=28% bgColor=#b4e1ff align=center>File name</td>\r\n"
    "<td width=20% bgColor=#b4e1ff align=center>File size</td>\r\n"
    "<td width=20% bgColor=#b4e1ff align=center>Memo</td>\r\n</tr>\r\n");
const QString End = QStringLiteral("</table>\r\n</div>\r\n");

} // namespace

TEST(MediaText, TextAfterAndBetween)
{
    struct Case {
        const char *text, *start, *end;
        bool emptyIfMissing;
        const char *between, *after;
    };
    const Case cases[] = {
        {"GET /a.mp3 HTTP/1.0", "GET ", " HTTP/1.", true, "/a.mp3", "/a.mp3 HTTP/1.0"},
        {"GET  HTTP/1.0", "GET ", " HTTP/1.", true, "", " HTTP/1.0"},
        {"POST / HTTP/1.0", "GET ", " HTTP/1.", true, "", ""},
        {"POST / HTTP/1.0", "GET ", " HTTP/1.", false, "POST / HTTP/1.0", "POST / HTTP/1.0"},
        // The end is searched only after the start.
        {"x HTTP/1. GET /b HTTP/1.1", "GET ", " HTTP/1.", true, "/b", "/b HTTP/1.1"},
        {"GET /c", "GET ", " HTTP/1.", true, "", "/c"},
        {"a.b.mp3", ".", ".", true, "b", "b.mp3"},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(TextBetween(k.text, k.start, k.end, Qt::CaseSensitive, k.emptyIfMissing), QString(k.between))
            << k.text;
        EXPECT_EQ(TextAfter(k.text, k.start, Qt::CaseSensitive, k.emptyIfMissing), QString(k.after)) << k.text;
    }
    EXPECT_EQ(TextAfter("Get /x", "GET ", Qt::CaseInsensitive, true), QStringLiteral("/x"));
}

// Double-byte characters of the code page go as their two bytes escaped;
// the decoder takes those pairs and "%20" back, nothing else.
TEST(MediaText, NamesInLinks)
{
    AnsiCodec big5("Big5");
    const QString middle = QString::fromUtf8("\xE4\xB8\xAD"); // A4A4 in Big5
    struct Case {
        QString name, coded;
    };
    const Case cases[] = {
        {middle + QStringLiteral(".mp3"), QStringLiteral("%A4%A4.mp3")},
        {middle + QStringLiteral(" a.mp3"), QStringLiteral("%A4%A4 a.mp3")},
        {QStringLiteral("plain 100%.wav"), QStringLiteral("plain 100%.wav")},
    };
    for (const Case &k : cases)
        EXPECT_EQ(EncodeUrlName(big5, k.name), k.coded) << qPrintable(k.name);
    EXPECT_EQ(DecodeUrlName(big5, QStringLiteral("%A4%A4%20a")), middle + QStringLiteral(" a"));
    EXPECT_EQ(DecodeUrlName(big5, QStringLiteral("%a4%a4")), middle);
    EXPECT_EQ(DecodeUrlName(big5, QStringLiteral("100%%41x%2")), QStringLiteral("100%%41x%2"));
    AnsiCodec western("windows-1252");
    EXPECT_EQ(EncodeUrlName(western, QString::fromUtf8("\xC3\xBF.mp3")), QString::fromUtf8("\xC3\xBF.mp3"))
        << "a single byte above 254 is no double-byte character";
}

TEST(MediaText, MemoFileNamesAndSizes)
{
    EXPECT_EQ(MemoFileName("lesson1.mp3"), QStringLiteral("lesson1mp3.txt"));
    EXPECT_EQ(MemoFileName("song.jpeg"), QStringLiteral("song.jpeg.txt"));
    EXPECT_EQ(MemoFileName("a.mp3.mp3"), QStringLiteral("amp3.txt")) << "every occurrence goes";
    const std::pair<qint64, const char *> sizes[] = {
        {0, "0"}, {511, "0"}, {512, "1"}, {1536, "2"}, {1048576, "1,024"}, {1024LL * 1234567, "1,234,567"},
    };
    for (const auto &[bytes, shown] : sizes)
        EXPECT_EQ(FormatKBytes(bytes), QString(shown)) << bytes;
}

// The memo is the file's first item: quoted, up to the closing quote;
// unquoted, up to a comma or the line end.
TEST_F(MediaPage, MemosReadAsTheFirstItem)
{
    const std::pair<QByteArray, const char *> memos[] = {
        {"\"Unit 1\"\r\n", "Unit 1"},
        {"\"one, two\"\r\n", "one, two"},
        {"one, two\r\n", "one"},
        {"  plain  \r\n", "plain"},
        {"\"say \"hi\"\"\r\n", "say "},
        {"\"\"\r\n", ""},
        {"", ""},
    };
    for (const auto &[bytes, memo] : memos) {
        put(QStringLiteral("amp3.txt"), bytes);
        EXPECT_EQ(ReadMaterialMemo(t.console(), QStringLiteral("a.mp3")), QString(memo)) << bytes.constData();
    }
    EXPECT_EQ(ReadMaterialMemo(t.console(), QStringLiteral("none.mp3")), QString());
    {
        // A named pipe in a memo's place reads as no memo, at once.
        const HeldPipe pipe(t->folders.VodFolder + QStringLiteral("/pmp3.txt"), "\"Unit 9\"\r\n");
        ASSERT_TRUE(pipe.made());
        EXPECT_EQ(ReadMaterialMemo(t.console(), QStringLiteral("p.mp3")), QString());
        EXPECT_EQ(pipe.waiting(), 10) << "nothing is taken from the pipe";
    }
    ASSERT_TRUE(WriteMaterialMemo(t.console(), QStringLiteral("Unit 2"), QStringLiteral("lesson2.mp3")));
    EXPECT_EQ(read(QStringLiteral("lesson2mp3.txt")), QByteArray("\"Unit 2\"\r\n"));
}

TEST_F(MediaPage, AnEmptyFolderGivesTheHeadRowAlone)
{
    EXPECT_EQ(table(), QStringLiteral("\r\n") + Head + End + QStringLiteral("\r\n"));
    // A missing template is created empty.
    QFile::remove(t->folders.VodFolder + QStringLiteral("/indexT.htm"));
    EXPECT_EQ(BuildFolderPage(t.console(), QStringLiteral("/")), QStringLiteral("\r\n") + Head + End + QStringLiteral("\r\n"));
    EXPECT_EQ(read(QStringLiteral("indexT.htm")), QByteArray());
}

// The rows in name order ignoring case, memo files and the template left
// out but upper-case TXT kept; sizes in KBytes; names escaped for HTML.
TEST_F(MediaPage, RowsOfTheMediaFiles)
{
    put(QStringLiteral("b song.mp3"), QByteArray(1536, 'x'));
    put(QStringLiteral("b songmp3.txt"), "\"one, two\"\r\n");
    put(QStringLiteral("A.wav"), QByteArray(1048576, 'y'));
    put(QStringLiteral("NOTES.TXT"), "n");
    put(QStringLiteral("c<d>.mp3"), "z");
    put(QStringLiteral("c<d>mp3.txt"), "\"x & y\"\r\n");
    put(QStringLiteral(".hidden.mp3"), "h");
    const QString page = table();
    const QString rows = row(QStringLiteral("/A.wav"), 0, QStringLiteral("A.wav"), QStringLiteral("1,024"), QString())
                         + row(QStringLiteral("/b%20song.mp3"), 1, QStringLiteral("b song.mp3"), QStringLiteral("2"),
                               QStringLiteral("one, two"))
                         + row(QStringLiteral("/c&lt;d&gt;.mp3"), 2, QStringLiteral("c&lt;d&gt;.mp3"),
                               QStringLiteral("0"), QStringLiteral("x &amp; y"))
                         + row(QStringLiteral("/NOTES.TXT"), 3, QStringLiteral("NOTES.TXT"), QStringLiteral("0"),
                               QString());
    EXPECT_EQ(page, QStringLiteral("\r\n") + Head + rows + End + QStringLiteral("\r\n"));
}

TEST_F(MediaPage, LinksBelowTheRequestedFolder)
{
    put(QStringLiteral("a.mp3"), "a");
    EXPECT_TRUE(table(QStringLiteral("/sub%20dir/")).contains(QStringLiteral("<a href=\"/sub%20dir/a.mp3\"></a>")));
}

// The table goes right after the opening body tag; the rest of the
// template follows; without "</html>" nothing follows the table.
TEST_F(MediaPage, TheTemplateAroundTheTable)
{
    put(QStringLiteral("indexT.htm"), "<html><head><script>function onplay3(l,i){}</script></head>"
                                      "<body bgcolor=white><p>own</p></body></html>\r\n");
    EXPECT_EQ(BuildFolderPage(t.console(), QStringLiteral("/")),
              QStringLiteral("<html><head><script>function onplay3(l,i){}</script></head><body bgcolor=white>\r\n")
                  + Head + End + QStringLiteral("\r\n<p>own</p></body></html>\r\n"));
    put(QStringLiteral("indexT.htm"), "<html><body>\r\n<p>own</p>");
    EXPECT_EQ(BuildFolderPage(t.console(), QStringLiteral("/")),
              QStringLiteral("<html><body>\r\n") + Head + End + QStringLiteral("\r\n"));
    put(QStringLiteral("indexT.htm"), "no body tag");
    EXPECT_EQ(BuildFolderPage(t.console(), QStringLiteral("/")), QStringLiteral("\r\n") + Head + End + QStringLiteral("\r\n"));
}

// A template that is a named pipe (a writer holding a template in it) or is
// one byte past the bound is not read: the page is the one without a
// template, at once, and the pipe and the file stay as they are.
TEST_F(MediaPage, ATemplateThatIsNoRegularFileOrTooLargeIsNotRead)
{
    const QByteArray page = "<html><body>\r\n<p>own</p></body></html>";
    const QString path = t->folders.VodFolder + QStringLiteral("/indexT.htm");
    const QString withoutTemplate = QStringLiteral("\r\n") + Head + End + QStringLiteral("\r\n");
    {
        SCOPED_TRACE("a named pipe");
        const HeldPipe pipe(path, page);
        ASSERT_TRUE(pipe.made());
        EXPECT_EQ(BuildFolderPage(t.console(), QStringLiteral("/")), withoutTemplate);
        EXPECT_EQ(pipe.waiting(), page.size()) << "nothing is taken from the pipe";
        EXPECT_FALSE(QFileInfo(path).isFile());
        QFile::remove(path);
    }
    {
        SCOPED_TRACE("one byte past the bound");
        put(QStringLiteral("indexT.htm"), page);
        ASSERT_TRUE(QFile::resize(path, MaxTemplateBytes + 1));
        EXPECT_EQ(BuildFolderPage(t.console(), QStringLiteral("/")), withoutTemplate);
        EXPECT_EQ(QFileInfo(path).size(), MaxTemplateBytes + 1);
        ASSERT_TRUE(QFile::resize(path, MaxTemplateBytes));
        EXPECT_TRUE(BuildFolderPage(t.console(), QStringLiteral("/")).contains(QStringLiteral("<p>own</p>")))
            << "a template of the bound's size is read";
    }
}
