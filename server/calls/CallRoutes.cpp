/*
 * Turns HTTP requests into function calls. A direct call names its function in the path and has
 * its arguments as the body; a proxied one wraps both in a body that must first prove itself. The
 * two then share one dispatch, which answers "getConfig" from prepared text and hands other names
 * to `Invoke`. The remote config has a route of its own.
 */
#include "server/Backend.h"
#include "server/Routes.h"
#include "server/accounts/Tokens.h"
#include "server/calls/Invocation.h"

namespace server {
namespace {

constexpr size_t kLongestIdempotencyKey = 256;

void Dispatch(Backend& backend, const Request& request, const QString& name, Arguments args, const Respond& respond) {
    // Answered before the token is looked at, so a direct call needs no sign-in for it.
    if (name == "getConfig") {
        return respond(
            JsonTextResponse(backend.config.ServerConfig(EditionOf(args), backend.Now(), request.ip, request.country)));
    }
    const std::string_view key = request.Header("Idempotency-Key");
    if (key.size() > kLongestIdempotencyKey) throw BadRequest("The Idempotency-Key is longer than 256 bytes");
    // `Invoke` returns before the call is finished, so the token, key and addresses are copied out
    // of the request.
    Invocation invocation{.name = name,
                          .args = std::move(args),
                          .idToken = std::string(request.Bearer()),
                          .idempotencyKey = QString::fromLatin1(key.data(), qsizetype(key.size())),
                          .ip = ToQString(request.ip),
                          .country = ToQString(request.country)};
    Invoke(backend, std::move(invocation), respond);
}

}  // namespace

void CallFunction(Backend& backend, const Request& request, const Respond& respond) {
    Dispatch(backend, request, ToQString(request.captures[1]), request.Json(), respond);
}

void CallThroughProxy(Backend& backend, const Request& request, const Respond& respond) {
    const QString uid =
        backend.Read([&](TreeReader& tree) { return Authenticate(tree, request.Bearer(), backend.Now()).uid; });
    const Arguments body = request.Json();
    if (!SameSecret(body.Find<QString>("apiKey").value_or("").toStdString(), backend.settings.secrets.proxyApiKey)) {
        throw Forbidden("The API key is wrong");
    }
    // The body's uid is only compared: the call itself runs as the user of the ID token.
    if (Arguments(body.Get<json::object>("auth")).Get<QString>("uid") != uid) {
        throw Forbidden("The ID token belongs to another user");
    }
    // The inner "data" takes the place of a direct call's body, so "packageId" is looked up there.
    Dispatch(backend, request, body.Text("name"), Arguments(body.Get<json::object>("data")), respond);
}

void GetRemoteConfig(Backend& backend, const Request& request, const Respond& respond) {
    respond(JsonTextResponse(backend.config.RemoteConfig(EditionOfPackage(ToQString(request.Parameter("packageId"))))));
}

}  // namespace server
