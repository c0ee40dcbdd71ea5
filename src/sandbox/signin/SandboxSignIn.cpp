/*
 * Shows one sign-in sheet at a time. Ask() stores the request and opens the sheet, then Choose()
 * trades the picked name for a token from the sandbox server, or Cancel() answers with an error.
 * Being active marks a request that still awaits a choice, so Choose() and Cancel() do nothing
 * once the sheet is down.
 */
#include "sandbox/signin/SandboxSignIn.h"

#include "platform/backend/Http.h"
#include "sandbox/signin/SandboxSignInSdks.h"

struct SandboxSignIn::Sdks {
    SandboxGoogle google;
    SandboxFacebook facebook;
    SandboxApple apple;
};

SandboxSignIn::SandboxSignIn() : m_Sdks(std::make_unique<Sdks>()) {
    SetActive(false);
}

SandboxSignIn::~SandboxSignIn() = default;

void SandboxSignIn::Ask(const QString& provider, const QString& nonce, Callback<const Identity&> done) {
    // A request that is still open gets its "Cancelled" answer before its fields are overwritten.
    Cancel();
    m_Provider = provider;
    m_Nonce = nonce;
    m_Done = std::move(done);
    SetActive(true);
}

void SandboxSignIn::Choose(const QString& name) {
    const QString fullName = name.simplified();
    if (!IsActive() || fullName.isEmpty()) return;
    SetActive(false);

    // Case and extra spaces make no difference: " Ada  Lovelace" and "ada lovelace" both give
    // "ada.lovelace".
    const QString subject = fullName.toLower().replace(' ', '.');
    const QString email = subject + "@example.com";
    json::object body = JsonObject(
        {{"provider", m_Provider->toLower() + ".com"}, {"subject", subject}, {"name", fullName}, {"email", email}});
    if (!m_Nonce.isEmpty()) body["nonce"] = ToJson(m_Nonce);

    // Holds its own copy of the callback, since a later Ask() may have replaced m_Done by the time
    // the server answers.
    const auto onAnswer = [fullName, email, done = m_Done](const HttpResponse& response) {
        const auto token = Field<QString>(response.Object().value_or(json::object()), "token");
        done(token.isEmpty() ? Identity{.error = "The sandbox gave no token. " + response.error}
                             : Identity{token, fullName, email});
    };
    Http::Get().Send(HttpRequest::Json("POST", ServerUrl("/sandbox/identity"), body), {this, onAnswer});
}

void SandboxSignIn::Cancel() {
    if (!IsActive()) return;
    SetActive(false);
    m_Done({.error = "Cancelled"});
}

bool SandboxSignIn::OnBackKey() {
    Cancel();
    return true;
}
