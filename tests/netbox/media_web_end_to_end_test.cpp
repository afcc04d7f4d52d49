// The media web page in the running console (box type 5 with the
// software-voice option): real HTTP clients on loopback ask for the page
// and the media files, and read the bytes the console answers.
#include "net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "netbox/media_page.h"
#include "netbox/media_web_server.h"
#include "netbox/netbox_state.h"
#include "support/run_events.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The connections the page's server holds open: its sockets still alive.
int openConnections(Console &console)
{
    return int(console.netbox.VodServer->findChildren<QTcpSocket *>().size());
}

const QByteArray ServerLine = "Server: HTTP Server Version 1.0.0\r\n";
const QByteArray NotFound = "HTTP/1.0 404 Not Found\r\n" + ServerLine + "\r\n";
const QByteArray NotImplemented = "HTTP/1.0 501 Not Implemented\r\n" + ServerLine + "\r\n";

QByteArray okHead(const QByteArray &type, qint64 length)
{
    return "HTTP/1.0 200 OK\r\n" + ServerLine + "Content-Type: " + type + "\r\nContent-Length: "
           + QByteArray::number(length) + "\r\n\r\n";
}

// Bytes of every value, line ends and NUL among them.
QByteArray allBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// A client on one connection: what it sent and what came back until the
// console closed the connection.
class Client {
public:
    explicit Client(quint16 port, const QString &from = QString())
    {
        if (!from.isEmpty())
            socket.bind(QHostAddress(from));
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    bool connected() { return runEventsUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }); }
    void send(const QByteArray &bytes) { socket.write(bytes); }
    // True when the console closed the connection within the time.
    bool waitClosed(int timeoutMs = 5000)
    {
        return runEventsUntil(
            [&] {
                received += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            timeoutMs);
    }
    QTcpSocket socket;
    QByteArray received;
};

