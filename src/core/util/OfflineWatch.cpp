/*
 * Keeps one delayed popup task pending while the main scene is active and the device offline.
 */
#include "core/util/OfflineWatch.h"

#include "core/ShellPort.h"
#include "core/backend/RemoteConfig.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Scenes.h"
#include "platform/device/Device.h"

void OfflineWatch::Update() {
    static const QString task = "NetworkNotReachablePopup";
    if (!Utils::IsMainSceneActive() || Device::Get().IsOnline()) return Utils::CancelTask(task);
    // This runs every frame, and a second task under the same id would run too.
    if (Utils::IsTaskRegistered(task)) return;
    Utils::DelayedTask(RemoteConfig::GetDouble("NetworkNotReachablePopupDelay", 5),
                       {this, [] { ShellPort::Get().ShowConnectionError({}, {}); }}, task);
}
