#pragma once

#include "core/records/Configs.h"
#include "shell/overlays/Overlay.h"

/// Our own request for a rating, which may hand out a promo code.
class ReviewDialog : public Overlay, public Singleton<ReviewDialog> {
    VIEW_MODEL
    PROPERTY(QString, text, m_Text)
    PROPERTY(QString, code, m_Code)

public:
    /// Does nothing while it is shown. The callback learns whether the user went to the store.
    static void Show(const ReviewDialogConfig& cfg, Callback<bool> callback);

    Q_INVOKABLE void RateButton();
    Q_INVOKABLE void CopyCode();
    Q_INVOKABLE void Hide(bool success);

private:
    ReviewDialogConfig m_Cfg;
    Callback<bool> m_LatestCallback;
};
