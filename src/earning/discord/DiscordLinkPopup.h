#pragma once

#include "core/records/UserNode.h"
#include "shell/overlays/ErrorCooldown.h"
#include "shell/overlays/Overlay.h"

/// Links a Discord account by a code from our server there, and pays those who boost that server.
class DiscordLinkPopup : public Overlay, public Singleton<DiscordLinkPopup> {
    VIEW_MODEL
    PROPERTY(QString, code, m_CodeInput)
    PROPERTY(bool, linked, m_LinkedAccount)
    PROPERTY(QString, linkedTag, m_LinkedTag)
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, coinsAmount, m_CoinsAmount)
    PROPERTY(bool, boosterTile, m_BoosterTile)
    PROPERTY(bool, boosting, m_Boosting)
    PROPERTY(QString, boosterInfo, m_BoosterInfo)
    PROPERTY(float, boosterProgress, m_BoosterProgress)
    PROPERTY(QString, boosterProgressText, m_BoosterProgressText)
    PROPERTY(QString, boosterButtonText, m_BoosterButtonText)
    /// The button takes a press only while it is opaque.
    PROPERTY(float, boosterButtonOpacity, m_BoosterRewardButtonCanvasGroup, 0.5f)

public:
    /// A code that is given is submitted. `forceOpen` opens it even while remote config has Discord off.
    static void Show(const QString& codeAutoFill, bool forceOpen);

    Q_INVOKABLE void SetCode(const QString& code) { m_CodeInput = code; }
    Q_INVOKABLE void LinkButton();
    Q_INVOKABLE void BoosterRewardButton();
    Q_INVOKABLE static void DiscordServerButton();
    Q_INVOKABLE void Hide() { Dismiss(); }

protected:
    void OnShow() override { Update(); }
    void Update() override;

private:
    void ShowBooster(const UserNode::Data::Discord& account, int reward);
    void ClaimCode(const QString& idempotencyKey);
    void OnLinked();
    /// With the profile beneath, so that the coins are seen to arrive.
    void Leave();

    ErrorCooldown m_ClaimErrorTime{15};
};
