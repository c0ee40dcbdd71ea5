#pragma once

namespace server {

/// Days are UTC days, as the limits of a day, the quiz and the raffles count them, in the whole seconds of the clock.
inline constexpr int kDay = 86400;

/// The day that holds the time, counted from the epoch.
constexpr int DayOf(int time) {
    return time / kDay;
}

/// The first second of the day after the one that holds the time.
constexpr int EndOfDay(int time) {
    return (DayOf(time) + 1) * kDay;
}

}  // namespace server
