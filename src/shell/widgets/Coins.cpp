#include "shell/widgets/Coins.h"

#include "core/session/SessionManager.h"
#include "platform/runtime/Easing.h"
#include "platform/runtime/SceneManager.h"
#include "shell/device/Vibration.h"
#include "shell/widgets/Particles.h"

namespace {
/// Just after the scene has loaded nothing flies, and just after `UpdateAmount` nothing changes.
constexpr double kSettleSeconds = 0.25;
}  // namespace

void Coins::UpdateAmount() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!instance || !data) return;
    instance->m_Amount = instance->m_PreviousAmount = data->coins;
    instance->m_LastHardUpdateTime = Time::Now();
}

void Coins::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    if (GlobalLock || m_LocalLock || Time::Now() - m_LastHardUpdateTime < kSettleSeconds || !data) return;

    // The first frame of a scene may be a long one, so it never counts as late.
    const bool settled = std::exchange(m_HasShown, true) && SceneManager::Get().SecondsSinceLoad() > kSettleSeconds;
    if (settled && m_PreviousAmount < data->coins) {
        FlyIn(data->coins - m_PreviousAmount);
    } else {
        m_Amount = m_PreviousAmount = data->coins;
    }
}

void Coins::FlyIn(int rise) {
    const auto start = [this] {
        m_Counter = 0;
        m_Amount = m_PreviousAmount;
    };
    const auto each = [this](float value) {
        m_Amount = int(std::min<qint64>(m_PreviousAmount + RoundHalfToEven(float(++m_Counter) * value), INT_MAX));
        Q_EMIT coinArrived();
        Vibration::VibratePeek();
    };
    const auto end = [this] {
        UpdateAmount();
        m_LocalLock = false;
    };
    m_LocalLock = true;
    Particles::Fire(Particles::Type::COINS, rise, {this, start}, {this, each}, {this, end});
}
