#pragma once

#include "core/records/CaseConfig.h"
#include "earning/ads/Ads.h"
#include "earning/offers/PromotedOfferPopup.h"
#include "earning/offers/PromotedOffers.h"
#include "earning/tasks/TasksTab.h"
#include "platform/runtime/Component.h"
#include "shell/FeaturePort.h"
#include "store/cases/SkinsTab.h"

/// Connects the shell's calls into the store and the earning features.
class AppFeaturePort : public Component, public FeaturePort {
public:
    // Cases
    bool CheckPopupsLocked() override { return Cases::CheckPopupsLocked(); }
    bool IsFreeOpeningAvailable() override { return Cases::IsFreeOpeningAvailable(); }
    void InitCases() override { Cases::Init(); }
    std::vector<CaseConfig> GetCases() override {
        return Cases::GetCasesConfig() ? *Cases::GetCasesConfig() : std::vector<CaseConfig>();
    }
    void SwitchCase(const QString& caseId) override { Cases::SwitchCase(caseId, true); }
    void ShowCasesPage() override { SkinsTab::CasesButtonStatic(); }
    void ShowMarketPage() override { SkinsTab::MarketButtonStatic(); }

    // Payouts
    int CountReadyPayouts() override { return 0; }
    int CountSuccessfulPayouts() override { return 0; }
    void SchedulePayoutExpirationNotifications() override {}

    // Ads
    void ShowRewardedVideo(const QString& placement, Callback<bool, bool> done) override {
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
    const std::vector<PromotedOffer>* GetPromotedOffers() override { return PromotedOffers::GetAllOffers(); }
    void MovePromotedOfferToTop(const QString& offerId) override { PromotedOffers::MoveOfferToTop(offerId); }
    void OpenPromotedOffer(const PromotedOffer& offer, const QString& source, const QString& sourceData,
                           bool instantRun) override {
        PromotedOfferPopup::Setup(offer, source, sourceData, instantRun);
    }

    // Raffles
    void LoadRaffles() override {}

    // Community
    void OpenReferral() override { Tasks::OpenReferralStatic(); }
    void ClaimPromoCode(const QString&) override {}
    void ShowDiscordLink(const QString&) override {}

    // Quiz
    bool IsNewQuizAvailable() override { return false; }
};
