#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include <QString>

/// Remembers what each key was parsed into, so that a setting can be read every frame.
class ParsedCache {
public:
    /// `parse` gives a `std::optional<T>`, and is asked once per key and type. Null when it gave nothing.
    template <class T, class Parse>
    std::shared_ptr<const T> Get(const QString& key, Parse parse) {
        const auto [entry, isNew] = m_Entries.try_emplace({key, typeid(T)});
        if (isNew) {
            if (auto value = parse()) entry->second = std::make_shared<const T>(std::move(*value));
        }
        return std::static_pointer_cast<const T>(entry->second);
    }

    void Clear() { m_Entries.clear(); }

private:
    std::map<std::pair<QString, std::type_index>, std::shared_ptr<const void>> m_Entries;
};
