/*
 * Sends a server call while its button shows progress and UIBlocker holds back taps. Callbacks
 * keep a copy of the struct, so the original need not outlive the call.
 */
#include "shell/overlays/LoaderCall.h"

#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"

void LoaderCall::Send() const {
    // Owned by the blocker, which has to go even when the button has.
    const auto answered = [call = *this](Functions::Code code, const json::object&) {
        const Action finish{UIBlocker::instance, [call, code] { call.Finish(code); }};
        // With the button gone there is no outcome to show, so it finishes at once.
        call.button ? call.button->LoadingFinished(code == Functions::Code::SUCCESS, finish) : finish();
    };
    // The button must exist here; only the answer copes with its loss.
    button->LoadingStarted();
    UIBlocker::Show();
    Functions::Call(function, arguments, {UIBlocker::instance, answered}, idempotencyKey);
}

void LoaderCall::Finish(Functions::Code code) const {
    UIBlocker::Hide();
    if (code == Functions::Code::SUCCESS) {
        onSuccess();
    } else if (code == Functions::Code::ERROR) {
        onError();
    } else if (button) {
        // A retry sends the same copy, idempotency key included.
        ConnectionErrorPopup::Show({button.data(), [call = *this] { call.Send(); }});
    }
}
