#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "platform/runtime/Singleton.h"

/// The phone's local notifications. What is scheduled outlives the app's run.
class NotificationCenter : public Singleton<NotificationCenter> {
public:
    struct Channel {
        QString id;
        QString name;
        QString description;
        int importance = 0;
        bool canBypassDnd = false;
        bool canShowBadge = false;
        bool enableLights = false;
        QList<int> vibrationPattern;  // milliseconds of pause and vibration in turn; empty for none
        int lockScreenVisibility = 0;
    };

    struct Notification {
        int id = 0;
        QString channel;
        QString title;
        QString text;
        qint64 fireTime = 0;  // Unix seconds by the device's clock
        bool autoCancel = false;
        QString smallIcon;
        QString color;
        QString intentData;
    };

    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual std::optional<Notification> GetLastTapped() const = 0;
};
