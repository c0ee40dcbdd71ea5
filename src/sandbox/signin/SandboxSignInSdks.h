/*
 * Implements the provider interfaces with almost no state of their own. Facebook alone keeps a
 * flag, which Initialize() sets, and the calls that configure, activate or sign out do nothing
 * because no session is held here.
 */
#pragma once

#include "platform/sdk/SignInSdks.h"

// Each provider's interface, served by the sheet of `SandboxSignIn`.

class SandboxGoogle : public GoogleSdk {
public:
    void Configure(const QString&) override {}
    void SignIn(Callback<const SignInAnswer&> done) override;
    void SignOut() override {}
};

class SandboxFacebook : public FacebookSdk {
public:
    bool IsInitialized() const override { return m_Initialized; }
    void Initialize(Action done) override;
    void ActivateApp() override {}
    void LogIn(const QStringList& readPermissions, Callback<const SignInAnswer&> done) override;
    void LogOut() override {}

private:
    bool m_Initialized = false;
};

class SandboxApple : public AppleSdk {
public:
    bool IsSupported() const override;
    void Login(const QString& hashedNonce, Callback<const Answer&> done) override;
    // Shows the same sheet as a full login. With an empty nonce, the request to the server carries
    // none.
    void QuickLogin(Callback<const Answer&> done) override { Login({}, std::move(done)); }
};
