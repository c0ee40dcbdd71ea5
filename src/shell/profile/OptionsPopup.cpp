/*
 * Fills the profile popup from the session's user record and keeps it in step with that record.
 * Setup does the whole fill, input fields included, and starts the Steam and Roblox refreshes;
 * Update later refills identity and inventory when the record's version has moved on. A Steam or
 * Roblox profile that is taken over ends in AdoptNameAndAvatar, which writes it to the record,
 * saves it and refreshes the home tab.
 */
#include "shell/profile/OptionsPopup.h"

#include "core/backend/RemoteConfig.h"
#include "core/records/PayoutRules.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Scenes.h"
#include "platform/runtime/SceneManager.h"
#include "shell/FeaturePort.h"
#include "shell/home/HomeTab.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/onboarding/LoginScreen.h"
#include "shell/profile/SettingsPopup.h"
#include "ui/Markup.h"

namespace {

// The least number of cells, not of placeholders: two payouts are followed by four placeholders,
// six or more by none.
constexpr int kPlaceholders = 6;

QString ProviderNames(const UserNode::Data* data) {
    if (!data || data->identities.isEmpty()) return "FIREBASE";
    return data->identities.join(", ")
        .replace("google.com", "GOOGLE")
        .replace("facebook.com", "FACEBOOK")
        .replace("apple.com", "APPLE");
}

/// Those of this edition, newest first.
QStringList PayoutsToList() {
    QStringList ids;
    if (const auto* data = SessionManager::GetData()) {
        for (const auto& [id, item] : data->payouts) {
            // Prepending turns the order of the payouts round, so items met as a, b, c are listed
            // as c, b, a.
            if (IsEligibleFor(item, Utils::GetAppVariant())) ids.prepend(id);
        }
    }
    return ids;
}

}  // namespace

void OptionsPopup::Setup() {
    if (!instance) return;
    OptionsPopup& popup = *instance;
    popup.FillIdentity();
    // This and the next call discard whatever is typed in the two fields. Update refills without
    // them, so a change of the record does not wipe out half-typed text.
    popup.RevertTradeUrl();
    popup.RevertRobloxNickname();
    popup.FillInventory();
    popup.RefreshSteamNickAndAvatar();
    popup.RefreshRobloxNickAndAvatar();

    const auto* data = SessionManager::GetData();
    popup.m_PromoCodesButton = Utils::ArePromoCodesAccessible();
    popup.m_DiscordLink = RemoteConfig::GetBool("DiscordActive", false);
    popup.m_DiscordLinked = data && data->discord;
    popup.m_DiscordLinkText = Translator::Translate(popup.m_DiscordLinked ? TTag::LINK_DISCORD_STATUS_LINKED
                                                                          : TTag::LINK_DISCORD_STATUS_NOT_LINKED);
}

void OptionsPopup::FillIdentity() {
    m_AnonymousUser = SessionManager::IsGuest();
    m_YourIdText = Translator::Translate(TTag::YOUR_ID, Literal(SessionManager::GetUserID()));

    const auto* user = SessionManager::GetUserManaged();
    if (m_AnonymousUser || !user) {
        m_AvatarImage = QString();
        m_NameText = Translator::Translate(TTag::GUEST);
        m_EmailText = "-";
        m_ProviderText = "-";
        return;
    }
    const auto showAvatar = [this] {
        if (const auto* current = SessionManager::GetUserManaged()) m_AvatarImage = current->photoURL;
    };
    // The task reads the record again, because by the time the scene is more than a second old the
    // user may have changed or be gone.
    Utils::DelayedTask([] { return SceneManager::Get().SecondsSinceLoad() > 1; }, {this, showAvatar});
    m_NameText = user->displayName;
    m_EmailText = user->email;
    m_ProviderText =
        Translator::Translate(TTag::CONNECTED_WITH_PROVIDER, Literal(ProviderNames(SessionManager::GetData())));
}

void OptionsPopup::FillInventory() {
    m_ListedPayouts = PayoutsToList();
    m_PayoutsRect.Clear();
    // Without a record the list is empty, so GetData() is not dereferenced in the loop.
    for (const QString& id : std::as_const(m_ListedPayouts)) {
        FeaturePort::Get().AddInventoryTile(m_PayoutsRect, id, SessionManager::GetData()->payouts.value(id));
    }
    while (m_PayoutsRect.count() < kPlaceholders) m_PayoutsRect.Add<InventoryPlaceholder>();
}

void OptionsPopup::Update() {
    const auto* data = SessionManager::GetData();
    if (!data) return;
    // Set ahead of the version check, so the hint follows the trade link even if the version stays
    // the same.
    m_TradeUrlHintButton = data->tradeURL.isEmpty();

    // A prize or a linked provider may reach the record a moment after the popup was filled for it.
    const int version = SessionManager::GetDataVersion();
    // The new version is stored as it is compared: going from 3 to 4 passes once, and the next
    // call with 4 returns here.
    if (std::exchange(m_DataVersion, version) == version) return;
    FillIdentity();
    if (PayoutsToList() != m_ListedPayouts) FillInventory();
}

void OptionsPopup::AdoptNameAndAvatar(const QString& name, const QString& picture) {
    // Both callers have checked the user for null and set their own Steam or Roblox fields without
    // saving, so the save below stores those too.
    UserNode::UserManaged& user = *SessionManager::GetUserManaged();
    user.photoURL = picture;
    user.displayName = name;
    SessionManager::SaveUserNode();
    m_AvatarImage = picture;
    m_NameText = name;
    HomeTab::Refresh();
}

void OptionsPopup::LinkWithPlatform(int platform) {
    const auto chosen = LoginScreen::LoginPlatform(platform);
    if (chosen != LoginScreen::LoginPlatform::Anonymous) LoginScreen::Login(chosen);
}

void OptionsPopup::PromoCodes() {
    FeaturePort::Get().ClaimPromoCode("");
}

void OptionsPopup::DiscordLinkButton() {
    FeaturePort::Get().ShowDiscordLink("");
}

void OptionsPopup::Settings() {
    SettingsPopup::Setup();
    PopupSwitch::StaticOpen("SettingsPopup");
}
