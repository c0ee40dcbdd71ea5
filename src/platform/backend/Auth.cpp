/*
 * Keeps the sign-in: a short-lived id token for requests and a refresh token, stored in a private
 * file, that renews it. Sign-in, link and renewal answers all pass through `Adopt`, the one place
 * that takes over an account. Callers who need a token while it is being renewed wait in
 * `m_AwaitingToken` and share one request. `m_Session` and the uid tell late answers apart from
 * those of the present user.
 */
#include "platform/backend/Auth.h"

#include "platform/backend/Backoff.h"
#include "platform/backend/PrivateFile.h"

namespace {

constexpr auto kSessionFile = "session.json";
constexpr auto kNobodySignedIn = "Nobody is signed in";
constexpr int kUnauthorized = 401;
/// The share of a token's life after which it is renewed.
constexpr double kRenewAfter = 0.9;

struct Account {
    QString uid;
    QString idToken;
    double expiresIn = 0;
    QString refreshToken;
    std::vector<ProviderInfo> providers;
};
BOOST_DESCRIBE_STRUCT(Account, (), (uid, idToken, expiresIn, refreshToken, providers))

HttpRequest AuthRequest(const QString& action, const json::object& body) {
    return HttpRequest::Json("POST", ServerUrl("/v1/auth/" + action), body);
}

json::object BodyOf(const Credential& credential) {
    json::object body = JsonObject({{"provider", credential.provider}, {"token", credential.token}});
    if (!credential.nonce.isEmpty()) body["nonce"] = ToJson(credential.nonce);
    return body;
}

AuthError ErrorOf(const HttpResponse& response) {
    // A success gets here only when `Adopt` found the account incomplete; the code then stays 0.
    if (response.Succeeded()) return {.message = "The server's answer is no account"};
    return {Field<int>(response.Object().value_or(json::object()), "code"), response.error};
}

}  // namespace

void Auth::OnStart() {
    m_RefreshToken = Field<QString>(ReadPrivateFile(kSessionFile), "refreshToken");
    Start(Restore());
}

Routine Auth::Restore() {
    // Ends once somebody is signed in or the refresh token is gone, as after a refusal. An empty
    // waiting list shows that the attempt was answered, either way.
    for (Backoff backoff; !m_User && !m_RefreshToken.isEmpty();) {
        Refresh({});
        co_await Until([this] { return m_AwaitingToken.empty(); });
        co_await Seconds(backoff.Next());
    }
}

void Auth::SignInAnonymously(Completion done) {
    Http::Get().Send(AuthRequest("guest", {}), AdoptThen(std::move(done)));
}

void Auth::SignIn(const Credential& credential, Completion done) {
    Http::Get().Send(AuthRequest("signin", BodyOf(credential)), AdoptThen(std::move(done)));
}

void Auth::Link(const Credential& credential, Completion done) {
    // Goes out with the current user's token, unlike a sign-in, so that the server knows which
    // account to link to.
    Send(AuthRequest("link", BodyOf(credential)), AdoptThen(std::move(done)));
}

void Auth::SignOut() {
    if (!m_RefreshToken.isEmpty()) {
        // Sent before `EndSession` clears the token. Nobody waits for the answer: the local
        // session ends even when the server is out of reach.
        Http::Get().Send(AuthRequest("signout", JsonObject({{"refreshToken", m_RefreshToken}})), {});
    }
    EndSession();
}

void Auth::GetIdToken(TokenCompletion done) {
    if (!m_User) return done({}, kNobodySignedIn);
    // Passes a copy, since the callback may sign out and so clear `m_IdToken` while still reading
    // its argument.
    if (Time::Real() < m_RenewAt) return done(QString(m_IdToken), {});
    Refresh(std::move(done));
}

void Auth::DiscardIdToken(const QString& token) {
    // A late refusal of an older token must not discard the one that has replaced it.
    if (token == m_IdToken) m_RenewAt = 0;
}

void Auth::Send(HttpRequest request, Http::Completion done) {
    SendWithToken(std::move(request), true, std::move(done));
}

