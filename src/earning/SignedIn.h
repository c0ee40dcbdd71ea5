#pragma once

#include "core/session/SessionManager.h"
#include "shell/overlays/InfoToast.h"

/// False for a guest, who is told to sign in.
inline bool CheckSignedIn() {
    if (SessionManager::IsGuest()) InfoToast::Inform(TTag::SIGN_IN_TO_USE_THIS_FEATURE);
    return !SessionManager::IsGuest();
}
