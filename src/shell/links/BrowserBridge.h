#pragma once

#include "platform/runtime/Component.h"

/// Lets a page in the in-app browser steer the app, and gives the browser its back key.
class BrowserBridge : public Component {
public:
    void InAppBrowserJSCallback(const QString& message);
    static void InAppBrowserAndroidBackButton();

protected:
    void OnStart() override;

private:
    static Routine OpenOnceClosed(QString destination);
};
