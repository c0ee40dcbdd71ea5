/*
 * Keeps the signed-in user's record. AdoptRecord installs the app's half and subscribes to the
 * server's, which stays empty until HandleUserNodeDataChanged stores a snapshot. SaveUserNode
 * brings name, avatar, device facts and acquisition data up to date through SetupUserData, then
 * writes the app's half. The getters return null at whichever level is absent, so callers can use
 * them at any time but have to check the result.
 */
#include "core/analytics/Analytics.h"
#include "core/backend/Database.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/AppleSignIn.h"
#include "core/session/SessionManager.h"
#include "core/text/Names.h"
#include "core/text/Translator.h"
#include "core/util/Scenes.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"

namespace {

constexpr auto kDefaultAvatar = "resources://avatar";

struct Profile {
    QString name;
    QString photo;
    QString email;
};

// Without a provider the user is a guest, and the e-mail stays empty so that RefreshProfile keeps
// the stored one.
Profile ProfileOf(const ProviderInfo* info) {
    if (!info) return {"Guest", kDefaultAvatar};
    if (info->providerId == "facebook.com") {
        const QString picture = '/' + UrlEncoded(info->uid) + "/picture?height=256&width=256";
        // "Ann Lee" gives "Ann". A name that begins with a space gives an empty section, and then
        // the full name is used.
        const QString firstName = info->displayName.section(' ', 0, 0);
        return {firstName.isEmpty() ? info->displayName : firstName, Settings::Get().facebookGraphHost + picture,
                info->email};
    }
    // Apple does not repeat the name and e-mail, so they come from what AppleSignIn stored on this
    // device.
    if (info->providerId == "apple.com") {
        return {AppleSignIn::GetUserName(), "resources://avatarApple", AppleSignIn::GetUserEmail()};
    }
    return {info->displayName, info->photoURL, info->email};
}

/// The name and avatar are those of the edition's game account, else the provider's, else made up.
void RefreshProfile(UserNode::UserManaged& user, const Profile& provider) {
    const QString steamPhrase = RemoteConfig::GetString("SteamPhotoUrlDetectPhrase", "steam");
    // `photoURL` may still hold a Steam avatar. It is moved to the Steam fields before the lines
    // below overwrite it, or it would be lost in the Roblox edition.
    if (!user.photoURL.isEmpty() && user.photoURL.contains(steamPhrase)) {
        user.steamPhotoURL = user.photoURL;
        user.steamDisplayName = user.displayName;
    }
    const bool robux = Utils::GetAppVariant() == AppVariant::Roblox;
    // Assigned even when empty, which lets the fallbacks below start afresh on each save instead
    // of keeping an outdated provider name.
    user.photoURL = robux ? user.robloxPhotoURL : user.steamPhotoURL;
    user.displayName = robux ? user.robloxDisplayName : user.steamDisplayName;

    if (user.displayName.isEmpty()) user.displayName = Utils::FilterDisplayName(provider.name);
    // Also covers a name that the filter emptied. The id "abc123" gives "User_123".
    if (user.displayName.isEmpty()) user.displayName = "User_" + SessionManager::GetUserID().right(3);
    if (user.photoURL.isEmpty()) user.photoURL = provider.photo;
    if (user.photoURL.isEmpty()) user.photoURL = kDefaultAvatar;
    if (!provider.email.isEmpty()) user.email = provider.email;
}

void RefreshDeviceFacts(UserNode::UserManaged& user) {
    const Device& device = Device::Get();
    user.version = Settings::Get().version;
    user.device = device.Model();
    // Keeps what precedes the first " (" and then the first " /": "Windows 10 (build 5)" becomes
    // "Windows 10".
    user.system = device.OperatingSystem().section(" (", 0, 0).section(" /", 0, 0);
    user.lang = LanguageName(Translator::GetLanguage());
    user.uuid = device.UniqueId();
    user.packageID = Utils::GetPackageId();
}

}  // namespace

UserNode* SessionManager::GetUserNode() {
    // `instance` is tested first, so this also works before the manager exists and after it is
    // gone.
    return instance && instance->m_UserNode ? &*instance->m_UserNode : nullptr;
}

UserNode::Data* SessionManager::GetData() {
    UserNode* node = GetUserNode();
    // Null also while the record exists but no snapshot has arrived.
    return node && node->data ? &*node->data : nullptr;
}

UserNode::UserManaged* SessionManager::GetUserManaged() {
    UserNode* node = GetUserNode();
    return node ? &node->userManaged : nullptr;
}

int SessionManager::GetDataVersion() {
    return instance ? instance->m_DataVersion : 0;
}

QString SessionManager::GetUserID() {
    return instance && instance->m_User ? instance->m_User->uid : QString("");
}

const ProviderInfo* SessionManager::GetUserInfo() {
    if (!instance || !instance->m_User) return nullptr;
    for (const ProviderInfo& info : instance->m_User->providers) {
        // Entries of Firebase itself are no sign-in provider; a user with no others counts as a
        // guest. The pointer leads into m_User and must not be kept beyond a state change.
        if (!info.providerId.isEmpty() && !info.providerId.contains(u"firebase")) return &info;
    }
    return nullptr;
}

void SessionManager::SaveUserNode() {
    // The record outlasts a sign-out until the main scene has gone.
    if (!GetUserNode() || !instance->m_User) return;
    // Relies on the check above, as SetupUserData dereferences m_UserNode without testing it.
    instance->SetupUserData();
    Database::SaveData("Users/" + GetUserID() + "/userManaged", ToJson(*GetUserManaged()));
}

void SessionManager::AdoptRecord(UserNode::UserManaged userManaged) {
    // The record has to be in place before the subscription, because the handler discards a
    // snapshot that finds none.
    m_UserNode = UserNode{.data = std::nullopt, .userManaged = std::move(userManaged)};
    Database::SubscribeNodeValue("Users/" + GetUserID() + "/data", {this, &SessionManager::HandleUserNodeDataChanged});
}

void SessionManager::HandleUserNodeDataChanged(const DatabaseEvent& event) {
    // On an error the last good data stays and the version does not change.
    if (event.Failed()) {
        qWarning().noquote() << "[SessionManager] Got UserNode.Data changed error:" << event.error;
        return;
    }
    auto data = event.As<UserNode::Data>();
    // Covers a snapshot that cannot be read as Data and one that arrives after the record was
    // dropped.
    if (!data || !m_UserNode) return;
    qInfo() << "[SessionManager] Got UserNode.Data response: ";
    m_UserNode->data = std::move(data);
    ++m_DataVersion;
}

void SessionManager::SetupUserData() {
    UserNode::UserManaged& user = m_UserNode->userManaged;
    RefreshProfile(user, ProfileOf(GetUserInfo()));
    RefreshDeviceFacts(user);

    // Makes the report below a one-time matter, since the saved record carries the info into later
    // sessions.
    if (user.conversionInfo) return;
    // May still be empty here, in which case the next save asks again.
    user.conversionInfo = Analytics::GetConversionInfo();
    if (user.conversionInfo && user.conversionInfo->status.toLower() == "non-organic") {
        Analytics::ReportNonOrganicAcquisition();
    }
}
