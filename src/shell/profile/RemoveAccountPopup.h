#pragma once

#include "shell/navigation/PopupController.h"

/// Says what deleting the account loses, asks once more, and deletes it.
class RemoveAccountPopup : public PopupController, public Singleton<RemoveAccountPopup> {
    VIEW_MODEL

public:
    Q_INVOKABLE static void Cancel();
    Q_INVOKABLE void RemoveAccount();

private:
    void OnConfirmed();
    static void RemoveAccountCall(const QString& authCode);
};
