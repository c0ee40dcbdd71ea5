/*
 * Completes and checks the settings before the server builds anything from them, so that a bad
 * setup fails at the start with a message for the operator. Defaults are filled in before the
 * checks that depend on them.
 */
#include "server/Settings.h"

#include <stdexcept>

#include "core/records/SandboxSecrets.h"
#include "server/base/Crypto.h"

namespace server {

Settings Completed(Settings settings) {
    std::string missing;
    // A secret that is set wins even in the sandbox. Missing names are gathered rather than thrown
    // one by one, so a single error lists them all.
    const auto need = [&](std::string& secret, const std::string& name, const char* sandboxValue) {
        if (secret.empty() && settings.sandbox) secret = sandboxValue;
        if (secret.empty()) missing += (missing.empty() ? "" : ", ") + name;
    };
    need(settings.secrets.postback, "MORVINT_POSTBACK_SECRET", "sandbox-postback-secret");
    need(settings.secrets.operatorToken, "MORVINT_OPERATOR_TOKEN", "sandbox-operator-token");
    need(settings.secrets.proxyApiKey, "MORVINT_PROXY_API_KEY", sandbox_secrets::kProxyApiKey);
    need(settings.secrets.quizKey, "MORVINT_QUIZ_KEY", sandbox_secrets::kQuizKey);
    if (!missing.empty()) throw std::runtime_error("Not set in the environment: " + missing);

    if (settings.contentDir.empty() && !settings.sandbox)
        throw std::runtime_error("--content is needed without --sandbox");
    if (settings.contentDir.empty()) settings.contentDir = DemoContentDir();
    // This comes after the sandbox values are in, so it holds for them too. The size counts bytes.
    if (settings.secrets.quizKey.size() != 32) throw std::runtime_error("MORVINT_QUIZ_KEY must have 32 characters");
    if (settings.networkThreads < 1) throw std::runtime_error("--threads must be at least 1");
    while (settings.publicUrl.ends_with('/')) settings.publicUrl.pop_back();
    // A quote or a backslash would break a quoted string in which {server} is replaced. An empty
    // URL passes.
    if (settings.publicUrl.find_first_of("\"\\ \t\n") != std::string::npos)
        throw std::runtime_error("--public-url is not an address");
    // A generator that the caller has set is kept.
    if (!settings.random) settings.random = FillWithSecureRandom;
    return settings;
}

std::filesystem::path DemoContentDir() {
    return MORVINT_DEMO_DIR;
}

}  // namespace server
