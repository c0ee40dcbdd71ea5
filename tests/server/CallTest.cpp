/*
 * Registers small functions with the server and calls them as a client would, to check what the
 * call machinery guarantees around them: a failed call is undone whole, an idempotency key yields
 * one effect and one answer, and a waiting call does not block others. `Calls` covers functions
 * that finish within their transaction. `OutsideCalls` covers those that reserve coins, hand an
 * order to an outside service and then settle or release it. Several tests restart the server
 * midway, so that what they check must come from storage and not from memory.
 */
#include "core/records/SandboxSecrets.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Writes first and pays last, so that a failure has something to undo.
json::object Buy(Call& call) {
    call.tx.Set(Path("LatestPayouts") / call.tx.NewId(), call.caller.uid);
    ++call.User().purchases["hat"];
    call.Debit(call.args.Positive("price"));
    // Thrown after the payout, the purchase and the debit were all written, so each of them has to
    // be undone. The text must not reach the client.
    if (call.args.Find<bool>("crash")) throw std::runtime_error("a secret detail");
    return {{"left", call.User().coins}};
}

/// Pays like "buy", and while `Private/Test/slip` is there it also changes the coins by hand, so that its whole
/// transaction is undone after its answer was written.
json::object Slip(Call& call) {
    call.Debit(call.args.Positive("price"));
    if (call.tx.Exists("Private/Test/slip")) call.User().coins -= 1;
    return {{"left", call.User().coins}};
}

// Changes the coins directly instead of through `Credit`, so no ledger entry matches the new
// balance and the call must end as a server error.
json::object Mint(Call& call) {
    call.User().coins += 1000;
    return {};
}

// Reports the identity and edition that arrived with the call, which lets the proxy test see whom
// the server believed.
json::object WhoAmI(Call& call) {
    return JsonObject({{"guest", call.caller.IsGuest()}, {"robux", call.edition == AppVariant::Roblox}});
}

// Scales a draw from 0 up to but not including 1 to a whole number: 0.3 gives 3 and 0.999 gives 9.
json::object Roll(Call& call) {
    return {{"roll", call.tx.Random().Below(10)}};
}

// Credits before it looks at the gate, so a credit left over from waiting or from a refusal would
// show up in the balance.
json::object AwaitGate(Call& call) {
    call.Credit(1);
    if (!call.tx.Exists("Private/Test/gate"))
        WaitOrRefuse(std::chrono::milliseconds(call.args.Positive("patience")), "OPTION_NOT_AVAILABLE");
    return {};
}

class Calls : public ServerTest {
protected:
    // `user` is initialised after the base class and before this body runs, so the server is
    // already there for it and it can be given coins here.
    Calls()
        : ServerTest({.demoNodes = false,
                      .functions = {{"buy", Buy},
                                    {"slip", Slip},
                                    {"mint", Mint},
                                    {"whoAmI", WhoAmI},
                                    {"roll", Roll},
                                    {"awaitGate", AwaitGate}}}) {
        client.GiveCoins(user, 100);
    }

    TestUser user = client.Guest();
};

TEST_F(Calls, WhatFailsLeavesNothingBehind) {
    const UserNode::Data before = user.Data();
    LiveClient live = user.Live();
    live.Listen(1, "LatestPayouts", "added");

    // One coin more than the user has: the payout and the purchase are already written when the
    // debit refuses.
    EXPECT_EQ(user.Call("buy", {{"price", 101}}), Refused("NOT_ENOUGH_COINS"));
    EXPECT_EQ(user.TryCall("buy", {{"price", -1}}).status, 400);
    EXPECT_EQ(user.TryCall("mint").status, 500) << "coins must not change without a ledger entry";
    const Reply crash = user.TryCall("buy", {{"price", 1}, {"crash", true}});
    EXPECT_EQ(crash.status, 500);
    EXPECT_THAT(crash.body, testing::Not(testing::HasSubstr("secret")));

    EXPECT_EQ(user.Data(), before);
    EXPECT_THAT(live.Listen(2, "LatestPayouts", "added"), testing::IsEmpty());
}

TEST_F(Calls, PurchasesAtOnceNeverOverdraw) {
    // 100 coins pay for three purchases at 30 and leave 10, so 29 of the 32 calls must be refused,
    // however they interleave.
    const auto answers = AtOnce(32, [&] { return user.Call("buy", {{"price", 30}}); });
    EXPECT_EQ(std::ranges::count(answers, Refused("NOT_ENOUGH_COINS")), 29);
    EXPECT_EQ(user.Data().coins, 10);
    EXPECT_EQ(user.Read("LatestPayouts").as_object().size(), 3u);
}

