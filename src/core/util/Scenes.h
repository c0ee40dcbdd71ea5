#pragma once

#include "core/records/AppVariant.h"
#include "platform/runtime/Callback.h"

inline constexpr auto kLoginScene = "LoginScene";
inline constexpr auto kMainScene = "MainScene";

namespace Utils {

/// Calls back once the scene is active and has started.
void LoadSceneAsync(const QString& name, Action loaded);
bool IsMainSceneActive();

AppVariant GetAppVariant();
/// "CSGO" or "Roblox".
QString GetAppVariantName();
QString GetPackageId();
QString ProcessDatabaseNodePath(const QString& path);

void SetTutorialCompleted();
bool IsTutorialCompleted();

}  // namespace Utils
