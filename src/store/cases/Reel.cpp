#include "store/cases/Reel.h"

#include <cmath>

#include "platform/device/Audio.h"

namespace {
/// Far enough in for the row to fill the screen on both sides.
constexpr float kStart = 2;
}  // namespace

void Reel::Rewind() {
    m_Position = kStart;
    m_Stopped = false;
}

Routine Reel::TurnTo(float goal, double seconds) {
    for (double left = 1; left > 0;) {
        co_await NextFrame();
        left = std::max(0.0, left - Time::Delta() / seconds);
        const long before = std::lround(*m_Position);
        m_Position = std::lerp(goal, kStart, float(left * left * left));
        if (std::lround(*m_Position) != before) Audio::Get().Play("tick");
    }
    m_Stopped = true;
}
