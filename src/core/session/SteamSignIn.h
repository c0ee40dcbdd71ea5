#pragma once

#include "platform/device/InAppBrowser.h"
#include "platform/runtime/Component.h"

/// A test of the browser's message bridge: it opens a page and hands on its first message. It signs nobody in.
class SteamSignIn : public Component, public Singleton<SteamSignIn> {
public:
    static void Login(Callback<const QString&> done);

protected:
    void Update() override;

private:
    void Finish();

    /// The browser's ordinary handler, put aside while the flow runs.
    std::optional<InAppBrowser::MessageHandler> m_OrdinaryHandler;
};
