/*
 * Checks web links, and takes a trade link apart into its partner and token, from which a link of
 * one fixed form can be built again.
 */
#include "core/records/TradeLinks.h"

#include <QUrl>
#include <QUrlQuery>

namespace Utils {

bool ValidateURL(const QString& url, bool httpsOnly) {
    const QUrl parsed(url);
    // QUrl lower-cases the scheme, so "HTTPS" matches as well.
    const bool isWeb = parsed.scheme() == "https" || (!httpsOnly && parsed.scheme() == "http");
    return isWeb && parsed.isValid() && !parsed.host().isEmpty();
}

bool ValidateSteamTradeURL(const QString& url) {
    return ValidateURL(url, true) && url.contains("partner=") && url.contains("token=");
}

std::optional<TradeURLParams> GetTradeURLParams(const QString& url) {
    // Decoding the whole link first turns "partner%3D12%26token%3Dab" into two ordinary query
    // items.
    const QUrl parsed(QUrl::fromPercentEncoding(url.toUtf8()));
    if (!parsed.isValid() || parsed.isRelative()) return std::nullopt;
    const QUrlQuery query(parsed);
    TradeURLParams params{query.queryItemValue("partner", QUrl::FullyDecoded),
                          query.queryItemValue("token", QUrl::FullyDecoded)};
    if (params.partner.isEmpty() || params.token.isEmpty()) return std::nullopt;
    return params;
}

QString CanonicalTradeURL(const TradeURLParams& params) {
    // The values arrive decoded, so they are encoded again: an "&" inside a token becomes "%26"
    // instead of starting another parameter.
    return kSteamCommunityURL + ("/tradeoffer/new/?partner=" + QUrl::toPercentEncoding(params.partner)) +
           "&token=" + QUrl::toPercentEncoding(params.token);
}

}  // namespace Utils
