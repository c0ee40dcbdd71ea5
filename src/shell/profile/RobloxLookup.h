#pragma once

#include "platform/runtime/Callback.h"

/// Asks Roblox for a user's id, and then for their avatar. Either `onFound` or `onFailed` runs.
struct RobloxLookup {
    struct Profile {
        QString id;
        QString name;  // in the service's spelling
        QString picture;
    };

    struct Failure {
        int code = 0;           // as Web gives it
        QString message;        // the service's own, if it gave one
        bool ofAvatar = false;  // else of the id
    };

    QString nickname;
    Action onGotId;
    Callback<const Profile&> onFound;
    Callback<const Failure&> onFailed;

    void Send() const;
};

/// The age in seconds up to which a looked-up profile serves.
qint64 RobloxRefreshInterval();
