#pragma once

#include "core/records/UserNode.h"
#include "platform/runtime/Component.h"

/// Offers each pending task reward in the coins-won popup, as soon as the screen is free, and claims it.
class PendingTasks : public Component {
protected:
    void Update() override;

private:
    static void OnClaimed(const UserNode::Data::LastTask& task);
};
