#pragma once

// The one JSON codec. A record is a struct listed with BOOST_DESCRIBE_STRUCT; its keys are its field names.
//
// Reading forgives: a missing key or a value of the wrong type leaves the field's start value, and a bad entry of a
// list or map is skipped. Null reads as a null text, an empty optional, or an empty list or map.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QStringList>
#include <boost/describe.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/json/OrderedMap.h"

namespace json = boost::json;

/// Records compare field by field.
using boost::describe::operators::operator==;

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.empty() ? "" : utf8.data(), qsizetype(utf8.size()));
}

/// Nothing when the text is not JSON, or nests more than 32 deep. The value takes its memory from `storage`.
std::optional<json::value> ParseJson(std::string_view text, json::storage_ptr storage = {});
std::string JsonText(const json::value& value);

namespace json_codec {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, QList<typename T::value_type>>;
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public>;

void LogSkippedEntry(const json::value& entry);

// Each Read answers false, and leaves `out` alone, when the value is of the wrong type.
bool Read(const json::value& in, bool& out);
bool Read(const json::value& in, int& out);
bool Read(const json::value& in, long& out);
bool Read(const json::value& in, long long& out);
bool Read(const json::value& in, float& out);
bool Read(const json::value& in, double& out);
bool Read(const json::value& in, QString& out);
bool Read(const json::value& in, json::value& out);
bool Read(const json::value& in, json::object& out);
template <class T>
bool Read(const json::value& in, std::optional<T>& out);
template <class T>
bool Read(const json::value& in, OrderedMap<T>& out);
template <List T>
bool Read(const json::value& in, T& out);
template <Record T>
bool Read(const json::value& in, T& out);

template <std::integral T>
json::value Write(T in) {
    return json::value(in);
}
json::value Write(float in);
json::value Write(double in);
json::value Write(const QString& in);
json::value Write(const char* in);
json::value Write(const std::string& in);
json::value Write(const json::value& in);
json::value Write(const json::object& in);
json::value Write(const json::array& in);
template <class T>
json::value Write(const std::optional<T>& in);
template <class T>
json::value Write(const OrderedMap<T>& in);
template <List T>
json::value Write(const T& in);
template <Record T>
json::value Write(const T& in);

template <class T>
bool Read(const json::value& in, std::optional<T>& out) {
    if (in.is_null()) {
        out.reset();
        return true;
    }
    // Not in place: clang takes a record nested in another for one that cannot be made without arguments.
    std::optional<T> value = T{};
    if (!Read(in, *value)) return false;
    out = std::move(value);
    return true;
}

template <class T>
bool Read(const json::value& in, OrderedMap<T>& out) {
    if (!in.is_object() && !in.is_null()) return false;
    out = {};
    if (in.is_null()) return true;
    out.reserve(in.get_object().size());
    for (const auto& entry : in.get_object()) {
        if (T value{}; Read(entry.value(), value)) {
            out[ToQString(entry.key())] = std::move(value);
        } else {
            LogSkippedEntry(entry.value());
        }
    }
    return true;
}

template <List T>
bool Read(const json::value& in, T& out) {
    if (!in.is_array() && !in.is_null()) return false;
    out.clear();
    if (in.is_null()) return true;
    for (const json::value& entry : in.get_array()) {
        if (typename T::value_type value{}; Read(entry, value)) {
            out.push_back(std::move(value));
        } else {
            LogSkippedEntry(entry);
        }
    }
    return true;
}

template <Record T>
bool Read(const json::value& in, T& out) {
    if (!in.is_object()) return false;
    boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
        if (const json::value* value = in.get_object().if_contains(field.name)) Read(*value, out.*field.pointer);
    });
    return true;
}

template <class T>
json::value Write(const std::optional<T>& in) {
    return in ? Write(*in) : json::value();
}

template <class T>
json::value Write(const OrderedMap<T>& in) {
    json::object out(in.size());
    for (const auto& [key, value] : in) out.emplace(key.toStdString(), Write(value));
    return out;
}

template <List T>
json::value Write(const T& in) {
    json::array out;
    out.reserve(in.size());
    for (const auto& entry : in) out.push_back(Write(entry));
    return out;
}

/// A field that is null, and starts as null, is left out: it reads back the same.
template <Record T>
json::value Write(const T& in) {
    [[maybe_unused]] static const T start{};
    json::object out;
    boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
        json::value value = Write(in.*field.pointer);
        if (!value.is_null() || !Write(start.*field.pointer).is_null()) out.emplace(field.name, std::move(value));
    });
    return out;
}

}  // namespace json_codec

template <class T>
json::value ToJson(const T& value) {
    return json_codec::Write(value);
}

struct JsonField {
    template <class T>
    JsonField(std::string_view key, const T& value) : key(key), value(ToJson(value)) {}

    std::string_view key;
    json::value value;
};

/// An object of anything that the codec writes: `JsonObject({{"payout_id", id}, {"item", item}})`.
json::object JsonObject(std::initializer_list<JsonField> fields);

/// Nothing when the value is null or of the wrong type for a T.
template <class T>
std::optional<T> TryFromJson(const json::value& value) {
    std::optional<T> result;
    json_codec::Read(value, result);
    return result;
}

/// The fallback when the value is null or of the wrong type for a T.
template <class T>
T FromJson(const json::value& value, T fallback = {}) {
    return TryFromJson<T>(value).value_or(std::move(fallback));
}

template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
    // The tree lives only until it has been read, so it takes its memory in a few large blocks, freed at once.
    json::monotonic_resource memory;
    const auto value = ParseJson(text, &memory);
    return value ? TryFromJson<T>(*value) : std::nullopt;
}

/// The value under `key`; nothing when it is missing, null or of the wrong type.
template <class T>
std::optional<T> TryField(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    return value ? TryFromJson<T>(*value) : std::nullopt;
}

template <class T>
T Field(const json::object& object, std::string_view key, T fallback = {}) {
    return TryField<T>(object, key).value_or(std::move(fallback));
}
