#pragma once

#include "shell/navigation/PopupController.h"

/// What a user must not do; shown after the intro.
class RulesPopup : public PopupController {
    VIEW_MODEL
};

/// Holds the app while the server is being worked on.
class MaintenancePopup : public PopupController {
    VIEW_MODEL

public:
    MaintenancePopup() { SetClosable(false); }
};

/// What a guest goes without, before signing in as one.
class GuestLoginPopup : public PopupController {
    VIEW_MODEL

public:
    Q_INVOKABLE void ContinueButton();
};

/// Tells a banned user so, and lets them write to support.
class AccountLockedPopup : public PopupController, public Singleton<AccountLockedPopup> {
    VIEW_MODEL

public:
    static void Setup();

    Q_INVOKABLE static void SendMailButton();
};
