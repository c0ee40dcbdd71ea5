#pragma once

#include "core/records/Json.h"

// What goes into a log or a report passes through these first.

/// Hides the token of every trade link in the text.
QString MaskSecrets(QString text);
/// The same at any depth, and hides what is stored under the name of a code or a token.
json::value MaskSecrets(std::string_view key, json::value value);
