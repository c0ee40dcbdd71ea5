#pragma once

#include "platform/backend/DatabaseEvent.h"

/// Logs what a watched node has sent, and gives its value if that is a T.
template <class T>
std::optional<T> ReadLogged(const DatabaseEvent& event, const char* logPrefix) {
    if (event.Failed()) qWarning().noquote() << logPrefix << "changed error:" << event.error;
    if (event.Failed() || event.value.is_null()) return std::nullopt;

    qInfo().noquote() << logPrefix << "response:" << ToQString(JsonText(event.value));
    const auto value = event.As<T>();
    if (!value) qWarning().noquote() << logPrefix << "of the wrong type";
    return value;
}
