/*
 * Turns a task's config into the badge and opacity of its tile. For the Video tile, Update also
 * keeps the timer, the loading hint and the opacity in step with the ad's cooldown and readiness.
 */
#include "earning/tasks/ProviderTile.h"

#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "earning/ads/Ads.h"
#include "ui/HtmlColor.h"

ProviderTile::ProviderTile(const QString& name, Action pressed) : m_Pressed(std::move(pressed)) {
    setObjectName(name);
}

void ProviderTile::Setup(const TaskTileConfig& config) {
    m_Config = config;
    m_Badge = config.badge.has_value();
    // The configured text is taken only along with a valid colour; otherwise the badge keeps the
    // text it had.
    if (config.badge && OverrideBadgeColor(config.badge->color) && !config.badge->text.isEmpty()) {
        OverrideBadgeText(Translator::Translate(config.badge->text));
    }
    SetTileState(true);
}

bool ProviderTile::OverrideBadgeColor(const QString& color) {
    const auto parsed = ParseHtmlColor(color);
    if (parsed) m_BadgeColor = *parsed;
    return parsed.has_value();
}

void ProviderTile::Update() {
    if (m_Config.provider != "Video") return;
    const int cooldown = Ads::GetRewardedVideoCooldownSeconds(Ads::kExtraCoins);
    m_TimerOn = cooldown == 0;
    // With no cooldown and no ad ready, the timer gives way to the loading hint, though the tile
    // stays at full opacity.
    m_Timer = cooldown > 0 || Ads::IsRewardedVideoReady();
    m_TimerText = cooldown > 0 ? Utils::GetReadableTimeSpan(cooldown) + " <sprite=3>"
                               : Translator::Translate(TTag::REWARDED_AD_READY).section(' ', 0, 0);
    m_InfoLoader = !m_Timer;
    SetTileState(cooldown == 0);
}
