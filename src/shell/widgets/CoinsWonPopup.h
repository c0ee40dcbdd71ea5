#pragma once

#include "shell/navigation/PopupController.h"
#include "shell/widgets/CountUp.h"

/// Tells how many coins came from where. Its button only hands the tap back: the caller claims them and closes it.
class CoinsWonPopup : public PopupController, public Singleton<CoinsWonPopup> {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, amount, m_Amount)
    CHILD(CountUp, countUp, m_CountUp)

public:
    /// Neither shown nor closing.
    static bool IsReady();
    /// `callback` runs at each tap of the button. `closed` runs once, when the popup closes for whatever reason or is
    /// set up anew.
    static void Setup(const QString& provider, int amount, Action callback, Action closed = {});

    Q_INVOKABLE void CollectButton();

protected:
    void OnClosed() override { std::exchange(m_Closed, {})(); }

private:
    Action m_Button;
    Action m_Closed;
};
