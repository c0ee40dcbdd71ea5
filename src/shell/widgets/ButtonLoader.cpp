/*
 * Takes a button from loading to a briefly shown result and back to idle, then runs the caller's
 * callback.
 */
#include "shell/widgets/ButtonLoader.h"

#include "core/util/DelayedTasks.h"
#include "platform/device/Audio.h"

namespace {
constexpr double kResultSeconds = 0.6;
}

void ButtonLoader::LoadingStarted() {
    // A result still on show would otherwise set the state to Idle in the middle of the new
    // loading.
    m_Result.Stop();
    m_State = State::Loading;
}

void ButtonLoader::LoadingFinished(bool success, Action callback) {
    m_State = success ? State::Succeeded : State::Failed;
    if (IsShown()) Audio::Get().Play(success ? "purchase" : "wrong");
    m_Result.Stop();
    m_Result = Start(ShowResult());
    // The callback also runs if the button is destroyed or hidden meanwhile.
    Utils::DelayedTask([self = QPointer(this)] { return !self || self->IsIdle(); }, std::move(callback));
}

Routine ButtonLoader::ShowResult() {
    co_await Seconds(kResultSeconds);
    m_State = State::Idle;
}
