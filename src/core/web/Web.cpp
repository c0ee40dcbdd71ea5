/*
 * Loads pictures and texts by address, from memory in the case of pictures, then from the file
 * cache, then from the network. LoadPicture and LoadBody expand and check the address before
 * Request reads the cache or sends the HTTP request. Fetched pictures wait in a queue from which
 * Update hands one at a time to Decode, which keeps the result in m_Pictures. A completion may run
 * before the load call returns, when the answer is at hand or the address is refused.
 */
#include "core/web/Web.h"

#include "core/analytics/Masking.h"
#include "core/text/Fill.h"
#include "core/util/Crypto.h"
#include "core/web/Pictures.h"
#include "core/web/Urls.h"
#include "platform/Settings.h"
#include "platform/backend/Http.h"

namespace {

/// A document may run to megabytes; the log gets its beginning.
constexpr int kLoggedBytes = 200;

bool IsLoadable(const QString& url) {
    return url.startsWith(kResourcesScheme) || Utils::ValidateURL(url, false);
}

QString Excerpt(const QByteArray& body) {
    const QString beginning = MaskSecrets(QString::fromUtf8(body.left(kLoggedBytes)).simplified());
    return body.size() > kLoggedBytes ? beginning + "…" : beginning;
}

}  // namespace

Web::Web() : m_Files(Add<FileCache>(Fill(CACHE_DIR_PATH, Settings::Get().dataFolder), CACHE_MAX_SIZE)) {}

void Web::LoadSprite(const QString& url, qint64 maximumCacheTime, Completion<QImage> done, const QString& mipMapName,
                     QSize drawnSize) {
    Get().LoadPicture(url, maximumCacheTime, std::move(done), mipMapName, drawnSize);
}

void Web::LoadTexture(const QString& url, qint64 maximumCacheTime, Completion<QImage> done) {
    Get().LoadPicture(url, maximumCacheTime, std::move(done), {}, {});
}

void Web::LoadString(const QString& url, qint64 maximumCacheTime, Completion<QString> done) {
    const auto decode = [done](const RawWebResponse& response) {
        done(response.success, QString::fromUtf8(response.downloadedData), response.responseCode);
    };
    Get().LoadBody(url, maximumCacheTime, "[Web] Got String: ", {instance, decode});
}

void Web::Unload(const QString& url) {
    // Built-in pictures stay in memory.
    if (!url.startsWith(kResourcesScheme)) Get().m_Pictures.remove(url);
}

std::optional<QByteArray> Web::GetCache(const QString& key, qint64 maximumCacheTime) {
    return Get().m_Files.Read(key, maximumCacheTime);
}

void Web::ProcessCache(const QString& key, const QByteArray& bytes) {
    Get().m_Files.Write(key, bytes);
}

void Web::RemoveCache(const QString& key) {
    Get().m_Files.Remove(key);
}

int Web::GetCacheTs(const QString& key) {
    return Get().m_Files.WrittenAt(key);
}

/// Pictures are decoded a few frames apart, so that the frame rate holds while many arrive at once.
void Web::Update() {
    if (m_AwaitingTexturesToLoad.empty()) return;
    // The gap is counted in frames of the current length, so it grows when frames take longer.
    if (Time::Real() - m_LatestLoadImageCallTime <= LOAD_IMAGE_FRAMES_COUNT * Time::Delta()) return;
    // The entry leaves the queue before it is decoded, because its completion may start further
    // loads that change the queue.
    const Download download = std::move(m_AwaitingTexturesToLoad.front());
    m_AwaitingTexturesToLoad.pop_front();
    m_LatestLoadImageCallTime = Time::Real();
    Decode(download);
}

void Web::LoadPicture(const QString& shortUrl, qint64 maximumCacheTime, Completion<QImage> done,
                      const QString& mipMapName, QSize drawnSize) {
    const QString url = Utils::UncompressURL(shortUrl);
    if (!IsLoadable(url)) return done(false, {}, kInvalidUrl);
    const bool builtIn = url.startsWith(kResourcesScheme);
    const QString builtInName = builtIn ? url.sliced(kResourcesScheme.size()) : QString();
    // A built-in drawing that is too small for `drawnSize` is passed over here, and the larger one
    // drawn below replaces it. Downloaded pictures are reused at whatever size they have.
    if (const QImage known = m_Pictures.value(url);
        !known.isNull() && !(builtIn && IsTooSmall(builtInName, known, drawnSize))) {
        return done(true, known, kOk);
    }

    if (!mipMapName.isEmpty()) {
        const QImage standIn = LoadBuiltInPicture(Fill(MIPMAPS_DIR_PATH, Utils::MD5(mipMapName)), drawnSize);
        if (!standIn.isNull()) return done(true, standIn, kOk);
    }
    if (builtIn) {
        const QImage picture = LoadBuiltInPicture(builtInName, drawnSize);
        if (picture.isNull()) return done(false, {}, kNoSuchPicture);
        m_Pictures.insert(url, picture);
        return done(true, picture, kOk);
    }
    // The lambda holds copies of the address and the completion, since the answer may come long
    // after this call. Failures are reported at once; bytes from the file cache take the queue
    // just like downloaded ones.
    const auto enqueue = [this, url, done](const RawWebResponse& response) {
        if (!response.success) return done(false, {}, response.responseCode);
        m_AwaitingTexturesToLoad.push_back({url, response, done});
    };
    Request(url, maximumCacheTime, {this, enqueue});
}

void Web::LoadBody(const QString& shortUrl, qint64 maximumCacheTime, const char* logPrefix, RawCompletion done) {
    const QString url = Utils::UncompressURL(shortUrl);
    if (!IsLoadable(url)) return done({.responseCode = kInvalidUrl});
    const auto log = [logPrefix, done](const RawWebResponse& response) {
        if (response.success) qInfo().noquote() << logPrefix + Excerpt(response.downloadedData);
        done(response);
    };
    Request(url, maximumCacheTime, {this, log});
}

void Web::Request(const QString& url, qint64 maximumCacheTime, RawCompletion done) {
    // The cache keeps only the body, so a cached answer reports kOk whatever status it first came
    // with.
    if (const auto cached = m_Files.Read(url, maximumCacheTime)) return done({true, kOk, *cached});
    const auto keep = [this, url, done](const HttpResponse& response) {
        // Failed answers are not cached, so the next load asks the network again.
        if (!response.Succeeded()) return done({.responseCode = response.status});
        m_Files.Write(url, response.body);
        done({true, response.status, response.body});
    };
    Http::Get().Send({.url = url, .timeoutSeconds = REQUESTS_TIMEOUT}, {this, keep});
}

void Web::Decode(const Download& download) {
    // Of two loads of one address that overlap, the first picture stays.
    QImage picture = m_Pictures.value(download.url);
    if (picture.isNull()) picture = DecodePicture(download.response.downloadedData);
    if (picture.isNull()) {
        // Request cached the bytes before anyone had decoded them. Left there, the same unreadable
        // bytes would answer each load until they expired.
        m_Files.Remove(download.url);
        return download.done(false, {}, kUnreadable);
    }
    m_Pictures.insert(download.url, picture);
    download.done(true, picture, download.response.responseCode);
}

void Web::Discard(const QString& shortUrl) {
    // Request files its entries under the full address, so a short one must be expanded to find
    // them. A picture already in memory stays.
    m_Files.Remove(Utils::UncompressURL(shortUrl));
}
