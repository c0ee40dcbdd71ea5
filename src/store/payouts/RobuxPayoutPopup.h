/*
 * Declares what the payout popup shows and the steps that move it from panel to panel. The view
 * reads the properties and calls the invokable methods; the private fields carry the item, its
 * price and the cooldowns from one server call to the next. A payout normally runs through
 * Prepare, Searching, Gamepass, Loading and Result, with Fallback as the detour where the user
 * enters a pass by hand.
 */
#pragma once

#include "core/backend/Functions.h"
#include "core/records/Gamepasses.h"
#include "core/records/Prizes.h"
#include "shell/overlays/ErrorCooldown.h"
#include "shell/overlays/Overlay.h"
#include "store/payouts/GamepassChecks.h"

/// Pays out Robux: the user puts a game pass on sale, and the server buys it. One panel is shown at a time.
class RobuxPayoutPopup : public Overlay, public Singleton<RobuxPayoutPopup> {
    VIEW_MODEL

public:
    enum class Panel { Prepare, Searching, Gamepass, Fallback, Loading, Result };
    Q_ENUM(Panel)

private:
    // Set by SwitchTo alone, together with the four flags that follow, so they cannot disagree
    // with the panel.
    PROPERTY(RobuxPayoutPopup::Panel, panel, m_Panel)
    PROPERTY(bool, exitShown, m_ExitButton)
    PROPERTY(bool, videoShown, m_VideoButton)
    PROPERTY(bool, textShown, m_TextButton)
    PROPERTY(bool, supportShown, m_Support)
    PROPERTY(QString, pricePrepare, m_GamepassPricePrepare)

    PROPERTY(QString, gamepassImage, m_GamepassImage)
    PROPERTY(QString, gamepassName, m_GamepassName)
    PROPERTY(QString, priceFound, m_GamepassPriceFound)

    PROPERTY(QString, fallbackError, m_FallbackError)
    PROPERTY(QString, fallbackErrorUrl, m_FallbackErrorUrl)
    PROPERTY(QString, fallbackHint, m_FallbackErrorHint)
    PROPERTY(bool, tryAgainShown, m_TryAgainButton)
    PROPERTY(QString, input, m_Input)
    PROPERTY(QString, inputHint, m_InputHint)
    /// Turns the hint green and lights the payout button, which works either way.
    PROPERTY(bool, inputHasId, m_InputHasId)

    PROPERTY(QString, payoutDate, m_PayoutDate)
    PROPERTY(bool, pendingShown, m_PendingTransactions)
    PROPERTY(QString, pendingText, m_PendingTransactionsText)

public:
    /// Dropped while the popup is up.
    static void Show(const QString& payoutID, const Item& robuxItem);
    Q_INVOKABLE void Hide() { Dismiss(); }

    Q_INVOKABLE void FallbackButton() { ShowFallback({}); }
    Q_INVOKABLE void FallbackErrorButton();
    Q_INVOKABLE void GamepassOnValueChanged(const QString& text);
    Q_INVOKABLE static void TutorialButtonVideo();
    Q_INVOKABLE static void TutorialButtonText();
    Q_INVOKABLE static void PendingRobuxButton();
    Q_INVOKABLE void SupportButton();

    // RobuxPayoutCalls.cpp
    Q_INVOKABLE void SearchButton();
    Q_INVOKABLE void PayoutButton();

private:
    void SwitchTo(Panel panel, const QString& errorTag = "");
    void ShowGamepass(const FoundGamepass& gamepass);
    void ShowFallback(const GamepassSearch& search);
    void ShowResult();

    // RobuxPayoutCalls.cpp
    void OnSearched(Functions::Code code, const json::object& answer);
    void OnGamepassInfo(const QString& assetId, bool ok, const RobloxGamepassInfo& info, int code);
    void Reject(const GamepassFault& fault);
    void LeaveSearchingPanel();
    void OnPayoutAnswered(Functions::Code code, const json::object& answer);
    void OnPurchased();

    // Key of the item in the user record. Set in Show and left alone while the popup is up, so
    // late answers still find the right item.
    QString payoutID;
    // A copy, because a snapshot can replace the record while the popup is open. OnPurchased
    // renews it.
    Item m_RobuxItem;
    // The price that the search looks for, the check compares with and the payout call sends. Show
    // leaves it untouched when it opens a result directly.
    int m_ExpectedPrice = 0;
    // Started by a search that failed or found no pass.
    ErrorCooldown m_SearchErrorTime;
    // Kept apart from the search cooldown, so a failed search does not hold up a payout with a
    // pass entered by hand.
    ErrorCooldown m_PayoutErrorTime;
};
