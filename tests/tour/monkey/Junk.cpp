/*
 * Makes bad input for the monkey: text for fields, and remote config with values spoilt. Each
 * choice comes from the caller's dice, so a seed brings back the same junk as long as lists and
 * draws keep their order. Config is spoilt by copying a key's value and replacing something at a
 * random depth inside it, so that much of its shape survives and the damage gets past the
 * outermost checks.
 */
#include "tests/tour/monkey/Junk.h"

#include "tests/app/support/DemoPrizes.h"

namespace {

/// The app reads these too, and the demo leaves them to their fallbacks.
const QStringList kOptionalKeys =
    QString(
        "CaseOpeningConfirmationPriceMin ConnectionProblemsConfig DisplayNameAbandonedPhrases FunctionErrorCooldown "
        "HomeRafflesActive ItemDropOptionsAutoOpen MainOfferwallByTime MarketBeta MarketDefaultPriceFilterMin "
        "MarketDefaultPriceFilterMultiplier MarketHashesDicCacheTime MarketHashesDicUrl MaxGamepassIdLength "
        "MinGamepassIdLength MinGamepassIdValue NetworkNotReachablePopupDelay NewestVersion "
        "PayoutExpirationReminderHours PayoutRetryTimeout PromoCodesAccessible ProvablyFairURL QuizCacheTimeMax "
        "QuizLivesForRewarded QuizLivesRewardedAdMaxAmount QuizReminderTime RafflesActive RobloxDataRefreshInterval "
        "RobuxGamepassSearchActive RobuxGamepassSearchInstantPayoutMode SkinsTabDefaultPage SteamDataRefreshInterval "
        "SteamOfferTimeout SuccessfullPayoutMaxPeriodDays SuccessfullPayoutMinPeriodSeconds TasksActive "
        "TasksTabDefaultPage")
        .split(' ');

const json::array kJunkValues = ParseJson(R"([
    null, true, false, 0, 1, -1, 0.5, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808, 1e300,
    "", " ", "junk", "NaN", "#zz", "{broken", "[1] {0} %1", "<b><color=red><size=-5>", "1/0", "resources://nothing",
    "{server}/nothing", "{server}/sandbox/files/help.html", "file:///etc/passwd",
    [], [null], [[]], [{}], [1, "a"], {}, {"english": 1}
])")
                                    .value()
                                    .as_array();

// Steps into a random element of a non-empty list or record five times in six, and otherwise
// replaces the value where it stands. For {"a": [1, 2]} the whole record goes with a chance of
// 1/6, the list with 5/36, and one of the numbers with 25/36. Empty containers and plain values
// are always replaced.
void Spoil(json::value& value, Dice& dice) {
    if (json::array* list = value.if_array(); list && !list->empty() && !dice.OneIn(6))
        return Spoil((*list)[dice.Below(std::ssize(*list))], dice);
    if (json::object* record = value.if_object(); record && !record->empty() && !dice.OneIn(6))
        return Spoil(record->begin()[dice.Below(std::ssize(*record))].value(), dice);
    value = dice.Pick(kJunkValues);
}

}  // namespace

QString JunkText(Dice& dice) {
    if (dice.OneIn(2))
        return dice.Pick<QString>({kTradeLink, "block builder", "Sam Lee", "TESTCODE", "sam@mail.example", "5", "400",
                                   "a", "123456789", "roblox.com/game-pass/123456789"});
    // The other half of the draws: empty, out of range, with markup or path characters, in several
    // scripts, or 300 letters wide.
    return dice.Pick<QString>({"", " ", "0", "-1", "0,5", "99999999999999999999", "../a/b.#$[]", "[1] {0} %1 %s",
                               "<b><img src='qrc:/nothing'>", "\"'\\; --", "Żółć 你好 🙂 \u202eabc",
                               QString(300, 'W')});
}

json::object SpoiltKeys(const json::object& config, Dice& dice) {
    json::object keys;
    // Drawn once per config, so that some starts are badly damaged and others barely: 2 spoils
    // about half the keys, 12 about one in twelve.
    const int rarity = dice.Pick({2, 4, 12});
    for (const auto& [key, value] : config) {
        if (!dice.OneIn(rarity)) continue;
        // Copies the value into the result and spoils that copy, leaving config as it was. The
        // reference is used up before the next key is inserted, which could move the values.
        json::value& spoilt = keys[key] = value;
        for (int times = dice.Pick({1, 2, 8}); times > 0; --times) Spoil(spoilt, dice);
    }
    for (const QString& key : kOptionalKeys) {
        // Half as likely as for the config's own keys: at rarity 2, one optional key in four. No
        // fitting value is at hand to spoil, so the junk stands alone.
        if (dice.OneIn(2 * rarity)) keys[key.toStdString()] = dice.Pick(kJunkValues);
    }
    return keys;
}
