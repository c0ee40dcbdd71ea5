#pragma once

#include <algorithm>
#include <cmath>

#include "platform/runtime/FrameLoop.h"

/// One frame's step toward a target: the share `speed` × the frame's length of what is left.
/// It lands on the target once it is within `snap`, so that a screen at rest stops drawing.
inline float EaseToward(float value, float target, float speed, float snap = 0.001f) {
    const float next = std::lerp(value, target, std::clamp(Time::Delta() * speed, 0.f, 1.f));
    return std::abs(target - next) <= snap ? target : next;
}

/// One frame's step toward a target at a steady `perSecond`.
inline float MoveToward(float value, float target, float perSecond) {
    const float step = Time::Delta() * perSecond;
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

/// 2.5 gives 2, and 3.5 gives 4.
inline qint64 RoundHalfToEven(double value) {
    return std::llrint(value);
}
