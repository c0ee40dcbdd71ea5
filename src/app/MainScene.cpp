#include "app/MainScene.h"

#include "core/backend/RemoteConfig.h"
#include "earning/offers/PromotedOfferPopup.h"
#include "earning/offers/PromotedOffers.h"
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
#include "store/payouts/HomePayouts.h"
#include "store/payouts/TradeProblemPopup.h"
#include "ui/Edition.h"

MainScene::MainScene() {
    SetActive(false);
    Add<PromotedOffers>();
    Add<World3D>();
    AddTabs();
    AddPopups(m_Above.Push<PopupSwitch>());
    m_Above.Push<TooltipHint>();
}

void MainScene::AddTabs() {
    using Dot = NotificationDot::Type;

    auto& home = m_Tabs.AddTab<HomeTab>();
    home.SetPayoutsFeed(home.Add<HomePayouts>());
    AddNavItem({"HomeTab", "home", TTag::HOME});

    m_Tabs.AddTab<TasksTab>();
    if (Utils::AreTasksActive()) AddNavItem({"TasksTab", "tasks", TTag::TASKS_NAV_LABEL});

    m_SkinsTab = &m_Tabs.AddTab<SkinsTab>();
    AddNavItem({"SkinsTab", "cases", Edition::IsRobux() ? TTag::CASES : TTag::GET_SKINS, Dot::CASES});

    if (Edition::IsRobux()) {
        AddNavItem({"RobuxTab", "market", TTag::ROBUX_SHOP});
    }

    AddNavItem({"QuizTab", "quiz", TTag::QUIZ, Dot::QUIZ});

    if (Utils::AreRafflesActive()) AddNavItem({"RaffleTab", "raffle", TTag::RAFFLE});
}

void MainScene::AddPopups(PopupSwitch& popups) {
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
    if (!Edition::IsRobux()) popups.AddPopup<TradeProblemPopup>();

    // Cases
    popups.AddPopup<CasePreviewPopup>();

    // Market and shops

    // Tasks
    popups.AddPopup<CoinsWonPopup>();
    popups.AddPopup<TasksHelpPopup>();
    popups.AddPopup<TaskSurveyPopup>();
    popups.AddPopup<DesktopTasksPopup>();
    popups.AddPopup<PlaytimeTutorial>();
    popups.AddPopup<PlaytimeProfilePopup>();
    popups.AddPopup<PlaytimeHintPopup>();

    // Quiz and raffles

    // Community
}

void MainScene::ProfileButton() {
    PopupSwitch::StaticOpen("OptionsPopup");
}

void MainScene::CoinsButton() {
    if (Utils::AreTasksActive()) TabSwitch::StaticOpen("TasksTab");
}
