#pragma once

#include "platform/json/Json.h"

// JSON files in the data folder that only their owner can read.

/// Empty when the file is missing or damaged.
json::object ReadPrivateFile(const QString& name);
/// Writes it whole or not at all.
void WritePrivateFile(const QString& name, const json::object& contents);
void RemovePrivateFile(const QString& name);
