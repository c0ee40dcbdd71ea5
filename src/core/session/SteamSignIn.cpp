/*
 * Opens a web page in the in-app browser and borrows the browser's message handler until the first
 * message comes or the browser is closed. A value in `m_OrdinaryHandler` is also the sign that the
 * flow is running.
 */
#include "core/session/SteamSignIn.h"

#include "core/ShellPort.h"
#include "platform/Settings.h"

void SteamSignIn::Login(Callback<const QString&> done) {
    SteamSignIn& self = Get();
    // Ends a flow that is still running; otherwise its handler would be put aside as the ordinary
    // one.
    self.Finish();
    const auto onMessage = [&self, done](const QString& message) {
        self.Finish();
        done(message);
        InAppBrowser::Get().Close();
    };
    self.m_OrdinaryHandler = InAppBrowser::Get().SetMessageHandler({&self, onMessage});
    ShellPort::Get().OpenInAppBrowser(Settings::Get().webHost + "/testing/communication_test.html",
                                      "Sign in with Steam");
}

void SteamSignIn::Update() {
    if (m_OrdinaryHandler && !InAppBrowser::Get().IsOpened()) Finish();
}

void SteamSignIn::Finish() {
    // Empties the field first, so a second call does nothing.
    if (const auto ordinary = std::exchange(m_OrdinaryHandler, std::nullopt)) {
        InAppBrowser::Get().SetMessageHandler(*ordinary);
    }
}
