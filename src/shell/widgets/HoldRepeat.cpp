/*
 * Repeats an action in a routine until it is released or hidden.
 */
#include "shell/widgets/HoldRepeat.h"

namespace {

constexpr double kFirstPause = 0.25;
constexpr double kQuickening = 0.05;
constexpr double kShortestPause = 0.075;

}  // namespace

void HoldRepeat::Press(Action step) {
    Release();
    m_Repeating = StartWhileShown(Repeat(std::move(step)));
}

Routine HoldRepeat::Repeat(Action step) {
    // The pauses are 0.25, 0.2, 0.15 and 0.1 seconds, and then stay at 0.075.
    for (double pause = kFirstPause;; pause = std::max(pause - kQuickening, kShortestPause)) {
        step();
        co_await Seconds(pause);
    }
}
