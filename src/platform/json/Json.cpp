/*
 * Turns JSON text into value trees and back, and converts the plain types on which the header's
 * templates for lists, maps, optionals and records rest. A read reports a misfit by its result,
 * which lets those templates keep a start value or skip an entry. A write turns a null text or a
 * number that JSON cannot express into null.
 */
#include "platform/json/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <QDebug>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

// The tree goes on using `storage` after the move into the result, so a resource passed by plain
// pointer must outlive the returned value.
std::optional<json::value> ParseJson(std::string_view text, json::storage_ptr storage) {
    json::error_code error;
    json::value value = json::parse(text, error, std::move(storage));
    if (error) return std::nullopt;
    return std::optional<json::value>(std::in_place, std::move(value));
}

std::string JsonText(const json::value& value) {
    return json::serialize(value);
}

json::object JsonObject(std::initializer_list<JsonField> fields) {
    json::object object(fields.size());
    // A repeated key keeps its last value.
    for (const JsonField& field : fields) object.insert_or_assign(field.key, field.value);
    return object;
}

namespace json_codec {
namespace {

/// Any JSON number serves, as long as it fits: 3.0 is an integer, 3.5 is not.
template <class Number>
bool ReadNumber(const json::value& in, Number& out) {
    json::error_code error;
    const auto number = in.to_number<Number>(error);
    // 3000000000 does not fit a 32-bit int and sets the error, while 1e300 read as a float turns
    // infinite without one. `out` is written only after both tests.
    if (error || !std::isfinite(double(number))) return false;
    out = number;
    return true;
}

}  // namespace

void LogSkippedEntry(const json::value& entry) {
    // Null entries are dropped without a warning.
    if (!entry.is_null()) qWarning() << "[Json] Skipped an entry of the wrong type:" << to_string(entry.kind()).data();
}

bool Read(const json::value& in, bool& out) {
    if (in.is_bool()) out = in.get_bool();
    return in.is_bool();
}

bool Read(const json::value& in, int& out) {
    return ReadNumber(in, out);
}

bool Read(const json::value& in, long& out) {
    return ReadNumber(in, out);
}

bool Read(const json::value& in, long long& out) {
    return ReadNumber(in, out);
}

bool Read(const json::value& in, float& out) {
    return ReadNumber(in, out);
}

bool Read(const json::value& in, double& out) {
    return ReadNumber(in, out);
}

bool Read(const json::value& in, QString& out) {
    if (!in.is_string() && !in.is_null()) return false;
    // An empty JSON string gives an empty text that is not null, so null and "" stay apart when
    // written back.
    out = in.is_null() ? QString() : ToQString(in.get_string());
    return true;
}

bool Read(const json::value& in, json::value& out) {
    out = in;
    return true;
}

bool Read(const json::value& in, json::object& out) {
    if (in.is_object()) out = in.get_object();
    return in.is_object();
}

json::value Write(float in) {
    // By way of its shortest digits, so that 0.1f is written as 0.1 and not as 0.10000000149.
    char digits[32];
    double widened = 0;
    // `to_chars` adds no terminator, so `ptr` marks the end of the digits. An infinite float
    // passes through as "inf" and ends as null.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), in).ptr, widened);
    return Write(widened);
}

json::value Write(double in) {
    return std::isfinite(in) ? json::value(in) : json::value();
}

json::value Write(const QString& in) {
    return in.isNull() ? json::value() : json::value(in.toStdString());
}

json::value Write(const char* in) {
    return json::value(in);
}

json::value Write(const std::string& in) {
    return json::value(in);
}

json::value Write(const json::array& in) {
    return in;
}

json::value Write(const json::value& in) {
    return in;
}

json::value Write(const json::object& in) {
    return in;
}

}  // namespace json_codec
