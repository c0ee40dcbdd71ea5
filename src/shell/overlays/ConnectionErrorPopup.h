#pragma once

#include "shell/overlays/Overlay.h"

/// Says that the server did not answer, and offers to try again.
class ConnectionErrorPopup : public Overlay, public Singleton<ConnectionErrorPopup> {
    VIEW_MODEL

public:
    /// Ends the spinner. While the popup is up a further call is dropped, and the answer is false.
    static bool Show(Action retryCallback, Action exitCallback = {});
    /// For callers with something to release: when the call is dropped, `exitCallback` runs once the popup has closed.
    static void ShowOrExitLater(Action retryCallback, Action exitCallback);

    Q_INVOKABLE void RetryButton() { Dismiss(m_LatestRetryCallback); }
    Q_INVOKABLE void Hide(bool fromUI) { Dismiss(fromUI ? m_LatestExitCallback : Action()); }

private:
    Action m_LatestRetryCallback;
    Action m_LatestExitCallback;
};
