#pragma once

#include "platform/device/Device.h"

/// A desktop computer as a phone without a vibrator. Its other apps are only names, and launching one is a log line.
/// Its window is the whole screen, with no cut-out unless it is given the insets of one.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(QStringList installedApps = {}, QMarginsF safeAreaInsets = {});

    QString Model() const override;
    QString OperatingSystem() const override;
    QString UniqueId() const override;
    QString Language() const override;

    bool IsOnline() const override;
    bool getStatus() const override;

    void OpenUrl(const QString& url) override;
    bool IsAppInstalled(const QString& bundleId) const override { return m_InstalledApps.contains(bundleId); }
    bool LaunchApp(const QString& bundleId) override;

    QString Clipboard() const override;
    void SetClipboard(const QString& text) override;

    bool HasVibrator() const override { return false; }
    void Vibrate(int) override {}
    void VibratePattern(const QList<int>&) override {}
    bool PerformHaptic(const QString&) override { return false; }
    float MusicVolume() const override { return 1; }
    QMarginsF SafeAreaInsets() const override { return m_SafeAreaInsets; }

private:
    QStringList m_InstalledApps;
    QMarginsF m_SafeAreaInsets;
    /// A server on this computer is reached without a network, and never through a VPN.
    bool m_ServerIsLocal;
    bool m_WatchesNetwork;
};
