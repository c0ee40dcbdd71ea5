/*
 * Fetches the config at start and gives typed access to the client's values. Fetch lets one
 * request run at a time; OnFetched activates the new values, clears the parsed objects and only
 * then marks the config ready. GetString reads whatever the client holds, while the number and
 * switch getters go through ReadyText, which stays empty until the config is ready.
 */
#include "core/backend/RemoteConfig.h"

#include "core/backend/BackendException.h"
#include "core/util/DelayedTasks.h"
#include "core/web/Urls.h"
#include "platform/Settings.h"
#include "platform/backend/RemoteConfigClient.h"

namespace {

constexpr int kCacheSeconds = 60 * 60;

}  // namespace

void RemoteConfig::OnStart() {
    Fetch({});
}

void RemoteConfig::Fetch(Callback<bool> done) {
    RemoteConfig& self = Get();
    if (self.m_IsReady) return done(true);
    if (self.m_IsFetching) {
        // A caller that arrives during a fetch starts none of its own. It waits until the flag
        // falls and then hears how that fetch ended.
        return Utils::DelayedTask([&self] { return !self.m_IsFetching; }, {&self, [done] { done(IsReady()); }});
    }
    self.m_IsFetching = true;
    RemoteConfigClient::Get().Fetch(kCacheSeconds,
                                    {&self, [&self, done](const QString& error) { self.OnFetched(error, done); }});
}

void RemoteConfig::OnFetched(const QString& error, const Callback<bool>& done) {
    qInfo().noquote() << "[RemoteConfig] Fetch status:"
                      << (error.isEmpty() ? "completed" : "faulted, " + Utils::GetBackendException(error));
    if (error.isEmpty()) {
        RemoteConfigClient::Get().Activate();
        // Objects may have been parsed from the last run's texts before now, and ParsedCache also
        // remembers keys that gave nothing. Without clearing, they would hide the new values.
        m_Objects.Clear();
        m_IsReady = true;
        qInfo() << "[RemoteConfig] Activate status: completed";
    }
    done(m_IsReady);
    // The flag falls after the completion has run, so a Fetch made inside it after a failure waits
    // instead of starting another request. Once it is down, a later Fetch tries again.
    m_IsFetching = false;
}

QString RemoteConfig::GetString(const QString& key, const QString& fallback) {
    // The result is ignored on purpose: the call only notes the early read, and the text is looked
    // up either way.
    Get().CheckReady(key);
    const QString* value = RemoteConfigClient::Get().Find(key);
    const QString& text = value ? *value : fallback;
    // The fallback passes through here as well, so an address given as a fallback also has its
    // placeholders filled.
    const bool isAddress = text.startsWith(u"http", Qt::CaseInsensitive) && Utils::ValidateURL(text, false);
    return isAddress ? Utils::ProcessURL(text) : text;
}

qint64 RemoteConfig::GetLong(const QString& key, qint64 fallback) {
    // "12" gives 12, while "abc" and the empty text are no JSON number and give the fallback.
    return TryFromJsonText<qint64>(Get().ReadyText(key).toStdString()).value_or(fallback);
}

double RemoteConfig::GetDouble(const QString& key, double fallback) {
    return TryFromJsonText<double>(Get().ReadyText(key).toStdString()).value_or(fallback);
}

bool RemoteConfig::GetBool(const QString& key, bool fallback) {
    // Case does not matter: "TRUE" and "1" are both true. Other texts, such as "yes", give the
    // fallback.
    const QString text = Get().ReadyText(key).toLower();
    if (text == u"true" || text == u"1") return true;
    if (text == u"false" || text == u"0") return false;
    return fallback;
}

bool RemoteConfig::CheckReady(const QString& key) {
    // Once per key: some are read every frame.
    if (!m_IsReady && !m_KeysReadEarly.contains(key)) {
        m_KeysReadEarly.insert(key);
        qInfo() << "[RemoteConfig] Remote config not ready!" << key;
    }
    return m_IsReady;
}

QString RemoteConfig::ReadyText(const QString& key) {
    const QString* value = CheckReady(key) ? RemoteConfigClient::Get().Find(key) : nullptr;
    return value ? *value : QString();
}

namespace Utils {

bool AreTasksActive() {
    return RemoteConfig::GetBool("TasksActive", true);
}

bool AreRafflesActive() {
    return RemoteConfig::GetBool("RafflesActive", true);
}

bool ArePromoCodesAccessible() {
    return RemoteConfig::GetBool("PromoCodesAccessible", true);
}

QString GetSupportEmail() {
    return RemoteConfig::GetString("SupportEmail", Settings::Get().supportEmail);
}

}  // namespace Utils
