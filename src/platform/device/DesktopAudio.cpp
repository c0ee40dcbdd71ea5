/*
 * Plays WAV resources through one `QSoundEffect` for each name, kept for reuse, at a common
 * volume.
 */
#include "platform/device/DesktopAudio.h"

#include <algorithm>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

DesktopAudio::DesktopAudio() = default;
DesktopAudio::~DesktopAudio() = default;

void DesktopAudio::Play(const QString& name) {
    if (m_Volume == 0) return;
    // Looked up at the first play that is not muted, and then remembered.
    if (!m_HasOutput) m_HasOutput = !QMediaDevices::audioOutputs().isEmpty();
    if (!*m_HasOutput) return;

    auto& sound = m_Sounds[name];
    if (!sound) {
        sound = std::make_unique<QSoundEffect>();
        sound->setSource(QUrl("qrc:/sounds/" + name + ".wav"));
        // `SetVolume` reaches only sounds already loaded, so a new one takes the current volume
        // here.
        sound->setVolume(m_Volume);
    }
    sound->stop();
    sound->play();
}

void DesktopAudio::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.f, 1.f);
    for (const auto& [name, sound] : m_Sounds) sound->setVolume(m_Volume);
}
