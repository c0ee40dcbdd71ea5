#pragma once

#include "core/backend/Functions.h"
#include "earning/raffles/RafflePrize.h"
#include "shell/navigation/PopupController.h"
#include "shell/widgets/ButtonLoader.h"
#include "shell/widgets/HoldRepeat.h"
#include "store/items/Item3D.h"

struct DatabaseEvent;

/// A running raffle's prize and latest entry, and the place to buy its tickets.
class RafflePreviewPopup : public PopupController, public Singleton<RafflePreviewPopup> {
    VIEW_MODEL
    CHILD(RafflePrize, prize, m_Prize)
    CHILD(Item3DRender, item3DRender, m_Item3DRender)
    /// The flat picture stands in for a model that could not be built.
    PROPERTY(bool, showsSprite, m_SkinSprite)
    PROPERTY(QString, timerText, m_Timer)
    PROPERTY(QString, lastParticipant, m_LastParticipant)
    PROPERTY(QString, lastParticipantAvatar, m_LastParticipantAvatar)
    PROPERTY(int, count, m_Count)
    PROPERTY(QString, cost, m_Cost)
    PROPERTY(float, buttonOpacity, m_ButtonCanvasGroup, 1)
    CHILD(ButtonLoader, buttonLoader, m_ButtonLoader)

public:
    /// Does nothing before the raffle's start, and in its last seconds.
    static void Setup(const Raffle& raffle);
    static QString GetName() { return "RafflePreviewPopup"; }
    static QString ReminderId(const Raffle& raffle) { return "RaffleReminder_" + raffle.id; }

    /// From the press of "Plus" or "Minus" until its release.
    Q_INVOKABLE void ModifyTickets(const QString& control);
    Q_INVOKABLE void ModifyTicketsAutoStop() { m_ModifyTicketsAuto.Release(); }
    Q_INVOKABLE void BuyTickets();

Q_SIGNALS:
    void participantReported(bool changed);

protected:
    void OnShow() override;
    void Update() override;
    void OnClosed() override { StopWatchingEntries(); }
    void OnHide() override;

private:
    /// One that has had no answer yet, and may have been booked.
    struct Purchase {
        int count = 0;
        QString idempotencyKey;
    };

    QString PreviewPath() const { return "Raffles/" + m_Raffle.id + "/previewInfo"; }
    void StopWatchingEntries();
    void OnPreviewInfo(const DatabaseEvent& event);
    void ShowLatestParticipant();

    // RaffleTickets.cpp
    void SetCount(int count);
    bool CanAfford(int count) const;
    void StepCount();
    /// Tells the user what is missing.
    bool MayBuy(bool isRetry) const;
    void OnPurchaseAnswered(Functions::Code code, const Raffle& raffle);
    void OnPurchased(const Raffle& raffle);

    Raffle m_Raffle;
    HoldRepeat& m_ModifyTicketsAuto = Add<HoldRepeat>();
    int m_Direction = 0;
    std::optional<Purchase> m_OpenPurchase;
};
