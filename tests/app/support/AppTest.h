#pragma once

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "app/App.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "platform/Settings.h"
#include "platform/runtime/FrameLoop.h"
#include "tests/app/support/FakePhone.h"
#include "tests/server/support/TestClient.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// Runs the whole app, without a window, against a real server. Time passes only when the test says so, on the app's
/// clock and the server's together, and no frame runs while an answer is on its way.
///
///     TEST_F(PromoCodeTest, PaysOnce) {
///         SignIn();
///         Find<PromoCodePopup>().Claim("TESTCODE");
///         WaitUntil([] { return SessionManager::GetData()->coins == 100; });
///     }
///
/// A wait that runs out throws, which fails the test there.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // Set these before the first use of the server, and before `Launch`.
    server::TestServerOptions serverOptions;
    AppOptions options;
    /// Whether the demo's hints and other prompts, which come unasked, stay in remote config.
    bool demoPrompts = false;
    Platform platform = Platform::Android;

    FakeDevice device;
    FakeAudio audio;

    server::TestServer& Server();
    /// Other users, the senders of postbacks, and the operator.
    server::TestClient World() { return server::TestClient(Server()); }

    /// Starts the app, or starts it anew, on the same data folder.
    void Launch();
    void Quit();
    /// Launches if need be, and comes to rest in the main scene: as a guest, or with that provider's account.
    void SignIn();
    void SignInWithGoogle(const QString& name = "Alex Carter");
    void WaitForMainScene();

    void Advance(double seconds);
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE());
    /// Lets a long time pass in one frame, as if the app had been in the background.
    void Skip(std::chrono::seconds time);
    void PressBack();

    std::string Uid() const { return SessionManager::GetUserID().toStdString(); }
    /// The signed-in user's data as the server has it.
    UserNode::Data ServerData();
    /// Changes it on the server, and waits until the app has heard. Not for the balance: see `GiveCoins`.
    void EditUser(const std::function<void(UserNode::Data&)>& edit);
    /// Adds to the balance, and waits until the counter has come to rest.
    void GiveCoins(int coins);
    /// Waits for an ad to come up, and lets it run to its end. `Find<SandboxAds>()` closes one early or sets `faults`.
    void WatchAd();

    /// The parameters of each analytics event of that name so far.
    std::vector<json::object> Events(const QString& name) const;
    /// The text of the toast that is up; empty without one.
    static QString Toast();
    QString DataPath(const QString& name) const { return m_DataFolder.filePath(name); }

    App& GetApp();
    /// The first component of that class.
    template <class T>
    T& Find() {
        for (QObject* object : GetApp().findChildren<QObject*>()) {
            if (auto* found = dynamic_cast<T*>(object)) return *found;
        }
        throw std::runtime_error(std::string("The app has no ") + typeid(T).name());
    }

    /// For a fixture that shows the app.
    virtual void OnLaunched() {}
    virtual void OnQuitting() {}

private:
    struct Run;

    void Step(double seconds);
    void Settle(bool catchUp);
    void ReachSignInScreen();

    QTemporaryDir m_DataFolder;
    std::optional<server::TestServer> m_Server;
    std::unique_ptr<Run> m_Run;
    double m_SinceServerTick = 0;
    bool m_IsStalled = false;
};
