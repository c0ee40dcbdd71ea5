#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/device/Audio.h"

class QSoundEffect;

/// Loads a sound when it is first played. Without an audio device it stays silent.
class DesktopAudio : public Audio {
public:
    DesktopAudio();
    ~DesktopAudio() override;

    void Play(const QString& name) override;
    void SetVolume(float volume) override;

private:
    float m_Volume = 1;
    std::optional<bool> m_HasOutput;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_Sounds;
};
