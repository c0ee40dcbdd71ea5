#pragma once

#include <QString>

#include "core/analytics/Masking.h"
#include "platform/sdk/CrashReporter.h"

namespace Utils {

/// Tells the crash reporter of a request to the server that failed, and answers a message that is fit for the log.
inline QString GetBackendException(const QString& error) {
    const QString message = MaskSecrets(error);
    CrashReporter::Get().LogException(message);
    return message;
}

}  // namespace Utils
