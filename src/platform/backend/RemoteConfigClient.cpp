/*
 * Fetches config values for one package and stores them in a private file with their URL and time.
 * `Fetch` fills `m_Fetched`, but `Find` looks only in `m_Active`, so new values stay unseen until
 * `Activate` is called. The constructor activates stored values itself.
 */
#include "platform/backend/RemoteConfigClient.h"

#include "platform/backend/PrivateFile.h"

namespace {

constexpr auto kFile = "remote-config.json";

}  // namespace

RemoteConfigClient::RemoteConfigClient(const QString& packageId)
    : m_Url(ServerUrl("/v1/remote-config?packageId=" + UrlEncoded(packageId))) {
    const json::object stored = ReadPrivateFile(kFile);
    if (Field<QString>(stored, "url") != m_Url) return;  // another server's, or the other edition's
    m_Fetched = Field<json::object>(stored, "values");
    m_FetchedAt = Field<qint64>(stored, "fetchedAt");
    Activate();
}

void RemoteConfigClient::Fetch(int cacheSeconds, Completion done) {
    const qint64 now = Time::Device().toSecsSinceEpoch();
    // With `cacheSeconds` 60 at time 1000, fetches from 941 to 1000 are fresh. A time ahead of the
    // clock, as after it was set back, is not, and 0 asks the server every time.
    if (m_FetchedAt <= now && m_FetchedAt > now - cacheSeconds) {
        Start(SucceedSoon(std::move(done)));
        return;
    }
    Http::Get().Send({.url = m_Url}, {this, [this, done](const HttpResponse& response) { OnAnswer(response, done); }});
}

Routine RemoteConfigClient::SucceedSoon(Completion done) {
    co_await NextFrame();
    done({});
}

void RemoteConfigClient::OnAnswer(const HttpResponse& response, const Completion& done) {
    // On failure the earlier values and their time stay as they were.
    if (!response.Succeeded()) return done(response.error);
    auto values = response.Object();
    if (!values) return done("The answer is no JSON object");

    m_Fetched = std::move(*values);
    m_FetchedAt = Time::Device().toSecsSinceEpoch();
    WritePrivateFile(kFile, JsonObject({{"url", m_Url}, {"fetchedAt", m_FetchedAt}, {"values", m_Fetched}}));
    done({});
}

void RemoteConfigClient::Activate() {
    m_Active.clear();
    for (const auto& [key, value] : m_Fetched) {
        if (value.is_null()) continue;
        m_Active[ToQString(key)] = value.is_string() ? ToQString(value.get_string()) : ToQString(JsonText(value));
    }
}

// The pointer leads into `m_Active`, so it must not be kept across `Activate`, which clears that.
const QString* RemoteConfigClient::Find(const QString& key) const {
    const auto found = m_Active.constFind(key);
    return found == m_Active.cend() ? nullptr : &*found;
}
