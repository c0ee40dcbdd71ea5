#pragma once

#include "shell/navigation/PopupController.h"
#include "shell/widgets/HoldRepeat.h"

/// Asks for the gender and age by which Playtime picks its games. Either may be left out.
class PlaytimeProfilePopup : public PopupController, public Singleton<PlaytimeProfilePopup> {
    VIEW_MODEL
    // A mark shows that its value is set.
    PROPERTY(bool, male, m_MaleOutline)
    PROPERTY(bool, female, m_FemaleOutline)
    PROPERTY(bool, hasAge, m_AgeOutline)
    PROPERTY(QString, ageText, m_AgeInput)

public:
    /// `callback` runs once, when the popup closes in whatever way.
    static void Setup(Action callback);

    Q_INVOKABLE void ChooseGender(bool female);
    Q_INVOKABLE void AgeTyped(const QString& text) { m_AgeInput = text; }
    Q_INVOKABLE void ValidateAge();
    /// `control` is "Plus" or "Minus". The age keeps stepping until `ModifyAgeAutoStop`.
    Q_INVOKABLE void ModifyAge(const QString& control);
    Q_INVOKABLE void ModifyAgeAutoStop() { m_ModifyAgeAuto.Release(); }
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void SkipClose() { Close(); }

protected:
    void OnClosed() override;

private:
    void SetAge(qint64 age);

    HoldRepeat& m_ModifyAgeAuto = Add<HoldRepeat>();
    Action m_LatestCallback;
};
