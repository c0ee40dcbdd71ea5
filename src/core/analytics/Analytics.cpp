/*
 * Sends events to the analytics services, each in the form it takes, and tells two of them who the
 * user is. Report masks each parameter once, then builds several sets from the result.
 * ReportUserLogin sets the user's id and properties first and then sends its own event through
 * Report.
 */
#include "core/analytics/Analytics.h"

#include <algorithm>

#include <QLocale>
#include <QRegularExpression>

#include "core/ShellPort.h"
#include "core/analytics/Masking.h"
#include "core/session/SessionManager.h"
#include "core/util/Scenes.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/CrashReporter.h"

namespace {

constexpr int kLongestEventName = 40;
constexpr auto kNotSet = "not_set";
constexpr const char* kAttributionEventPhrases[] = {"adShown", "reportQuiz", "buyRaffleTicket", "openCase",
                                                    "taskReward"};

// Matches a phrase anywhere in the name, minding case: "openCaseAgain" matters, "caseOpened" does
// not.
bool MattersToAttribution(const QString& event) {
    return std::ranges::any_of(kAttributionEventPhrases, [&](const char* phrase) { return event.contains(phrase); });
}

QString OrNotSet(const QString& value) {
    return value.isEmpty() ? kNotSet : value;
}

}  // namespace

void Analytics::Report(const QString& name, std::vector<Parameter> parameters) {
    const QString event = EventName(name).left(kLongestEventName);
    // A packageId given by the caller wins over the app's own.
    if (std::ranges::count(parameters, "packageId", &Parameter::key) == 0) {
        parameters.emplace_back("packageId", Utils::GetPackageId());
    }

    // The same parameters in four forms: everything for the log, wide numbers with the rest as
    // text, texts alone, and everything but nulls.
    json::object all, numbersAndTexts, texts, present;
    for (const Parameter& parameter : parameters) {
        // Masking comes first, so the sets hold only masked values. The two references are good
        // for this pass only: adding the next key may move the entries.
        const json::value& value = all[parameter.key] = MaskSecrets(parameter.key, parameter.value);
        const json::value& text = texts[parameter.key] = TextOf(value).toStdString();
        // A double 1.5 stays a number, while an int 5 becomes "5". The is_number check matters
        // because masking may have turned a number into text.
        numbersAndTexts[parameter.key] = parameter.isWideNumber && value.is_number() ? value : text;
        if (!value.is_null()) present[parameter.key] = value;
    }

    EventAnalytics::Get().LogEvent(event, numbersAndTexts);
    SocialAnalytics::Get().LogEvent(event, present);
    if (MattersToAttribution(event)) Attribution::Get().SendEvent(event, texts);
    PlatformAnalytics::Get().LogEvent(event, present);
    qInfo().noquote() << "[Analytics] " + event + " reported with params " + ToQString(JsonText(all));
}

void Analytics::ReportUserLogin() {
    const UserNode::Data* data = SessionManager::GetData();
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!data || !user) return;

    const ProviderInfo* account = SessionManager::GetUserInfo();
    // No account info means "Guest"; an account with an empty provider id gives "not_set".
    const QString provider = account ? OrNotSet(account->providerId) : "Guest";
    const auto& referrals = data->referralInfo;
    // Values left empty here, such as the level of a user without referral info, go out as
    // "not_set" from the loop below.
    const std::pair<QString, QString> properties[] = {
        {"name", user->displayName},
        {"email", user->email},
        {"provider", provider},
        {"tradeURL", MaskSecrets(data->tradeURL)},
        {"referrer", data->referrer},
        {"fromGetSocial", OrNotSet(data->referrer) == kNotSet ? "0" : "1"},
        {"itemsCount", QString::number(data->payouts.size())},
        {"coins", QString::number(data->coins)},
        {"acquisitionStatus", Get().ConversionValue("af_status")},
        {"acquisitionMediaSource", Get().ConversionValue("media_source")},
        {"acquisitionChannel", Get().ConversionValue("af_channel")},
        {"referralLevel", referrals ? QString::number(ShellPort::Get().GetReferralLevel(*referrals)) : QString()},
    };

    const QString userId = OrNotSet(SessionManager::GetUserID());
    EventAnalytics::Get().SetCollectionEnabled(true);
    EventAnalytics::Get().SetUserId(userId);
    CrashReporter::Get().SetUserId(userId);
    for (const auto& [property, value] : properties) {
        EventAnalytics::Get().SetUserProperty(property, OrNotSet(value));
        CrashReporter::Get().SetCustomKey(property, OrNotSet(value));
    }
    // "google.com" gives "signedInGOOGLE". The copy is needed because remove edits the string in
    // place.
    Report("signedIn" + QString(provider).remove(".com").toUpper());
}

QString Analytics::EventName(QString name) {
    static const QRegularExpression forbidden("[^A-Za-z0-9_]");
    return name.replace(forbidden, "_");
}

QString Analytics::TextOf(const json::value& value) {
    if (value.is_null()) return {};
    // Taken directly, because JSON text would put quotes around it.
    if (value.is_string()) return ToQString(value.get_string());
    // Written without an exponent: 0.00001 gives "0.00001", not "1e-05".
    if (value.is_double()) return QString::number(value.get_double(), 'f', QLocale::FloatingPointShortest);
    return ToQString(JsonText(value));
}
