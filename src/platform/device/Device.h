#pragma once

#include <QList>
#include <QMarginsF>
#include <QString>

#include "platform/runtime/Singleton.h"

/// The phone itself.
class Device : public Singleton<Device> {
public:
    virtual ~Device() = default;

    virtual QString Model() const = 0;
    virtual QString OperatingSystem() const = 0;
    virtual QString UniqueId() const = 0;
    /// Its English name, such as "Polish".
    virtual QString Language() const = 0;

    virtual bool IsOnline() const = 0;
    /// The VPN detector's answer: true while a VPN is connected.
    virtual bool getStatus() const = 0;

    /// Hands the address to the device's browser, mail app or store.
    virtual void OpenUrl(const QString& url) = 0;
    virtual bool IsAppInstalled(const QString& bundleId) const = 0;
    virtual bool LaunchApp(const QString& bundleId) = 0;

    virtual QString Clipboard() const = 0;
    virtual void SetClipboard(const QString& text) = 0;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// Pauses and vibrations in turn, starting with a pause; played once.
    virtual void VibratePattern(const QList<int>& milliseconds) = 0;
    /// Plays the system's feedback of that name, such as "VIRTUAL_KEY". False when there is none.
    virtual bool PerformHaptic(const QString& name) = 0;
    /// From 0 to 1.
    virtual float MusicVolume() const = 0;

    /// How much of each edge of the screen, in pixels, its cut-outs and system bars cover. The app stays portrait,
    /// so only the top and the bottom count.
    virtual QMarginsF SafeAreaInsets() const = 0;

    /// Only iOS asks the user; elsewhere there is nothing to wait for.
    virtual bool IsTrackingConsentUndetermined() const { return false; }
};
