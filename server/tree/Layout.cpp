#include "server/tree/Layout.h"

#include <algorithm>

#include "core/records/Json.h"

namespace server {

const std::vector<NodeKind>& Layout() {
    using enum Audience;
    // The first line that fits counts. An index added here is built at the next start.
    static const std::vector<NodeKind> layout = {
        {"Users/{uid}/*", Owner},  // "data", "userManaged" and "banned"
        {"DesktopCodes/users/{uid}", Owner},
        {"RaffleTickets/*/{uid}", Owner},
        {"RaffleTicketsRoblox/*/{uid}", Owner},

        {"Items/*", Everyone, {"metadata"}},
        {"Market/SearchMetadata/*", Everyone},
        {"LatestPayouts/*", Everyone},
        {"LatestPayoutsRoblox/*", Everyone},
        {"Raffles/*", Everyone, {"startTime", "endTime"}},
        {"RafflesRoblox/*", Everyone, {"startTime", "endTime"}},
        {"RobuxShopConfig", Everyone},
        {"GiftcardShop/*/*", Everyone},
        {"GiftcardsBonuses/*", Everyone},
        {"SurveyCenter/groupingTs", Everyone},
        {"SurveyCenter/GroupsList/*/*", Everyone, {"activityScore", "activityScore_iOS"}},
        {"SurveyCenter/GroupedSubmissions/*/*", Everyone, {"relevantOrder", "newestOrder"}},

        // A private collection needs a line of its own for an index, for more levels, or for a user's documents.
        {"Private/AdViews/{uid}/*", Operator},
        {"Private/OfferStarts/{uid}/*", Operator},
        {"Private/Payouts/{uid}/*", Operator},
        {"Private/PromoClaims/{uid}/*", Operator},
        {"Private/Friends/{uid}", Operator},
        {"Private/MultiplyOffers/{uid}", Operator},
        {"Private/OfferProgress/{uid}", Operator},
        {"Private/PaidAdViews/{uid}", Operator},
        {"Private/QuizProgress/{uid}", Operator},
        {"Private/LatestParticipants/*/*", Operator},  // by raffles' node and raffle
        {"Private/SettledAnswers/{uid}/*", Operator},
        {"Private/Reviews/*/*", Operator},
        {"Private/ReviewsBy/{uid}/*", Operator},
        {"Private/*/*", Operator},

        {"System/Tokens/{uid}/*", Nobody},
        {"System/Accounts/{uid}", Nobody},
        {"System/Postbacks/*/*", Nobody},
        {"System/Reservations/*", Nobody, {"resumeAt"}},
        {"System/*/*", Nobody},
    };
    return layout;
}

namespace {

using Segments = std::vector<std::string_view>;

const Segments& PatternOf(const NodeKind& kind) {
    static const std::vector<Segments> patterns = [] {
        std::vector<Segments> all;
        for (const NodeKind& each : Layout()) all.push_back(SplitAtSlashes(each.pattern));
        return all;
    }();
    return patterns[&kind - Layout().data()];
}

/// Whether the two agree as far as both go.
bool Fits(const Segments& pattern, const Segments& path) {
    for (size_t i = 0; i < std::min(pattern.size(), path.size()); ++i) {
        if (pattern[i] != path[i] && pattern[i] != "*" && pattern[i] != "{uid}") return false;
    }
    return true;
}

}  // namespace

Place Locate(const Path& path) {
    const Segments segments = path.Segments();
    if (segments.empty()) return {};
    for (const NodeKind& kind : Layout()) {
        if (Fits(PatternOf(kind), segments)) return {&kind, PatternOf(kind).size()};
    }
    return {};
}

std::optional<QString> OwnerOf(const Path& path) {
    const NodeKind* kind = Locate(path).kind;
    if (!kind) return std::nullopt;
    const Segments& pattern = PatternOf(*kind);
    const auto owner = std::ranges::find(pattern, "{uid}");
    const size_t at = owner - pattern.begin();
    if (owner == pattern.end() || at >= path.Depth()) return std::nullopt;
    return ToQString(path.Segments()[at]);
}

std::vector<Path> PrivateNodesOf(const QString& uid) {
    std::vector<Path> nodes;
    for (const NodeKind& kind : Layout()) {
        const Segments& pattern = PatternOf(kind);
        if (pattern.size() >= 3 && pattern[0] == "Private" && pattern[1] != "*" && pattern[2] == "{uid}") {
            nodes.push_back(Path("Private") / ToQString(pattern[1]) / uid);
        }
    }
    return nodes;
}

bool UserMayRead(const QString& uid, const Path& path) {
    const NodeKind* kind = Locate(path).kind;
    if (!kind || (kind->audience != Audience::Everyone && kind->audience != Audience::Owner)) return false;

    // The path must spell out every name and the owner in the pattern, so no parent of a readable node is readable.
    const Segments segments = path.Segments();
    const Segments& pattern = PatternOf(*kind);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "*") continue;
        if (i >= segments.size() || (pattern[i] == "{uid}" && segments[i] != uid.toStdString())) return false;
    }
    // A path above the documents must not take in those of a kind that is less open.
    return std::ranges::all_of(Layout(), [&](const NodeKind& other) {
        return other.audience == kind->audience || !Fits(PatternOf(other), segments);
    });
}

bool OperatorMayUse(const Path& path) {
    const NodeKind* kind = Locate(path).kind;
    return kind && kind->audience != Audience::Nobody;
}

}  // namespace server
