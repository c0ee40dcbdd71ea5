/*
 * Reads what the operator ships into memory: one folder for each edition, and the nodes that first
 * fill the tree. Content loads both editions when it is built, and a folder without a rules, quiz
 * or dictionary file keeps the defaults of EditionContent. ReadSeedNodes works apart from that
 * class and hands its nodes to the caller.
 */
#include "server/content/Content.h"

#include <algorithm>

#include "server/base/Errors.h"
#include "server/base/Files.h"
#include "server/tree/Layout.h"

namespace server {
namespace {

namespace fs = std::filesystem;

EditionContent ReadEdition(const fs::path& folder) {
    const auto readObject = [&](const char* name) {
        json::value value = ReadJsonFile(folder / name);
        if (!value.is_object()) throw std::runtime_error((folder / name).string() + ": must hold a JSON object");
        return std::move(value.get_object());
    };

    EditionContent content{readObject("server-config.json"), readObject("remote-config.json")};
    if (fs::exists(folder / "rules.json")) content.rules = readObject("rules.json");
    // Unlike the other files, the quiz may hold any JSON value, not just an object.
    if (fs::exists(folder / "quiz.json")) content.quiz = JsonText(ReadJsonFile(folder / "quiz.json"));
    if (fs::exists(folder / "market-dictionary.json")) {
        // The records and the text come from one value, so what the server looks up agrees with
        // what the app downloads.
        const json::value dictionary = readObject("market-dictionary.json");
        content.marketDictionary = FromJson<MarketDictionary>(dictionary);
        content.marketDictionaryText = JsonText(dictionary);
    }
    return content;
}

}  // namespace

AppVariant EditionOfPackage(const QString& packageId) {
    for (const AppVariant edition : kEditions) {
        if (PackageId(edition) == packageId) return edition;
    }
    throw BadRequest("\"packageId\" names no edition");
}

Content::Content(const fs::path& folder) {
    // Of() uses the edition's number as the index, so this order must follow the values of
    // AppVariant.
    for (const char* name : {"skins", "robux"}) m_Editions.push_back(ReadEdition(folder / name));
}

std::vector<SeedNode> ReadSeedNodes(const fs::path& contentFolder) {
    const fs::path folder = contentFolder / "nodes";
    std::vector<SeedNode> nodes;
    if (!fs::exists(folder)) return nodes;

    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".json") continue;
        const Path path = Path::Parse(file.lexically_relative(folder).replace_extension().generic_string());
        if (!OperatorMayUse(path) || path.Prefix(1) == "Users") {
            throw std::runtime_error(file.string() + ": " + path.Text() + " is not a node that content can fill");
        }
        nodes.push_back({file, path, ReadJsonFile(file)});
    }
    // The directory is walked in no set order. Sorted by text, "Market" comes before
    // "Market/SearchMetadata", since a prefix sorts first.
    std::ranges::sort(nodes, {}, [](const SeedNode& node) { return node.path.Text(); });
    return nodes;
}

}  // namespace server