class MediaWeb : public ::testing::Test {
protected:
    void start(bool pellar = true, int language = 2)
    {
        lab.reset();
        lab = std::make_unique<NetBoxLab>(5, std::vector<int>{1, 2}, [&](AdvanceOptions &o) {
            o.OptPellar = pellar;
            o.OptTextLang = quint8(language);
        });
        ASSERT_TRUE(lab->start());
    }
    Console &c() { return lab->c(); }
    quint16 port() { return c().netbox.VodServer ? c().netbox.VodServer->port() : 0; }
    QString media(const QString &name) { return c().folders.VodFolder + QLatin1Char('/') + name; }
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile file(media(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // One request on its own connection; the answer once the console has
    // closed it.
    QByteArray get(const QByteArray &request)
    {
        Client client(port());
        if (!client.connected())
            return "<no connection>";
        client.send(request);
        if (!client.waitClosed())
            return "<not closed>" + client.received;
        return client.received;
    }

    std::unique_ptr<NetBoxLab> lab;
};

} // namespace

// The page of the media folder: its length in the header is the length of
// the bytes that follow; a real client reads a file whole.
TEST_F(MediaWeb, ThePageAndAFileToARealClient)
{
    start();
    ASSERT_NE(port(), 0);
    put(QStringLiteral("indexT.htm"), "<html><body>\r\n</body></html>");
    const QByteArray song = allBytes(100000);
    put(QStringLiteral("song.mp3"), song);
    put(QStringLiteral("songmp3.txt"), "\"Unit 1\"\r\n");

    const QByteArray page = c().codec.fromUnicode(BuildFolderPage(c(), QStringLiteral("/")));
    ASSERT_TRUE(page.contains("<a href=\"/song.mp3\"></a>"));
    ASSERT_TRUE(page.contains("Unit 1"));
    EXPECT_EQ(get("GET / HTTP/1.0\r\n\r\n"), okHead("text/html", page.size()) + page);
    EXPECT_EQ(get("GET /song.mp3 HTTP/1.1\r\nHost: console\r\n\r\n"), okHead("audio/mpeg", song.size()) + song);

    QNetworkAccessManager client;
    QNetworkReply *reply = client.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/song.mp3").arg(port()))));
    ASSERT_TRUE(runEventsUntil([&] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("audio/mpeg"));
    EXPECT_EQ(reply->readAll(), song);
    reply->deleteLater();
    EXPECT_TRUE(runEventsUntil([&] { return openConnections(c()) == 0; }))
        << "every connection is closed and freed";
}

// The content type by the text after the first dot, and every file's bytes
// unchanged whatever its type.
TEST_F(MediaWeb, FilesGoOutAsTheirBytes)
{
    start();
    struct Case {
        const char *name;
        qsizetype size;
        const char *type;
    };
    const Case cases[] = {
        {"two.mp3", 2048, "audio/mpeg"},      {"edge.mp3", 2049, "audio/mpeg"},
        {"empty.mp3", 0, "audio/mpeg"},       {"photo.jpeg", 5000, "image/jpeg"},
        {"a.b.mp3", 3000, "audio/mpeg"},      {"clip.wav", 4099, "*/*"},
        {"pic.GIF", 10, "image/gif"},         {"list.m3u", 20, "audio/x-mpegurl"},
        {"pack.zip", 30, "application/zip"},  {"talk.WMA", 40, "*/*"},
    };
    for (const Case &k : cases) {
        const QByteArray bytes = allBytes(k.size);
        put(QLatin1String(k.name), bytes);
        EXPECT_EQ(get("GET /" + QByteArray(k.name) + " HTTP/1.0\r\n\r\n"), okHead(k.type, k.size) + bytes) << k.name;
    }
}

// Only GET is served; targets that are unsafe or lead nowhere get 404.
TEST_F(MediaWeb, RefusedRequests)
{
    start();
    put(QStringLiteral("song.mp3"), "abc");
    put(QStringLiteral("song.mp3.4711.voq-tmp"), "half a song");
    put(QStringLiteral(".hidden.mp3"), "secret");
    QDir().mkpath(media(QStringLiteral(".private")));
    QFile(media(QStringLiteral(".private/x.mp3"))).open(QIODevice::WriteOnly);
    const QString outside = c().folders.VodFolder + QStringLiteral("/../outside.mp3");
    QFile(outside).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(outside, media(QStringLiteral("link.mp3"))));
    ASSERT_TRUE(QFile::link(c().folders.VodFolder + QStringLiteral("/.."), media(QStringLiteral("up"))));
    struct Case {
        const char *request;
        const QByteArray &answer;
    };
    const Case cases[] = {
        {"POST /song.mp3 HTTP/1.0\r\nContent-Length: 0\r\n\r\n", NotImplemented},
        {"get /song.mp3 HTTP/1.0\r\n\r\n", NotImplemented},
        {"HEAD /song.mp3 HTTP/1.0\r\n\r\n", NotImplemented},
        {"GET /../outside.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /./song.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /song.mp3?x=1 HTTP/1.0\r\n\r\n", NotFound},
        {"GET * HTTP/1.0\r\n\r\n", NotFound},
        {"GET /missing.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /..\\..\\outside.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /%2e%2e/outside.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /%2E%2E HTTP/1.0\r\n\r\n", NotFound},
        {"GET /%5c../outside.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /link.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /up/outside.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /.hidden.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /.private/x.mp3 HTTP/1.0\r\n\r\n", NotFound},
        // The request line as the terminals write it, whatever a parser
        // would make of it: a line cut short, another version, or no line
        // at all is not served; an absolute form names nothing here.
        {"GET / HTTP/1.\r\n\r\n", NotImplemented},
        {"GET /\r\n\r\n", NotImplemented},
        {"GET / HTTP/2.0\r\n\r\n", NotImplemented},
        {"\x01\xFF garbage \x7F\r\n\r\n", NotImplemented},
        {"\r\n\r\n", NotImplemented},
        {"GET  HTTP/1.0\r\n\r\n", NotFound},
        {"GET http://x/song.mp3 HTTP/1.0\r\n\r\n", NotFound},
        {"GET /song.mp3.4711.voq-tmp HTTP/1.0\r\n\r\n", NotFound},
    };
    for (const Case &k : cases)
        EXPECT_EQ(get(k.request), k.answer) << k.request;
}

// The request line's pattern takes any character for the version's last
// digit, and a request whose line ends in a bare line feed.
TEST_F(MediaWeb, TheRequestLinePattern)
{
    start();
    put(QStringLiteral("song.mp3"), "abc");
    for (const char *request : {"GET /song.mp3 HTTP/1.x\r\n\r\n", "GET /song.mp3 HTTP/1.1\n\n",
                                "GET /song.mp3 HTTP/1.0 HTTP/1.\r\nHost: a\r\n\r\n"})
        EXPECT_EQ(get(request), okHead("audio/mpeg", 3) + "abc") << request;
}

// With the Chinese code page, an escaped double-byte name of an audio file
// is decoded for each audio extension; other names keep their escapes.
TEST_F(MediaWeb, DoubleByteAudioNames)
{
    start(true, 1);
    const QString middle = QString::fromUtf8("\xE4\xB8\xAD"); // A4A4 in Big5
    for (const char *extension : {".mp3", ".wma", ".WMA", ".MP3", ".wav"}) {
        const QByteArray bytes = "sound" + QByteArray(extension);
        put(middle + QStringLiteral(" a") + QLatin1String(extension), bytes);
        const QByteArray answer = get("GET /%A4%A4%20a" + QByteArray(extension) + " HTTP/1.0\r\n\r\n");
        if (QByteArray(extension) == ".wav")
            EXPECT_EQ(answer, NotFound) << "only audio names are decoded";
        else
            EXPECT_TRUE(answer.endsWith("\r\n\r\n" + bytes)) << extension << answer.constData();
    }
}

// A connection that cannot take its file yet does not hold up another.
TEST_F(MediaWeb, ConnectionsAreServedSideBySide)
{
    start();
    const QByteArray big = allBytes(8 * 1024 * 1024);
    put(QStringLiteral("big.mp3"), big);
    put(QStringLiteral("small.mp3"), "small");
    Client slow(port());
    slow.socket.setReadBufferSize(4096);
    ASSERT_TRUE(slow.connected());
    slow.send("GET /big.mp3 HTTP/1.0\r\n\r\n");
    EXPECT_EQ(get("GET /small.mp3 HTTP/1.0\r\n\r\n"), okHead("audio/mpeg", 5) + "small");
    EXPECT_EQ(slow.socket.state(), QAbstractSocket::ConnectedState) << "the big file is still going out";
    slow.socket.setReadBufferSize(0);
    ASSERT_TRUE(slow.waitClosed(10000));
    EXPECT_EQ(slow.received, okHead("audio/mpeg", big.size()) + big);
}

// The console's own limits: a request larger than 8 KiB is closed without
// an answer; one address holds at most its share of connections (the next
// one is closed at once) while another address is served; one request per
// connection.
TEST_F(MediaWeb, LimitsOfTheConsole)
{
    start();
    put(QStringLiteral("song.mp3"), "abc");
    Client large(port());
    ASSERT_TRUE(large.connected());
    large.send("GET /song.mp3 HTTP/1.0\r\nX-Filler: " + QByteArray(9000, 'f'));
    EXPECT_TRUE(large.waitClosed());
    EXPECT_EQ(large.received, QByteArray());

    std::vector<std::unique_ptr<Client>> open;
    for (int i = 0; i < MediaWebServer::ConnectionsPerAddress; ++i) {
        open.push_back(std::make_unique<Client>(port(), QStringLiteral("127.0.0.2")));
        ASSERT_TRUE(open.back()->connected());
    }
    ASSERT_TRUE(runEventsUntil([&] { return openConnections(c()) == 16; }));
    Client extra(port(), QStringLiteral("127.0.0.2"));
    EXPECT_TRUE(extra.waitClosed()) << "the address's 17th connection is closed at once";
    EXPECT_EQ(extra.received, QByteArray());
    EXPECT_EQ(get("GET /song.mp3 HTTP/1.0\r\n\r\n"), okHead("audio/mpeg", 3) + "abc") << "another address";
    open.front()->send("GET /song.mp3 HTTP/1.0\r\n\r\nGET /song.mp3 HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(open.front()->waitClosed());
    EXPECT_EQ(open.front()->received, okHead("audio/mpeg", 3) + "abc") << "the open ones are served, once";
    open.clear();
    ASSERT_TRUE(runEventsUntil([&] { return openConnections(c()) == 0; }));
}

// Clients that send their requests a byte at a time hold no one up: with 200
// of them open, a complete request from another terminal is answered within
// a second. Each slow request has a deadline from its connection: what came
// by then is answered, and a silent connection is closed.
TEST_F(MediaWeb, SlowClientsDoNotHoldUpTheOthers)
{
    lab.reset();
    lab = std::make_unique<NetBoxLab>(5, std::vector<int>{1}, [](AdvanceOptions &o) { o.OptPellar = true; });
    lab->c().netbox.Ports.WebRequestMs = 4000;
    ASSERT_TRUE(lab->start());
    put(QStringLiteral("song.mp3"), "abc");
    constexpr int Slow = 200;
    std::vector<std::unique_ptr<Client>> slow;
    for (int i = 0; i < Slow; ++i) {
        const QString from = QStringLiteral("127.0.0.%1").arg(2 + i / MediaWebServer::ConnectionsPerAddress);
        slow.push_back(std::make_unique<Client>(port(), from));
        ASSERT_TRUE(slow.back()->connected()) << i;
        slow.back()->send("G");
    }
    QElapsedTimer opening;
    opening.start();
    ASSERT_TRUE(runEventsUntil([&] { return openConnections(c()) == Slow; }));
    for (auto &client : slow)
        client->send("E");

    QElapsedTimer answered;
    answered.start();
    Client terminal(port());
    ASSERT_TRUE(terminal.connected());
    terminal.send("GET /song.mp3 HTTP/1.0\r\n\r\n");
    ASSERT_TRUE(terminal.waitClosed(1000)) << "answered within a second";
    EXPECT_EQ(terminal.received, okHead("audio/mpeg", 3) + "abc");
    std::printf("a complete request answered in %lld ms beside %d slow connections\n",
                static_cast<long long>(answered.elapsed()), Slow);
    EXPECT_LT(opening.elapsed(), 4000) << "the slow ones were still within their deadline";
    EXPECT_EQ(openConnections(c()), Slow);

    // At the deadline each slow one is answered with what it sent.
    for (auto &client : slow) {
        ASSERT_TRUE(client->waitClosed(6000));
        EXPECT_EQ(client->received, NotImplemented);
    }
    Client silent(port());
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(silent.waitClosed(6000));
    EXPECT_EQ(silent.received, QByteArray()) << "nothing asked, nothing answered";
}

TEST_F(MediaWeb, ASilentConnectionIsClosed)
{
    lab.reset();
    lab = std::make_unique<NetBoxLab>(5, std::vector<int>{1}, [](AdvanceOptions &o) { o.OptPellar = true; });
    lab->c().netbox.Ports.WebRequestMs = 300;
    ASSERT_TRUE(lab->start());
    Client silent(port());
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(silent.waitClosed(3000));
    EXPECT_EQ(silent.received, QByteArray());
}

// Without the software-voice option there is no page; a port already
// taken leaves the console running without it.
TEST_F(MediaWeb, NoPageWithoutTheOptionOrThePort)
{
    start(false);
    EXPECT_FALSE(c().netbox.VodServer);
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    lab.reset();
    lab = std::make_unique<NetBoxLab>(5, std::vector<int>{1}, [](AdvanceOptions &o) { o.OptPellar = true; });
    lab->c().netbox.Ports.WebPort = taken.serverPort();
    ASSERT_TRUE(lab->start());
    EXPECT_FALSE(c().netbox.VodServer);
    EXPECT_TRUE(c().netbox.Links) << "the boxes' links run all the same";
}
