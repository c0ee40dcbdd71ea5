#pragma once

#include "shell/overlays/Overlay.h"

/// Asks an iOS user to allow tracking before an offerwall opens. The wall opens whatever they decide.
class ATTPopup : public Overlay, public Singleton<ATTPopup> {
    VIEW_MODEL
    PROPERTY(QString, image, m_Image)

public:
    /// Answers inside the call when there is nothing to ask. While the popup is up a further request is dropped.
    static void Show(Callback<bool /*trackingEnabled*/> callback);

    Q_INVOKABLE void Hide();
    Q_INVOKABLE static void ChangeSettings();

private:
    Callback<bool> m_LatestCallback;
};
