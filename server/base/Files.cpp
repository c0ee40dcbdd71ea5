/*
 * Loads whole files into memory, as raw bytes or as a parsed JSON value. The JSON reader gets its
 * text from the byte reader, and turns an empty result into an exception.
 */
#include "server/base/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <boost/json/stream_parser.hpp>

namespace server {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

json::value ReadJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");

    json::stream_parser parser;
    json::error_code error;
    const size_t parsed = parser.write(*text, error);
    // Text that breaks off inside a value, such as `[1, 2`, passes `write` and fails only here.
    if (!error) parser.finish(error);
    if (error) {
        const auto line = 1 + std::count(text->begin(), text->begin() + parsed, '\n');
        throw std::runtime_error(file.string() + ", line " + std::to_string(line) + ": " + error.message());
    }
    return parser.release();
}

}  // namespace server
