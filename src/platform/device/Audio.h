#pragma once

#include <QString>

#include "platform/runtime/Singleton.h"

class Audio : public Singleton<Audio> {
public:
    virtual ~Audio() = default;

    /// Plays a sound of assets/sounds, such as "click", from its beginning.
    virtual void Play(const QString& name) = 0;
    /// The master volume, from 0 to 1.
    virtual void SetVolume(float volume) = 0;
};
