#pragma once

#include "platform/runtime/Component.h"

/// A row of cells that runs past a marker and slows to a stop, with a tick for each cell.
class Reel : public Component {
    VIEW_MODEL
    /// The index of the cell under the marker, with the share of the way to the next.
    PROPERTY(float, position, m_Position)
    PROPERTY(bool, stopped, m_Stopped)

public:
    void Rewind();
    Routine TurnTo(float goal, double seconds);
};
