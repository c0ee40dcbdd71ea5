/*
 * Keeps the feed in step with the LatestPayouts node of the database. Update asks for the
 * subscription, OnPayoutsChanged stores each readable answer, Rebuild turns it into tiles, and
 * OnHide unsubscribes with a delay. m_Loading holds back the "no payouts" state until data arrives
 * or kLongestLoading has passed.
 */
#include "store/payouts/HomePayouts.h"

#include "core/backend/RemoteConfig.h"
#include "core/util/DelayedTasks.h"
#include "core/web/Urls.h"
#include "shell/device/Pages.h"

namespace {

constexpr auto kNode = "LatestPayouts";
constexpr auto kLoadingTask = "HomePayoutsLoading";
constexpr double kLongestLoading = 3;
constexpr float kUnsubscribeDelay = 60;

QString PayoutsUrl() {
    return RemoteConfig::GetString("PayoutsURL");
}

}  // namespace

void HomePayouts::OnShow() {
    if (m_LatestPayouts) return Rebuild();
    m_Loading = true;
    // Cancelled by name first, so that a timer left from an earlier showing cannot end this
    // loading too soon.
    Utils::CancelTask(kLoadingTask);
    Utils::DelayedTask(kLongestLoading, {this, [this] { m_Loading = false; }}, kLoadingTask);
}

void HomePayouts::Update() {
    Database::SubscribeNodeValue(kNode, {this, &HomePayouts::OnPayoutsChanged});
    m_NoPayouts = !m_Loading && m_PayoutsLayout.count() == 0;
}

void HomePayouts::OnHide() {
    Database::UnsubscribeNodeValue(this, kNode, kUnsubscribeDelay);
}

void HomePayouts::OnPayoutsChanged(const DatabaseEvent& event) {
    // A failed or unreadable event leaves the last good payouts and their tiles as they are.
    if (event.Failed()) {
        qWarning().noquote() << "[HomePayouts] Got PayoutsNode changed error:" << event.error;
        return;
    }
    auto payouts = event.As<OrderedMap<Payout>>();
    if (!payouts) return;
    qInfo().noquote() << "[HomePayouts] Got PayoutsNode response:" << ToQString(JsonText(event.value));
    m_LatestPayouts = std::move(payouts);
    Rebuild();
}

// Needs m_LatestPayouts to be set, which both callers see to. Entries without an item take up no
// tile: of a, b and c with b empty, c goes to tile 0 and a to tile 1.
void HomePayouts::Rebuild() {
    int index = 0;
    for (const auto& [key, payout] : *m_LatestPayouts | std::views::reverse) {
        if (!payout.item) continue;
        ItemFrame& tile = index < m_PayoutsLayout.count() ? *m_PayoutsLayout.Items()[index] : m_PayoutsLayout.Add();
        tile.Setup(payout.item->id, payout, *payout.item, payout.userName);
        ++index;
    }
    m_MorePayoutsTile = m_ShowMorePayoutsTile && Utils::ValidateURL(PayoutsUrl(), false);
    m_Loading = false;
}

void HomePayouts::MorePayouts() {
    Utils::OpenPage(PayoutsUrl(), "Payouts");
}
