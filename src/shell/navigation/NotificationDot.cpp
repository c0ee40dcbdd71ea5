#include "shell/navigation/NotificationDot.h"

#include "shell/FeaturePort.h"
#include "shell/profile/OptionsPopup.h"

void NotificationDot::Update() {
    FeaturePort& features = FeaturePort::Get();
    switch (m_Type) {
        case Type::OPTIONS: {
            const int ready = features.CountReadyPayouts();
            m_Amount = QString::number(ready);
            m_Lit = ready > 0 && !OptionsPopup::PopupLocked;
            break;
        }
        case Type::CASES: m_Lit = features.IsFreeOpeningAvailable(); break;
        case Type::QUIZ: m_Lit = features.IsNewQuizAvailable(); break;
        case Type::NONE: break;
    }
}
