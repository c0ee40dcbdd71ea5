#pragma once

#include <QString>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

/// The store's own rating sheet. It never tells whether the user has rated.
class StoreReview : public Singleton<StoreReview> {
public:
    struct Result {
        bool isSuccessful = true;
        QString error = "NoError";
        QString reviewInfo;  // of a request: what the launch needs
    };

    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(Callback<const Result&> done) = 0;
    virtual void LaunchReviewFlow(const QString& reviewInfo, Callback<const Result&> done) = 0;
};
