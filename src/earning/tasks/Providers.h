#pragma once

#include <QStringList>

/// The form in which providers and tiles are compared: lower case, without blanks and hyphens.
QString NormalizeProvider(const QString& name);

namespace Utils {

/// Fills "[mainOfferwall]" with the provider that remote config names for today.
QString ProcessOfferwallProvider(QString provider);
/// Those whose tasks bring revenue.
QStringList GetActiveOfferwallProviders();

}  // namespace Utils
