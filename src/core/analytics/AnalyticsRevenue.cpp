// What a user brings in and costs. A cost is reported as a negative revenue.

#include <algorithm>
#include <cmath>

#include <QRandomGenerator>

#include "core/ShellPort.h"
#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/util/Clock.h"
#include "core/util/Crypto.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/CrashReporter.h"

namespace {

constexpr auto kCurrency = "USD";

/// To whole multiples of 1 / `parts`, with halves going to the even one.
float Round(float amount, float parts) {
    // The half rule is nearbyint's under the default rounding mode: 0.125 with 100 parts is 12.5,
    // which goes to 12 and gives 0.12.
    return std::nearbyint(amount * parts) / parts;
}

// The time and a random number are hashed along with the subject, so reporting the same thing
// twice normally gives two different ids.
QString OneOffId(const QString& subject) {
    return Utils::MD5(subject + QString::number(Utils::GetTimestamp()) +
                      QString::number(QRandomGenerator::global()->bounded(100'000)));
}

bool IsActiveProvider(const QString& provider) {
    // Both sides of the comparison go through this, so "My-Offer Wall" and "myofferwall" count as
    // the same provider.
    const auto plain = [](const QString& name) { return name.toLower().remove('-').remove(' '); };
    return std::ranges::count(ShellPort::Get().GetActiveOfferwallProviders(), plain(provider), plain) > 0;
}

/// A service that fails stops neither the caller nor the reports after it.
void Guarded(const QString& subject, const std::function<void()>& report) {
    // Catches what derives from std::exception; anything else thrown still reaches the caller.
    try {
        report();
        qInfo().noquote() << "[Analytics] Reported" << subject;
    } catch (const std::exception& failure) {
        const QString message = "Could not report " + subject + ": " + failure.what();
        qWarning().noquote() << "[Analytics]" << message;
        CrashReporter::Get().LogException(message);
    }
}

json::object Revenue(const QString& amount) {
    return JsonObject({{"af_revenue", amount}, {"af_currency", kCurrency}});
}

}  // namespace

void Analytics::ReportItemPayout(const Item& item) {
    // Rounded to cents before the test, so a price of 0.004 becomes 0 and is not reported.
    const float amount = Round(item.price, 100);
    if (amount <= 0) return;

    // A payout of 2.5 is sent as "-2.5", while the log line below shows it as positive.
    json::object values = Revenue(TextOf(ToJson(-amount)));
    // An item without a payout type is reported as "steam".
    values["af_content_id"] = ToJson(item.payoutType.isEmpty() ? "steam" : item.payoutType);
    Guarded(
        QString("the payout of %1 (%2, %3 USD)").arg(item.name, OneOffId(item.id + item.name), TextOf(ToJson(amount))),
        [&] { Attribution::Get().SendEvent("item_payout", values); });
}

void Analytics::ReportOfferWallTaskRevenue(const UserNode::Data::LastTask& task) {
    // Four decimals are kept here, since a single task may pay less than a cent: 0.0042 stays,
    // 0.00004 becomes 0 and is dropped.
    const float revenue = Round(task.payoutUSD, 10'000);
    if (revenue <= 0 || !IsActiveProvider(task.prov)) return;

    // Made once, so that the log lines and the purchases that carry it can be matched across
    // services.
    const QString id = OneOffId(task.id);
    const QString amount = TextOf(ToJson(revenue));
    const auto send = [&](const QString& receiver, const std::function<void()>& report) {
        Guarded(QString("the revenue from %1 (%2, %3 USD) to %4").arg(task.prov, id, amount, receiver), report);
    };
    // A float is not a wide number, so Report hands this value to backend analytics as text;
    // LogPurchase on the next line passes the number itself.
    send("the event logs", [&] { Report("OfferwallRevenue", {{"value", revenue}, {"provider", task.prov}}); });
    send("backend analytics", [&] { EventAnalytics::Get().LogPurchase(id, kCurrency, revenue, task.prov); });
    send("social analytics", [&] { SocialAnalytics::Get().LogPurchase(revenue); });
    // The event is named after the provider: "My-Wall" gives "my_wall_revenue".
    send("attribution",
         [&] { Attribution::Get().SendEvent(EventName(task.prov).toLower() + "_revenue", Revenue(amount)); });
    send("referral analytics",
         [&] { ReferralAnalytics::Get().TrackItemPurchase(task.prov, revenue, kCurrency, Utils::GetDateTime(), id); });
    // Takes the task's own id rather than the one-off one, so a repeated report carries the same
    // id.
    send("platform analytics", [&] { PlatformAnalytics::Get().LogTransaction(task.id, revenue, kCurrency); });
}

void Analytics::ReportNonOrganicAcquisition() {
    // A cost of 0.033 goes out as "-0.033".
    const double cost = RemoteConfig::GetDouble("AppsFlyerNonOrganicAcquisitionCost", 0.033);
    Guarded("the cost of a non-organic install",
            [&] { Attribution::Get().SendEvent("af_non_organic_acquisition_cost", Revenue(TextOf(ToJson(-cost)))); });
}
