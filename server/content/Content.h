#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/AppVariant.h"
#include "core/records/MarketItem.h"
#include "server/tree/Path.h"

namespace server {

inline constexpr AppVariant kEditions[] = {AppVariant::CSGO, AppVariant::Roblox};

/// Throws a 400 for an id of neither edition.
AppVariant EditionOfPackage(const QString& packageId);

/// One edition's folder of the content.
struct EditionContent {
    json::object serverConfig;  // what "getConfig" answers, less the keys that depend on the call
    json::object remoteConfig;
    json::object rules;  // values that only the server sees
    std::string quiz;    // as JSON text; empty without one
    MarketDictionary marketDictionary;
    std::string marketDictionaryText = "{}";  // as the app downloads it
};

struct SeedNode {
    std::filesystem::path file;
    Path path;
    json::value value;
};

/// What the operator ships beside the server. It is read at the start and never changes, so any thread may use it.
class Content {
public:
    /// Throws an error that names the file at fault.
    explicit Content(const std::filesystem::path& folder);

    const EditionContent& Of(AppVariant edition) const { return m_Editions[size_t(edition)]; }

private:
    std::vector<EditionContent> m_Editions;
};

/// The first contents of the tree: "nodes/Market/SearchMetadata.json" holds the node "Market/SearchMetadata".
/// A node comes before those inside it.
std::vector<SeedNode> ReadSeedNodes(const std::filesystem::path& contentFolder);

}  // namespace server
