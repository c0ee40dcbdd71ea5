/*
 * Builds each edition's config texts once, at construction. A request for the server config then
 * costs only a small JSON object with its time and origin, joined to the prepared head as plain
 * text.
 */
#include "server/calls/ConfigAnswers.h"

#include <QCryptographicHash>

namespace server {

ConfigAnswers::ConfigAnswers(const Content& content) {
    // Lookups index by the edition's enum value, so `kEditions` must list the editions in that
    // order.
    for (const AppVariant edition : kEditions) {
        json::object config = content.Of(edition).serverConfig;
        // Keeps an existing entry, and ensures that the head has a member before the tail's comma.
        config.emplace("Translations", json::object());
        if (const std::string& quiz = content.Of(edition).quiz; !quiz.empty())
            config["QuizChecksum"] = QCryptographicHash::hash(quiz, QCryptographicHash::Md5).toHex().toStdString();
        // The tail adds these, and a key must not appear twice.
        for (const char* key : {"Timestamp", "Ip", "CountryCode"}) config.erase(key);
        m_ServerHeads.push_back(JsonText(config));
        m_ServerHeads.back().pop_back();
        m_Remote.push_back(JsonText(content.Of(edition).remoteConfig));
    }
}

std::string ConfigAnswers::ServerConfig(AppVariant edition, int64_t now, std::string_view ip,
                                        std::string_view country) const {
    std::string tail = JsonText(json::object{{"Timestamp", now}, {"Ip", ip}, {"CountryCode", country}});
    tail.front() = ',';
    return m_ServerHeads[size_t(edition)] + tail;
}

}  // namespace server
