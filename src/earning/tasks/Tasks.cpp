/*
 * Builds the grid of ways to earn coins and decides which tiles show, in which order and with
 * which badge. The constructor makes the tiles once; SetupGrid then matches them with the
 * configured providers, sets their state and moves them into place. EnabledTasks reads that
 * configuration and keeps it for the other methods. ListShownTiles passes the active tiles on to
 * the view, so it has to follow changes of state or order.
 */
#include "earning/tasks/Tasks.h"

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "earning/ads/Ads.h"
#include "earning/tasks/Providers.h"
#include "platform/Settings.h"

namespace {

const QString kGridSource = "TasksTab";

bool IsSurveyPresent() {
    // In the editor the answer is no, without asking the SDK.
    return Settings::Get().platform != Platform::Editor && PollfishSdk::Get().IsSurveyPresent();
}

bool IsWanted(const QString& tile, bool configured) {
    // Discord is decided before the look at the configuration: it has its own switch and needs no
    // entry among the providers. It goes once the user's data shows a link.
    if (tile == "Discord") {
        const UserNode::Data* data = SessionManager::GetData();
        return RemoteConfig::GetBool("DiscordActive", false) && !(data && data->discord);
    }
    if (!configured) return false;
    if (tile == "Video") return !Ads::IsRewardedVideoCapped(Ads::kExtraCoins);
    if (tile == "IronSource") return Ads::IsIronSourceOfferWallValid();
    if (tile == "Desktop") return Utils::GetConfigValue("DesktopAvailable", false);
    if (tile == "PromoCodes") return Utils::ArePromoCodesAccessible();
    return true;
}

void ApplyOwnBadge(ProviderTile& tile) {
    const auto showReward = [&](const char* key, int fallback) {
        tile.OverrideBadgeText('+' + CoinsText(Utils::GetConfigValue(key, fallback)));
    };
    if (tile.Name() == "Video") showReward("CoinsForRewarded", 1);
    if (tile.Name() == "Referral") showReward("ReferrerReward", 25);
    if (tile.Name() == "Discord") showReward("DiscordLinkCoinsReward", 15);
    if (tile.Name() == "Pollfish" && !IsSurveyPresent()) {
        // Without surveys the tile stays in the grid, but dimmed, and OrderTiles puts it last.
        tile.SetTileState(false);
        tile.OverrideBadgeText(Translator::Translate(TTag::NO_SURVEYS));
        tile.OverrideBadgeColor("#605c73");
    }
}

}  // namespace

Tasks::Tasks() {
    const auto addTile = [this](const char* name, Action pressed) {
        m_Tiles.push_back(&Add<ProviderTile>(name, std::move(pressed)));
    };
    // Binds a handler that wants to know its source to the name of this grid, as a tile's Action
    // passes no argument.
    const auto wall = [this](void (Tasks::*handler)(const QString&)) {
        return Action(this, [this, handler] { (this->*handler)(kGridSource); });
    };
    addTile("Video", {this, &Tasks::VideoTile});
    addTile("Adjoe", wall(&Tasks::AdjoeTile));
    addTile("IronSource", wall(&Tasks::IronSourceTile));
    addTile("Fyber", wall(&Tasks::FyberTile));
    addTile("TapJoy", wall(&Tasks::TapJoyTile));
    addTile("ayeT-Studios", wall(&Tasks::AyetStudiosTile));
    addTile("OfferToro", wall(&Tasks::OfferToroTile));
    addTile("AdGem", wall(&Tasks::AdGemTile));
    addTile("Pollfish", wall(&Tasks::PollfishTile));
    addTile("Desktop", wall(&Tasks::DesktopTile));
    addTile("Referral", {this, &Tasks::ReferralTile});
    addTile("Discord", {this, &Tasks::DiscordTile});
    addTile("PromoCodes", {this, &Tasks::PromoCodesTile});
    ListShownTiles();
}

void Tasks::RefreshProvidersGrid() {
    if (instance && instance->IsShown()) instance->SetupGrid();
}

bool Tasks::IsOfferwallAvailable(const QString& provider) {
    // Until the list has been read, any provider counts as available.
    if (!instance || !instance->m_EnabledTasks) return true;
    // Compared letter by letter, unlike in FindConfig, so the caller needs the spelling of the
    // configuration.
    return std::ranges::count(*instance->m_EnabledTasks, provider, &TaskTileConfig::provider) > 0;
}

/// Read once, so the main offerwall stays the same for as long as the scene lasts.
const std::vector<TaskTileConfig>& Tasks::EnabledTasks() {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<TaskTileConfig> none;
    if (m_EnabledTasks) return *m_EnabledTasks;
    const auto configs = RemoteConfig::GetObject<std::vector<TaskTileConfig>>("EnabledTaskProviders");
    // Nothing is kept here, so the next call tries to read the configuration again.
    if (!configs) return none;

    auto& enabled = m_EnabledTasks.emplace();
    for (TaskTileConfig config : *configs) {
        config.provider = Utils::ProcessOfferwallProvider(config.provider);
        // The filled-in main offerwall may also be listed by name. If "[mainOfferwall]" becomes
        // "Fyber" and a "Fyber" entry follows, the first one stays and the second is dropped.
        if (std::ranges::count(enabled, config.provider, &TaskTileConfig::provider) == 0) enabled.push_back(config);
    }
    return enabled;
}

const TaskTileConfig* Tasks::FindConfig(const QString& tileName) {
    for (const TaskTileConfig& config : EnabledTasks()) {
        // In this form "ayeT-Studios" and "Ayet Studios" are both "ayetstudios".
        if (NormalizeProvider(config.provider) == NormalizeProvider(tileName)) return &config;
    }
    return nullptr;
}

void Tasks::SetupGrid() {
    // Without a configuration the grid stays as it is.
    if (EnabledTasks().empty()) return;
    for (ProviderTile* tile : m_Tiles) {
        const TaskTileConfig* config = FindConfig(tile->Name());
        if (config) tile->Setup(*config);
        tile->SetActive(IsWanted(tile->Name(), config));
        // Setup has to come before this, since it restores full opacity and may set the configured
        // badge, which would undo the tile's own.
        ApplyOwnBadge(*tile);
    }
    OrderTiles();
    ListShownTiles();
}

void Tasks::OrderTiles() {
    const auto moveTo = [this](const QString& name, size_t position) {
        const auto found = std::ranges::find(m_Tiles, NormalizeProvider(name),
                                             [](const ProviderTile* tile) { return NormalizeProvider(tile->Name()); });
        if (found == m_Tiles.end()) return;
        ProviderTile* tile = *found;
        m_Tiles.erase(found);
        // The size is taken after the removal, so a position past the end means the last place: of
        // 13 tiles 12 are left, and position 13 becomes 12.
        m_Tiles.insert(m_Tiles.begin() + std::ptrdiff_t(std::min(position, m_Tiles.size())), tile);
    };
    // Each move pushes the later tiles back. With "Fyber" and "AdGem" configured, Fyber goes to 0,
    // AdGem to 1, and Video, first until then, ends at 2.
    for (size_t i = 0; i < EnabledTasks().size(); ++i) moveTo(EnabledTasks()[i].provider, i);
    // This follows the loop, which may have moved Pollfish to its configured place.
    if (!IsSurveyPresent()) moveTo("Pollfish", m_Tiles.size());
}

void Tasks::ListShownTiles() {
    std::vector<ShownTile> shown;
    for (ProviderTile* tile : m_Tiles) {
        if (tile->IsActive()) shown.push_back({tile});
    }
    m_ShownTiles.Set(std::move(shown));
}
