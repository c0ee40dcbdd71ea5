#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

class Component;
template <class T>
class ComponentList;
struct CaseConfig;
struct Item;
struct PromotedOffer;

/// What the shell needs from the store and the earning features. The app implements it.
class FeaturePort : public Singleton<FeaturePort> {
public:
    virtual ~FeaturePort() = default;

    /// Redraws the tasks, the cases and the quiz after the language was chosen.
    virtual void RefreshTexts() = 0;

    // Cases
    /// True while a case is being opened, or its result is on screen.
    virtual bool CheckPopupsLocked() = 0;
    virtual bool IsFreeOpeningAvailable() = 0;
    virtual void InitCases() = 0;
    /// Empty while the case screen has no list.
    virtual std::vector<CaseConfig> GetCases() = 0;
    /// Selects the case, and scrolls to it.
    virtual void SwitchCase(const QString& caseId) = 0;
    virtual void ShowCasesPage() = 0;
    virtual void ShowMarketPage() = 0;

    // Payouts
    virtual int CountReadyPayouts() = 0;
    virtual int CountSuccessfulPayouts() = 0;
    virtual void SchedulePayoutExpirationNotifications() = 0;
    virtual void AddInventoryTile(ComponentList<Component>& grid, const QString& payoutID, const Item& item) = 0;

    // Ads
    virtual void ShowRewardedVideo(const QString& placement, Callback<bool /*shown*/, bool /*rewarded*/> done) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual bool IsRewardedVideoCapped(const QString& placement) = 0;
    virtual int GetRewardedVideoCooldownSeconds(const QString& placement) = 0;

    // Tasks
    virtual void OpenOfferWall(const QString& provider, const QString& source) = 0;
    virtual void ShowTasksPage() = 0;
    virtual void ShowReviewsPage() = 0;

    // Promoted offers
    virtual void FetchPromotedOffer(int index, Callback<const std::optional<PromotedOffer>&> answer) = 0;
    virtual bool IsFetchingPromotedOffers() = 0;
    /// Null until they have loaded.
    virtual const std::vector<PromotedOffer>* GetPromotedOffers() = 0;
    virtual void MovePromotedOfferToTop(const QString& offerId) = 0;
    virtual void OpenPromotedOffer(const PromotedOffer& offer, const QString& source, const QString& sourceData,
                                   bool instantRun) = 0;

    // Raffles
    /// Does nothing once some are loaded.
    virtual void LoadRaffles() = 0;

    // Community
    virtual void OpenReferral() = 0;
    /// Opens the promo-code popup, and claims the code unless it is empty.
    virtual void ClaimPromoCode(const QString& code) = 0;
    /// Claims the code, unless it is empty.
    virtual void ShowDiscordLink(const QString& code) = 0;

    // Quiz
    virtual bool IsNewQuizAvailable() = 0;
};
