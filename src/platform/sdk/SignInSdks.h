#pragma once

#include <QStringList>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

/// A provider's token, or why there is none. Cancelling counts as an error.
struct SignInAnswer {
    QString token;
    QString error;
};

class GoogleSdk : public Singleton<GoogleSdk> {
public:
    virtual ~GoogleSdk() = default;

    /// Sign-ins will ask for the e-mail and for an ID token made out to this client.
    virtual void Configure(const QString& webClientId) = 0;
    virtual void SignIn(Callback<const SignInAnswer&> done) = 0;
    virtual void SignOut() = 0;
};

class FacebookSdk : public Singleton<FacebookSdk> {
public:
    virtual ~FacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(const QStringList& readPermissions, Callback<const SignInAnswer&> done) = 0;
    virtual void LogOut() = 0;
};

class AppleSdk : public Singleton<AppleSdk> {
public:
    struct Answer {
        QString identityToken;
        QString authorizationCode;
        // Apple tells these at the first sign-in only.
        QString email;
        QString nickname;
        QString givenName;
        QString familyName;

        int errorCode = 0;  // 0 on success
        QString failureReason;
        QString errorDescription;
    };

    virtual ~AppleSdk() = default;

    virtual bool IsSupported() const = 0;
    /// Asks for the e-mail and the full name. The identity token will carry `hashedNonce`.
    virtual void Login(const QString& hashedNonce, Callback<const Answer&> done) = 0;
    /// A fresh authorization code for an account that has signed in before.
    virtual void QuickLogin(Callback<const Answer&> done) = 0;
};
