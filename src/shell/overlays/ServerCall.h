#pragma once

#include "core/backend/Functions.h"

/// The usual way for a screen to call a server function: under the spinner, and with the connection-error popup when
/// no answer comes. Its retry repeats the call under the same idempotency key, so one tap is booked once.
///
///     ServerCall{.function = "claimPromoCode", .arguments = ..., .onSuccess = {this,
///     &PromoCodePopup::Claimed}}.Send();
///
/// Exactly one of `onSuccess`, `onError` and `onGiveUp` runs.
struct ServerCall {
    QString function;
    json::object arguments;
    Callback<const json::object& /*answer*/> onSuccess;
    /// The user has already been shown the error.
    Callback<const QString& /*tag*/> onError;
    /// No answer came, and the user left the connection-error popup.
    Action onGiveUp;
    bool spinner = true;
    QString idempotencyKey = Functions::NewIdempotencyKey();

    void Send() const;
};
