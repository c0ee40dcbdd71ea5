#pragma once

#include "core/backend/Functions.h"
#include "shell/widgets/ButtonLoader.h"

/// A `ServerCall` that waits in its button rather than under the spinner. No tap gets through until the button has
/// shown the outcome; only then does `onSuccess` or `onError` run, or the connection-error popup offer its retry.
struct LoaderCall {
    QPointer<ButtonLoader> button;
    QString function;
    json::object arguments;
    Action onSuccess;
    /// The user has already been shown the error.
    Action onError;
    QString idempotencyKey = Functions::NewIdempotencyKey();

    void Send() const;

private:
    void Finish(Functions::Code code) const;
};
