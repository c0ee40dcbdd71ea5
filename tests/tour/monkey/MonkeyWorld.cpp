// What happens to the app meanwhile.

#include "core/util/Scenes.h"
#include "tests/app/support/DemoPrizes.h"
#include "tests/tour/monkey/Monkey.h"

using namespace std::chrono_literals;

void Monkey::Lag() {
    m_Lag = 2 + m_Dice.Below(6);
    Note(QString("lag for %1 actions").arg(m_Lag));
    // Taps at once, so that an action falls within the lag.
    TapButton();
}

void Monkey::DropServer() {
    // An outage that is under way is neither replaced nor made longer.
    if (m_Outage > 0) return Wait();
    m_Outage = m_Dice.Pick({1, 3, 10, 40});
    device.online = !m_Dice.OneIn(4);
    Note(QString("no %1 for %2 actions").arg(device.online ? "server" : "network").arg(m_Outage));
    // The server stops in both cases. They differ in whether the device also says that it is
    // offline.
    Server().Stop();
    m_IsServerDown = true;
    TapButton();
}

void Monkey::RestoreServer() {
    m_Outage = 0;
    device.online = true;
    // It may be called at any time: the exchange clears the flag and lets only a server that was
    // stopped be restarted.
    if (!std::exchange(m_IsServerDown, false)) return;
    Note("the server is back");
    Server().Restart();
}

bool Monkey::HasUser() {
    // The order counts: the world is read only while the server is up and there is a user id to
    // build the path from.
    return !m_IsServerDown && Utils::IsMainSceneActive() && !Uid().empty() &&
           !World().OperatorRead("Users/" + Uid() + "/data").is_null();
}

/// Enough to get to the end of every flow.
void Monkey::GrantSomething() {
    if (!HasUser()) return TapButton();
    const int coins = m_Dice.Pick({1, 300, 20'000, 500'000});
    switch (m_Dice.Below(4)) {
        case 0:
            Note("a prize");
            GivePrize(Server(), Uid(),
                      m_Dice.OneIn(4) ? DemoGiftcard(IsRobux())
                      : IsRobux()     ? DemoRobux()
                                      : DemoSkin());
            break;
        case 1:
            Note("a finished task");
            // The number of the action serves as the id of the postback.
            World().Postback("Fyber",
                             {{"id", std::to_string(m_Action)}, {"uid", Uid()}, {"coins", coins}, {"offer", "Task"}});
            break;
        // Draws of 2 and 3 both end here, so coins come about twice as often as a prize or a task.
        default:
            Note(QString("%1 coins").arg(coins));
            Server().Write([&](server::Transaction& tx) { tx.Credit(SessionManager::GetUserID(), coins, "test"); });
    }
}

void Monkey::SkipTime() {
    // From just over a minute to more than a week; 25 hours is sure to pass into another day.
    const std::chrono::seconds time = m_Dice.Pick<std::chrono::seconds>({70s, 20min, 2h, 25h, 8 * 24h});
    Note(QString("%1 seconds in the background").arg(time.count()));
    Settle();
    Skip(time);
    Settle();
    // Jobs belong to the server, so they stay undone while it is down.
    if (!m_IsServerDown) Server().RunJobs();
}
