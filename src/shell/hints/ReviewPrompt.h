#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/StoreReview.h"

/// Asks for a rating at most once per run: in our own dialog the first time, and in the store's sheet after that.
class ReviewPrompt : public Component, public Singleton<ReviewPrompt> {
public:
    void Try(const QString& placement);

private:
    void OnDialogClosed();
    void OnFlowRequested(const StoreReview::Result& result);

    bool m_ReviewDialogShown = false;
};

namespace Utils {

/// Does nothing unless remote config lists the placement, such as "afterOpening".
inline void TryToShowReviewDialog(const QString& placement) {
    ReviewPrompt::Get().Try(placement);
}

}  // namespace Utils
