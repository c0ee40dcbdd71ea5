#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/records/Json.h"

namespace server {

/// Nothing when there is no such regular file, or it cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Throws an error that names the file and the fault, with its line.
json::value ReadJsonFile(const std::filesystem::path& file);

}  // namespace server
