/*
 * Rewrites addresses as text. ProcessURL puts session, app and language values in place of
 * placeholders, while UncompressURL and CompressURL swap the server config's abbreviations for
 * their full texts and back. Without that config these two return the address unchanged.
 */
#include "core/web/Urls.h"

#include <QUrl>

#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/Scenes.h"
#include "platform/Settings.h"

namespace Utils {
namespace {

std::shared_ptr<const OrderedMap<QString>> Abbreviations() {
    return ServerConfig::instance ? ServerConfig::instance->Find<OrderedMap<QString>>("UrlAbbreviations") : nullptr;
}

}  // namespace

QString ProcessURL(QString url) {
    if (!url.contains('{')) return url;
    const auto fill = [&url](const char* placeholder, const QString& value) {
        // Encoding keeps a value from changing the address around it: "a&b" goes in as "a%26b".
        // Braces are encoded as well, so a value cannot bring in a placeholder for a later step to
        // fill.
        url.replace(QLatin1String(placeholder), QLatin1String(QUrl::toPercentEncoding(value)));
    };

    fill("{uid}", SessionManager::GetUserID());
    if (const auto* user = SessionManager::GetUserManaged()) {
        fill("{fcmToken}", user->fcmToken);
        fill("{advertisingId}", user->advertisingId);
        fill("{email}", user->email);
        fill("{nick}", user->displayName);
        fill("{avatar}", user->photoURL);
    }
    if (const auto* data = SessionManager::GetData()) fill("{tradeUrl}", data->tradeURL);
    fill("{lang}", LanguageName(Translator::GetLanguage()));
    fill("{version}", Settings::Get().version);
    fill("{deviceOs}", Settings::Get().platform == Platform::Android ? "android" : "ios");
    fill("{countryCode}", CountryCode());
    fill("{packageId}", GetPackageId());
    return url;
}

QString UncompressURL(QString url) {
    if (const auto abbreviations = Abbreviations()) {
        // Each replacement works on the result of the one before, so a full text may itself
        // contain an abbreviation that comes later in the list.
        for (const auto& [shortText, fullText] : *abbreviations) {
            // Replacing an empty text would insert the full text between all the characters.
            if (!shortText.isEmpty()) url.replace(shortText, fullText);
        }
    }
    return url;
}

QString CompressURL(QString url) {
    if (const auto abbreviations = Abbreviations()) {
        for (const auto& [shortText, fullText] : *abbreviations) {
            if (!shortText.isEmpty() && !fullText.isEmpty()) url.replace(fullText, shortText);
        }
    }
    return url;
}

}  // namespace Utils
