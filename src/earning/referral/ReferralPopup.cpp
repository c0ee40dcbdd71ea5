/*
 * Fills the popup from the user's referral record and the reward ladder in the server config, and
 * answers its buttons. The link is requested separately each time the popup is shown, while Update
 * rewrites the other texts. Sharing goes through Referral, and a claim through a server call tied
 * to the claim button.
 */
#include "earning/referral/ReferralPopup.h"

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "earning/referral/Referral.h"
#include "earning/referral/ReferralSharePopup.h"
#include "earning/referral/ReferralTutorial.h"
#include "platform/device/Device.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/overlays/LoaderCall.h"

namespace {

// Not null even without the config: callers then get an empty ladder, and can use the result
// unchecked. They should hold the pointer for as long as they read from the ladder.
std::shared_ptr<const ReferralLadder> Ladder() {
    static const auto none = std::make_shared<const ReferralLadder>();
    const auto ladder = ServerConfig::Get().Find<ReferralLadder>("ReferralRewardsConfig");
    return ladder ? ladder : none;
}

// Seven significant digits keep rounding noise out of the text: 0.125 gives "12.5%".
QString Percent(const ReferralRewardsConfig& level) {
    return QString::number(level.multiplier * 100, 'g', 7) + '%';
}

QString Abbreviated(int coins) {
    return Utils::AbbreviateLargeNumber(coins).toUpper();
}

}  // namespace

void ReferralPopup::Setup() {
    if (!instance) return;
    // OnShow requests the link when the popup appears; one that is already on show does so here.
    if (instance->IsShown()) instance->RequestUrl();
    instance->Open();
}

// A link or a tile may also open the popup by its name alone.
void ReferralPopup::OnShow() {
    RequestUrl();
    Update();
}

void ReferralPopup::RequestUrl() {
    // Cleared first, because a known link is filled in during the call below, and because no
    // answer comes on failure and an old link would stay.
    m_URLText = QString();
    Referral::GetUrl({this, [this](const QString& url) { m_URLText = url; }});
}

std::pair<int, std::optional<ReferralRewardsConfig>> ReferralPopup::GetConfig(const ReferralInfo& info, bool next) {
    const auto ladder = Ladder();
    const int current = ReferralLevelIndex(*ladder, info.coins);
    if (current < 0) return {-1, std::nullopt};
    // `next` adds 0 or 1. At the top of a ladder of three, index 2 becomes 3, which has no record;
    // callers take that as the highest level.
    const int index = current + next;
    return {index, index < std::ssize(*ladder) ? std::optional(ladder->at(index)) : std::nullopt};
}

int ReferralPopup::GetClaimable(const ReferralInfo& info) {
    return ClaimableReferralCoins(*Ladder(), info);
}

void ReferralPopup::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data || !data->referralInfo) return;
    const ReferralInfo& info = *data->referralInfo;
    const auto level = GetConfig(info, false).second;
    const auto next = GetConfig(info, true).second;
    if (!level) return;

    m_UrlHint1Text = Translator::Translate(TTag::REFERRAL_NEW_URL_HINT_1, Utils::GetConfigValue("ReceiverReward", 50));
    m_UrlHint2Text = Translator::Translate(TTag::REFERRAL_NEW_URL_HINT_2, Percent(*level));
    m_FriendsCountText = QString::number(info.users);
    m_BonusValueText = Percent(*level);

    // Without a next level the target is left out, and the label and the hint below switch to
    // their other wording.
    m_ProgressValueText = Abbreviated(info.coins) + (next ? " / " + Abbreviated(next->amount) : "") + " <sprite=0>";
    m_ProgressLabelText =
        Translator::Translate(next ? TTag::REFERRAL_NEW_TO_NEXT_LEVEL : TTag::REFERRAL_REWARD_EARNINGS_LABEL);
    m_LevelHintText =
        next ? Translator::Translate(TTag::REFERRAL_NEW_LEVEL_HINT, Abbreviated(next->amount), Percent(*next))
             : Translator::Translate(TTag::REFERRAL_NEW_LEVEL_HINT_MAX);

    m_Claimable = GetClaimable(info);
    m_RevenueClaimAmountText = CoinsText(m_Claimable);
    // Stays visible while the button is still busy, even if the claimable coins have already
    // dropped to zero.
    m_RevenueClaim = m_Claimable > 0 || !m_ButtonLoader.IsIdle();
}

void ReferralPopup::CopyButton() const {
    if (m_URLText->isEmpty()) return;
    Device::Get().SetClipboard(m_URLText);
    InfoToast::Inform(TTag::COPIED_TO_CLIPBOARD);
}

void ReferralPopup::ShareButton() {
    // Unless remote config turns on the app's own share popup, the system's share sheet is used.
    if (!RemoteConfig::GetBool("ReferralShareUseImplemented", false)) return Referral::Send("nativeshare");
    const auto listed = [](const Referral::Channels& channels) {
        InfiniteLoading::Hide();
        if (!channels) return InfoToast::Inform(TTag::OPTION_NOT_AVAILABLE);
        ReferralSharePopup::Setup(*channels, {instance, &Setup});
    };
    // Has to come before the request: stored channels are answered inside the call, and a Hide
    // that ran before Show would leave the loader on screen.
    InfiniteLoading::Show();
    Referral::GetAvailableChannels({InfiniteLoading::instance, listed});
}

void ReferralPopup::ClaimButton() {
    // A second press while the first claim is under way must not send another.
    if (m_Claimable <= 0 || !m_ButtonLoader.IsIdle()) return;
    // Sends the amount that Update last put on the button, and closes the popup on success alone.
    LoaderCall{.button = &m_ButtonLoader,
               .function = "referralRewardClaim",
               .arguments = {{"coins", m_Claimable}},
               .onSuccess = {this, &ReferralPopup::Close}}
        .Send();
}

void ReferralPopup::ShowTutorial() {
    Close();
    ReferralTutorial::Setup();
}

void ReferralPopup::ShowDetailedConditions() {
    InfoPopup::Show({.title = Translator::Translate(TTag::REFERRAL_NEW_DETAILED_CONDITIONS_LABEL),
                     .body = Translator::Translate(TTag::REFERRAL_NEW_DETAILED_CONDITIONS_INFO),
                     .button1 = {Translator::Translate(TTag::CLOSE), {this, [] {}}}});
}
