/*
 * Tests the loading of texts, JSON and pictures over HTTP, from a small server that runs in the
 * same process on the loopback address. Load calls a loader, waits for its answer and records
 * whether it came before the call returned, which is how the tests tell a cache from the network;
 * the server's count of requests confirms it. Skip moves the clock to age the cached files, and a
 * new Launch parts what is kept in memory from what is kept on disk. Built-in pictures and the
 * placeholders in addresses are tested here too.
 */
#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "core/util/Scenes.h"
#include "core/web/Urls.h"
#include "core/web/Web.h"
#include "tests/app/support/AppTest.h"

using namespace std::chrono_literals;

namespace {

/// Serves `pages` by their path, and answers 404 to the rest. A `slow` page comes a byte at a time, and never ends.
struct WebSite : QTcpServer {
    WebSite() {
        // With no port given the system picks a free one, so Url has to ask for it.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
        });
    }

    QString Url(const QString& path) const { return "http://127.0.0.1:" + QString::number(serverPort()) + path; }

    void Answer(QTcpSocket& socket) {
        // The second word of the request is its path: "GET /a HTTP/1.1" gives "/a".
        const QString path = socket.readAll().split(' ').value(1);
        ++requests;
        if (slow.contains(path)) {
            // One byte every 2 ms would take 2000 seconds to fill the promised million, so the
            // client is never left without news and never finished.
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
            // A child of the socket, so the timer dies with it and the reference in its callback
            // stays valid.
            auto* drip = new QTimer(&socket);
            connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
            return drip->start(2);
        }
        const QByteArray status = pages.contains(path) ? "200 OK" : "404 Not Found";
        const QByteArray body = pages.value(path, "missing");
        socket.write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                     body);
    }

    QMap<QString, QByteArray> pages;
    QSet<QString> slow;
    int requests = 0;
};

