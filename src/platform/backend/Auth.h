#pragma once

#include <optional>
#include <vector>

#include "platform/backend/Http.h"

/// An outside account that is linked to ours.
struct ProviderInfo {
    QString providerId;  // such as "google.com"
    QString uid;
    QString displayName;
    QString email;
    QString photoURL;
};
BOOST_DESCRIBE_STRUCT(ProviderInfo, (), (providerId, uid, displayName, email, photoURL))

struct AuthUser {
    QString uid;
    std::vector<ProviderInfo> providers;
};

/// What a sign-in provider hands out as proof of an account.
struct Credential {
    QString provider;
    QString token;
    QString nonce;
};

struct AuthError {
    static constexpr int kCredentialAlreadyInUse = 10;

    int code = 0;
    QString message;
};

/// Who is signed in. The sign-in lasts across starts: it is restored as soon as the server can be reached.
class Auth : public Component, public Singleton<Auth> {
    Q_OBJECT

public:
    /// Empty on success.
    using Completion = Callback<const std::optional<AuthError>&>;
    /// The token is empty when none can be had.
    using TokenCompletion = Callback<const QString& /*token*/, const QString& /*error*/>;

    const std::optional<AuthUser>& CurrentUser() const { return m_User; }

    void SignInAnonymously(Completion done);
    void SignIn(const Credential& credential, Completion done);
    void Link(const Credential& credential, Completion done);
    void SignOut();

    /// Answers inside the call unless the token has to be renewed first.
    void GetIdToken(TokenCompletion done);
    /// The server has refused this token: the next `GetIdToken` fetches a new one.
    void DiscardIdToken(const QString& token);
    /// Sends the request in the name of whoever is signed in, and once more with a new token after a 401.
    /// It fails like an outage when no token can be had, and never answers inside the call.
    void Send(HttpRequest request, Http::Completion done);

Q_SIGNALS:
    /// Somebody signed in or out.
    void stateChanged();

protected:
    void OnStart() override;

private:
    Routine Restore();
    void SendWithToken(HttpRequest request, bool mayRetry, Http::Completion done);
    Routine FailSoon(QString error, Http::Completion done);
    Http::Completion AdoptThen(Completion done);
    bool Adopt(const HttpResponse& response);
    void Refresh(TokenCompletion done);
    void OnRefreshed(const HttpResponse& response);
    void AnswerAwaiting(const QString& token, const QString& error);
    void EndSession();
    QString Uid() const { return m_User ? m_User->uid : QString(); }

    std::optional<AuthUser> m_User;
    QString m_IdToken;
    QString m_RefreshToken;
    double m_RenewAt = 0;
    /// Counts sign-ins and sign-outs, so that a late answer is not taken for the next user's.
    int m_Session = 0;
    std::vector<TokenCompletion> m_AwaitingToken;
};
