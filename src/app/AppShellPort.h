/*
 * Carries out what the core asks of the layers above it, by calling static functions of the shell,
 * the earning features and the store. Most calls pass straight through. ShowMessage may wait for a
 * popup to finish closing, and OfferReviewAtStart first asks the FeaturePort, which must exist by
 * the time it is called.
 */
#pragma once

#include "core/ShellPort.h"
#include "earning/ads/Ads.h"
#include "earning/referral/Referral.h"
#include "earning/referral/ReferralPopup.h"
#include "earning/tasks/Providers.h"
#include "shell/FeaturePort.h"
#include "shell/device/Pages.h"
#include "shell/device/Vibration.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/home/HomeTab.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/notifications/Notifications.h"
#include "shell/onboarding/IntroTutorial.h"
#include "shell/onboarding/NoticePopups.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/profile/OptionsPopup.h"
#include "store/payouts/TradeProblemPopup.h"

/// Connects the core's upward calls.
class AppShellPort : public Component, public ShellPort {
public:
    void ShowToast(const QString& title, const QString& text, float seconds) override {
        InfoToast::Show(title, text, seconds);
    }
    // Shows the message at once unless the popup is still active but no longer visible, which
    // counts as closing.
    void ShowMessage(Message message) override {
        // Start-up hides one message and may show the next at once, which the closing popup would drop.
        const auto isClosing = [] { return InfoPopup::Get().IsActive() && !InfoPopup::Get().isVisible(); };
        // The message is captured by value, because a delayed run comes after this method has
        // returned and its parameter is gone.
        const Action show{this, [message] { InfoPopup::Show(message); }};
        // DelayedTask gets the negated test, so `show` waits until the popup has stopped closing.
        isClosing() ? Utils::DelayedTask(std::not_fn(isClosing), show) : show();
    }
    void HideMessage() override { InfoPopup::StaticHide(); }
    void ShowLoading() override { InfiniteLoading::Show(); }
    void HideLoading() override { InfiniteLoading::Hide(); }
    void ShowConnectionError(Action retry, Action exit) override { ConnectionErrorPopup::ShowOrExitLater(retry, exit); }
    bool IsAnyPopupOpened() override { return PopupSwitch::IsAnyOpened(); }
    void OpenPopup(const QString& name) override { PopupSwitch::StaticOpen(name); }
    void ShowAccountLocked() override { AccountLockedPopup::Setup(); }
    void ShowIntro() override { IntroTutorial::Setup(); }
    void HideIntro() override { IntroTutorial::Hide(); }

    void SetVibrationOn(bool on) override { Vibration::SetVibrationOn(on); }
    void OpenInAppBrowser(const QString& url, const QString& title) override { Utils::OpenPage(url, title); }
    void OpenMarketStorePage() override { Utils::OpenMarketStorePage(); }

    // Ads and tasks
    void InitializeAds(const QString& userId) override { Ads::Initialize(userId); }
    QStringList GetActiveOfferwallProviders() override { return Utils::GetActiveOfferwallProviders(); }

    // Profile and payouts
    void ShowTradeProblem() override { TradeProblemPopup::Setup(); }
    // Both places that show the profile are refreshed together: the options popup is set up again,
    // then the home tab.
    void RefreshProfile() override {
        OptionsPopup::Setup();
        HomeTab::Refresh();
    }

    // Notifications and the store review
    void CancelAllNotifications() override { Notifications::CancelAllNotifications(); }
    void OfferReviewAtStart() override {
        // At least one successful payout is needed: a count of 0 offers nothing, 1 or more tries
        // the dialog. The text names the occasion for the attempt.
        if (FeaturePort::Get().CountSuccessfulPayouts() > 0) Utils::TryToShowReviewDialog("afterPayoutAppStart");
    }

    // Referrals
    void InitReferral() override { Referral::Init(); }
    void ResetReferral() override { Referral::Reset(); }
    int GetReferralLevel(const UserNode::Data::ReferralInfo& info) override {
        // The first part of the configuration counts from 0 and levels count from 1, so a first
        // part of 0 is level 1 and 2 is level 3.
        return ReferralPopup::GetConfig(info, false).first + 1;
    }
};
