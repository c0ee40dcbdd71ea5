#pragma once

#include "core/backend/ParsedCache.h"
#include "core/records/Json.h"
#include "platform/runtime/Component.h"

/// The answer of "getConfig", fetched once per run. Features read it through the functions below.
class ServerConfig : public Component, public Singleton<ServerConfig> {
public:
    void Fetch(Callback<bool> done);
    bool IsReady() const { return m_Config.has_value(); }

    /// Null before the config has arrived, and when the key is absent or holds no T.
    template <class T>
    std::shared_ptr<const T> Find(const QString& key) {
        if (!m_Config) return nullptr;
        return m_ConfigCache.Get<T>(key, [&] { return TryField<T>(*m_Config, key.toStdString()); });
    }

    const QString& Ip() const { return m_Ip; }
    const QString& Ipv4() const { return m_Ipv4; }
    const QString& CountryCode() const { return m_CountryCode; }

protected:
    void OnStart() override;

private:
    void OnAnswer(const json::object& answer, Callback<bool> done);
    void FinishFetch(std::optional<json::object> config, const Callback<bool>& done);

    std::optional<json::object> m_Config;
    ParsedCache m_ConfigCache;
    bool m_FetchingConfig = false;
    QString m_Ip;
    QString m_Ipv4;
    QString m_CountryCode;
};

namespace Utils {

/// Answers inside the call when the config is there already. Callers that overlap share one fetch.
void FetchConfig(Callback<bool> done);
bool IsConfigReady();

/// The fallback before the config has arrived, and when the key is absent or holds no T.
template <class T>
T GetConfigValue(const QString& key, T fallback = {}) {
    const auto value = ServerConfig::instance ? ServerConfig::instance->Find<T>(key) : nullptr;
    return value ? *value : fallback;
}

/// The device's address as the server saw it.
QString Ip();
/// Empty when the device has none that we know of.
QString Ipv4();
QString CountryCode();

}  // namespace Utils
