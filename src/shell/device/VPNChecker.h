#pragma once

#include "core/session/SessionManager.h"
#include "platform/device/Device.h"

class VPNChecker {
public:
    /// Never for a user whom the server has exempted.
    static bool IsActive() {
        const UserNode::Data* data = SessionManager::GetData();
        return !(data && data->allowVPN) && Device::Get().getStatus();
    }
};
