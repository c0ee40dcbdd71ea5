#pragma once

#include "core/records/Configs.h"
#include "platform/runtime/ListModel.h"
#include "shell/home/HomeTile.h"

/// A grid with a tile for each action record under a key of remote config.
class HomeTiles : public Component {
    VIEW_MODEL
    LIST(ComponentList<HomeTile>, tiles, m_TilesRect)

public:
    explicit HomeTiles(QString remoteConfigKey);

    /// Builds the tiles anew, once remote config is ready.
    void Refresh();
    void Setup(const std::vector<ActionConfig>& configs);

protected:
    void OnStart() override;
    void OnShow() override;

private:
    QString m_RemoteConfigKey;
};
