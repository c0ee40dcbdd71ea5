/*
 * Answers questions about the active scene and the app's edition, and keeps the tutorial flag in
 * the local settings. The edition is worked out anew from the active scene's path at each call,
 * and the package id and database paths follow from it.
 */
#include "core/util/Scenes.h"

#include "platform/device/LocalSettings.h"
#include "platform/runtime/SceneManager.h"

namespace Utils {
namespace {

constexpr auto PREFS_TUTORIAL_TAG = "TUTORIAL_TAG";

}  // namespace

void LoadSceneAsync(const QString& name, Action loaded) {
    SceneManager::Get().LoadAsync(name, std::move(loaded));
}

bool IsMainSceneActive() {
    return SceneManager::Get().ActiveName() == QLatin1String(kMainScene);
}

AppVariant GetAppVariant() {
    // A path without "Roblox" counts as CSGO.
    return SceneManager::Get().ActivePath().contains(u"Roblox") ? AppVariant::Roblox : AppVariant::CSGO;
}

QString GetAppVariantName() {
    return GetAppVariant() == AppVariant::Roblox ? "Roblox" : "CSGO";
}

QString GetPackageId() {
    return PackageId(GetAppVariant());
}

QString ProcessDatabaseNodePath(const QString& path) {
    return EditionNodePath(path, GetAppVariant());
}

void SetTutorialCompleted() {
    LocalSettings::SetInt(PREFS_TUTORIAL_TAG, 1);
}

bool IsTutorialCompleted() {
    return LocalSettings::GetInt(PREFS_TUTORIAL_TAG) == 1;
}

}  // namespace Utils
