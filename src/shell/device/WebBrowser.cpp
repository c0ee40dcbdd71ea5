/*
 * Turns display options into the values that the in-app browser's view shows. Open() checks the
 * address, closes the former page, fills in the properties and only then becomes active. From
 * there the page side reports back through Navigated() and PostMessage().
 */
#include "shell/device/WebBrowser.h"

#include "core/text/Translator.h"
#include "core/web/Urls.h"
#include "ui/HtmlColor.h"

namespace {

/// The options measure in a phone's points, each of which is two canvas units.
int CanvasUnits(const QString& points, int fallback) {
    // An empty text takes the fallback, so 13 gives 26. A text that is not a number counts as 0.
    return 2 * (points.isEmpty() ? fallback : points.toInt());
}

}  // namespace

void WebBrowser::Open(const QString& url, const std::optional<DisplayOptions>& options) {
    if (!MayNavigateTo(url)) {
        qWarning() << "[WebBrowser] Refused an address that is not on the web";
        return;
    }
    Close();
    m_Options = options.value_or(DisplayOptions{});
    m_BackText = m_Options.backButtonText.isEmpty() ? Translator::Translate(TTag::BACK) : m_Options.backButtonText;
    // A colour that cannot be read becomes an empty text, here and for the three below.
    m_BarColor = HtmlColor(m_Options.barBackgroundColor).value_or(QString());
    m_TextColor = HtmlColor(m_Options.textColor).value_or(QString());
    m_PageColor = HtmlColor(m_Options.browserBackgroundColor).value_or(QString());
    m_LoadingColor = HtmlColor(m_Options.loadingIndicatorColor).value_or(QString());
    m_TopBar = !m_Options.hidesTopBar;
    m_Spinner = !m_Options.hidesDefaultSpinner;
    m_HistoryButtons = !m_Options.hidesHistoryButtons;
    m_TitleSize = CanvasUnits(m_Options.titleFontSize, 13);
    m_TitleMargin = CanvasUnits(m_Options.titleLeftRightSpace, 8);
    m_BackSize = CanvasUnits(m_Options.backButtonFontSize, 13);
    m_BackMargin = CanvasUnits(m_Options.backButtonLeftRightMargin, 8);
    m_Url = url;
    // Gives a title before the page itself reports one. It reads m_Options, so it must come after
    // they are set.
    Navigated(url, false);
    SetActive(true);
}

void WebBrowser::Close() {
    SetActive(false);
}

bool WebBrowser::MayNavigateTo(const QString& url) {
    return Utils::ValidateURL(url, false);
}

void WebBrowser::Navigated(const QString& url, bool canGoBack) {
    // The query is cut from a shown address, so "/a?b=1" appears as "/a".
    m_Title = m_Options.displayURLAsPageTitle ? QUrl(url).toDisplayString(QUrl::RemoveQuery) : m_Options.pageTitle;
    m_CanGoBack = canGoBack;
}

void WebBrowser::PostMessage(const QString& message) {
    // Messages that arrive after closing are dropped.
    if (IsOpened()) m_MessageHandler(message);
}

bool WebBrowser::OnBackKey() {
    // Without a handler the key closes the browser, even if the options leave the key to the app.
    m_Options.appHandlesBackKey&& m_BackKeyHandler ? m_BackKeyHandler() : Close();
    return true;
}
