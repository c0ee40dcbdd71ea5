/*
 * Builds a grid of tiles from a list in remote config. At the start it does so at once if the
 * config is ready, and otherwise shows the spinner until it is. Later showings only refresh the
 * tiles that exist.
 */
#include "shell/home/HomeTiles.h"

#include "core/backend/RemoteConfig.h"
#include "shell/overlays/Blockers.h"

HomeTiles::HomeTiles(QString remoteConfigKey) : m_RemoteConfigKey(std::move(remoteConfigKey)) {}

void HomeTiles::Refresh() {
    if (!RemoteConfig::IsReady()) return;
    // Without a list under the key, the present tiles stay.
    if (const auto configs = RemoteConfig::GetObject<std::vector<ActionConfig>>(m_RemoteConfigKey)) Setup(*configs);
}

void HomeTiles::Setup(const std::vector<ActionConfig>& configs) {
    m_TilesRect.Clear();
    for (const ActionConfig& config : configs) {
        // Tested before the tile is added, so an unknown type leaves no blank one.
        if (HomeTile::ParseType(config.type)) m_TilesRect.Add().Setup(config, "HomeTab");
    }
}

void HomeTiles::OnStart() {
    // With nothing to wait for, the spinner is left alone: it may be the start-up's.
    if (RemoteConfig::IsReady()) return Refresh();
    InfiniteLoading::Show();
    Utils::DelayedTask(&RemoteConfig::IsReady, {this, [this] {
                                                    InfiniteLoading::Hide();
                                                    Refresh();
                                                }});
}

void HomeTiles::OnShow() {
    for (HomeTile* tile : m_TilesRect.Items()) tile->Refresh();
}
