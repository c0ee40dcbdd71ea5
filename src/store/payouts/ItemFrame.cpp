/*
 * Draws the tile of a won item in one of two modes, which Setup chooses: without a payout the tile
 * is the user's own, with one it belongs to the feed. An own tile looks its item up again by
 * payout id in Update and shows the item's state. A feed tile keeps the item it was given and
 * shows a user's name and the time since the withdrawal. Setup has to come first, since both modes
 * draw from what it stores.
 */
#include "store/payouts/ItemFrame.h"

#include "core/text/Formatting.h"
#include "core/text/PrizeTexts.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/overlays/Blockers.h"
#include "store/payouts/PayoutActions.h"
#include "store/payouts/PayoutReminders.h"
#include "store/payouts/PayoutStates.h"
#include "store/shops/RobuxTab.h"
#include "ui/HtmlColor.h"
#include "ui/Markup.h"

namespace {

QString TimeUntil(TTag text, qint64 time) {
    return Translator::Translate(text, Utils::GetReadableTimeSpan(time - Utils::GetTimestamp()));
}

QString TimeSince(qint64 time) {
    return Translator::Translate(TTag::TIME_AGO, Utils::GetReadableTimeSpan(Utils::GetTimestamp() - time));
}

struct StateTexts {
    std::optional<TTag> name;
    QString time;
};

StateTexts TextsOf(const Item& item, PayoutState state) {
    const int expiry = Utils::GetPayoutExpireTimestamp(item);
    switch (state) {
        case PayoutState::TRADE_LOCK: return {TTag::MANAGE, TimeUntil(TTag::PAYOUT_IN_TIME, item.tradeLockEnd)};
        case PayoutState::READY_TO_PAYOUT:
            // A ready skin still waits for the user's choice between withdrawing and selling,
            // hence MANAGE. An item that never expires gets no timer.
            return {IsSkin(item) ? TTag::MANAGE : TTag::PENDING,
                    expiry == kNeverExpires ? QString() : TimeUntil(TTag::EXPIRES_IN_TIME, expiry)};
        case PayoutState::PAYED_OUT: return {TTag::ACCEPTED, TimeSince(item.payoutTimestamp)};
        case PayoutState::EXPIRED: return {TTag::EXPIRED, TimeSince(expiry)};
        case PayoutState::VERIFICATION: return {TTag::VERIFICATION, Translator::Translate(TTag::VERIFICATION_HINT)};
        case PayoutState::NONE: break;
    }
    return {};
}

}  // namespace

void ItemFrame::Setup(const QString& payoutID, const std::optional<Payout>& payout, const Item& item,
                      const QString& userName) {
    m_PayoutID = payoutID;
    m_Item = item;
    m_IsOwn = !payout;
    m_ItemName = item.name;
    m_Holder = HtmlColor(item.color).value_or(QString());
    m_Image = PictureOf(item);
    m_Label = Utils::ProcessPayoutName(item.name, true);
    m_PayoutTypeIconImage = Utils::GetPayoutTypeIcon(item.payoutType);

    if (payout) {
        m_WithdrawTimestamp = payout->withdrawTimestamp;
        m_StatusText = Literal(userName);
    } else {
        // Only own items get a reminder; it is set anew, or cancelled once the lock is over, at
        // each Setup.
        Utils::UpdateTradeLockReminder(payoutID, item);
    }
    Redraw();
}

QString ItemFrame::PictureOf(const Item& item) const {
    // Without an amount, be it that the sprite is not to be replaced, the payout type is another
    // or none is found, the item's own picture is used.
    const auto amount =
        m_ReplaceRobuxSprite && item.payoutType.toLower() == "robux" ? RobuxAmountOf(item) : std::nullopt;
    return amount ? RobuxTab::GetRobuxSpritePath(*amount, false) : item.spriteURL;
}

void ItemFrame::Update() {
    // A call can outlast the tile that began it, so any own tile that updates puts up the blocker.
    if (m_IsOwn && PayoutActions::IsCallRunning()) InfiniteLoading::Show();

    // Null once the item has left the inventory, for instance after a sale; the tile then goes on
    // with its last copy.
    const Item* stored = m_IsOwn ? Utils::FindPayoutItem(m_PayoutID) : nullptr;
    const bool changed = stored && *stored != m_Item;
    if (changed) m_Item = *stored;
    // An unchanged item is redrawn only when the clock's timestamp has moved on, which is enough
    // for the timer text.
    if (changed || m_DrawnAt != Utils::GetTimestamp()) Redraw();
}

void ItemFrame::Redraw() {
    m_DrawnAt = Utils::GetTimestamp();
    if (m_IsOwn) return ShowState();
    m_TimerText = TimeSince(m_WithdrawTimestamp);
}

void ItemFrame::ShowState() {
    using enum PayoutState;
    const PayoutState state = Utils::GetPayoutStatus(m_Item);
    const StateTexts texts = TextsOf(m_Item, state);
    m_State = int(state);
    m_StatusText = texts.name ? Translator::TranslateUpper(*texts.name) : QString();
    m_TimerText = texts.time;
    m_Arrows = state == TRADE_LOCK || state == READY_TO_PAYOUT || state == VERIFICATION;
    m_ClickHint = state == READY_TO_PAYOUT;
}

void ItemFrame::Tap() {
    if (!m_IsOwn) return;
    Item item = m_Item;
    // Hands on the picture the tile shows, which for Robux may differ from the item's own, so that
    // the popups show the same one.
    item.spriteURL = m_Image;
    PayoutActions::Get().Begin({m_PayoutID, item});
}
