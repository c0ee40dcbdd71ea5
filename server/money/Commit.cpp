/*
 * Writes a commit's transactions as JSON text and builds them again from it. The two methods must
 * agree on the names and on the position of each array element. The revision is not in the text,
 * so the reader has to supply it.
 */
#include "server/money/Commit.h"

namespace server {

// [{"changes": [[path, text or null]], "pushes": [[uid, text]]}]

std::string Commit::ToJournal() const {
    json::array entry;
    for (const Effects& effects : transactions) {
        json::array changes;
        for (const Change& change : effects.changes)
            changes.push_back(json::array{change.path.Text(), ToJson(change.json)});
        json::array pushes;
        // The message goes in as a string that holds its JSON text, not as a nested value, and is
        // read back as a string.
        for (const PushMessage& push : effects.pushes) pushes.push_back(json::array{ToJson(push.uid), push.json});
        entry.push_back(json::object{{"changes", std::move(changes)}, {"pushes", std::move(pushes)}});
    }
    return JsonText(entry);
}

Commit Commit::FromJournal(int64_t revision, std::string_view entry) {
    Commit commit{revision};
    // Text that does not parse throws here, so no partial commit is returned.
    const json::value transactions = ParseJson(entry).value();
    for (const json::value& transaction : transactions.as_array()) {
        Effects& effects = commit.transactions.emplace_back();
        for (const json::value& change : transaction.at("changes").as_array()) {
            // Null in place of the text gives an empty optional, which Mirror::Store takes as the
            // document's removal.
            const json::string* text = change.at(1).if_string();
            effects.changes.push_back(
                {Path::Parse(change.at(0).as_string()), text ? std::optional(std::string(*text)) : std::nullopt});
        }
        for (const json::value& push : transaction.at("pushes").as_array()) {
            effects.pushes.push_back({FromJson<QString>(push.at(0)), std::string(push.at(1).as_string())});
        }
    }
    return commit;
}

}  // namespace server
