/*
 * Finds a game pass id in what the user typed and decides whether that pass will do for a payout.
 * GetGamepassIdFromString yields an id or an empty text, CheckGamepassId judges the id alone, and
 * CheckGamepass judges the product info. Both checks return the first fault they meet, or nothing
 * when the pass will do, and both ask WasUsed about the session's earlier payouts.
 */
#include "store/payouts/GamepassChecks.h"

#include <QRegularExpression>

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/records/PayoutRules.h"
#include "core/session/SessionManager.h"
#include "ui/Markup.h"

namespace Utils {
namespace {

constexpr double kMaxGamepassIdValue = 1e15;

// The length is counted on the text as written and both bounds are exclusive, so the defaults 7
// and 11 let 8 to 10 characters through. "00000000" is long enough but fails, because the value
// must be above zero.
bool IsGamepassId(const QString& text) {
    static const QRegularExpression number(R"(\A\+?[0-9][0-9,]*(\.[0-9]*)?\z)");
    if (!number.match(text).hasMatch()) return false;
    const double value = QString(text).remove(',').toDouble();
    return value > std::max(0.0, RemoteConfig::GetDouble("MinGamepassIdValue", 0)) && value < kMaxGamepassIdValue &&
           text.size() > RemoteConfig::GetLong("MinGamepassIdLength", 7) &&
           text.size() < RemoteConfig::GetLong("MaxGamepassIdLength", 11);
}

// False without a session, for an empty value, or while the remote switch is off, which is its
// default.
bool WasUsed(QString Item::*field, const QString& value) {
    const auto* data = SessionManager::GetData();
    if (!data || value.isEmpty() || !RemoteConfig::GetBool("RobuxPayoutCheckDuplicate", false)) return false;
    return std::ranges::any_of(data->payouts, [&](const auto& entry) { return entry.second.*field == value; });
}

}  // namespace

int CalculateGamepassPrice(int amount) {
    return GamepassPriceFor(amount, GetConfigValue<float>("GamepassCreatorEarningsRate", kDefaultEarningsRate));
}

QString GetGamepassIdFromString(const QString& text) {
    for (const QString& piece : text.split('/')) {
        if (IsGamepassId(piece.trimmed())) return piece.trimmed();
    }
    // Reached only when no whole piece between slashes is an id: "id=12345678" fails as a piece,
    // but its run of digits passes under the default lengths.
    static const QRegularExpression digits("[0-9]+");
    for (const QRegularExpressionMatch& run : digits.globalMatch(text)) {
        if (IsGamepassId(run.captured())) return run.captured();
    }
    return "";
}

std::optional<GamepassFault> CheckGamepassId(const QString& id) {
    if (id.isEmpty()) return GamepassFault{"ROBUX_PAYOUT_WRONG_GAMEPASS_ID_OR_URL", {}, true};
    if (WasUsed(&Item::gamepassAssetId, id)) return GamepassFault{"ROBUX_CREATE_NEW_GAMEPASS", {}, true};
    return std::nullopt;
}

std::optional<GamepassFault> CheckGamepass(const RobloxGamepassInfo& info, int expectedPrice) {
    if (WasUsed(&Item::gamepassProductId, info.ProductId)) return GamepassFault{"ROBUX_CREATE_NEW_GAMEPASS", {}, true};

    const auto* user = SessionManager::GetUserManaged();
    const QString ownName = user ? user->displayName : QString();
    if (RemoteConfig::GetBool("RobuxPayoutCheckCreator", true) &&
        (info.Creator.Id.isEmpty() || info.Creator.Name != ownName)) {
        return GamepassFault{"ROBUX_PAYOUT_WRONG_GAMEPASS_CREATOR", {Literal(ownName)}};
    }

    bool hasPrice = false;
    const int price = info.PriceInRobux.toInt(&hasPrice);
    if (info.ProductType.isNull() || !hasPrice || info.IsForSale != "true" || info.ProductId.isEmpty()) {
        return GamepassFault{"ROBUX_PAYOUT_GAMEPASS_NOT_ON_SALE"};
    }
    // Case and spaces do not matter: "Game Pass" is compared as "gamepass".
    if (RemoteConfig::GetBool("RobuxPayoutCheckProductType", true) &&
        !info.ProductType.toLower().remove(' ').contains("pass")) {
        return GamepassFault{"ROBUX_PAYOUT_WRONG_GAMEPASS_PRODUCT_TYPE", {}, true};
    }
    // The price must match exactly. The fault does not ask for the input to be cleared, unlike
    // those for a wrong id or a used pass.
    if (price != expectedPrice) {
        return GamepassFault{"ROBUX_PAYOUT_WRONG_GAMEPASS_PRICE",
                             {QString::number(expectedPrice), QString::number(price)}};
    }
    return std::nullopt;
}

}  // namespace Utils
