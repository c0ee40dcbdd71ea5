/*
 * Posts a report to the sender's own path on the sandbox server under a fresh random id, and
 * passes on whether the request succeeded.
 */
#include "sandbox/SandboxNetwork.h"

#include "core/util/Random.h"
#include "platform/backend/Http.h"

void SendSandboxPostback(const QString& sender, json::object report, Callback<bool> done) {
    report["id"] = ToJson(Utils::GenerateRandomString(24));
    Http::Get().Send(HttpRequest::Json("POST", ServerUrl("/sandbox/postbacks/" + UrlEncoded(sender)), report),
                     {Http::instance, [done](const HttpResponse& response) { done(response.Succeeded()); }});
}