// Encodes a plain red picture, so a test can tell from one pixel that it was decoded.
QByteArray Picture(const char* format, QSize size = {6, 4}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

template <class T>
struct Outcome {
    bool ok = false;
    T value;
    // Stays 0 when there was no complete answer, as for a refused connection or a time-out.
    int code = 0;
    // True if the callback ran before the loader returned.
    bool atOnce = false;
};

class WebTest : public AppTest {
protected:
    /// Calls one of the loaders, and waits for its answer and for the cache's write.
    template <class T, class Loader>
    Outcome<T> Load(Loader loader, const QString& url, qint64 age) {
        // Empty until the callback runs, which keeps "no answer yet" apart from a failed answer.
        std::optional<Outcome<T>> outcome;
        loader(url, age, {&site, [&](bool ok, const T& value, int code) { outcome = Outcome<T>{ok, value, code}; }});
        // Has to be read before the wait, after which there is always an outcome.
        const bool atOnce = outcome.has_value();
        WaitUntil([&] { return outcome.has_value(); });
        Advance(0.1);
        outcome->atOnce = atOnce;
        return *outcome;
    }

    Outcome<QString> Text(const QString& url, qint64 age = 60) { return Load<QString>(Web::LoadString, url, age); }
    Outcome<QImage> Texture(const QString& url) { return Load<QImage>(Web::LoadTexture, url, 60); }
    Outcome<QList<int>> Numbers(const QString& url) { return Load<QList<int>>(Web::LoadJSON<QList<int>>, url, 60); }

    WebSite site;
};

TEST_F(WebTest, TheFileCacheServesAcrossStartsWithinTheCallersAge) {
    const QString url = site.Url("/a");
    site.pages["/a"] = "żółć";
    Launch();
    // An age of 0 accepts no cached copy, but the answer is still stored for the start that
    // follows.
    EXPECT_EQ(Text(url, 0).value, "żółć");

    site.pages["/a"] = "newer";
    Launch();
    const auto cached = Text(url);
    EXPECT_TRUE(cached.ok && cached.atOnce);
    EXPECT_EQ(cached.value, "żółć");

    // One second past the 60 that Text allows, so the file is too old and the second and last
    // request goes out.
    Skip(61s);
    EXPECT_EQ(Text(url).value, "newer");
    EXPECT_EQ(site.requests, 2);
}

TEST_F(WebTest, FailuresTellTheirCodeAndAreNotKept) {
    Launch();
    // An address that is empty or not for the web is refused with 400, the site's own 404 is
    // passed on, and port 1, where nothing listens, gives 0.
    const std::pair<QString, int> cases[] = {
        {"", 400}, {"file:///etc/hostname", 400}, {site.Url("/missing"), 404}, {"http://127.0.0.1:1/", 0}};
    for (const auto& [url, code] : cases) {
        SCOPED_TRACE(qPrintable(url));
        const auto text = Text(url);
        EXPECT_FALSE(text.ok);
        EXPECT_EQ(text.value, "");
        EXPECT_EQ(text.code, code);
        EXPECT_EQ(Texture(url).code, code);
        EXPECT_EQ(Web::GetCacheTs(url), 0);
    }
}

TEST_F(WebTest, JsonThatDoesNotParseFailsAndLeavesTheCache) {
    serverOptions.serverConfig["UrlAbbreviations"] = JsonObject({{"{site}", site.Url("")}});
    SignIn();
    EXPECT_EQ(Utils::CompressURL(site.Url("/a")), "{site}/a");

    site.pages["/a"] = "[1, 2";
    EXPECT_FALSE(Numbers("{site}/a").ok);
    EXPECT_EQ(Web::GetCacheTs(site.Url("/a")), 0);

    // A text needs no parsing, so the broken JSON is now in the cache for the next call to trip
    // over.
    ASSERT_TRUE(Text("{site}/a").ok);
    site.pages["/a"] = "[1, 2]";
    EXPECT_FALSE(Numbers("{site}/a").ok) << "from the cached copy";
    // Succeeds because the failure before it dropped the cached copy; had it stayed, the corrected
    // page would not be asked for.
    EXPECT_EQ(Numbers("{site}/a").value, (QList{1, 2}));
}

TEST_F(WebTest, ARequestEndsWithinItsTimeoutThoughItsAnswerKeepsComing) {
    site.slow = {"/slow"};
    Launch();
    std::optional<int> code;
    Web::LoadString(site.Url("/slow"), 60, {&site, [&](bool, const QString&, int answered) { code = answered; }});
    const double start = Time::Now();
    // Each pass moves the app's clock by 0.25 seconds but waits about a millisecond for real. The
    // bound ends the loop if the time-out never comes.
    while (!code && Time::Now() - start < 3 * Web::REQUESTS_TIMEOUT) {
        QTest::qWait(1);  // for the next bytes
        FrameLoop::Get().Step(0.25);
    }
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
    // The tolerance is two steps of the loop.
    EXPECT_NEAR(Time::Now() - start, Web::REQUESTS_TIMEOUT, 0.5);
    Advance(0.1);
    EXPECT_EQ(Web::GetCacheTs(site.Url("/slow")), 0);
}

TEST_F(WebTest, PicturesStayInMemoryUntilUnloaded) {
    site.pages["/png"] = Picture("png");
    site.pages["/jpeg"] = Picture("jpeg");
    site.pages["/gif"] = QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=");
    // 2500 x 2500 pixels at 4 bytes are 25,000,000 bytes.
    site.pages["/large"] = Picture("png", {2500, 2500});  // 24 MiB once decoded
    Launch();
    for (const char* path : {"/png", "/jpeg", "/gif", "/large"}) {
        const auto picture = Texture(site.Url(path));
        ASSERT_TRUE(picture.ok) << path;
        // Not exactly 255, because JPEG loses a little.
        EXPECT_GT(picture.value.pixelColor(0, 0).red(), 250) << path;
    }
    // Past the age of its cached file, and with much more decoded since.
    Skip(120s);
    // The file has passed its 60 seconds, so an answer at once can only come from memory.
    // Unloading then leaves nothing to use, and the fetch makes the fifth request after the first
    // four.
    EXPECT_TRUE(Texture(site.Url("/png")).atOnce);
    Web::Unload(site.Url("/png"));
    EXPECT_FALSE(Texture(site.Url("/png")).atOnce);
    EXPECT_EQ(site.requests, 5);
}

TEST_F(WebTest, ABuiltInDrawingIsDrawnInTheSizeItIsShownAndAgainWhenShownLarger) {
    Launch();
    const auto longerSide = [this](QSize shown) {
        QImage drawn;
        Web::LoadSprite("resources://art/coin", 60, {&site, [&](bool, const QImage& picture, int) { drawn = picture; }},
                        {}, shown);
        return std::max(drawn.width(), drawn.height());
    };
    EXPECT_EQ(longerSide({64, 64}), 64);
    // Depends on the call before it, which left the drawing of 64 in memory.
    EXPECT_EQ(longerSide({32, 32}), 64) << "the drawing in memory serves a smaller one";
    // The square coin has to fit into 300 x 200, so the shorter side decides.
    EXPECT_EQ(longerSide({300, 200}), 200);
    EXPECT_EQ(longerSide({}), 512) << "unless told, a drawing is drawn large";
}

TEST_F(WebTest, BytesThatAreNoPictureAreNotKept) {
    // A page of HTML, a PNG cut off after 40 bytes, and a whole picture in a format that is not
    // accepted.
    site.pages = {{"/page", "<html>Sorry</html>"}, {"/cut", Picture("png").left(40)}, {"/other", Picture("bmp")}};
    Launch();
    for (const QString& path : site.pages.keys()) {
        EXPECT_EQ(Texture(site.Url(path)).code, Web::kUnreadable);
        EXPECT_EQ(Web::GetCacheTs(site.Url(path)), 0);
    }
}

TEST_F(WebTest, PicturesThatArriveTogetherAreDecodedFramesApart) {
    Launch();
    std::vector<qint64> frames;
    for (const char* path : {"/1", "/2", "/3"}) {
        site.pages[path] = Picture("png");
        Web::LoadSprite(site.Url(path), 60,
                        {&site, [&](bool, const QImage&, int) { frames.push_back(Time::Frame()); }});
    }
    WaitUntil([&] { return frames.size() == 3; });
    // Takes the smaller of the two gaps, so both have to reach the minimum.
    EXPECT_GE(std::min(frames[1] - frames[0], frames[2] - frames[1]), Web::LOAD_IMAGE_FRAMES_COUNT);
}

TEST_F(WebTest, ABuiltInNameCannotLeaveThePictures) {
    Launch();
    const auto coin = Texture("resources://art/coin");
    ASSERT_TRUE(coin.ok && coin.atOnce);
    EXPECT_GT(coin.value.pixelColor(coin.value.rect().center()).alpha(), 0);
    // "art/../art/coin" would lead back to a picture that exists, yet is refused: a name is not
    // resolved first.
    for (const char* name : {"art/none", "art", "", "../pictures/art/coin", "art/../art/coin", "/art/coin"}) {
        EXPECT_EQ(Texture(QString("resources://") + name).code, Web::kNoSuchPicture) << name;
    }
}

TEST_F(WebTest, PlaceholdersOfTheUserRecordStayUntilThereIsOne) {
    const QString url = "https://a.example/{uid}?n={nick}&t={tradeUrl}&l={lang}&o={deviceOs}&p={packageId}";
    device.language = "Polish";
    Launch();
    const QString rest = "&l=Polish&o=android&p=" + Utils::GetPackageId();
    // Without a user {uid} becomes empty, while the nick and the trade address keep their
    // placeholders.
    EXPECT_EQ(Utils::ProcessURL(url), "https://a.example/?n={nick}&t={tradeUrl}" + rest);

    SignIn();
    // The name holds a placeholder itself. It must come out encoded, as %7Blang%7D, and not be
    // filled in a second time.
    SessionManager::GetUserManaged()->displayName = "Ż &{lang}";
    EXPECT_EQ(Utils::ProcessURL(url),
              "https://a.example/" + SessionManager::GetUserID() + "?n=%C5%BB%20%26%7Blang%7D&t=" + rest);
}

}  // namespace
