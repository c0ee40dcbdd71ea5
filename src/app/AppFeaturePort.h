/*
 * Forwards the shell's requests to static functions of the store and earning features, so that the
 * shell depends on the FeaturePort interface alone for them. It holds no state: answers come from
 * the feature at the time of the call. A few methods do more than forward, by filling in fixed
 * arguments or replacing a missing result.
 */
#pragma once

#include "core/records/CaseConfig.h"
#include "earning/ads/Ads.h"
#include "earning/codes/PromoCodePopup.h"
#include "earning/discord/DiscordLinkPopup.h"
#include "earning/offers/PromotedOfferPopup.h"
#include "earning/offers/PromotedOffers.h"
#include "earning/quiz/QuizTab.h"
#include "earning/raffles/RaffleTab.h"
#include "earning/tasks/TasksTab.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/ListModel.h"
#include "shell/FeaturePort.h"
#include "store/cases/SkinsTab.h"
#include "store/payouts/ItemFrame.h"
#include "store/payouts/PayoutReminders.h"
#include "store/payouts/PayoutStates.h"

/// Connects the shell's calls into the store and the earning features.
class AppFeaturePort : public Component, public FeaturePort {
public:
    // Redraws three places that hold texts of their own. Another feature that has to follow a
    // change of texts needs its own line here.
    void RefreshTexts() override {
        TasksTab::Refresh();
        Cases::Refresh();
        QuizTab::Refresh();
    }

    // Cases
    bool CheckPopupsLocked() override { return Cases::CheckPopupsLocked(); }
    bool IsFreeOpeningAvailable() override { return Cases::IsFreeOpeningAvailable(); }
    void InitCases() override { Cases::Init(); }
    // Without a configuration the answer is an empty list, so a caller cannot tell that case from
    // a configuration with no cases. The list is returned by value, and changing it leaves the one
    // in Cases alone.
    std::vector<CaseConfig> GetCases() override {
        return Cases::GetCasesConfig() ? *Cases::GetCasesConfig() : std::vector<CaseConfig>();
    }
    // The second argument is fixed to true, so callers of the port have no say in it.
    void SwitchCase(const QString& caseId) override { Cases::SwitchCase(caseId, true); }
    void ShowCasesPage() override { SkinsTab::CasesButtonStatic(); }
    void ShowMarketPage() override { SkinsTab::MarketButtonStatic(); }

    // Payouts
    int CountReadyPayouts() override { return Utils::CountReadyPayouts(); }
    // AppShellPort::OfferReviewAtStart reads this count through the port, and offers no review
    // while it is 0.
    int CountSuccessfulPayouts() override { return Utils::GetUserSuccessfullPayouts(); }
    void SchedulePayoutExpirationNotifications() override { Utils::SchedulePayoutExpirationNotifications(); }
    void AddInventoryTile(ComponentList<Component>& grid, const QString& payoutID, const Item& item) override {
        // The port has no parameters for the second and last arguments of Setup, so they are
        // passed as nullopt and an empty text.
        grid.Add<ItemFrame>().Setup(payoutID, std::nullopt, item, "");
    }

    // Ads
    void ShowRewardedVideo(const QString& placement, Callback<bool, bool> done) override {
        // The store reaches the same function through AppEarningPort, so a change in Ads affects
        // both.
        Ads::ShowRewardedVideo(placement, done);
    }
    bool IsRewardedVideoReady() override { return Ads::IsRewardedVideoReady(); }
    bool IsRewardedVideoCapped(const QString& placement) override { return Ads::IsRewardedVideoCapped(placement); }
    int GetRewardedVideoCooldownSeconds(const QString& placement) override {
        return Ads::GetRewardedVideoCooldownSeconds(placement);
    }

    // Tasks
    void OpenOfferWall(const QString& provider, const QString& source) override {
        Tasks::OpenOfferWallStatic(provider, source);
    }
    void ShowTasksPage() override { TasksTab::TasksButtonStatic(); }
    void ShowReviewsPage() override { TasksTab::ReviewsButtonStatic(); }

    // Promoted offers
    void FetchPromotedOffer(int index, PromotedOffers::Answer answer) override { PromotedOffers::Fetch(index, answer); }
    bool IsFetchingPromotedOffers() override { return PromotedOffers::IsFetching(); }
    // Unlike GetCases, this hands on the feature's own pointer, without a copy or a null check.
    // The caller must not delete it.
    const std::vector<PromotedOffer>* GetPromotedOffers() override { return PromotedOffers::GetAllOffers(); }
    void MovePromotedOfferToTop(const QString& offerId) override { PromotedOffers::MoveOfferToTop(offerId); }
    void OpenPromotedOffer(const PromotedOffer& offer, const QString& source, const QString& sourceData,
                           bool instantRun) override {
        // All four values go on unchanged; whether `instantRun` skips anything is up to the popup.
        PromotedOfferPopup::Setup(offer, source, sourceData, instantRun);
    }

    // Raffles
    void LoadRaffles() override { RaffleTab::UpdateRaffles(); }

    // Community
    void OpenReferral() override { Tasks::OpenReferralStatic(); }
    void ClaimPromoCode(const QString& code) override { PromoCodePopup::Setup(code); }
    // The second argument is fixed to false for links that are opened through the shell.
    void ShowDiscordLink(const QString& code) override { DiscordLinkPopup::Show(code, false); }

    // Quiz
    bool IsNewQuizAvailable() override { return QuizTab::IsNewQuizAvailable(); }
};
