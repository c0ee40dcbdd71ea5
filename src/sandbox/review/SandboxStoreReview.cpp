/*
 * Answers review calls locally: the request reports its result after a short delay, while the
 * launch shows the sheet and holds its callback until Finish(), which the back key also calls.
 */
#include "sandbox/review/SandboxStoreReview.h"

#include "core/util/DelayedTasks.h"
#include "platform/device/Device.h"

void SandboxStoreReview::RequestReviewFlow(Callback<const Result&> done) {
    const Result result = Device::Get().IsOnline() ? Result{.reviewInfo = "sandbox"}
                                                   : Result{.isSuccessful = false, .error = "ErrorRequestingFlow"};
    Utils::DelayedTask(0.3, {this, [done, result] { done(result); }});
}

void SandboxStoreReview::LaunchReviewFlow(const QString&, Callback<const Result&> done) {
    m_Done = std::move(done);
    m_Stars = 0;
    SetActive(true);
}

void SandboxStoreReview::Finish() {
    SetActive(false);
    // The member is emptied before the callback runs, so the callback may launch a new flow.
    std::exchange(m_Done, {})(Result());
}

bool SandboxStoreReview::OnBackKey() {
    Finish();
    return true;
}
