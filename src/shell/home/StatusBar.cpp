/*
 * Shows the banner whose time span holds the present moment. The configs are kept once remote
 * config has supplied them, and each update compares the fitting one with the one in use. Only
 * when they differ is the bar styled again and its text routine restarted. The comparison is by
 * address, so it relies on the kept list staying where it is.
 */
#include "shell/home/StatusBar.h"

#include <QRegularExpression>

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/home/HomeTile.h"
#include "ui/HtmlColor.h"
#include "ui/Markup.h"

namespace {

/// Sets `countsDown` when the text has to be filled again in a second.
QString Filled(const RemoteTranslation& value, bool& countsDown) {
    static const QRegularExpression braces(R"(\{(.*?)\})");
    const QString source = Translator::Translate(value);
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    QString text = source;
    // The matches come from the source while the text changes, so a replacement does not disturb
    // the search.
    for (const QRegularExpressionMatch& match : braces.globalMatch(source)) {
        const QString name = match.captured(1);
        if (name.contains("nick") && user) text.replace(match.captured(), Literal(user->displayName));
        bool isTime = false;
        // The end time follows the colon: "{countdown:1000}" at a timestamp of 940 leaves a span
        // of 60.
        const qint64 end = name.section(':', 1, 1).toInt(&isTime);
        if (!name.contains("countdown") || !isTime) continue;
        text.replace(match.captured(), Utils::GetReadableTimeSpan(end - Utils::GetTimestamp()));
        countsDown = true;
    }
    return text;
}

}  // namespace

const StatusBarConfig* StatusBar::PickConfig() {
    if (!instance) return nullptr;
    auto& configs = instance->m_AvailableConfigs;
    if (!configs) configs = RemoteConfig::GetObject<std::vector<StatusBarConfig>>("HomeStatusBarConfigs");
    if (!configs) return nullptr;
    // Both ends belong to the span, and where spans overlap the first in the list wins.
    const auto found = std::ranges::find_if(*configs, [now = Utils::GetTimestamp()](const StatusBarConfig& config) {
        return config.startTs <= now && now <= config.endTs;
    });
    return found == configs->end() ? nullptr : &*found;
}

void StatusBar::Refresh() {
    if (!instance) return;
    // Stopped before the pointer is cleared, since the routine reads its texts through it.
    instance->m_Placeholders.Stop();
    instance->m_UsedConfig = nullptr;
}

void StatusBar::Button() {
    if (!m_UsedConfig || !m_UsedConfig->buttonAction || m_UsedConfig->buttonAction->type.isEmpty()) return;
    Analytics::Report("statusBarClicked");
    // Without a tile, a record that needs one is answered with a toast.
    HomeTile::ButtonAction(*m_UsedConfig->buttonAction, nullptr, "StatusBar");
}

void StatusBar::Update() {
    const StatusBarConfig* config = PickConfig();
    if (!config || config == m_UsedConfig) return;
    m_Placeholders.Stop();
    m_UsedConfig = config;
    m_Background = HtmlColor(config->backgroundColor).value_or(m_Background);
    m_ButtonImage = HtmlColor(config->buttonColor).value_or(m_ButtonImage);
    m_Icon = Translator::Translate(config->icon);
    m_Placeholders = StartWhileShown(TextPlaceholders());
}

Routine StatusBar::TextPlaceholders() {
    // Each pass clears the flag, and a countdown in one of the three texts sets it again. With
    // none, the texts are filled once and the routine ends.
    for (bool countsDown = true; std::exchange(countsDown, false);) {
        m_Title = Filled(m_UsedConfig->title, countsDown);
        m_Subtitle = Filled(m_UsedConfig->subtitle, countsDown);
        m_ButtonText = Filled(m_UsedConfig->buttonText, countsDown);
        co_await Seconds(1);
    }
}
