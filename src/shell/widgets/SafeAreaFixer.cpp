/*
 * Turns the device's insets into anchors and a match weight for the canvas, recomputed on show, at
 * each update and when the screen size changes.
 */
#include "shell/widgets/SafeAreaFixer.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Device.h"

namespace {
constexpr qreal kWeightPerShareLost = 5.32;
}

SafeAreaFixer::SafeAreaFixer(CanvasScaler& canvas) : m_Canvas(canvas) {
    connect(&m_Canvas, &CanvasScaler::screenSizeChanged, this, &SafeAreaFixer::Fit);
}

qreal SafeAreaFixer::MatchWeight(qreal anchorMinY, qreal anchorMaxY) {
    return 1 - kWeightPerShareLost * (1 - std::abs(anchorMaxY - anchorMinY));
}

void SafeAreaFixer::Fit() {
    const qreal height = m_Canvas.screenSize().height();
    if (!(height > 0)) return;
    const QMarginsF insets = Device::Get().SafeAreaInsets();
    // Cut-outs that would cover the whole screen leave it none, rather than less than none.
    const qreal top = std::clamp(insets.top() / height, 0., 1.);
    // The top inset is served first: shares of 0.7 and 0.6 leave the bottom 0.3, so both anchors
    // meet at 0.3.
    const qreal bottom = std::clamp(insets.bottom() / height, 0., 1 - top);
    m_AnchorMinY = bottom;
    m_AnchorMaxY = 1 - top;
    m_Canvas.SetMatchWidthOrHeight(MatchWeight(m_AnchorMinY, m_AnchorMaxY));
}
