/*
 * Carries the server's time forward by the seconds that Time::Real has counted since it was set.
 * Set stores the two readings together, and Now combines them; the Utils functions for the current
 * time build on Now.
 */
#include "core/util/Clock.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int Clamped(qint64 seconds) {
    return int(std::clamp<qint64>(seconds, INT_MIN, INT_MAX));
}

}  // namespace

void ServerClock::Set(int timestamp) {
    m_Timestamp = timestamp;
    m_TimestampOffset = Time::Real();
}

int ServerClock::Now() const {
    if (m_Timestamp < 0) return Utils::DateTimeToTimestamp(Time::Device());
    const auto elapsed = float(Time::Real() - m_TimestampOffset);
    // An elapsed time of 2.5 seconds adds 2, and one of 3.5 adds 4.
    return Clamped(m_Timestamp + std::llrint(elapsed));  // halves go to the even number
}

namespace Utils {

int GetTimestamp() {
    return ServerClock::Get().Now();
}

QDateTime GetDateTime() {
    return TimestampToDateTime(GetTimestamp());
}

QDateTime TimestampToDateTime(int timestamp) {
    return QDateTime::fromSecsSinceEpoch(timestamp, Qt::UTC);
}

int DateTimeToTimestamp(const QDateTime& dateTime) {
    return Clamped(QDateTime(dateTime.date(), dateTime.time(), Qt::UTC).toMSecsSinceEpoch() / 1000);
}

int GetTiemoutToNextDaily(int latestTs) {
    // For `latestTs` 90000 the midnight is 172800; when it is 170000 now, 2800 seconds remain.
    const QDateTime midnight = TimestampToDateTime(latestTs).date().addDays(1).startOfDay(Qt::UTC);
    return Clamped(midnight.toSecsSinceEpoch() - GetTimestamp());
}

}  // namespace Utils
