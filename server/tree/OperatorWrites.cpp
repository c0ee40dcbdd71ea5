/*
 * Applies an operator's write after checking it against the layout. Outside "Users" the value goes
 * straight to the transaction. Under a user only the ban and some fields of `data` are open; the
 * latter are edited as JSON and converted back to the record, with a check that nothing given was
 * lost.
 */
#include "server/tree/OperatorWrites.h"

#include <algorithm>

#include "server/tree/Layout.h"

namespace server {
namespace {

using Keys = std::span<const std::string_view>;

/// The parts of a user's `data` that are messages or flags.
bool IsOperatorsField(const UserNode::Data& data, Keys keys) {
    constexpr std::string_view kFields[] = {"informations", "questions", "retentionReward", "allowVPN"};
    if (keys.empty()) return false;
    if (keys[0] != "payouts") return std::ranges::count(kFields, keys[0]);
    // Only a flag of a payout that exists, so a write here cannot make up a payout.
    return keys.size() == 3 && data.payouts.contains(ToQString(keys[1])) &&
           (keys[2] == "locked" || keys[2] == "lockVerified");
}

/// Whether all that was given is there to be read back. The record codec would drop a mistake in silence.
bool Survived(const json::value& given, const json::value& stored) {
    if (given.is_null()) return true;
    // Numbers compare by value, so that 5 and 5.0 agree though JSON holds them as different kinds.
    if (given.is_number() && stored.is_number()) return given.to_number<double>() == stored.to_number<double>();
    if (!given.is_object() || !stored.is_object()) return given == stored;
    // Only the given keys are compared, as the record may hold more than was given.
    return std::ranges::all_of(given.get_object(), [&](const auto& entry) {
        const std::string_view key = entry.key();
        return Survived(entry.value(), Descend(stored, {&key, 1}));
    });
}

void WriteUserData(UserNode::Data& data, Keys keys, const json::value& value) {
    if (!IsOperatorsField(data, keys)) throw Forbidden("The operator writes only a user's messages, ban and flags");
    json::value edited = ToJson(data);
    Assign(edited, keys, value);
    data = FromJson<UserNode::Data>(edited);
    if (!Survived(value, Descend(ToJson(data), keys))) throw BadRequest("The value has an unknown key or a wrong type");
}

}  // namespace

void WriteAsOperator(Transaction& tx, const Path& path, const json::value& value) {
    if (!OperatorMayUse(path)) throw Forbidden("This is no node that the operator writes");
    const auto segments = path.Segments();
    // There is a first segment, because the empty path has no place in the layout and was refused
    // above.
    if (segments[0] != "Users") return tx.Set(path, value);

    const bool isBan = segments.size() == 3 && segments[2] == "banned";
    const bool isData = segments.size() >= 3 && segments[2] == "data";
    if (!isBan && !isData) throw Forbidden("The operator writes only a user's messages, ban and flags");

    UserNode::Data& data = tx.User(ToQString(segments[1]));
    // Drops "Users", the id and "data": "Users/u1/data/payouts/p1/locked" leaves payouts, p1 and
    // locked.
    if (isData) return WriteUserData(data, Keys(segments).subspan(3), value);
    if (!value.is_bool() && !value.is_null()) throw BadRequest("A ban is true or false");
    tx.Set(path, value);
}

}  // namespace server
