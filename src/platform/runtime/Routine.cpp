/*
 * Runs coroutines by polling: each wait leaves a condition in `mayResume`, and `Advance` resumes
 * the coroutine once it holds.
 */
#include "platform/runtime/Routine.h"

#include <utility>

#include "platform/runtime/FrameLoop.h"

Routine::Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

bool Routine::Advance() {
    auto& mayResume = m_Handle.promise().mayResume;
    if (mayResume && !mayResume()) return false;
    // Cleared before resuming, because the coroutine may store its next wait here while it runs.
    mayResume = nullptr;
    m_Handle.resume();
    return m_Handle.done();
}

void Routine::await_suspend(Handle caller) {
    caller.promise().mayResume = [this] { return Advance(); };
}

Until Seconds(double seconds) {
    // Frame times are summed, so a wait of a whole number of frames may come out a hair short.
    constexpr double kSlack = 1e-6;
    return Until([end = Time::Now() + seconds - kSlack, frame = Time::Frame()] {
        // `Seconds(0)` made in frame 7 passes the time test at once, but still waits for frame 8.
        return Time::Frame() > frame && Time::Now() >= end;
    });
}

Until NextFrame() {
    return Seconds(0);
}

void RunningRoutine::Advance() {
    if (!ended && routine.Advance()) ended = true;
}

bool RoutineHandle::IsRunning() const {
    const auto running = m_Running.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() {
    // Only sets a flag, so a routine may stop itself while running.
    if (const auto running = m_Running.lock()) running->ended = true;
}
