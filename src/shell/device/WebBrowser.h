/*
 * Holds the state behind the in-app browser's view and passes requests between the app and the
 * page. Being active is the same as being open. The app calls in through the InAppBrowser
 * overrides, while the page side uses the invokable methods and can listen for backRequested().
 */
#pragma once

#include "platform/device/InAppBrowser.h"
#include "platform/runtime/Component.h"

/// The in-app browser. Its view holds the web engine, which is therefore loaded only when the first page opens.
class WebBrowser : public Component, public InAppBrowser {
    VIEW_MODEL
    PROPERTY(QString, url, m_Url)
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, backText, m_BackText)
    PROPERTY(QString, barColor, m_BarColor)
    PROPERTY(QString, textColor, m_TextColor)
    PROPERTY(QString, pageColor, m_PageColor)
    PROPERTY(QString, loadingColor, m_LoadingColor)
    PROPERTY(bool, topBar, m_TopBar)
    PROPERTY(bool, spinner, m_Spinner)
    PROPERTY(bool, historyButtons, m_HistoryButtons)
    PROPERTY(int, titleSize, m_TitleSize)
    PROPERTY(int, titleMargin, m_TitleMargin)
    PROPERTY(int, backSize, m_BackSize)
    PROPERTY(int, backMargin, m_BackMargin)

public:
    WebBrowser() { SetActive(false); }

    /// Opens http and https addresses only.
    void Open(const QString& url, const std::optional<DisplayOptions>& options = {}) override;
    Q_INVOKABLE void Close() override;
    bool IsOpened() const override { return IsActive(); }
    bool CanGoBack() const override { return m_CanGoBack; }
    // Only emits the request. The title and m_CanGoBack change when Navigated() is called
    // afterwards.
    void GoBack() override { Q_EMIT backRequested(); }

    // What the page does
    Q_INVOKABLE static bool MayNavigateTo(const QString& url);
    Q_INVOKABLE void Navigated(const QString& url, bool canGoBack);
    Q_INVOKABLE void PostMessage(const QString& message);

Q_SIGNALS:
    void backRequested();

protected:
    bool OnBackKey() override;

private:
    // Kept after Open(), because each navigation and each press of the back key reads them again.
    DisplayOptions m_Options;
    // The last value passed to Navigated(). Open() sets it back to false for a new page.
    bool m_CanGoBack = false;
};
