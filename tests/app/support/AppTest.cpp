/*
 * Runs the whole app against a test server in the same process, with time under the control of the
 * test. Launch builds the app, and from then on Step moves the server's clock and the app's frames
 * forward together. Settle then lets pending answers and live events arrive, so that a test sees a
 * stable state between frames. Advance, WaitUntil and Skip are built on these two, and the sign-in
 * helpers on those. The remaining methods read or change the user on the server and wait for the
 * app to follow.
 */
#include "tests/app/support/AppTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include "core/util/Scenes.h"
#include "platform/backend/Backend.h"
#include "sandbox/ads/SandboxAds.h"
#include "sandbox/signin/SandboxSignIn.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"
#include "shell/widgets/Coins.h"

using namespace std::chrono_literals;

namespace {

constexpr double kFrame = 1.0 / 60;
/// The server may be waiting for something that only the app's next frames will send.
constexpr auto kLongestAnswer = 8s;
// Once a wait has ended with calls still open, later frames wait this briefly, so a silent server
// does not cost eight seconds per frame.
constexpr auto kStalledFrame = 10ms;

}  // namespace

struct AppTest::Run {
    Run(AppTest& test, FrameLoop::DeviceClock clock)
        : frameLoop(std::move(clock)),
          settings(QString::fromStdString(test.Server().Url()), test.m_DataFolder.path(), test.platform),
          app(test.options) {}

    // The order matters: members are destroyed in reverse, so the app goes before the settings and
    // the frame loop.
    FrameLoop frameLoop;
    Settings settings;
    App app;
};

AppTest::AppTest() = default;
AppTest::~AppTest() = default;

server::TestServer& AppTest::Server() {
    // The server is made at its first use, and later changes to serverOptions do not reach it
    // through here.
    if (m_Server) return *m_Server;
    for (const char* prompt :
         {"InitialInfo", "LinkNewAccountConfig", "ReviewDialogPlacements", "TaskSurveyConfig", "TooltipHints"}) {
        // emplace keeps an entry that a test has already set.
        if (!demoPrompts) serverOptions.remoteConfig.emplace(prompt, nullptr);
    }
    return m_Server.emplace(serverOptions);
}

App& AppTest::GetApp() {
    if (!m_Run) throw std::logic_error("The app is not running");
    return m_Run->app;
}

void AppTest::Launch() {
    Quit();
    m_Run = std::make_unique<Run>(*this, [this] { return QDateTime::fromSecsSinceEpoch(Server().Now(), Qt::UTC); });
    OnLaunched();
    Step(kFrame);
}

void AppTest::Quit() {
    // The hook runs while the app still exists.
    if (m_Run) OnQuitting();
    m_Run.reset();
}

void AppTest::ReachSignInScreen() {
    if (!m_Run) Launch();
    Utils::SetTutorialCompleted();
    Advance(0.5);
}

void AppTest::SignIn() {
    ReachSignInScreen();
    // A user who is already signed in is kept, so this also works after a new launch.
    if (Uid().empty()) SessionManager::LoginAnonymous();
    WaitForMainScene();
}

void AppTest::SignInWithGoogle(const QString& name) {
    ReachSignInScreen();
    SessionManager::LoginGoogle();
    WaitUntil([] { return SandboxSignIn::Get().IsActive(); });
    SandboxSignIn::Get().Choose(name);
    WaitUntil([] { return !SessionManager::IsGuest(); });
    WaitForMainScene();
}

void AppTest::WaitForMainScene() {
    WaitUntil([] { return Utils::IsMainSceneActive() && TabSwitch::IsOpened("HomeTab"); });
    WaitUntil([] { return !InfiniteLoading::IsVisible(); });
    Advance(1);
}

void AppTest::Advance(double seconds) {
    // Brings in what the test has just written to the server before the first frame runs.
    Settle(true);
    // Rounded to whole frames: 0.1 seconds is 6 frames, and 0 seconds just settles.
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) Step(kFrame);
}

void AppTest::WaitUntil(const std::function<bool()>& condition, double seconds, const char* file, int line) {
    if (condition()) return;
    Settle(true);
    // The limit counts app time, not real time. A condition that holds at once costs no frame.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited > seconds)
            throw std::runtime_error(qPrintable(QString("%1:%2: waited in vain").arg(file).arg(line)));
        Step(kFrame);
    }
}

void AppTest::Skip(std::chrono::seconds time) {
    // The whole time passes as a single frame. The ordinary frame after it lets the app react.
    Step(double(time.count()));
    Advance(kFrame);
}

void AppTest::PressBack() {
    GetApp().BackKey();
    Advance(kFrame);
}

void AppTest::Step(double seconds) {
    // The server's clock moves in whole seconds and the rest is carried over: 0.75 carried plus a
    // step of 0.5 makes 1 second and leaves 0.25.
    const auto ticks = std::chrono::seconds(int(m_SinceServerTick += seconds));
    m_SinceServerTick -= double(ticks.count());
    Server().Advance(ticks);
    m_Run->frameLoop.Step(seconds);
    Settle(ticks > 0s);
}

/// Lets the answers arrive that are on their way, and then the live events that they caused.
void AppTest::Settle(bool catchUp) {
    // Both waits below share this deadline.
    const QDeadlineTimer deadline(m_IsStalled ? kStalledFrame : kLongestAnswer);
    const auto waitForAnswers = [&] {
        QTimer wakeUp;
        // Waiting for events could block for good when none comes. The timer wakes the loop so
        // that the deadline is looked at.
        wakeUp.start(kStalledFrame);
        while (Backend::IsBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    QCoreApplication::processEvents();
    if (catchUp || Backend::IsBusy()) {
        waitForAnswers();
        Backend::CatchUp();
        // The live events may have caused new calls.
        waitForAnswers();
    }
    m_IsStalled = Backend::IsBusy();
    // processEvents does not carry out deleteLater by itself, so objects due for deletion are
    // removed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

UserNode::Data AppTest::ServerData() {
    return FromJson<UserNode::Data>(World().OperatorRead("Users/" + Uid() + "/data"));
}

void AppTest::EditUser(const std::function<void(UserNode::Data&)>& edit) {
    const QString uid = SessionManager::GetUserID();
    Server().Write([&](server::Transaction& tx) { edit(tx.User(uid)); });
    Advance(0.1);
}

void AppTest::GiveCoins(int coins) {
    const QString uid = SessionManager::GetUserID();
    Server().Write([&](server::Transaction& tx) { tx.Credit(uid, coins, "test"); });
    // Read back from the server, so coins the user had before are included.
    const auto balance = ServerData().coins;
    WaitUntil([&] { return Coins::Get().amount() == balance && !Coins::IsParticleUpdating(); });
}

void AppTest::WatchAd() {
    const auto& ad = Find<SandboxAds>();
    // Without waiting for the start, the second wait would succeed before the ad had begun.
    WaitUntil([&] { return ad.IsActive(); });
    WaitUntil([&] { return !ad.IsActive(); });
}

std::vector<json::object> AppTest::Events(const QString& name) const {
    std::vector<json::object> events;
    QFile file(DataPath("reports/events.jsonl"));
    if (!file.open(QIODevice::ReadOnly)) return events;
    while (!file.atEnd()) {
        const json::object line = ParseJson(file.readLine().toStdString()).value().as_object();
        // A line without parameters is passed over.
        if (Field<QString>(line, "name") == name && line.contains("parameters"))
            events.push_back(Field<json::object>(line, "parameters"));
    }
    return events;
}

QString AppTest::Toast() {
    return InfoToast::Get().isVisible() ? InfoToast::Get().description() : QString();
}
