/*
 * Assembles the signed-in scene: tabs with their navigation entries, then the popups, then the
 * tooltip hint. The edition and the switches for tasks and raffles are read once, while the
 * constructor runs, so a later change does not alter what was added. Afterwards tabs and popups
 * are opened by name, as the two button handlers do.
 */
#include "app/MainScene.h"

#include "core/backend/RemoteConfig.h"
#include "earning/codes/PromoCodePopup.h"
#include "earning/offers/PromotedOfferPopup.h"
#include "earning/offers/PromotedOffers.h"
#include "earning/quiz/QuizLifesPopup.h"
#include "earning/quiz/QuizTab.h"
#include "earning/quiz/QuizWinnerPopup.h"
#include "earning/raffles/HomeRaffles.h"
#include "earning/raffles/RafflePreviewPopup.h"
#include "earning/raffles/RaffleTab.h"
#include "earning/raffles/RaffleWinnerPopup.h"
#include "earning/referral/ReferralPopup.h"
#include "earning/referral/ReferralSharePopup.h"
#include "earning/referral/ReferralTutorial.h"
#include "earning/reviews/ReviewsLanguagePopup.h"
#include "earning/reviews/ReviewsTutorial.h"
#include "earning/tasks/DesktopTasksPopup.h"
#include "earning/tasks/PlaytimeHintPopup.h"
#include "earning/tasks/PlaytimeProfilePopup.h"
#include "earning/tasks/PlaytimeTutorial.h"
#include "earning/tasks/TaskSurveyPopup.h"
#include "earning/tasks/TasksHelpPopup.h"
#include "earning/tasks/TasksTab.h"
#include "shell/hints/TooltipHint.h"
#include "shell/home/HomeTab.h"
#include "shell/messages/InformationPopup.h"
#include "shell/messages/InitialInfoPopup.h"
#include "shell/messages/QuestionPopup.h"
#include "shell/messages/RetentionBonusInfoPopup.h"
#include "shell/onboarding/NoticePopups.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/profile/RemoveAccountPopup.h"
#include "shell/profile/SettingsPopup.h"
#include "shell/widgets/CoinsWonPopup.h"
#include "store/cases/CasePreviewPopup.h"
#include "store/items/World3D.h"
#include "store/market/Market.h"
#include "store/market/MarketFiltersPopup.h"
#include "store/market/MarketPurchasePopup.h"
#include "store/payouts/HomePayouts.h"
#include "store/payouts/TradeProblemPopup.h"
#include "store/shops/RobuxTab.h"
#include "ui/Edition.h"

MainScene::MainScene() {
    // The constructor leaves the scene inactive, and nothing in this class turns it on.
    SetActive(false);
    Add<PromotedOffers>();
    Add<World3D>();
    AddTabs();
    AddPopups(m_Above.Push<PopupSwitch>());
    m_Above.Push<TooltipHint>();
}

// The order of the AddNavItem calls is the order of the entries: home, tasks, skins, the Robux
// shop, quiz, raffles.
void MainScene::AddTabs() {
    using Dot = NotificationDot::Type;

    auto& home = m_Tabs.AddTab<HomeTab>();
    home.SetRafflesSection(home.Add<HomeRaffles>());
    home.SetPayoutsFeed(home.Add<HomePayouts>());
    AddNavItem({"HomeTab", "home", TTag::HOME});
    home.SetReferralLevel(home.Add<ReferralLevel>());

    m_Tabs.AddTab<TasksTab>();
    // With tasks off the tab still exists and only its entry is left out, so code that looks the
    // tab up keeps working. Raffles follow the same rule below.
    if (Utils::AreTasksActive()) AddNavItem({"TasksTab", "tasks", TTag::TASKS_NAV_LABEL});

    // The pointer must be set before the next line, which reads it through skinsTab() to add the
    // market.
    m_SkinsTab = &m_Tabs.AddTab<SkinsTab>();
    if (!Edition::IsRobux()) skinsTab()->AddMarket<Market>();
    AddNavItem({"SkinsTab", "cases", Edition::IsRobux() ? TTag::CASES : TTag::GET_SKINS, Dot::CASES});

    // Here the tab itself is missing from the other edition, not just its entry, so "RobuxTab"
    // must not be opened there.
    if (Edition::IsRobux()) {
        m_Tabs.AddTab<RobuxTab>();
        AddNavItem({"RobuxTab", "market", TTag::ROBUX_SHOP});
    }

    m_Tabs.AddTab<QuizTab>();
    AddNavItem({"QuizTab", "quiz", TTag::QUIZ, Dot::QUIZ});

    m_Tabs.AddTab<RaffleTab>();
    if (Utils::AreRafflesActive()) AddNavItem({"RaffleTab", "raffle", TTag::RAFFLE});
}

void MainScene::AddPopups(PopupSwitch& popups) {
    // The login scene adds a popup of this type too, so a locked account can be shown in either
    // scene.
    popups.AddPopup<AccountLockedPopup>();

    // Home and messages
    popups.AddPopup<InitialInfoPopup>();
    popups.AddPopup<InformationPopup>();
    popups.AddPopup<QuestionPopup>();
    popups.AddPopup<RetentionBonusInfoPopup>();
    popups.AddPopup<PromotedOfferPopup>();

    // Profile and payouts
    popups.AddPopup<OptionsPopup>();
    popups.AddPopup<SettingsPopup>();
    popups.AddPopup<RemoveAccountPopup>();
    // In the Robux edition this popup does not exist, so a caller that opens it has to be sure of
    // the edition first.
    if (!Edition::IsRobux()) popups.AddPopup<TradeProblemPopup>();

    // Cases
    popups.AddPopup<CasePreviewPopup>();

    // Market
    if (!Edition::IsRobux()) {
        // The condition is the one under which AddTabs adds the Market; change both together, or
        // the market is left without its popups.
        popups.AddPopup<MarketFiltersPopup>();
        popups.AddPopup<MarketPurchasePopup>();
    }

    // Tasks
    popups.AddPopup<CoinsWonPopup>();
    popups.AddPopup<TasksHelpPopup>();
    popups.AddPopup<TaskSurveyPopup>();
    popups.AddPopup<DesktopTasksPopup>();
    popups.AddPopup<PlaytimeTutorial>();
    popups.AddPopup<PlaytimeProfilePopup>();
    popups.AddPopup<PlaytimeHintPopup>();

    // Quiz and raffles
    popups.AddPopup<QuizLifesPopup>();
    popups.AddPopup<QuizWinnerPopup>();
    popups.AddPopup<RafflePreviewPopup>();
    popups.AddPopup<RaffleWinnerPopup>();

    // Community
    popups.AddPopup<PromoCodePopup>();
    popups.AddPopup<ReferralPopup>();
    popups.AddPopup<ReferralSharePopup>();
    popups.AddPopup<ReferralTutorial>();
    popups.AddPopup<ReviewsLanguagePopup>();
    popups.AddPopup<ReviewsTutorial>();
}

void MainScene::ProfileButton() {
    // The text must match a popup added in AddPopups. The compiler does not tie the two, so a
    // renaming has to touch both.
    PopupSwitch::StaticOpen("OptionsPopup");
}

void MainScene::CoinsButton() {
    // Uses the same condition as the tasks entry in AddTabs: with tasks off a tap does nothing,
    // rather than opening a tab that the bar does not offer.
    if (Utils::AreTasksActive()) TabSwitch::StaticOpen("TasksTab");
}
