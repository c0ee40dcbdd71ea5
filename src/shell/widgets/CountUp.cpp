/*
 * Runs a number to its goal over a given time in a per-frame routine.
 */
#include "shell/widgets/CountUp.h"

#include "platform/runtime/Easing.h"

void CountUp::Run(int from, int to, float seconds, Action done) {
    m_Count.Stop();
    m_Count = Start(Count(from, to, seconds, std::move(done)));
}

Routine CountUp::Count(int from, int to, float seconds, Action done) {
    m_Running = true;
    for (double left = seconds; left > 0; left -= Time::Delta()) {
        // Squaring the share of time left slows the end: from 0 to 100, half the time left shows
        // 75.
        m_Value = int(RoundHalfToEven(std::lerp(double(to), double(from), std::pow(left / seconds, 2))));
        co_await NextFrame();
    }
    m_Value = to;
    m_Running = false;
    done();
}
