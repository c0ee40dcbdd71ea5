/*
 * Fills and opens the single popup for a coin win, starts its count from zero and passes button
 * taps to the caller.
 */
#include "shell/widgets/CoinsWonPopup.h"

#include "core/text/PrizeTexts.h"
#include "platform/device/Audio.h"
#include "shell/navigation/PopupSwitch.h"

namespace {
constexpr float kCountSeconds = 0.9f;
}

bool CoinsWonPopup::IsReady() {
    return PopupSwitch::IsReady() && instance && !instance->IsActive();
}

void CoinsWonPopup::Setup(const QString& provider, int amount, Action callback, Action closed) {
    if (!instance) return;
    instance->m_Title = Utils::GetCoinsRewardTitle(provider);
    instance->m_Amount = "+" + QString::number(amount);
    instance->m_CountUp.Run(0, amount, kCountSeconds);
    instance->Open();
    instance->m_Button = std::move(callback);
    Audio::Get().Play("coins");
    // The new handler is stored before the previous one runs, so setting the popup up anew still
    // reports the end of the earlier showing.
    std::exchange(instance->m_Closed, std::move(closed))();
}

void CoinsWonPopup::CollectButton() {
    if (IsOpened()) m_Button();
}
