#pragma once

#include "core/records/Json.h"
#include "server/base/Errors.h"

namespace server {

/// Parses JSON that came from outside. Broken or deeply nested text is a 400 that names `what` it was.
json::value ParseInput(std::string_view text, const std::string& what);

/// A map that a client sent. Unlike the forgiving record codec, it answers a wrong type with a 400.
class Arguments {
public:
    Arguments() = default;
    explicit Arguments(json::object values) : m_Values(std::move(values)) {}
    static Arguments Parse(std::string_view body);

    /// Nothing when the key is missing or null.
    template <class T>
    std::optional<T> Find(const std::string& key) const {
        const json::value* value = m_Values.if_contains(key);
        if (!value || value->is_null()) return std::nullopt;
        std::optional<T> result = TryFromJson<T>(*value);
        if (!result) throw BadRequest('"' + key + "\" has the wrong type or is out of range");
        return result;
    }

    template <class T>
    T Get(const std::string& key) const {
        std::optional<T> result = Find<T>(key);
        if (!result) throw BadRequest('"' + key + "\" is missing");
        return std::move(*result);
    }

    /// A text of 1 to `longest` characters.
    QString Text(const std::string& key, int longest = 256) const;
    /// A whole number of at least 1.
    int Positive(const std::string& key) const;

    const json::object& Values() const { return m_Values; }

private:
    json::object m_Values;
};

}  // namespace server
