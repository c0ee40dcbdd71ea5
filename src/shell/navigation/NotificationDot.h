#pragma once

#include "platform/runtime/Component.h"

/// The badge on a navigation button.
class NotificationDot : public Component {
    VIEW_MODEL
    PROPERTY(bool, lit, m_Lit)
    PROPERTY(QString, amount, m_Amount)

public:
    enum class Type {
        OPTIONS,  // prizes are ready to be paid out
        CASES,    // a case can be opened for free
        QUIZ,     // there is a new quiz
        NONE,
    };

    explicit NotificationDot(Type type) : m_Type(type) {}

protected:
    void Update() override;

private:
    Type m_Type;
};
