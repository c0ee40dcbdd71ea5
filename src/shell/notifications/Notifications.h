#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/PushMessaging.h"

/// Schedules the features' reminders, and turns a tapped reminder or a push message into a deep link.
class Notifications : public Component, public Singleton<Notifications> {
public:
    /// Replaces the reminder of that id; a negative timeout only cancels it. The subtitle is not shown.
    static void ScheduleNotification(const QString& id, const QString& title, const QString& body,
                                     const QString& subtitle, int timeoutInSeconds, const LinkParams& payload = {},
                                     bool printLog = true);
    static void CancelNotification(const QString& id, bool printLog = true);
    static void CancelAllNotifications();
    /// Empties the tray.
    static void ClearDisplayed();
    /// Schedule a reminder inside the callback. No platform asks the user yet, so it runs at once.
    static void RequestPermission(const Callback<bool>& callback, const QString& infoReason = {},
                                  const QString& infoImageURL = {});

    /// The number under which the platform knows a reminder; the same in every run.
    static int PlatformId(const QString& id);

protected:
    void OnStart() override;

private:
    void RegisterChannel();
    Routine HandleTappedNotification();
    void InitPushMessaging();
    Routine StoreToken(QString token);
    static void OnPushMessage(const PushMessaging::Message& message);

    const QString m_AndroidChannelName = "MorvintNotifications";
};
