#pragma once

#include "platform/runtime/FlowLock.h"
#include "platform/runtime/ListModel.h"
#include "platform/runtime/RunState.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/ErrorCooldown.h"
#include "shell/profile/RobloxLookup.h"

struct SteamData;

/// An empty cell of the inventory.
class InventoryPlaceholder : public Component {
    VIEW_MODEL
};

/// The profile: who the user is, where their prizes go, and what they have won.
class OptionsPopup : public PopupController, public Singleton<OptionsPopup> {
    VIEW_MODEL
    /// Empty for the placeholder.
    PROPERTY(QString, avatarURL, m_AvatarImage)
    PROPERTY(QString, nameText, m_NameText)
    PROPERTY(QString, emailText, m_EmailText)
    PROPERTY(QString, providerText, m_ProviderText)
    PROPERTY(QString, yourIdText, m_YourIdText)
    PROPERTY(bool, anonymousUser, m_AnonymousUser)
    PROPERTY(QString, tradeUrlInput, m_TradeUrlInput)
    PROPERTY(bool, tradeUrlHint, m_TradeUrlHintButton)
    PROPERTY(QString, robloxNicknameInput, m_RobloxNicknameInput)
    PROPERTY(bool, promoCodesShown, m_PromoCodesButton)
    PROPERTY(bool, discordShown, m_DiscordLink)
    PROPERTY(bool, discordLinked, m_DiscordLinked)
    PROPERTY(QString, discordText, m_DiscordLinkText)
    /// The store's tiles, newest first, and then the placeholders.
    LIST(ComponentList<Component>, inventory, m_PayoutsRect)

public:
    /// A flow lock: while it is set the profile stays shut. It is released when the main scene unloads.
    static inline FlowLock PopupLocked;

    ~OptionsPopup() override { PopupLocked.FreeAll(); }

    bool IsLocked() const override { return bool(PopupLocked); }

    /// Fills the popup from the user record, also while it is hidden.
    static void Setup();

    /// A LoginScreen::LoginPlatform other than Anonymous.
    Q_INVOKABLE static void LinkWithPlatform(int platform);
    Q_INVOKABLE static void PromoCodes();
    Q_INVOKABLE static void DiscordLinkButton();
    Q_INVOKABLE static void Settings();

    // OptionsPopupSteam.cpp
    Q_INVOKABLE void SetTradeUrlInput(const QString& text) { m_TradeUrlInput = text; }
    Q_INVOKABLE void OnTradeUrlEndEdit();
    Q_INVOKABLE void GetTradeUrl();
    static void OnTradeUrlEndEditStatic();
    static QString GetTradeUrlInputText();

    // OptionsPopupRoblox.cpp
    Q_INVOKABLE void SetRobloxNicknameInput(const QString& text) { m_RobloxNicknameInput = text; }
    Q_INVOKABLE void OnRobloxNicknameEndEdit();
    static void OnRobloxNicknameEndEditStatic();
    static QString GetRobloxNicknameInputText();

protected:
    void OnShow() override { Setup(); }
    void Update() override;

private:
    void FillIdentity();
    void FillInventory();
    void AdoptNameAndAvatar(const QString& name, const QString& picture);

    void RefreshSteamNickAndAvatar();
    void SaveTradeUrl(const QString& url, const SteamData& profile);
    void OfferSteamProfile(const SteamData& profile);
    void AdoptSteamProfile(const SteamData& profile);
    void RevertTradeUrl();

    void RefreshRobloxNickAndAvatar();
    void OnRobloxLookupFailed(const RobloxLookup::Failure& failure);
    void AdoptRobloxProfile(const RobloxLookup::Profile& profile);
    void RevertRobloxNickname();

    /// The pauses after a failed save, which signing in anew does not end.
    struct RunData {
        ErrorCooldown m_SetTradeUrlErrorTime;
        ErrorCooldown m_SetRobloxNicknameErrorTime;
    };
    static RunData& Failures() { return RunState::Of<RunData>(); }

    QStringList m_ListedPayouts;
    int m_DataVersion = 0;
};
