/*
 * Fires bursts of particles as routines on one shared layer. FireInTurn waits for the slot of its
 * kind, then launches Fly at intervals without waiting for arrivals. Each Fly waits until Update
 * has brought its particle to the goal, removes it and reports its share.
 */
#include "shell/widgets/Particles.h"

#include "platform/device/Audio.h"
#include "platform/runtime/Easing.h"

namespace {

constexpr int kMostParticles = 10;
constexpr double kPause = 0.5;
constexpr double kEmitInterval = 1.0 / 7;
constexpr float kFlightSeconds = 0.7f;

}  // namespace

void Particles::Fire(Type type, int amount, Action startCallback, Callback<float> eachParticleCallback,
                     Action endCallback) {
    if (instance) instance->Start(instance->FireInTurn(type, amount, startCallback, eachParticleCallback, endCallback));
}

Routine Particles::FireInTurn(Type type, int amount, Action start, Callback<float> each, Action end) {
    bool& taken = m_SlotTaken[size_t(type)];
    co_await Until([&] { return !taken; });
    taken = true;
    start();

    m_IsOn = true;
    co_await Seconds(kPause);
    const int count = std::min(amount, kMostParticles);
    for (int i = 1; i <= count; ++i) {
        // An amount of 25 makes ten particles of 2.5 each, and 3 makes three of 1. Only the last
        // one launched carries the end callback.
        Start(Fly(type, float(amount) / float(count), each, i == count ? end : Action()));
        co_await Seconds(kEmitInterval);
    }
    co_await Seconds(kPause);
    m_IsOn = false;
    // The slot stays taken for over a second after the last launch, which outlasts the 0.7 second
    // flight.
    co_await Seconds(kPause);
    taken = false;
}

Routine Particles::Fly(Type type, float value, Callback<float> each, Action end) {
    auto& particle = m_Flying.Add<ParticlesToTarget>(type);
    co_await Until([&] { return !particle.IsBusy(); });
    m_Flying.Remove(particle);
    Audio::Get().Play("coin");
    each(value);
    end();
}

void ParticlesToTarget::Update() {
    m_Progress = MoveToward(m_Progress, 1, 1 / kFlightSeconds);
}
