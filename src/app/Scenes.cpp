/*
 * Picks an edition's scene folder and builds the component for a scene name; the login scene
 * defined here stacks the login screen and the popups needed before sign-in.
 */
#include "app/Scenes.h"

#include "app/MainScene.h"
#include "core/util/Scenes.h"
#include "shell/onboarding/IntroTutorial.h"
#include "shell/onboarding/LoginScreen.h"
#include "shell/onboarding/NoticePopups.h"

namespace {

class LoginScene : public ComponentStack {
public:
    LoginScene() {
        SetActive(false);
        Push<LoginScreen>();
        auto& popups = Push<PopupSwitch>();
        popups.AddPopup<IntroTutorial>();
        popups.AddPopup<RulesPopup>();
        popups.AddPopup<GuestLoginPopup>();
        popups.AddPopup<MaintenancePopup>();
        popups.AddPopup<AccountLockedPopup>();
    }
};

}  // namespace

QString SceneFolder(AppVariant variant) {
    return variant == AppVariant::Roblox ? "Scenes/Roblox" : "Scenes/Skins";
}

Component& MakeScene(SceneManager& manager, const QString& name) {
    // Any name other than kMainScene, even an unknown one, gives the login scene.
    if (name == kMainScene) return manager.Add<MainScene>();
    return manager.Add<LoginScene>();
}
