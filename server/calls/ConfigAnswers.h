#pragma once

#include "server/content/Content.h"

namespace server {

/// The answers of "getConfig" and of the remote config. Every start of an app asks for them, so they are serialised
/// once and never touch the store.
class ConfigAnswers {
public:
    explicit ConfigAnswers(const Content& content);

    std::string ServerConfig(AppVariant edition, int64_t now, std::string_view ip, std::string_view country) const;
    const std::string& RemoteConfig(AppVariant edition) const { return m_Remote[size_t(edition)]; }

private:
    std::vector<std::string> m_ServerHeads;  // without the closing brace
    std::vector<std::string> m_Remote;
};

}  // namespace server
