#pragma once

#include <QDateTime>

#include "platform/runtime/Component.h"

/// Times are whole Unix seconds.
namespace Utils {

/// The server's time, which changing the device's clock does not move; the device's until the server has told it.
int GetTimestamp();
QDateTime GetDateTime();
QDateTime TimestampToDateTime(int timestamp);
/// A local time counts as if it were UTC.
int DateTimeToTimestamp(const QDateTime& dateTime);
/// Seconds until the first midnight UTC after `latestTs`; negative once that has passed.
int GetTiemoutToNextDaily(int latestTs);

}  // namespace Utils

class ServerClock : public Component, public Singleton<ServerClock> {
public:
    void Set(int timestamp);
    int Now() const;

private:
    int m_Timestamp = -1;
    double m_TimestampOffset = -1;
};
