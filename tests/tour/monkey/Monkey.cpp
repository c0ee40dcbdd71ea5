#include "tests/tour/monkey/Monkey.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>

#include "platform/backend/Backend.h"
#include "platform/backend/Http.h"
#include "platform/backend/LiveConnection.h"
#include "server/base/Files.h"
#include "tests/tour/monkey/Junk.h"

namespace {

constexpr int kActionsPerStart = 750;
constexpr int kActionsPerCalm = 125;
constexpr int kActionsPerPainting = 100;
constexpr double kLongestFrame = 0.25;
constexpr int kLongestAnswerMilliseconds = 8000;
constexpr int kStalledMilliseconds = 10;

int NumberFromEnvironment(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

}  // namespace

Monkey::Monkey()
    : m_Seed(NumberFromEnvironment("MONKEY_SEED", 1)),
      m_Actions(NumberFromEnvironment("MONKEY_ACTIONS", 2 * kActionsPerStart)),
      m_Dice(2 * m_Seed + IsRobux()) {
    Puppet::PrepareProcess();
    SeedServer();
    demoPrompts = true;
}

void Monkey::SeedServer() {
    struct Source {
        std::mutex mutex;
        QRandomGenerator generator;
    };
    const auto source = std::make_shared<Source>();
    source->generator.seed(m_Seed);
    serverOptions.configure = [source](server::Settings& settings) {
        settings.random = [source](std::span<unsigned char> bytes) {
            const std::lock_guard lock(source->mutex);
            std::ranges::generate(bytes, std::ref(source->generator));
        };
    };
}

void Monkey::Play() {
    while (m_Action < m_Actions) {
        if (m_Action % kActionsPerStart == 0) StartApp(m_Action / kActionsPerStart % 3 != 0);
        ++m_Action;
        Act();
        if (m_Action % kActionsPerPainting == 0) m_Puppet->Paint();
        if (m_Action % kActionsPerCalm == 0 || m_Action == m_Actions) ExpectCalm();
    }
    Note(QString("actions from seed %1, on %2 different items").arg(m_Seed).arg(m_Touches.size()));
}

/// The app reads remote config once per start.
void Monkey::StartApp(bool spoilConfig) {
    m_Puppet.reset();
    Quit();
    const auto demo = server::DemoContentDir() / (IsRobux() ? "robux" : "skins") / "remote-config.json";
    json::object& keys = Server().Options().remoteConfig;
    keys = spoilConfig ? SpoiltKeys(server::ReadJsonFile(demo).as_object(), m_Dice) : json::object();
    Server().Restart();
    QFile::remove(DataPath("remote-config.json"));

    platform = m_Dice.Pick({Platform::Android, Platform::Android, Platform::IOS, Platform::Editor});
    device.vpn = m_Dice.OneIn(8);
    Note(QString("start on platform %1 with %2").arg(int(platform)).arg(ToQString(JsonText(keys))));
    Launch();
    m_Puppet.emplace(Window(), DataPath("BlankPage.qml"));
}

void Monkey::Act() {
    // Qt lets nobody seed the app's generator, so another is made in its place; and for each action, since Qt draws
    // from it too.
    std::construct_at(QRandomGenerator::global(), quint32(m_Dice.Below(INT_MAX)));

    static constexpr std::pair<void (Monkey::*)(), int> kHabits[] = {
        {&Monkey::TapButton, 640}, {&Monkey::HoldButton, 15},     {&Monkey::TapAnywhere, 50}, {&Monkey::Swipe, 80},
        {&Monkey::TypeJunk, 90},   {&Monkey::GoBack, 50},         {&Monkey::Wait, 25},        {&Monkey::Lag, 25},
        {&Monkey::DropServer, 6},  {&Monkey::GrantSomething, 15}, {&Monkey::SkipTime, 4},
    };
    (this->*m_Dice.PickByWeight(kHabits, [](const auto& habit) { return habit.second; }).first)();
    Pass(m_Dice.Pick({0.02, 0.1, 0.25, 0.5, 0.5, 1.0}));
    if (m_Lag > 0) --m_Lag;
    if (m_Outage > 0 && --m_Outage == 0) RestoreServer();
}

void Monkey::Pass(double seconds) {
    const int frames = int(std::ceil(seconds / kLongestFrame));
    for (int frame = 0; frame < frames; ++frame) {
        if (Backend::IsBusy()) Settle();
        const auto ticks = std::chrono::seconds(int(m_SinceServerTick += seconds / frames));
        m_SinceServerTick -= double(ticks.count());
        Server().Advance(ticks);
        FrameLoop::Get().Step(seconds / frames);
        m_Puppet->Animate(seconds / frames);
    }
    Settle();
}

/// The server takes each request before anything else happens, so that what it does never races what comes next. What
/// arrives meanwhile is handed on in the same turns in every run: the answers first, in the order of their requests,
/// and then the live events; while the app lags, the answers wait. A request that the server holds until the app does
/// more is waited for once.
void Monkey::Settle() {
    do {
        Http::Get().HoldAnswers(true);
        LiveConnection::Get().HoldEvents(true);
        QTimer wakeUp;
        wakeUp.start(kStalledMilliseconds);
        for (const QDeadlineTimer deadline(m_IsStalled ? kStalledMilliseconds : kLongestAnswerMilliseconds);
             Http::Get().RequestsInFlight() > 0 && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        m_IsStalled = Http::Get().RequestsInFlight() > 0;
        Http::Get().HoldAnswers(m_Lag > 0);
        LiveConnection::Get().HoldEvents(false);
        Advance(0);
    } while (m_Lag == 0 && !m_IsStalled && Http::Get().RequestsInFlight() > 0);
}

void Monkey::Note(const QString& what) const {
    qInfo().noquote() << "[Monkey]" << m_Action << what;
}

TEST_P(Monkey, BreaksNothing) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values(AppVariant::CSGO, AppVariant::Roblox),
                         [](const auto& info) { return info.param == AppVariant::Roblox ? "Quellar" : "Morvint"; });