void Auth::SendWithToken(HttpRequest request, bool mayRetry, Http::Completion done) {
    // The uid is that of the moment of the call. If the user changes while the token is fetched,
    // the request fails rather than go out in another's name.
    const auto send = [=, this, uid = Uid()](const QString& token, const QString& error) {
        if (token.isEmpty() || uid != Uid()) {
            Start(FailSoon(token.isEmpty() ? error : "Another user has signed in", done));
            return;
        }
        const auto onAnswer = [=, this](const HttpResponse& response) {
            // A second 401 is handed to the caller, as `mayRetry` is false by then.
            if (response.status != kUnauthorized || !mayRetry || uid != Uid()) return done(response);
            DiscardIdToken(token);
            SendWithToken(request, false, done);
        };
        HttpRequest signedRequest = request;
        signedRequest.headers["Authorization"] = "Bearer " + token.toUtf8();
        Http::Get().Send(signedRequest, {this, onAnswer});
    };
    GetIdToken({this, send});
}

Routine Auth::FailSoon(QString error, Http::Completion done) {
    // The token error may come inside the call; waiting a frame keeps the caller from being
    // answered there.
    co_await NextFrame();
    done({.error = error});
}

Http::Completion Auth::AdoptThen(Completion done) {
    return {this, [this, done, session = m_Session](const HttpResponse& response) {
                // Of two overlapping sign-ins, the first to bring a new refresh token wins, and
                // the other ends here.
                if (session != m_Session) return done(AuthError{.message = "The user has changed meanwhile"});
                Adopt(response) ? done(std::nullopt) : done(ErrorOf(response));
            }};
}

bool Auth::Adopt(const HttpResponse& response) {
    auto account = FromJson<Account>(response.Json().value_or(nullptr));
    // Checked before anything changes, so a bad answer leaves the present session intact.
    if (!response.Succeeded() || account.uid.isEmpty() || account.idToken.isEmpty() || account.refreshToken.isEmpty()) {
        return false;
    }

    // A renewal that returns the same refresh token is no new session: requests under way stay
    // valid and the file is not rewritten.
    if (account.refreshToken != m_RefreshToken) {
        ++m_Session;
        m_RefreshToken = account.refreshToken;
        WritePrivateFile(kSessionFile, JsonObject({{"refreshToken", m_RefreshToken}}));
    }
    const bool isNewUser = account.uid != Uid();
    m_User = AuthUser{account.uid, std::move(account.providers)};
    m_IdToken = account.idToken;
    // A token that lives 3600 seconds is renewed after 3240.
    m_RenewAt = Time::Real() + account.expiresIn * kRenewAfter;

    AnswerAwaiting(account.idToken, {});
    if (isNewUser) Q_EMIT stateChanged();
    return true;
}

void Auth::Refresh(TokenCompletion done) {
    m_AwaitingToken.push_back(std::move(done));
    // Only the first to wait sends the request; the others share its answer.
    if (m_AwaitingToken.size() > 1) return;
    const auto onAnswer = [this, session = m_Session](const HttpResponse& response) {
        // Whatever changed the session has already answered those who waited, so a stale answer
        // can be dropped.
        if (session == m_Session) OnRefreshed(response);
    };
    Http::Get().Send(AuthRequest("refresh", JsonObject({{"refreshToken", m_RefreshToken}})), {this, onAnswer});
}

void Auth::OnRefreshed(const HttpResponse& response) {
    if (Adopt(response)) return;
    const QString error = ErrorOf(response).message;
    qWarning().noquote() << "[Auth] Cannot renew the sign-in:" << error;
    // Only a plain refusal ends the session: a guest has no other way back into the account. It is signed out all the
    // same: when the answer of a link was lost, the token held here is the only one that ends the session in its place.
    response.status == kUnauthorized ? SignOut() : AnswerAwaiting({}, error);
}

void Auth::AnswerAwaiting(const QString& token, const QString& error) {
    // The list is emptied first, because a callback may ask for a token again and add to it.
    for (const TokenCompletion& done : std::exchange(m_AwaitingToken, {})) done(token, error);
}

void Auth::EndSession() {
    ++m_Session;
    const bool wasSignedIn = std::exchange(m_User, std::nullopt).has_value();
    m_IdToken.clear();
    m_RefreshToken.clear();
    RemovePrivateFile(kSessionFile);
    // Called once everything is cleared, so callbacks already find nobody signed in.
    AnswerAwaiting({}, kNobodySignedIn);
    if (wasSignedIn) Q_EMIT stateChanged();
}
