#include "ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

void CanvasScaler::SetScreenSize(qreal width, qreal height) {
    m_ScreenSize = QSizeF(width, height);
    Fit();
}

void CanvasScaler::SetMatchWidthOrHeight(qreal weight) {
    m_Match = std::clamp(weight, 0., 1.);
    Fit();
}

void CanvasScaler::Fit() {
    if (!(m_ScreenSize->width() > 0 && m_ScreenSize->height() > 0)) return;
    // The blend is geometric, so that a weight of one half lies as far from either match as a ratio.
    const qreal byWidth = m_ScreenSize->width() / kReferenceWidth;
    const qreal byHeight = m_ScreenSize->height() / kReferenceHeight;
    const qreal blended = std::exp(std::lerp(std::log(byWidth), std::log(byHeight), m_Match));
    m_Scale = std::min(blended, byWidth);
    m_CanvasWidth = m_ScreenSize->width() / m_Scale;
    m_CanvasHeight = m_ScreenSize->height() / m_Scale;
}
