/*
 * Announces drawn raffles one at a time. Setup receives them from the loaded list and from the
 * tiles, drops those that the user did not join, and shows or queues the rest. Show takes the
 * raffle out of participatedRaffles, which keeps it from being announced again, and OnHide moves
 * on to the queue.
 */
#include "earning/raffles/RaffleWinnerPopup.h"

#include "core/session/SessionManager.h"
#include "core/util/DelayedTasks.h"
#include "earning/raffles/RafflePreviewPopup.h"
#include "platform/device/Audio.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/notifications/Notifications.h"
#include "ui/Edition.h"

namespace {

bool NeedsTradeLink() {
    const UserNode::Data* data = SessionManager::GetData();
    return !Edition::IsRobux() && data && data->tradeURL.isEmpty();
}

}  // namespace

void RaffleWinnerPopup::Setup(const Raffle& raffle) {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!instance || !raffle.winner || !user || !user->participatedRaffles.contains(raffle.id)) return;
    // Holds for the latest raffle even if its id has come back into participatedRaffles.
    if (instance->m_LatestRaffle && instance->m_LatestRaffle->id == raffle.id) return;
    if (!instance->IsActive()) return instance->Show(raffle);
    if (std::ranges::count(instance->m_RafflesQueue, raffle.id, &Raffle::id) == 0) instance->m_RafflesQueue << raffle;
}

void RaffleWinnerPopup::Show(const Raffle& raffle) {
    Notifications::CancelNotification(RafflePreviewPopup::ReminderId(raffle));
    // Saved before the popup opens, so an announcement that is cut short is not repeated.
    SessionManager::GetUserManaged()->participatedRaffles.removeAll(raffle.id);
    SessionManager::SaveUserNode();
    m_LatestRaffle = raffle;

    m_Prize.Setup(raffle);
    m_Avatar = raffle.winner->photoURL;
    m_OtherName = raffle.winner->name;
    m_WinnerIdText = Translator::Translate(TTag::WINNER_ID, raffle.winner->id);
    m_SelfWin = raffle.winner->id == SessionManager::GetUserID();
    m_SelfWinButtonText = Translator::Translate(NeedsTradeLink() ? TTag::SETUP_TRADE_URL : TTag::CONTINUE);

    PopupSwitch::StaticClose(RafflePreviewPopup::GetName());
    Open();
    if (m_SelfWin) Audio::Get().Play("jackpot");
}

void RaffleWinnerPopup::OnHide() {
    if (!m_RafflesQueue.isEmpty()) Utils::DelayedTask(0.5, {this, &RaffleWinnerPopup::ShowQueued});
}

// Setup may turn a queued raffle down without opening, so the loop goes on until one shows or none
// are left. It takes the newest first: with B and then C queued, C is shown before B.
void RaffleWinnerPopup::ShowQueued() {
    while (!IsActive() && !m_RafflesQueue.isEmpty()) Setup(m_RafflesQueue.takeLast());
}

void RaffleWinnerPopup::ContinueButtonSelf() {
    Close();
    // Asked afresh, as the trade link may have been set since Show chose the button's text.
    if (NeedsTradeLink()) PopupSwitch::StaticOpen("OptionsPopup");
}
