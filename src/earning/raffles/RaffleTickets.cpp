// The raffle popup's ticket counter, and the purchase.

#include "core/backend/RemoteConfig.h"
#include "core/records/Configs.h"
#include "core/session/SessionManager.h"
#include "core/util/Clock.h"
#include "earning/raffles/RafflePreviewPopup.h"
#include "platform/device/Audio.h"
#include "shell/FeaturePort.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/notifications/Notifications.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoToast.h"
#include "ui/Edition.h"

namespace {

// Runs with the answer to the permission request, and does nothing without permission or without
// the "RaffleReminder" config. The id comes from ReminderId, by which RaffleWinnerPopup cancels
// the reminder once the winner is announced. With 1000 seconds left until the end, the delay is
// 700.
void ScheduleReminder(const Raffle& raffle, bool permitted) {
    constexpr int kSecondsAhead = 300;
    const auto reminder = RemoteConfig::GetObject<NotificationConfig>("RaffleReminder");
    if (!permitted || !reminder) return;
    Notifications::ScheduleNotification(RafflePreviewPopup::ReminderId(raffle), Translator::Translate(reminder->title),
                                        Fill(Translator::Translate(reminder->body), raffle.item.name), {},
                                        raffle.endTime - Utils::GetTimestamp() - kSecondsAhead,
                                        {{"actionType", "OPEN_TAB"}, {"actionParam", "RaffleTab"}});
}

// Returns false so that MayBuy can give the reason and refuse in one statement.
bool Decline(TTag reason) {
    InfoToast::Inform(reason);
    return false;
}

bool SendToProfile(TTag reason) {
    PopupSwitch::StaticOpen("OptionsPopup");
    return Decline(reason);
}

}  // namespace

// Sets the count and its price text together so that they stay in step. The count is widened
// before the multiplication, as the product may exceed an int.
void RafflePreviewPopup::SetCount(int count) {
    m_Count = count;
    m_Cost = CoinsText(qint64(count) * m_Raffle.ticketCost);
}

bool RafflePreviewPopup::CanAfford(int count) const {
    const UserNode::Data* data = SessionManager::GetData();
    return data && data->coins >= qint64(count) * m_Raffle.ticketCost;
}

// Any control but "Plus" counts down. The direction has to be set before Press, because StepCount
// reads it.
void RafflePreviewPopup::ModifyTickets(const QString& control) {
    if (!SessionManager::GetData() || m_Raffle.id.isEmpty()) return;
    m_Direction = control == "Plus" ? 1 : -1;
    m_ModifyTicketsAuto.Press({this, &RafflePreviewPopup::StepCount});
}

void RafflePreviewPopup::StepCount() {
    // Nothing changes at zero on the way down, or once the direction is 0, and the step then ends
    // without a sound or a second message.
    const int count = std::max(0, m_Count + m_Direction);
    if (count == m_Count) return;
    // The first ticket can be chosen without the coins for it; MayBuy refuses it later. At 10
    // coins a ticket and 25 coins, the step to 2 passes and the step to 3 stops the counting.
    if (count > 1 && !CanAfford(count)) {
        m_Direction = 0;  // for the rest of this press
        return InfoToast::Inform(TTag::NOT_ENOUGH_COINS);
    }
    SetCount(count);
    Audio::Get().Play("tick");
}

// Shows the reason for a refusal itself. It relies on BuyTickets having checked that
// GetUserManaged is not null.
bool RafflePreviewPopup::MayBuy(bool isRetry) const {
    if (m_Count <= 0) return Decline(TTag::NO_TICKETS_SPECIFIED);
    // The first attempt may have taken the coins already.
    if (!isRetry && !CanAfford(m_Count)) return Decline(TTag::NOT_ENOUGH_COINS);
    if (SessionManager::IsGuest()) return SendToProfile(TTag::SIGN_IN_TO_USE_THIS_FEATURE);
    if (Edition::IsRobux() && SessionManager::GetUserManaged()->robloxDisplayName.isEmpty())
        return SendToProfile(TTag::ROBLOX_FILL_NICKNAME);
    return true;
}

void RafflePreviewPopup::BuyTickets() {
    if (!SessionManager::GetData() || !SessionManager::GetUserManaged() || m_Raffle.id.isEmpty()) return;
    // An open purchase is one whose outcome is still unknown. Pressing again with the same count
    // repeats it under the same key, so that the server can tell a repeat from a new order: after
    // a faulted call for 3 tickets, 3 reuses the key and 4 gets a new one.
    const bool isRetry = m_OpenPurchase && m_OpenPurchase->count == m_Count;
    if (!MayBuy(isRetry)) return;
    if (!isRetry) m_OpenPurchase = Purchase{m_Count, Functions::NewIdempotencyKey()};

    UIBlocker::Show();
    m_ButtonLoader.LoadingStarted();
    // Owned by the blocker, which has to go even when this popup has.
    const auto answered = [self = QPointer(this), raffle = m_Raffle](Functions::Code code, const json::object&) {
        if (!self) return UIBlocker::Hide();
        // The popup may also go while the button finishes its loading, hence the second check of
        // `self`. The raffle is a copy from the time of the purchase.
        const auto finished = [self, code, raffle] {
            UIBlocker::Hide();
            if (self) self->OnPurchaseAnswered(code, raffle);
        };
        self->m_ButtonLoader.LoadingFinished(code == Functions::Code::SUCCESS, {UIBlocker::instance, finished});
    };
    Functions::Call("buyRaffleTickets", JsonObject({{"raffle_id", m_Raffle.id}, {"amount", *m_Count}}),
                    {UIBlocker::instance, answered}, m_OpenPurchase->idempotencyKey);
}

void RafflePreviewPopup::OnPurchaseAnswered(Functions::Code code, const Raffle& raffle) {
    // A faulted call leaves open whether the coins were taken. m_OpenPurchase is kept, so that the
    // BuyTickets run from the error popup counts as a retry; any other code settles the purchase.
    if (code == Functions::Code::FAULTED) {
        ConnectionErrorPopup::Show({this, &RafflePreviewPopup::BuyTickets});
        return;
    }
    m_OpenPurchase.reset();
    if (code == Functions::Code::SUCCESS) OnPurchased(raffle);
}

void RafflePreviewPopup::OnPurchased(const Raffle& raffle) {
    // RaffleWinnerPopup announces a raffle only if its id is in this list. A second purchase for
    // the same raffle must not add the id twice.
    QStringList& joined = SessionManager::GetUserManaged()->participatedRaffles;
    if (!joined.contains(raffle.id)) joined << raffle.id;
    SessionManager::SaveUserNode();
    SetCount(0);

    // The raffle is bound as the first argument, and the answer to the request becomes
    // `permitted`.
    Notifications::RequestPermission(
        {this, std::bind_front(ScheduleReminder, raffle)},
        Translator::Translate(TTag::NOTIFICATION_PERMISSION_PRE_POPUP_REASON_RAFFLES, *m_Timer, raffle.item.name),
        raffle.item.spriteURL);
    if (FeaturePort::Get().CountSuccessfulPayouts() > 0) Utils::TryToShowReviewDialog("afterPayoutRaffle");
    Close();
}
