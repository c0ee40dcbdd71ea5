#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace server {

/// Writes one line to standard error. Never pass it a token, a code or a key.
void Log(std::string_view message);

std::string Describe(const std::exception_ptr& error);

}  // namespace server
