#pragma once

#include "platform/runtime/Component.h"

/// Where the user chooses how to sign in.
class LoginScreen : public Component {
    VIEW_MODEL

public:
    enum class LoginPlatform { Facebook, Google, Apple, Steam, Anonymous };
    Q_ENUM(LoginPlatform)

    /// Signs in, or with a user signed in, links the provider to that account.
    static void Login(LoginPlatform platform);

    Q_INVOKABLE static void LoginButton(LoginScreen::LoginPlatform platform);
    Q_INVOKABLE static void GuestButton();
    Q_INVOKABLE static void PrivacyButton();
    Q_INVOKABLE static void RulesButton();
};
