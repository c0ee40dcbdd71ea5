// The Roblox user name, and the profile behind it.

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Names.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/Scenes.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/profile/OptionsPopup.h"

namespace {

constexpr int kTooManyRequests = 429;

/// Empty when the service did not answer.
QString TextOf(const RobloxLookup::Failure& failure) {
    // Tested before the message, so that a throttled request without one still gets a text. An
    // empty text would make OnRobloxLookupFailed treat it as no answer and offer a retry at once.
    if (failure.code == kTooManyRequests) return Translator::Translate(TTag::REQUEST_COOLDOWN);
    if (failure.message.isEmpty()) return {};
    // The same words in an avatar failure do not mean a wrong name, as the id has been found by
    // then; they give the general server error.
    if (!failure.ofAvatar && failure.message == "User not found")
        return Translator::Translate(TTag::ROBLOX_USER_NOT_FOUND);
    return Translator::Translate(TTag::SERVER_ERROR, Utils::GetSupportEmail());
}

}  // namespace

void OptionsPopup::OnRobloxNicknameEndEditStatic() {
    if (instance) instance->OnRobloxNicknameEndEdit();
}

QString OptionsPopup::GetRobloxNicknameInputText() {
    return instance ? instance->robloxNicknameInput() : "";
}

void OptionsPopup::RevertRobloxNickname() {
    if (const auto* user = SessionManager::GetUserManaged()) m_RobloxNicknameInput = user->robloxDisplayName;
}

void OptionsPopup::OnRobloxNicknameEndEdit() {
    if (!SessionManager::GetData()) return;
    // "@John Doe" becomes "John_Doe". The result goes back into the field, which is also where a
    // retry reads the name from.
    const QString name = robloxNicknameInput().replace(' ', '_').remove('@');
    m_RobloxNicknameInput = name;

    if (!Utils::ValidateRobloxNickname(name)) {
        RevertRobloxNickname();
        return InfoToast::Inform(TTag::ROBLOX_USER_NOT_FOUND);
    }
    if (Failures().m_SetRobloxNicknameErrorTime.Refuses()) return RevertRobloxNickname();
    // The comparison is case-sensitive: "john" against a stored "John" is looked up again, and the
    // field then takes the service's spelling.
    if (name == SessionManager::GetUserManaged()->robloxDisplayName) return;

    // The spinner shown below is hidden by whichever end the lookup comes to, here or in
    // OnRobloxLookupFailed; a new way out has to hide it as well.
    const auto found = [this](const RobloxLookup::Profile& profile) {
        InfiniteLoading::Hide();
        Analytics::Report("optionsRobloxNicknameSet");
        AdoptRobloxProfile(profile);
    };
    Analytics::Report("optionsRobloxNicknameStarted");
    InfiniteLoading::Show();
    RobloxLookup{.nickname = name,
                 .onGotId = {this, [] { Analytics::Report("optionsRobloxNicknameGotId"); }},
                 .onFound = {this, found},
                 .onFailed = {this, &OptionsPopup::OnRobloxLookupFailed}}
        .Send();
}

void OptionsPopup::OnRobloxLookupFailed(const RobloxLookup::Failure& failure) {
    InfiniteLoading::Hide();
    const QString text = TextOf(failure);
    // With no answer the typed name stays in the field, since the retry reads it again, and no
    // pause is started, since the retry would run into it. Only leaving the popup reverts the
    // name. An answered failure, below, reverts at once and starts the pause.
    if (text.isEmpty()) {
        qWarning() << "[OptionsPopup] The Roblox lookup failed with code" << failure.code;
        ConnectionErrorPopup::Show({this, &OptionsPopup::OnRobloxNicknameEndEdit},
                                   {this, &OptionsPopup::RevertRobloxNickname});
        return;
    }
    InfoToast::Inform(text);
    RevertRobloxNickname();
    Failures().m_SetRobloxNicknameErrorTime.Start();
}

void OptionsPopup::AdoptRobloxProfile(const RobloxLookup::Profile& profile) {
    // Set before the comparison, so the field shows the service's spelling even when the record
    // needs no change.
    m_RobloxNicknameInput = profile.name;
    auto* user = SessionManager::GetUserManaged();
    if (!user || (profile.name == user->robloxDisplayName && profile.picture == user->robloxPhotoURL)) return;
    user->robloxPhotoURL = profile.picture;
    user->robloxDisplayName = profile.name;
    user->robloxUserId = profile.id;
    user->robloxDataTimestamp = Utils::GetTimestamp();
    AdoptNameAndAvatar(profile.name, profile.picture);
}

void OptionsPopup::RefreshRobloxNickAndAvatar() {
    if (!SessionManager::GetData() || Utils::GetAppVariant() != AppVariant::Roblox) return;
    const UserNode::UserManaged& user = *SessionManager::GetUserManaged();
    // Nothing is refreshed until a Roblox profile has been stored once.
    if (user.robloxDisplayName.isEmpty() || user.robloxPhotoURL.isEmpty()) return;
    // With the default interval of 86400 seconds, a profile stamped 1000 is left alone up to 87399
    // and looked up again from 87400.
    if (qint64(Utils::GetTimestamp()) - user.robloxDataTimestamp < RobloxRefreshInterval()) return;

    // Runs from Setup without the user asking, so it shows no spinner and passes no failure
    // handler.
    RobloxLookup{.nickname = user.robloxDisplayName, .onFound = {this, &OptionsPopup::AdoptRobloxProfile}}.Send();
}
