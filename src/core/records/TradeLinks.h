#pragma once

#include <optional>

#include <QString>

inline constexpr QLatin1String kSteamCommunityURL{"https://steamcommunity.com"};

namespace Utils {

/// Whether it is an absolute web address.
bool ValidateURL(const QString& url, bool httpsOnly);
bool ValidateSteamTradeURL(const QString& url);

struct TradeURLParams {
    QString partner;
    QString token;
};
/// Nothing unless the link has both.
std::optional<TradeURLParams> GetTradeURLParams(const QString& url);
QString CanonicalTradeURL(const TradeURLParams& params);

}  // namespace Utils
