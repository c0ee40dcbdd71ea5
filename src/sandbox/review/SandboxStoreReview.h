#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/StoreReview.h"

/// Stands in for the store's rating sheet. It is active while the sheet is up.
class SandboxStoreReview : public Component, public StoreReview {
    VIEW_MODEL
    PROPERTY(int, stars, m_Stars)

public:
    SandboxStoreReview() { SetActive(false); }

    /// Fails while the device is offline.
    void RequestReviewFlow(Callback<const Result&> done) override;
    void LaunchReviewFlow(const QString& reviewInfo, Callback<const Result&> done) override;

    Q_INVOKABLE void Rate(int stars) { m_Stars = stars; }
    Q_INVOKABLE void Finish();

protected:
    bool OnBackKey() override;

private:
    Callback<const Result&> m_Done;
};
