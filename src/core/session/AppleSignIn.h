#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/SignInSdks.h"

/// Apple's sign-in, and the name and e-mail that Apple tells only once.
class AppleSignIn : public Component, public Singleton<AppleSignIn> {
public:
    using Completion = Callback<const QString& /*identityToken*/, const QString& /*rawNonce*/>;

    static void Init();
    /// Null where the platform has no Apple sign-in.
    static AppleSdk* GetManager();
    /// Calls back on success only; a failure is shown to the user.
    static void Login(Completion done);

    static QString GetUserName();
    static QString GetUserEmail();

private:
    AppleSdk* m_AppleAuthManager = nullptr;
};