TEST_F(Calls, AnIdempotencyKeyRepeatsTheFirstAnswer) {
    const Headers key = {{"Idempotency-Key", "k"}};
    const json::object first = {{"left", 90}};
    // One of the eight calls pays and the others get its answer; had a second one paid, it would
    // have answered 80.
    EXPECT_THAT(AtOnce(8, [&] { return user.Call("buy", {{"price", 10}, {"note", 1}}, key); }), testing::Each(first));
    server.Restart();
    // The arguments come in another order and still count as the same call. A different price, or
    // another function with the same arguments, is a conflict.
    EXPECT_EQ(user.Call("buy", {{"note", 1}, {"price", 10}}, key), first);
    EXPECT_EQ(user.TryCall("buy", {{"price", 20}, {"note", 1}}, key).status, 409);
    EXPECT_EQ(user.TryCall("roll", {{"price", 10}, {"note", 1}}, key).status, 409);
    // Keys belong to a user: another guest with the same key gets a call of its own, which fails
    // for lack of coins, instead of the stored answer.
    EXPECT_EQ(client.Guest().Call("buy", {{"price", 10}, {"note", 1}}, key), Refused("NOT_ENOUGH_COINS"));
    EXPECT_EQ(user.Data().coins, 90);
}

TEST_F(Calls, AKeyWhoseFirstCallWasUndoneRunsTheNextCallOnce) {
    const Headers key = {{"Idempotency-Key", "k"}};
    client.OperatorWrite("Private/Test/slip", true);
    // The answer was produced before the transaction was undone. If it stayed stored under the
    // key, the calls below would repeat it without paying.
    EXPECT_EQ(user.TryCall("slip", {{"price", 10}}, key).status, 500);
    EXPECT_EQ(user.Data().coins, 100);

    client.OperatorWrite("Private/Test/slip", nullptr);
    const json::object first = {{"left", 90}};
    EXPECT_THAT(AtOnce(4, [&] { return user.Call("slip", {{"price", 10}}, key); }), testing::Each(first));
    server.Restart();
    EXPECT_EQ(user.Call("slip", {{"price", 10}}, key), first);
    EXPECT_EQ(user.Data().coins, 90);
}

TEST_F(Calls, ABannedUserIsRefusedUntilTheBanIsLifted) {
    client.OperatorWrite(user.Node("banned"), true);
    EXPECT_EQ(user.Call("buy", {{"price", 1}}), Refused("ACCOUNT_BANNED"));
    client.OperatorWrite(user.Node("banned"), false);
    // 99 left shows that the refused call charged nothing. Writing `false` lifts the ban; the node
    // need not be removed.
    EXPECT_EQ(user.Call("buy", {{"price", 1}}).at("left"), 99);
}

TEST_F(Calls, TheProxyNeedsTheKeyAndThatUsersTokenAndBelievesNoProviders) {
    const auto proxy = [&](const std::string& token, const char* apiKey) {
        // Claims a Google sign-in for an account that is a guest. The answer must still say guest,
        // as the ID token decides and not this field.
        const json::object auth = {{"uid", user.uid}, {"token", Json(R"({"sign_in_provider": "google.com"})")}};
        const json::object data = {{"packageId", ToJson(PackageId(AppVariant::Roblox))}};
        return client.Post("/v1/proxy", {{"name", "whoAmI"}, {"auth", auth}, {"data", data}, {"apiKey", apiKey}},
                           Bearer(token));
    };
    EXPECT_EQ(proxy(user.idToken, sandbox_secrets::kProxyApiKey).Json(), Json(R"({"guest": true, "robux": true})"));
    // A valid token of another user does not match the `uid` and is forbidden (403), whereas a
    // token that cannot be verified is unauthenticated (401).
    EXPECT_EQ(proxy(client.Guest().idToken, sandbox_secrets::kProxyApiKey).status, 403);
    EXPECT_EQ(proxy("forged", sandbox_secrets::kProxyApiKey).status, 401);
    EXPECT_EQ(proxy(user.idToken, "").status, 403);
}

