/*
 * Sends a named call to the server and brings each outcome to one place, Finish. Call completes
 * the arguments, fixes the idempotency key and picks the route from the remote config: direct,
 * direct with the proxy as a second try, or proxy at once. CallDirect and CallProxy turn the HTTP
 * response into an answer or nothing, and Finish logs, reports and tells the caller. The count of
 * direct faults is the state that calls share, and it decides when the fallback mode stops trying
 * the direct way first.
 */
#include "core/backend/Functions.h"

#include <QUuid>

#include "core/analytics/Analytics.h"
#include "core/analytics/Masking.h"
#include "core/backend/ErrorTags.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/util/Scenes.h"
#include "platform/Settings.h"
#include "platform/sdk/CrashReporter.h"

namespace {

Functions::ProxyMode CurrentProxyMode() {
    using enum Functions::ProxyMode;
    const QString name = RemoteConfig::GetString("FunctionsProxyMode", "OFF");
    // A name other than "ON" or "FALLBACK", in exactly this spelling, counts as OFF.
    return name == "ON" ? ON : name == "FALLBACK" ? FALLBACK : OFF;
}

/// Who is calling, as the proxy expects to be told. The user's provider joins the record's identities.
json::object ProxyAuth() {
    QStringList withoutRecord;
    UserNode::Data* data = SessionManager::GetData();
    // A reference, so that a provider added below lands in the session's own record and is found
    // there next time. The local list takes its place when there is no record.
    QStringList& identities = data ? data->identities : withoutRecord;
    const ProviderInfo* info = SessionManager::GetUserInfo();
    const QString provider = info ? info->providerId : "anonymous";
    if (!provider.contains("anonymous", Qt::CaseInsensitive) && !identities.contains(provider)) identities << provider;

    json::object identityKeys;
    // The identities become keys that each hold an empty object; the names alone carry the
    // information.
    for (const QString& identity : identities) identityKeys[identity.toStdString()].emplace_object();
    const json::object claims = JsonObject({{"sign_in_provider", provider}, {"identities", identityKeys}});
    return JsonObject({{"uid", SessionManager::GetUserID()}, {"token", JsonObject({{"firebase", claims}})}});
}

HttpRequest Post(const QString& url, const json::object& body, const QString& idempotencyKey) {
    HttpRequest request = HttpRequest::Json("POST", url, body);
    request.headers["Idempotency-Key"] = idempotencyKey.toUtf8();
    return request;
}

void ReportLatency(const QString& event, double start) {
    Analytics::Report(event, {{"latency", float(Time::Now() - start)}});
}

/// Once under the function's name, with its arguments, and once for all functions.
void ReportOutcome(const QString& event, const QString& function, const json::object& arguments) {
    std::vector<Analytics::Parameter> parameters;
    for (const auto& argument : arguments) {
        // The authCode argument is kept out of the analytics parameters.
        if (argument.key() != "authCode") parameters.emplace_back(argument.key(), argument.value());
    }
    Analytics::Report(event + '_' + function, std::move(parameters));
    Analytics::Report(event);
}

}  // namespace

QString Functions::NewIdempotencyKey() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void Functions::Call(const QString& name, json::object arguments, Completion done, const QString& idempotencyKey) {
    // emplace leaves a key that exists already untouched, so a value that the caller passes under
    // one of these names wins.
    arguments.emplace("platform", Settings::Get().PlatformName().toStdString());
    arguments.emplace("packageId", Utils::GetPackageId().toStdString());
    arguments.emplace("rcParam", RemoteConfig::GetString("FunctionParam_" + name).toStdString());
    // The key is settled here, once per call, so that a direct try and the proxy try after it
    // carry the same one.
    const Request request{name, std::move(arguments), idempotencyKey.isEmpty() ? NewIdempotencyKey() : idempotencyKey,
                          std::move(done)};

    Functions& self = Get();
    const QString proxyUrl = RemoteConfig::GetString("FunctionsProxyURL");
    // Without a proxy address the mode does not matter, and the call goes direct.
    const ProxyMode mode = proxyUrl.isEmpty() ? ProxyMode::OFF : CurrentProxyMode();
    if (mode == ProxyMode::OFF) return self.CallDirect(request, {});
    // With the default limit of 3, calls go direct while the count is 0, 1 or 2, and each may
    // still fall back to the proxy by itself. From 3 on they go to the proxy at once. Proxy
    // answers do not change the count.
    if (mode == ProxyMode::FALLBACK &&
        self.m_FunctionsFaultCount < RemoteConfig::GetLong("FunctionsProxyFaultCountFallback", 3)) {
        return self.CallDirect(request, proxyUrl);
    }
    self.CallProxy(request, proxyUrl);
}

