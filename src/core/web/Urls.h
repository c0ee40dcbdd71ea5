#pragma once

#include <QString>

#include "core/records/TradeLinks.h"

namespace Utils {

/// Fills placeholders such as "{uid}" and "{lang}". Those of the user record stay while there is none.
QString ProcessURL(QString url);

// The server config's "UrlAbbreviations", expanded and applied.
QString UncompressURL(QString url);
QString CompressURL(QString url);

}  // namespace Utils
