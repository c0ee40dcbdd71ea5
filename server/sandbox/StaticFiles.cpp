#include "server/sandbox/StaticFiles.h"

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

}  // namespace

Response ServeStaticFile(Backend& backend, const Request& request) {
    // A Path takes no "..", slash or empty segment, so this stays inside the folder.
    Path relative = "files";
    for (const std::string& segment : request.captures) relative = relative / segment;

    const std::filesystem::path file = backend.settings.contentDir / relative.Text();
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw NotFound("There is no such file");
    return TextResponse(std::move(*bytes), ContentType(file));
}

}  // namespace server
