#pragma once

#include <array>

#include "platform/runtime/ListModel.h"

/// The layer on which coins, tickets and hearts fly to where they are counted.
class Particles : public Component, public Singleton<Particles> {
    VIEW_MODEL
    LIST(ComponentList<Component>, flying, m_Flying)
    /// The mascot looks in while a flight is being fired.
    PROPERTY(bool, isOn, m_IsOn)

public:
    enum class Type { COINS, BLUE_TICKETS, SILVER_TICKETS, GOLD_TICKETS, HEARTS };
    Q_ENUM(Type)

    /// Flights of one kind wait for each other. At most ten particles fly, and `eachParticleCallback` gets the share
    /// of `amount` that one carries. `endCallback` follows the last arrival.
    static void Fire(Type type, int amount, Action startCallback = {}, Callback<float> eachParticleCallback = {},
                     Action endCallback = {});

private:
    Routine FireInTurn(Type type, int amount, Action start, Callback<float> each, Action end);
    Routine Fly(Type type, float value, Callback<float> each, Action end);

    std::array<bool, 5> m_SlotTaken{};
};

/// One particle on its way. Its view knows where that kind flies to.
class ParticlesToTarget : public Component {
    VIEW_MODEL
    PROPERTY(Particles::Type, type, m_Type)
    PROPERTY(float, progress, m_Progress)

public:
    explicit ParticlesToTarget(Particles::Type type) { m_Type = type; }

    bool IsBusy() const { return m_Progress < 1; }

protected:
    void Update() override;
};
