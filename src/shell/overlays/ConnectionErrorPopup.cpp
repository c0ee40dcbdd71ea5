/*
 * Shows one connection error at a time; the popup still counts as up while it animates out.
 */
#include "shell/overlays/ConnectionErrorPopup.h"

#include "shell/overlays/Blockers.h"

bool ConnectionErrorPopup::Show(Action retryCallback, Action exitCallback) {
    InfiniteLoading::Hide();
    ConnectionErrorPopup& popup = Get();
    if (popup.IsActive()) return false;
    popup.m_LatestRetryCallback = std::move(retryCallback);
    popup.m_LatestExitCallback = std::move(exitCallback);
    popup.Present();
    return true;
}

void ConnectionErrorPopup::ShowOrExitLater(Action retryCallback, Action exitCallback) {
    // The exit callback is copied, not moved, because a dropped call still needs it below.
    if (!Show(std::move(retryCallback), exitCallback)) {
        Utils::DelayedTask([] { return !Get().IsActive(); }, std::move(exitCallback));
    }
}
