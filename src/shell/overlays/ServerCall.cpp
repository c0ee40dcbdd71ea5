#include "shell/overlays/ServerCall.h"

#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"

void ServerCall::Send() const {
    // Owned by the overlay, not the caller: the spinner has to go even when the caller has.
    const QObject* owner = InfiniteLoading::instance;
    const auto answered = [owner, call = *this](Functions::Code code, const json::object& answer) {
        if (call.spinner) InfiniteLoading::Hide();
        switch (code) {
            case Functions::Code::SUCCESS: return call.onSuccess(answer);
            case Functions::Code::ERROR: return call.onError(Field<QString>(answer, "error"));
            case Functions::Code::FAULTED:
                return ConnectionErrorPopup::ShowOrExitLater({owner, [call] { call.Send(); }}, call.onGiveUp);
        }
    };
    if (spinner) InfiniteLoading::Show();
    Functions::Call(function, arguments, {owner, answered}, idempotencyKey);
}
