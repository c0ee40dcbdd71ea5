/*
 * Brings provider names into a comparable form and finds the main offerwall, which remote config
 * can vary by date.
 */
#include "earning/tasks/Providers.h"

#include <QLocale>

#include "core/backend/RemoteConfig.h"
#include "core/util/Clock.h"

QString NormalizeProvider(const QString& name) {
    return name.toLower().remove(' ').remove('-');
}

QString Utils::ProcessOfferwallProvider(QString provider) {
    QString main = RemoteConfig::GetString("MainOfferwall");
    if (const auto byTime = RemoteConfig::GetObject<OrderedMap<QString>>("MainOfferwallByTime")) {
        const QDate today = GetDateTime().toLocalTime().date();
        // A date beats a weekday, which beats a month.
        for (const char* format : {"MMMM", "dddd", "yyyy-MM-dd"}) {
            // A hit replaces the earlier one and a miss keeps it: on 24 December 2030,
            // "2030-12-24" wins over "December". The keys are English in any user language.
            main = byTime->value(QLocale("en-GB").toString(today, format), main);
        }
    }
    return provider.replace("[mainOfferwall]", main);
}

QStringList Utils::GetActiveOfferwallProviders() {
    return {"AdGem", "ayeT-Studios", "Fyber", "OfferToro", "TapJoy", "Pollfish", "IronSource", "Adjoe", "Adtogame"};
}
