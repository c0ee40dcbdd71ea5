/*
 * Fetches the server's config once and spreads its parts: texts to the translator, the time to the
 * server clock, addresses and country to its own fields. A successful answer goes through
 * OnAnswer, which may need a second request for the IPv4 address, and both success and failure end
 * in FinishFetch. The config counts as ready only there, so the addresses are settled before
 * anyone is told.
 */
#include "core/backend/ServerConfig.h"

#include <QRegularExpression>

#include "core/backend/Functions.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/DelayedTasks.h"
#include "core/web/Web.h"
#include "platform/Settings.h"

namespace {

bool ContainsIpv4(const QString& text) {
    static const QRegularExpression pattern(R"(\d{1,3}(\.\d{1,3}){3})");
    return text.contains(pattern);
}

Translator::ServerTexts TextsOf(const json::object& answer) {
    Translator::ServerTexts texts;
    for (const auto& [name, table] : Field<OrderedMap<OrderedMap<QString>>>(answer, "Translations")) {
        // Tables under a name that ParseLanguage does not know are skipped, and the others still
        // count.
        if (const auto language = ParseLanguage(name)) texts[*language] = table;
    }
    return texts;
}

}  // namespace

void ServerConfig::OnStart() {
    Fetch({});
}

void ServerConfig::Fetch(Callback<bool> done) {
    if (IsReady()) return done(true);
    if (m_FetchingConfig) {
        // Waits for the running fetch and shares its result, instead of calling the function
        // twice.
        return Utils::DelayedTask([this] { return !m_FetchingConfig; }, {this, [this, done] { done(IsReady()); }});
    }
    m_FetchingConfig = true;
    const auto onAnswer = [this, done](Functions::Code code, const json::object& answer) {
        code == Functions::Code::SUCCESS ? OnAnswer(answer, done) : FinishFetch(std::nullopt, done);
    };
    Functions::Call("getConfig", {}, {this, onAnswer});
}

void ServerConfig::OnAnswer(const json::object& answer, Callback<bool> done) {
    Translator::AppendTranslations(TextsOf(answer));
    // A missing timestamp reaches the clock as -1.
    ServerClock::Get().Set(Field<int>(answer, "Timestamp", -1));
    m_Ip = Field<QString>(answer, "Ip");
    m_CountryCode = Field<QString>(answer, "CountryCode");
    // When the server saw an IPv4 address, that one is used and the lookup is spared.
    if (ContainsIpv4(m_Ip)) {
        m_Ipv4 = m_Ip;
        return FinishFetch(answer, done);
    }

    const auto onLookup = [this, answer, done](bool ok, const QString& text, int) {
        // A failed lookup leaves only this address empty; the config is still accepted.
        m_Ipv4 = ok && ContainsIpv4(text) ? text : QString();
        FinishFetch(answer, done);
    };
    Web::LoadString(Settings::Get().apiHost + "/getIPv4.php", 0, {this, onLookup});
}

void ServerConfig::FinishFetch(std::optional<json::object> config, const Callback<bool>& done) {
    // After a failure this stores nothing, so IsReady stays false and a later Fetch asks again.
    m_Config = std::move(config);
    done(IsReady());
    // Lowered after the completion, so that a Fetch made inside it after a failure waits for this
    // one to end.
    m_FetchingConfig = false;
}

namespace Utils {

void FetchConfig(Callback<bool> done) {
    ServerConfig::Get().Fetch(std::move(done));
}

bool IsConfigReady() {
    return ServerConfig::instance && ServerConfig::instance->IsReady();
}

QString Ip() {
    return ServerConfig::Get().Ip();
}

QString Ipv4() {
    return ServerConfig::Get().Ipv4();
}

QString CountryCode() {
    return ServerConfig::Get().CountryCode();
}

}  // namespace Utils
