#pragma once

#include <algorithm>

#include <QRandomGenerator>

/// The growing pauses between attempts to reach the server.
class Backoff {
public:
    /// In seconds. A little shorter at random, so that a restarted server is not met by all its clients at once.
    double Next() {
        const double pause = m_Pause * (1 - QRandomGenerator::global()->bounded(0.25));
        m_Pause = std::min(m_Pause * 2, kLongest);
        return pause;
    }

private:
    /// Below the time that start-up waits for the server, so that each retry of the user's holds an attempt.
    static constexpr double kLongest = 5;

    double m_Pause = 0.5;
};
