/*
 * Links a Discord account by a code and shows how far the user is from the next booster reward.
 * Update derives the view from the user record and the configs, so a new link or boost shows once
 * the record has it. A code goes from LinkButton to ClaimCode, and the answer leads to OnLinked,
 * to a cooldown, or to a retry after a connection fault.
 */
#include "earning/discord/DiscordLinkPopup.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "earning/SignedIn.h"
#include "earning/tasks/Tasks.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/runtime/Easing.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/ServerCall.h"

namespace {
constexpr auto kLoaderTask = "DiscordCodeClaimLoader";
}

void DiscordLinkPopup::Show(const QString& codeAutoFill, bool forceOpen) {
    if (!forceOpen && !RemoteConfig::GetBool("DiscordActive", false)) {
        return InfoToast::Inform(TTag::OPTION_NOT_AVAILABLE);
    }
    if (!CheckSignedIn()) return;

    DiscordLinkPopup& popup = Get();
    if (!codeAutoFill.isEmpty()) {
        popup.m_CodeInput = codeAutoFill;
        // A popup that is still closed gets half a second to open before its code is submitted. An
        // open one submits almost at once.
        Utils::DelayedTask(popup.isVisible() ? 0.01 : 0.5, {&popup, &DiscordLinkPopup::LinkButton});
    }
    // Lets the bar fill from zero again on each call, even when the popup is already open.
    popup.m_BoosterProgress = 0;
    if (popup.isVisible()) return;
    popup.Present();
    Analytics::Report("DiscordLinkPopupOpened");
}

void DiscordLinkPopup::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data) return Hide();
    const auto& account = data->discord;
    m_LinkedAccount = account.has_value();
    m_LinkedTag = account ? account->tag : QString();
    m_Title = Translator::Translate(account ? TTag::LINK_DISCORD_TITLE_LINKED : TTag::LINK_DISCORD_TITLE_DEFAULT);
    m_CoinsAmount = '+' + QString::number(Utils::GetConfigValue("DiscordLinkCoinsReward", 15)) + "<sprite=0>";

    const int reward = Utils::GetConfigValue("DiscordBoostCoinsReward", 0);
    m_BoosterTile = account && reward > 0 && RemoteConfig::GetBool("DiscordBoostTileActive", true);
    if (m_BoosterTile) ShowBooster(*account, reward);
}

// The interval runs from the later of the boost's start and the last reward. With 7 days (604800
// s) and a start 2 days ago, 432000 s are left and the bar aims at about 0.29. An interval of 0
// counts as fully elapsed, which also avoids a division by zero.
void DiscordLinkPopup::ShowBooster(const UserNode::Data::Discord& account, int reward) {
    const int days = Utils::GetConfigValue("DiscordBoostIntervalDays", 0);
    const qint64 interval = days * qint64(86400);
    const qint64 start = std::max(account.premiumSinceTimestamp, account.premiumRewardTimestamp);
    const qint64 left = start + interval - Utils::GetTimestamp();
    const bool boosting = account.premiumSinceTimestamp > 0;
    const float elapsed = interval > 0 ? std::clamp(1 - float(left) / float(interval), 0.f, 1.f) : 1;

    m_Boosting = boosting;
    m_BoosterInfo = boosting ? Translator::Translate(TTag::DISCORD_BOOSTER_THANKS)
                             : Translator::Translate(TTag::DISCORD_BOOSTER_INFO, reward, days);
    // Moves only part of the way per call, so the bar needs repeated updates to reach its target.
    // Without a boost the target is 0.
    m_BoosterProgress = EaseToward(m_BoosterProgress, boosting ? elapsed : 0, 5);
    if (!boosting) {
        m_BoosterProgressText = Translator::Translate(TTag::DISCORD_BOOSTER_NO_BOOST);
    } else if (left <= 0) {
        m_BoosterProgressText = Translator::Translate(TTag::DISCORD_BOOSTER_REWARD_READY);
    } else {
        m_BoosterProgressText =
            Translator::Translate(TTag::DISCORD_BOOSTER_TIMELEFT, Utils::GetReadableTimeSpan(left, true));
    }
    m_BoosterButtonText = Translator::Translate(TTag::DISCORD_BOOSTER_BUTTON_LABEL, reward);
    // This opacity is also the gate: BoosterRewardButton ignores a press while it is below 1.
    m_BoosterRewardButtonCanvasGroup = boosting && left <= 0 ? 1 : 0.5f;
}

void DiscordLinkPopup::LinkButton() {
    // The spinner task that ClaimCode registers also marks a claim under way, so a press is
    // ignored while it is registered.
    if (Utils::IsTaskRegistered(kLoaderTask) || !CheckSignedIn() || m_ClaimErrorTime.Refuses()) return;
    if (m_CodeInput->isEmpty()) return InfoToast::Inform(TTag::DISCORD_CODE_WRONG);
    // The key is made once per press and handed on to each retry, so that the server can recognise
    // a repeated claim.
    ClaimCode(Functions::NewIdempotencyKey());
}

void DiscordLinkPopup::ClaimCode(const QString& idempotencyKey) {
    InfiniteLoading::Show();
    // Another screen may hide the spinner meanwhile.
    Utils::DelayedTask([] { return !InfiniteLoading::IsVisible(); }, {this, [] { InfiniteLoading::Show(); }},
                       kLoaderTask);

    const auto answered = [=, this](Functions::Code code, const json::object&) {
        // The task must go before the spinner is hidden, or it would take that as its cue to show
        // the spinner again.
        Utils::CancelTask(kLoaderTask);
        InfiniteLoading::Hide();
        if (code == Functions::Code::FAULTED) {
            // A fault leaves the code in the input, since the retry reads it from there, and it
            // starts no cooldown.
            ConnectionErrorPopup::Show({this, [=, this] { ClaimCode(idempotencyKey); }});
            return;
        }
        m_CodeInput = QString();
        code == Functions::Code::SUCCESS ? OnLinked() : m_ClaimErrorTime.Start();
    };
    Functions::Call("claimDiscordCode", JsonObject({{"code", *m_CodeInput}}), {this, answered}, idempotencyKey);
}

void DiscordLinkPopup::OnLinked() {
    Leave();
    InfoToast::Inform(TTag::LINK_DISCORD_TOAST);
    // The user record may come after the answer, and the grid drops its Discord tile by that.
    const auto isRecorded = [] { return !SessionManager::GetData() || SessionManager::GetData()->discord; };
    // Missing user data ends the wait too, so it does not hang on a link that no record can show.
    Utils::DelayedTask(isRecorded, {this, &Tasks::RefreshProvidersGrid});
    Analytics::Report("DiscordLinked");
}

void DiscordLinkPopup::BoosterRewardButton() {
    if (m_BoosterRewardButtonCanvasGroup < 1) return;
    ServerCall{.function = "claimDiscordBoosterReward", .onSuccess = {this, [this](const json::object&) { Leave(); }}}
        .Send();
}

void DiscordLinkPopup::Leave() {
    PopupSwitch::StaticClose("OptionsPopup");
    Hide();
}

void DiscordLinkPopup::DiscordServerButton() {
    Device::Get().OpenUrl(RemoteConfig::GetString("DiscordServerURL", Settings::Get().webHost));
    Analytics::Report("DiscordServerClicked");
}
