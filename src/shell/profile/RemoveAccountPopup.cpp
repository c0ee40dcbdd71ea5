/*
 * Deletes the user's account after a second confirmation. For an account linked to Apple,
 * OnConfirmed first gets an authorization code through a new Apple login; RemoveAccountCall then
 * asks the server for the removal and logs out once it has succeeded.
 */
#include "shell/profile/RemoveAccountPopup.h"

#include "core/session/AppleSignIn.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "platform/sdk/SignInSdks.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/overlays/ServerCall.h"

void RemoveAccountPopup::Cancel() {
    PopupSwitch::StaticOpen("SettingsPopup");
}

void RemoveAccountPopup::RemoveAccount() {
    InfoPopup::Show({.title = Translator::Translate(TTag::REMOVE_ACCOUNT_CONFIRM_TITLE),
                     .body = Translator::Translate(TTag::REMOVE_ACCOUNT_CONFIRM_TEXT),
                     .button1 = {Translator::Translate(TTag::CANCEL), {this, [] {}}},
                     .button2 = {Translator::Translate(TTag::REMOVE_ACCOUNT_CONFIRM_BUTTON),
                                 {this, &RemoveAccountPopup::OnConfirmed},
                                 false},
                     .imageURL = "resources://mascot/sad"});
}

void RemoveAccountPopup::OnConfirmed() {
    const auto* data = SessionManager::GetData();
    AppleSdk* apple = AppleSignIn::GetManager();
    // Without the Apple SDK, a record or a linked Apple identity there is no code to get, so the
    // removal is requested directly.
    if (!apple || !data || !data->identities.contains("apple.com")) return RemoveAccountCall("");

    apple->QuickLogin({this, [](const AppleSdk::Answer& answer) {
                           // A failed Apple login does not stop the removal, which the user has
                           // already confirmed; the request then carries an empty code.
                           RemoveAccountCall(answer.errorCode == 0 ? answer.authorizationCode : "");
                       }});
}

void RemoveAccountPopup::RemoveAccountCall(const QString& authCode) {
    // Logging out belongs to success alone: after an error or a give-up the user stays signed in.
    const auto removed = [](const json::object&) {
        InfoToast::Inform(TTag::REMOVE_ACCOUNT_SUCCESS);
        SessionManager::LogOut();
    };
    // Owned by the session: the server ends the tokens at once, so the scene may be gone before the answer is here.
    ServerCall{.function = "removeAccount",
               .arguments = {{"authCode", authCode.toStdString()}},
               .onSuccess = {SessionManager::instance, removed}}
        .Send();
}
