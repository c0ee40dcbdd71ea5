#pragma once

#include <optional>

#include <QString>

namespace Utils {

/// Fills placeholders such as "{uid}" and "{lang}". Those of the user record stay while there is none.
QString ProcessURL(QString url);

// The server config's "UrlAbbreviations", expanded and applied.
QString UncompressURL(QString url);
QString CompressURL(QString url);

/// Whether it is an absolute web address.
bool ValidateURL(const QString& url, bool httpsOnly);
bool ValidateSteamTradeURL(const QString& url);

struct TradeURLParams {
    QString partner;
    QString token;
};
/// Nothing unless the link has both.
std::optional<TradeURLParams> GetTradeURLParams(const QString& url);

}  // namespace Utils
