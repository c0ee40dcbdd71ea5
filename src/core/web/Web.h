#pragma once

#include <deque>

#include <QHash>
#include <QImage>

#include "core/records/Json.h"
#include "core/web/FileCache.h"

/// Loads pictures, texts and JSON from the web, through a file cache; decoded pictures stay in memory for the run.
///
/// `maximumCacheTime` is the age in seconds up to which a cached file serves. Whatever needs no download or decoding is
/// answered inside the call. The code is the HTTP status, 0 without an answer, or one of those below.
class Web : public Component, public Singleton<Web> {
public:
    template <class T>
    using Completion = Callback<bool /*ok*/, const T&, int /*code*/>;

    static constexpr int kOk = 200;
    static constexpr int kInvalidUrl = 400;
    static constexpr int kNoSuchPicture = 404;
    static constexpr int kUnreadable = -1;

    static constexpr auto CACHE_DIR_PATH = "[1]/Textures_Cache/";
    static constexpr auto MIPMAPS_DIR_PATH = "WebMipMaps/[1]";
    static constexpr qint64 CACHE_MAX_SIZE = 83'886'080;
    /// Seconds that a whole request may take, however steadily its answer arrives.
    static constexpr int REQUESTS_TIMEOUT = 15;
    static constexpr int LOAD_IMAGE_FRAMES_COUNT = 5;

    Web();

    /// A built-in picture for `mipMapName`, where there is one, saves the download. A built-in drawing is drawn to
    /// fit `drawnSize` in pixels, where it is given, and drawn again when it is later wanted larger.
    static void LoadSprite(const QString& url, qint64 maximumCacheTime, Completion<QImage> done,
                           const QString& mipMapName = {}, QSize drawnSize = {});
    static void LoadTexture(const QString& url, qint64 maximumCacheTime, Completion<QImage> done);
    static void LoadString(const QString& url, qint64 maximumCacheTime, Completion<QString> done);

    /// A body that is no T is a failure, and is not kept.
    template <class T>
    static void LoadJSON(const QString& url, qint64 maximumCacheTime, Completion<T> done) {
        const auto parse = [url, done](const RawWebResponse& response) {
            if (!response.success) return done(false, {}, response.responseCode);
            if (const auto value = TryFromJsonText<T>(response.Text()))
                return done(true, *value, response.responseCode);
            Get().Discard(url);
            done(false, {}, kUnreadable);
        };
        Get().LoadBody(url, maximumCacheTime, "[Web] Got JSON: ", {instance, parse});
    }

    /// Forgets the picture held in memory; nothing else does.
    static void Unload(const QString& url);

    static std::optional<QByteArray> GetCache(const QString& key, qint64 maximumCacheTime);
    static void ProcessCache(const QString& key, const QByteArray& bytes);
    static void RemoveCache(const QString& key);
    static int GetCacheTs(const QString& key);

protected:
    void Update() override;

private:
    struct RawWebResponse {
        bool success = false;
        int responseCode = 0;
        QByteArray downloadedData;

        std::string_view Text() const { return {downloadedData.constData(), size_t(downloadedData.size())}; }
    };
    using RawCompletion = Callback<const RawWebResponse&>;

    struct Download {
        QString url;
        RawWebResponse response;
        Completion<QImage> done;
    };

    void LoadPicture(const QString& shortUrl, qint64 maximumCacheTime, Completion<QImage> done,
                     const QString& mipMapName, QSize drawnSize);
    void LoadBody(const QString& shortUrl, qint64 maximumCacheTime, const char* logPrefix, RawCompletion done);
    void Request(const QString& url, qint64 maximumCacheTime, RawCompletion done);
    void Decode(const Download& download);
    void Discard(const QString& shortUrl);

    FileCache& m_Files;
    QHash<QString, QImage> m_Pictures;
    std::deque<Download> m_AwaitingTexturesToLoad;
    double m_LatestLoadImageCallTime = 0;
};