void Functions::CallDirect(const Request& request, const QString& fallbackUrl) {
    const QString region = RemoteConfig::GetString("FunctionsRegion", "us-central1");
    qInfo().noquote() << "[Functions] Calling" << request.name << "in" << region;

    const auto onAnswer = [=, this, start = Time::Now()](const HttpResponse& response) {
        ReportLatency("cloudFunctionLatency", start);
        // Takes a successful status and a JSON object together; either one missing makes it a
        // fault.
        const auto answer = response.Succeeded() ? response.Object() : std::nullopt;
        // A refusal under "error" also resets the count, because it shows that the direct way
        // works.
        m_FunctionsFaultCount = answer ? 0 : m_FunctionsFaultCount + 1;
        // Returns without Finish, so the caller hears only of the proxy's outcome and the direct
        // fault is not reported as one.
        if (!answer && !fallbackUrl.isEmpty()) return CallProxy(request, fallbackUrl);
        Finish(request, {answer, response.error});
    };
    const QString url = ServerUrl("/v1/functions/" + UrlEncoded(region) + '/' + UrlEncoded(request.name));
    const HttpRequest post = Post(url, request.arguments, request.idempotencyKey);
    // With a signed-in user the request goes out through Auth, otherwise as a plain HTTP request.
    Auth::Get().CurrentUser() ? Auth::Get().Send(post, {this, onAnswer}) : Http::Get().Send(post, {this, onAnswer});
}

void Functions::CallProxy(const Request& request, const QString& url) {
    qInfo().noquote() << "[Functions] Calling" << request.name << "through" << MaskSecrets(url);

    const auto onAnswer = [request, start = Time::Now()](const HttpResponse& response) {
        ReportLatency("cloudFunctionProxyLatency", start);
        // Unlike the direct way, this also reads the body of a failed status, as a refusal may
        // arrive that way. An outage is a fault whatever its body holds.
        auto answer = response.IsOutage() ? std::nullopt : response.Object();
        // A request that was turned away may be the function's refusal, but never its result.
        if (answer && !response.Succeeded() && !answer->contains("error")) answer.reset();
        Finish(request, {answer, response.error});
    };
    // The proxy has one address for all functions, so the function's name and the caller's
    // identity travel in the body, with the arguments under "data".
    const json::object body = JsonObject({{"name", request.name},
                                          {"auth", ProxyAuth()},
                                          {"data", request.arguments},
                                          {"apiKey", Settings::Get().proxyApiKey}});
    Auth::Get().Send(Post(url, body, request.idempotencyKey), {this, onAnswer});
}

// The completion is called last on each of the three ways out, after logging and reporting. Only a
// refusal shows the user something here; after a fault that is left to the caller.
void Functions::Finish(const Request& request, const CallResult& result) {
    const QString& name = request.name;
    if (!result.response) {
        const QString message =
            result.exceptionMessage.isEmpty() ? "The answer is no JSON object" : MaskSecrets(result.exceptionMessage);
        qWarning().noquote() << "[Functions] Fault in" << name + ':' << message;
        ReportOutcome("cloudFunctionFault", name, request.arguments);
        CrashReporter::Get().LogException(name + ": " + message);
        return request.done(Code::FAULTED, {});
    }

    const json::object& answer = *result.response;
    if (answer.contains("error")) {
        const auto tag = Field<QString>(answer, "error");
        // The answer is masked as a whole before it is logged, since it may hold more than the
        // tag.
        qWarning().noquote() << "[Functions] Error in" << name + ':' << ToQString(JsonText(MaskSecrets({}, answer)));
        ReportOutcome("cloudFunctionError", name, request.arguments);
        CrashReporter::Get().LogException(name + ": " + MaskSecrets(tag));
        PresentErrorTag(tag);
        return request.done(Code::ERROR, answer);
    }

    qInfo().noquote() << "[Functions] Success in" << name;
    ReportOutcome("cloudFunctionSuccess", name, request.arguments);
    request.done(Code::SUCCESS, answer);
}
