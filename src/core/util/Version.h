#pragma once

#include <QString>

namespace Utils {

/// False too when either is not two to four numbers joined by dots. 1.2 comes before 1.2.0.
bool IsNewerVersion(const QString& version, const QString& than);

/// Offers the newest version when this one is older. True when the user may not go on without it.
bool IsVersionLocked();

}  // namespace Utils
