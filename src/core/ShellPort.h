#pragma once

#include <QStringList>

#include "core/Message.h"
#include "core/records/UserNode.h"
#include "platform/runtime/Singleton.h"

/// What the core needs from the layers above it. The app implements it.
class ShellPort : public Singleton<ShellPort> {
public:
    virtual ~ShellPort() = default;

    // Overlays and popups
    virtual void ShowToast(const QString& title, const QString& text, float seconds) = 0;
    virtual void ShowMessage(Message message) = 0;
    virtual void HideMessage() = 0;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    /// When the popup is already up, `exit` runs once it has closed.
    virtual void ShowConnectionError(Action retry, Action exit) = 0;
    virtual bool IsAnyPopupOpened() = 0;
    virtual void OpenPopup(const QString& name) = 0;
    virtual void ShowAccountLocked() = 0;
    virtual void ShowTradeProblem() = 0;
    virtual void ShowIntro() = 0;
    virtual void HideIntro() = 0;

    // The device
    virtual void SetVibrationOn(bool on) = 0;
    virtual void OpenInAppBrowser(const QString& url, const QString& title) = 0;
    virtual void OpenMarketStorePage() = 0;

    // The features' share in signing in and out
    virtual void InitializeAds(const QString& userId) = 0;
    virtual void InitReferral() = 0;
    virtual void ResetReferral() = 0;
    virtual void CancelAllNotifications() = 0;
    /// Redraws the profile and the home tab after an account was linked.
    virtual void RefreshProfile() = 0;
    /// Offers the store review to a user who has been paid before.
    virtual void OfferReviewAtStart() = 0;

    // Facts for analytics
    virtual QStringList GetActiveOfferwallProviders() = 0;
    /// Counted from 1; 0 below the first level.
    virtual int GetReferralLevel(const UserNode::Data::ReferralInfo& info) = 0;
};
