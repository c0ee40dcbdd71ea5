#include "earning/reviews/DifficultyProgress.h"

void DifficultyProgress::Setup(float difficulty) {
    constexpr int kDots = 5;
    difficulty = std::clamp(difficulty, 1.f / (2 * kDots), 1.f);
    QList<qreal> dots;
    for (int i = 0; i < kDots; ++i) {
        dots << (difficulty >= float(i + 1) / kDots ? 1 : difficulty > float(i) / kDots ? 0.5 : 0);
    }
    m_Dots = dots;
    m_Gradient = difficulty;
}
