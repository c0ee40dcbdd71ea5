/*
 * Derives the edition from the path of the active scene.
 */
#include "ui/Edition.h"

#include "platform/runtime/SceneManager.h"

bool Edition::IsRobux() {
    return SceneManager::Get().ActivePath().contains("Roblox");
}
