/*
 * Stands in for the device and the audio output, so that a test can set what the app will see and
 * read back what the app did. Plain fields such as online or musicVolume are inputs; the lists are
 * logs that grow in call order and are not cleared here.
 */
#pragma once

#include <QStringList>

#include "platform/device/Audio.h"
#include "platform/device/Device.h"

/// A phone that is what its fields say, and notes what was asked of it.
struct FakeDevice : Device {
    QString language = "English";
    bool online = true;
    bool vpn = false;
    QStringList installedApps;
    QString clipboard;
    float musicVolume = 1;
    bool hapticsWork = false;
    QMarginsF safeAreaInsets;

    QStringList openedUrls;
    QStringList launchedApps;
    /// Of each vibration, its length or its pattern.
    QList<QList<int>> vibrations;
    QStringList haptics;

    QString Model() const override { return "Test phone"; }
    QString OperatingSystem() const override { return "Test OS 1"; }
    QString UniqueId() const override { return "test-device"; }
    QString Language() const override { return language; }
    bool IsOnline() const override { return online; }
    bool getStatus() const override { return vpn; }
    void OpenUrl(const QString& url) override { openedUrls << url; }
    bool IsAppInstalled(const QString& bundleId) const override { return installedApps.contains(bundleId); }
    bool LaunchApp(const QString& bundleId) override {
        // Only a successful launch is noted; a refused one shows in the return value alone.
        if (IsAppInstalled(bundleId)) launchedApps << bundleId;
        return IsAppInstalled(bundleId);
    }
    QString Clipboard() const override { return clipboard; }
    void SetClipboard(const QString& text) override { clipboard = text; }
    bool HasVibrator() const override { return true; }
    // Stored as a pattern of one, so Vibrate(50) and VibratePattern({50}) look the same in the
    // log.
    void Vibrate(int milliseconds) override { vibrations << QList{milliseconds}; }
    void VibratePattern(const QList<int>& milliseconds) override { vibrations << milliseconds; }
    bool PerformHaptic(const QString& name) override {
        // With hapticsWork off the request is refused and leaves no trace in haptics.
        if (hapticsWork) haptics << name;
        return hapticsWork;
    }
    float MusicVolume() const override { return musicVolume; }
    QMarginsF SafeAreaInsets() const override { return safeAreaInsets; }
};

struct FakeAudio : Audio {
    QStringList played;
    float volume = 1;

    void Play(const QString& name) override { played << name; }
    void SetVolume(float value) override { volume = value; }
};
