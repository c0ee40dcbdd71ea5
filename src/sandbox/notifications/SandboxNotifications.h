#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/NotificationCenter.h"

/// Stands in for the phone's notifications: it keeps them in the data folder, and shows each as a banner when it is
/// due.
class SandboxNotifications : public Component, public NotificationCenter {
    VIEW_MODEL
    PROPERTY(bool, bannerUp, m_BannerUp)
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, text, m_Text)
    PROPERTY(QString, channelName, m_ChannelName)

public:
    struct Tray {
        std::vector<Notification> scheduled;
        std::vector<Notification> displayed;
    };

    /// `tappedId` names the reminder, due or not, whose tap has started the app; it may be empty.
    explicit SandboxNotifications(const QString& tappedId);

    const Tray& GetTray() const { return m_Tray; }

    void RegisterChannel(const Channel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    std::optional<Notification> GetLastTapped() const override { return m_LastTapped; }

    Q_INVOKABLE void TapBanner();

protected:
    void Update() override;

private:
    Routine ShowBanner(Notification notification);
    void Tap(int id);
    void Save() const;

    Tray m_Tray;
    QList<int> m_VibrationPattern;
    std::optional<Notification> m_LastTapped;
    RoutineHandle m_Banner;
};
