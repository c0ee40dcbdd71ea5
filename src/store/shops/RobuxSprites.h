#pragma once

#include <QString>

/// The built-in picture of a heap that fits the amount.
inline QString GetRobuxSpritePath(int amount, bool glow) {
    const QString heap = amount < 100 ? "Small" : amount < 1000 ? "Medium" : "Large";
    return "resources://Robux/" + heap + (glow ? "Glow" : "Default");
}
