#pragma once

#include "platform/runtime/ListModel.h"

/// Components whose views each fill the screen, later ones on top.
class ComponentStack : public Component {
    VIEW_MODEL
    LIST(ComponentList<Component>, layers, m_Layers)

public:
    template <class T, class... Args>
    T& Push(Args&&... args) {
        return m_Layers.Add<T>(std::forward<Args>(args)...);
    }
};