TEST_F(Calls, DrawsComeFromTheReplaceableSource) {
    server.QueueDraws({0, 0.3, 0.999});
    for (const int roll : {0, 3, 9}) EXPECT_EQ(user.Call("roll").at("roll"), roll);
}

TEST_F(Calls, AFunctionThatWaitsLetsOthersWriteAndTakesEffectOnce) {
    auto waiting = std::async(std::launch::async, [&] { return user.Call("awaitGate", {{"patience", 20'000}}); });
    // Comes from the same user while the first call may still be waiting, and has to end by its
    // own 250 ms of patience. Its credit is undone with the refusal, so the final balance is 101
    // and not 102.
    EXPECT_EQ(user.Call("awaitGate", {{"patience", 250}}), Refused("OPTION_NOT_AVAILABLE"));
    client.OperatorWrite("Private/Test/gate", true);
    EXPECT_TRUE(waiting.get().empty());
    EXPECT_EQ(user.Data().coins, 101);
}

/// A payout of 60 coins through an outside service that the test plays.
class OutsideCalls : public ServerTest {
protected:
    // `Refuses` is a definite no, after which the reserved coins go back. `Silent` fails without
    // telling whether the service delivered, so the coins must stay reserved until a later attempt
    // settles it.
    enum class Mood { Delivers, Refuses, Silent };

    OutsideCalls() {
        // The object handed over is the order that `release` receives later, so the amount to give
        // back is read from there.
        const auto reserve = [](Call& call) {
            call.Debit(60);
            return call.HandOver({{"coins", 60}});
        };
        const OutsideStep step{
            .send = [this](const OutsideCall& outside) -> json::object {
                // Calls may send from several server threads at once. The id is recorded before
                // the mood decides, so failed attempts count as orders too.
                const std::lock_guard lock(mutex);
                orders.push_back(outside.id);
                if (mood == Mood::Refuses) Refuse("OPTION_NOT_AVAILABLE");
                if (mood == Mood::Silent) throw std::runtime_error("timed out");
                return {{"code", "ABC"}};
            },
            .settle =
                [](Call& call, const json::object&, const json::object& outcome) {
                    ++call.User().purchases["card"];
                    return outcome;
                },
            .release = [](Call& call, const json::object& order) { call.Credit(Field<int>(order, "coins")); }};
        // The function is added once the members that `send` uses exist, and the restart brings it
        // into the running server.
        server.Options().functions = {{"payOut", reserve, step}};
        server.Restart();
        client.GiveCoins(user, 100);
    }

    std::atomic<Mood> mood = Mood::Delivers;
    std::mutex mutex;
    QStringList orders;
    TestUser user = client.Guest();
};

TEST_F(OutsideCalls, ARefusalReleasesAndADeliverySettles) {
    mood = Mood::Refuses;
    EXPECT_EQ(user.Call("payOut"), Refused("OPTION_NOT_AVAILABLE"));
    EXPECT_EQ(user.Data().coins, 100);

    mood = Mood::Delivers;
    EXPECT_THAT(AtOnce(4,
                       [&] {
                           return user.Call("payOut", {}, {{"Idempotency-Key", "k"}}).at("code");
                       }),
                testing::Each("ABC"));
    EXPECT_EQ(user.Data().coins, 40);
    // One order was refused and one delivered, so the four calls with one key sent a single order
    // between them.
    EXPECT_EQ(orders.size(), 2);
}

TEST_F(OutsideCalls, AnUnknownOutcomeStaysReservedAndIsFinishedAfterARestart) {
    const Headers key = {{"Idempotency-Key", "k"}};
    mood = Mood::Silent;
    EXPECT_EQ(user.TryCall("payOut", {}, key).status, 503);
    EXPECT_EQ(user.Data().coins, 40);

    mood = Mood::Delivers;
    // Once time has passed and the server is up again, the open order is sent anew, and the same
    // key then gives its outcome.
    server.Advance(1min);
    server.Restart();
    EXPECT_EQ(user.Call("payOut", {}, key).at("code"), "ABC");
    server.Advance(1min);
    server.Restart();
    EXPECT_EQ(user.Data().purchases.value("card"), 1);
    EXPECT_EQ(user.Data().coins, 40);
    // Exactly two attempts, both with the same id, by which the service could recognise the
    // repeat. The second restart sent nothing more, as the order was settled.
    EXPECT_THAT(orders, testing::ElementsAre(orders.front(), orders.front()));
}

}  // namespace
}  // namespace server
