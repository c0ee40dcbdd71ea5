#include "platform/runtime/FrameLoop.h"

#include <algorithm>

#include "platform/runtime/Component.h"

namespace {

constexpr int kFrameMilliseconds = 16;
/// After a stall, animations go on from where they were rather than jump to their end.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

FrameLoop::FrameLoop(DeviceClock deviceClock) : m_DeviceClock(std::move(deviceClock)) {}

void FrameLoop::Run() {
    m_SinceRun.start();
    m_Timer.setTimerType(Qt::PreciseTimer);
    m_Timer.callOnTimeout([this] { Step(double(m_SinceRun.nsecsElapsed()) / 1e9 - m_Real); });
    m_Timer.start(kFrameMilliseconds);
}

void FrameLoop::Step(double seconds) {
    m_Real += seconds;
    if (m_Paused) return;
    m_Delta = float(std::min(seconds, kLongestFrame));
    m_Now += std::min(seconds, kLongestFrame);
    ++m_Frame;

    // By index: both lists may grow meanwhile. A component hidden meanwhile leaves a null behind.
    const size_t shown = m_Shown.size();
    for (size_t i = 0; i < shown; ++i) {
        if (Component* component = m_Shown[i]) component->StartOnce();
    }
    for (size_t i = 0; i < shown; ++i) {
        if (Component* component = m_Shown[i]) component->Update();
    }
    for (size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        if (const auto routine = m_Routines[i].lock()) routine->Advance();
    }

    std::erase(m_Shown, nullptr);
    std::erase_if(m_Routines, [](const auto& routine) { return !RoutineHandle(routine).IsRunning(); });
}
