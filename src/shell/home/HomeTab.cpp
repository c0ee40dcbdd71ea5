/*
 * Keeps the first tab in step with remote config, the user and the raffles. Its start launches two
 * delayed prompts, one with the initial info and one about linking an account. Each showing
 * decides between the raffles section and the grid that stands in for it, and updates the user's
 * name and picture. The static refresh rebuilds the three grids and then runs the same steps as a
 * showing.
 */
#include "shell/home/HomeTab.h"

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/DelayedTasks.h"
#include "shell/FeaturePort.h"
#include "shell/messages/InitialInfoPopup.h"
#include "shell/overlays/InfoPopup.h"

namespace {

void ShowInitialInfo() {
    if (const auto info = RemoteConfig::GetObject<InitialInfo>("InitialInfo")) InitialInfoPopup::Setup(*info);
}

}  // namespace

void HomeTab::Refresh() {
    if (!instance) return;
    for (HomeTiles* grid : {&instance->m_MainTiles, &instance->m_SubTiles, &instance->m_NoRafflesTiles})
        grid->Refresh();
    StatusBar::Refresh();
    instance->OnShow();
}

void HomeTab::OnStart() {
    Start(PromptToLinkNewAccount());
    Utils::DelayedTask(0.5, {this, &ShowInitialInfo});
}

void HomeTab::OnShow() {
    FeaturePort& features = FeaturePort::Get();
    // The section is a slot that may still be empty, so it is tested first, and again before it is
    // switched.
    const bool showsRaffles =
        *m_RafflesSection && Utils::AreRafflesActive() && RemoteConfig::GetBool("HomeRafflesActive", true);
    if (Component* section = m_RafflesSection) section->SetActive(showsRaffles);
    if (Utils::AreRafflesActive() && !showsRaffles) features.LoadRaffles();
    m_NoRafflesTiles.SetActive(!showsRaffles);
    m_PayoutsBgY = showsRaffles ? 0 : 12.5f;
    m_PayoutsBgHeight = showsRaffles ? 0 : 25;

    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    m_AvatarImage = user ? user->photoURL : QString("resources://avatar");
    m_NameText = user ? user->displayName : Translator::Translate(TTag::GUEST);

    features.InitCases();
    features.FetchPromotedOffer(0, {});
    features.SchedulePayoutExpirationNotifications();
}

void HomeTab::Update() {
    // Asked on every update, because a banner's time can begin or end while the tab is up. With a
    // banner the profile shrinks from 150 to 100 and moves down from -30 to -97.5.
    const bool hasBanner = StatusBar::PickConfig();
    m_StatusBar.SetActive(hasBanner);
    m_ProfileY = hasBanner ? -97.5f : -30;
    m_ProfileHeight = hasBanner ? 100 : 150;
}

/// For users who can sign in only with providers that the operator is giving up.
Routine HomeTab::PromptToLinkNewAccount() {
    // An empty list of offers ends the wait too, as only null means that there is none yet.
    co_await Until([] { return FeaturePort::Get().GetPromotedOffers() != nullptr; });
    co_await Seconds(0.25);
    const auto config = RemoteConfig::GetObject<LinkNewAccountConfig>("LinkNewAccountConfig");
    const UserNode::Data* data = SessionManager::GetData();
    if (!config || !config->active || !data || data->identities.isEmpty()) co_return;
    // One identity outside the list is enough to stop the prompt: with A and B listed, a user with
    // A alone is asked, and one with A and C is not. The check for no identities has to come
    // first, since all_of holds for an empty list.
    if (!std::ranges::all_of(data->identities, [&](const QString& id) { return config->providers.contains(id); }))
        co_return;
    InfoPopup::Show({
        .title = Translator::Translate(TTag::LINK_NEW_ACCOUNT_POPUP_TITLE),
        .body = Translator::Translate(TTag::LINK_NEW_ACCOUNT_POPUP_BODY, config->providers.join(", ")),
        .button1 = {Translator::Translate(TTag::LINK_WITH_GOOGLE), {this, &SessionManager::LoginGoogle}},
        .button2 = {Translator::Translate(TTag::LINK_WITH_FACEBOOK), {this, &SessionManager::LoginFB}},
        .imageURL = config->imageURL,
    });
}
