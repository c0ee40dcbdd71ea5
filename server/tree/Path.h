#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "core/records/AppVariant.h"

namespace server {

/// The address of a node: `Path("Raffles") / id / "winner"`.
///
/// `/` adds exactly one segment, and throws a 400 for one that is empty, overlong, "." or "..", or holds a slash or a
/// control character. So a client's text can name a child, but never lead anywhere else.
class Path {
public:
    Path() = default;
    Path(const char* literal) : Path(Parse(literal)) {}
    static Path Parse(std::string_view text);

    Path operator/(std::string_view segment) const;
    Path operator/(const std::string& segment) const { return *this / std::string_view(segment); }
    Path operator/(const char* segment) const { return *this / std::string_view(segment); }
    Path operator/(const QString& segment) const { return *this / segment.toStdString(); }

    const std::string& Text() const { return m_Text; }
    size_t Depth() const;
    /// Views into this path.
    std::vector<std::string_view> Segments() const&;
    std::string_view Name() const&;
    /// The ancestor with `depth` segments.
    Path Prefix(size_t depth) const;

    bool operator==(const Path&) const = default;

private:
    void Append(std::string_view segment);

    std::string m_Text;
};

/// The edition's own copy of a shared node, such as "RafflesRoblox" for "Raffles".
Path EditionNode(const char* node, AppVariant edition);

inline Path UserPath(const QString& uid) {
    return Path("Users") / uid;
}

std::vector<std::string_view> SplitAtSlashes(std::string_view text);

}  // namespace server
