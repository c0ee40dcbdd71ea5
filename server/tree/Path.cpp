/*
 * Builds node addresses as text joined by slashes and takes them apart again. Parse and operator/
 * both go through Append, which checks the segment it adds, so the other methods can count on text
 * with no empty segment and no slash at either end. An empty text is the root, at depth 0.
 */
#include "server/tree/Path.h"

#include <algorithm>

#include <QByteArrayView>

#include "server/base/Errors.h"

namespace server {
namespace {

constexpr size_t kLongestSegment = 256;
constexpr size_t kDeepest = 16;

bool IsSegment(std::string_view text) {
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/'; };
    return !text.empty() && text.size() <= kLongestSegment && text != "." && text != ".." &&
           std::ranges::none_of(text, forbidden) && QByteArrayView(text).isValidUtf8();
}

}  // namespace

Path Path::Parse(std::string_view text) {
    Path path;
    for (const std::string_view segment : SplitAtSlashes(text)) path.Append(segment);
    return path;
}

Path Path::operator/(std::string_view segment) const {
    Path child = *this;
    child.Append(segment);
    return child;
}

void Path::Append(std::string_view segment) {
    if (!IsSegment(segment)) {
        throw BadRequest(
            "A key must be 1 to 256 bytes of UTF-8 without slashes or control characters, and not . or ..");
    }
    if (Depth() == kDeepest) throw BadRequest("The path is too deep");
    if (!m_Text.empty()) m_Text += '/';
    m_Text += segment;
}

size_t Path::Depth() const {
    return m_Text.empty() ? 0 : 1 + std::ranges::count(m_Text, '/');
}

std::vector<std::string_view> Path::Segments() const& {
    return SplitAtSlashes(m_Text);
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is the name.
std::string_view Path::Name() const& {
    return std::string_view(m_Text).substr(m_Text.rfind('/') + 1);
}

// Cuts at the slash after the last wanted segment: for "a/b/c" and depth 2, `end` goes 0, 1, 3 and
// the result is "a/b". Depth 0 gives the root, and a depth beyond the path's own gives the whole
// path.
Path Path::Prefix(size_t depth) const {
    size_t end = 0;
    for (size_t i = 0; i < depth && end != std::string::npos; ++i) end = m_Text.find('/', end + 1);
    Path prefix;
    prefix.m_Text = m_Text.substr(0, end);
    return prefix;
}

Path EditionNode(const char* node, AppVariant edition) {
    return Path::Parse(EditionNodePath(node, edition).toStdString());
}

// Keeps empty parts, so "a//b" or "a/" yields one that Append then refuses. An empty text yields
// no parts, which Parse turns into the root.
std::vector<std::string_view> SplitAtSlashes(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (size_t slash; (slash = text.find('/')) != std::string_view::npos; text.remove_prefix(slash + 1)) {
        parts.push_back(text.substr(0, slash));
    }
    parts.push_back(text);
    return parts;
}

}  // namespace server
