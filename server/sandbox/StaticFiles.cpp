#include "server/sandbox/StaticFiles.h"

#include <QRegularExpression>

#include "server/Backend.h"
#include "server/base/Files.h"

namespace server {
namespace {

std::string ContentType(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {".css", "text/css"},       {".html", "text/html; charset=utf-8"}, {".jpg", "image/jpeg"},
        {".js", "text/javascript"}, {".json", "application/json"},         {".png", "image/png"},
        {".svg", "image/svg+xml"},  {".txt", "text/plain; charset=utf-8"},
    };
    const auto type = types.find(file.extension());
    return type == types.end() ? "application/octet-stream" : type->second;
}

/// A picture host scales "hat.png/256x256" to that size. The stand-in serves the picture as it is.
bool IsThumbnailSize(const std::string& segment) {
    static const QRegularExpression size(R"(\A\d+x\d+\z)");
    return size.match(ToQString(segment)).hasMatch();
}

}  // namespace

Response ServeStaticFile(Backend& backend, const Request& request) {
    // A Path takes no "..", slash or empty segment, so this stays inside the folder.
    Path relative = "files";
    for (const std::string& segment : request.captures) {
        if (!IsThumbnailSize(segment)) relative = relative / segment;
    }

    const std::filesystem::path file = backend.settings.contentDir / relative.Text();
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw NotFound("There is no such file");
    return TextResponse(std::move(*bytes), ContentType(file));
}

std::string SandboxAvatarUrl(uint64_t number) {
    constexpr int kAvatars = 4;
    return "{server}/sandbox/files/avatars/" + std::to_string(number % kAvatars) + ".png";
}

}  // namespace server
