/*
 * Keeps game passes in the tree and works out users from their names instead of storing them.
 * CreateGamepass files a pass under its creator's id, FindSandboxGamepass searches by that id and
 * a price, and BuySandboxGamepass checks the chosen pass again before marking it bought. The parts
 * agree only because FindUser gives a name the same id each time, so a change to that derivation
 * would orphan the passes already stored.
 */
#include "server/sandbox/SandboxRoblox.h"

#include <QUrl>

#include "server/Backend.h"
#include "server/base/Crypto.h"
#include "server/sandbox/StaticFiles.h"

namespace server {
namespace {

const Path kPasses = "Private/SandboxGamepasses";

struct Gamepass {
    QString name;
    QString creatorId;
    QString creatorName;
    QString productId;
    int price = 0;
    bool bought = false;
};
BOOST_DESCRIBE_STRUCT(Gamepass, (), (name, creatorId, creatorName, productId, price, bought))

struct RobloxUser {
    qlonglong id = 0;
    QString name;
};

/// The same user whatever the case; the service spells the name with one capital.
std::optional<RobloxUser> FindUser(QString name) {
    // Lowering the case before hashing makes "BOB" and "bob" one user, and both come back as
    // "Bob".
    name = name.toLower();
    if (name.isEmpty() || name.startsWith("nobody")) return std::nullopt;
    // Eight hex digits are 32 bits, and the added one keeps the id from being 0: "00000000" gives
    // 1 and "ffffffff" gives 4294967296.
    const qlonglong id = ToQString(Sha256Hex(name.toStdString())).left(8).toLongLong(nullptr, 16) + 1;
    return RobloxUser{id, name.left(1).toUpper() + name.mid(1)};
}

// Without zeros among the digits, the number reads back from text unchanged, which the check in
// BuySandboxGamepass and the conversion in GetGamepassInfo rely on.
QString NewNumber(Transaction& tx) {
    return tx.Random().Code(9, "123456789");
}

}  // namespace

GamepassSearch FindSandboxGamepass(TreeReader& tree, const GamepassQuery& query) {
    const QString price = QString::number(query.price);
    // The answer when nothing fits. The name is percent-encoded so that a character such as "&"
    // cannot end the parameter early.
    GamepassSearch none{.errorTag = "ROBUX_PAYOUT_ERROR_NOT_FOUND",
                        .errorUrl = "{server}/sandbox/files/roblox/gamepass.html?price=" + price +
                                    "&username=" + QUrl::toPercentEncoding(query.sellerName),
                        .errorStringParam = price};
    for (const auto& [id, pass] :
         tree.Children<Gamepass>(kPasses, {.orderBy = "creatorId", .equalTo = ToJson(query.sellerId)})) {
        // Skipped before the price is compared, so a bought pass counts neither as a match nor as
        // a wrong price. A seller whose only pass is bought gets NOT_FOUND; one with an unsold
        // pass at 80 gets WRONG_PRICE when 100 is asked.
        if (pass.bought) continue;
        if (pass.price == query.price) return {FoundGamepass{id, "resources://art/gamepass", pass.name, pass.price}};
        none.errorTag = "ROBUX_PAYOUT_ERROR_WRONG_PRICE";
    }
    return none;
}

void BuySandboxGamepass(Transaction& tx, const GamepassOrder& order) {
    // Only plain decimal text survives the round trip: "0123" comes back as "123", and an empty
    // text or "a/b" as "0". Such ids never become a segment of a path.
    const bool isNumber = QString::number(order.assetId.toULongLong()) == order.assetId;
    const auto pass = isNumber ? tx.Find<Gamepass>(kPasses / order.assetId) : std::nullopt;
    if (!pass || pass->productId != order.productId || pass->creatorId != order.sellerId) {
        Refuse("ROBUX_PAYOUT_WRONG_GAMEPASS_ID_OR_URL");
    }
    if (pass->bought) Refuse("ROBUX_CREATE_NEW_GAMEPASS");
    if (pass->price != order.price) Refuse("ROBUX_PAYOUT_WRONG_GAMEPASS_PRICE_SERVER");
    // Written in the transaction that made the checks above, and only to this one field, so the
    // rest of the pass stays as it was.
    tx.Set(kPasses / order.assetId / "bought", true);
}

Response GetRobloxUser(Backend&, const Request& request) {
    const auto user = FindUser(ToQString(request.Parameter("username")));
    if (!user) return JsonResponse(json::object{{"success", false}, {"errorMessage", "User not found"}});
    return JsonResponse(JsonObject({{"Id", user->id}, {"Username", user->name}}));
}

Response GetRobloxAvatar(Backend&, const Request& request) {
    // Text that is no number reads as 0, which still gets an avatar.
    const qulonglong id = ToQString(request.Parameter("userIds")).toULongLong();
    const json::object thumbnail{
        {"targetId", id}, {"state", "Completed"}, {"imageUrl", SandboxAvatarUrl(id) + "?isCircular=true"}};
    return JsonResponse(json::object{{"data", json::array{thumbnail}}});
}

Response GetGamepassInfo(Backend& backend, const Request& request) {
    const auto pass =
        backend.Read([&](TreeReader& tree) { return tree.Find<Gamepass>(kPasses / request.captures[0]); });
    if (!pass) throw NotFound("There is no such game pass");
    return JsonResponse(
        JsonObject({{"ProductType", "Game Pass"},
                    {"ProductId", pass->productId.toLongLong()},
                    {"Name", pass->name},
                    {"Creator", JsonObject({{"Id", pass->creatorId.toLongLong()}, {"Name", pass->creatorName}})},
                    {"PriceInRobux", pass->price},
                    {"IsForSale", true}}));
}

Response CreateGamepass(Backend& backend, const Request& request) {
    const Arguments body = request.Json();
    const auto creator = FindUser(body.Text("username", 20));
    if (!creator) throw NotFound("There is no such user");
    const QString id = backend.Write([&](Transaction& tx) {
        const QString made = NewNumber(tx);
        // The creator's id is stored as text because the search compares it with the seller's id
        // as text. The product gets a number of its own, apart from the pass id, and `bought`
        // keeps its default of false.
        tx.Set(kPasses / made, Gamepass{body.Text("name", 50), QString::number(creator->id), creator->name,
                                        NewNumber(tx), body.Positive("price")});
        return made;
    });
    return JsonResponse(JsonObject({{"id", id}}));
}

}  // namespace server
