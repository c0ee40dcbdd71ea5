#pragma once

#include <optional>
#include <utility>

#include <QMargins>
#include <QString>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

/// A web page shown over the app. A page talks to the app with `appBridge.postMessage("text")`.
class InAppBrowser : public Singleton<InAppBrowser> {
public:
    /// An empty text leaves the browser's own choice.
    struct DisplayOptions {
        QMargins margins;
        QString pageTitle;
        bool displayURLAsPageTitle = true;
        QString backButtonText;
        QString barBackgroundColor;
        QString textColor;
        QString browserBackgroundColor;
        QString loadingIndicatorColor;
        bool staysInPortrait = false;
        bool staysInLandscape = false;
        bool hidesTopBar = false;
        bool hidesDefaultSpinner = false;
        bool hidesHistoryButtons = false;
        bool appHandlesBackKey = false;
        bool pinchZoom = false;
        bool audioPlaybackCategory = false;
        bool mixedContent = false;
        bool webDebugging = false;
        bool wideViewPort = false;
        bool overviewMode = false;
        QString titleFontSize;
        QString titleLeftRightSpace;
        QString backButtonFontSize;
        QString backButtonLeftRightMargin;
        QString historyButtonsFontSize;
        QString historyButtonsSpacing;
    };
    using MessageHandler = Callback<const QString&>;

    virtual ~InAppBrowser() = default;

    virtual void Open(const QString& url, const std::optional<DisplayOptions>& options = {}) = 0;
    virtual void Close() = 0;
    virtual bool IsOpened() const = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;

    /// Answers the handler that it replaces, so that a caller can put it back.
    MessageHandler SetMessageHandler(MessageHandler handler) {
        return std::exchange(m_MessageHandler, std::move(handler));
    }
    void SetBackKeyHandler(Action handler) { m_BackKeyHandler = std::move(handler); }

protected:
    MessageHandler m_MessageHandler;
    Action m_BackKeyHandler;
};
