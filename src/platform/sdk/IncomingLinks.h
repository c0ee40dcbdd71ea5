#pragma once

#include "platform/json/OrderedMap.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

/// What a link, a push message or a notification asks of the app: texts by key, the action under "actionType".
using LinkParams = OrderedMap<QString>;

/// The side of the invite-link service that tells of the links with which the app is opened.
class IncomingLinks : public Singleton<IncomingLinks> {
public:
    virtual ~IncomingLinks() = default;

    /// A link that came before the listener is kept for it.
    virtual void SetReferralDataListener(Callback<const LinkParams&> listener) = 0;
};
