#pragma once

#include "platform/device/Device.h"

/// A desktop computer as a phone without a vibrator and without other apps.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    QString Model() const override;
    QString OperatingSystem() const override;
    QString UniqueId() const override;
    QString Language() const override;

    bool IsOnline() const override;
    bool getStatus() const override;

    void OpenUrl(const QString& url) override;
    bool IsAppInstalled(const QString&) const override { return false; }
    bool LaunchApp(const QString&) override { return false; }

    QString Clipboard() const override;
    void SetClipboard(const QString& text) override;

    bool HasVibrator() const override { return false; }
    void Vibrate(int) override {}
    void VibratePattern(const QList<int>&) override {}
    bool PerformHaptic(const QString&) override { return false; }
    float MusicVolume() const override { return 1; }

private:
    /// A server on this computer is reached without a network, and never through a VPN.
    bool m_ServerIsLocal;
    bool m_WatchesNetwork;
};
