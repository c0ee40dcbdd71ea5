#pragma once

#include <QSet>

#include "core/backend/ParsedCache.h"
#include "core/records/Json.h"
#include "platform/runtime/Component.h"

/// The operator's switches, limits and texts, fetched once per run. The getters are cheap enough for every frame, and
/// give the fallback for a key that is absent or of another type.
///
/// Until it is ready, texts and objects are those of the last run, and numbers and switches are their fallbacks.
class RemoteConfig : public Component, public Singleton<RemoteConfig> {
public:
    /// Answers inside the call when it is ready already.
    static void Fetch(Callback<bool> done);
    static bool IsReady() { return instance && instance->m_IsReady; }

    /// A web address comes back with its placeholders, such as "{uid}", filled.
    static QString GetString(const QString& key, const QString& fallback = {});
    static qint64 GetLong(const QString& key, qint64 fallback);
    static double GetDouble(const QString& key, double fallback);
    static bool GetBool(const QString& key, bool fallback);

    /// Null when the key is absent or holds no T.
    template <class T>
    static std::shared_ptr<const T> GetObject(const QString& key) {
        return Get().m_Objects.Get<T>(key, [&] { return TryFromJsonText<T>(GetString(key).toStdString()); });
    }

protected:
    void OnStart() override;

private:
    void OnFetched(const QString& error, const Callback<bool>& done);
    bool CheckReady(const QString& key);
    /// Empty when the key is absent or the config is not ready.
    QString ReadyText(const QString& key);

    bool m_IsFetching = false;
    bool m_IsReady = false;
    ParsedCache m_Objects;
    QSet<QString> m_KeysReadEarly;
};

namespace Utils {

bool AreTasksActive();
bool AreRafflesActive();
bool ArePromoCodesAccessible();
QString GetSupportEmail();

}  // namespace Utils
