/*
 * Earns coins for a test user through provider reports and app calls, then compares the balance
 * with the start or reads the stored nodes. The fixture sets the amounts and the cap, so that
 * expected sums can be worked out by hand. Reports carry fresh ids, which makes repeated ones
 * separate events. Tests about day ends and expiry move the server's clock first and then run its
 * jobs.
 */
#include "server/Backend.h"
#include "server/base/Crypto.h"
#include "tests/server/ServerTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace server {
namespace {

const QString kSkins = PackageId(AppVariant::CSGO);
const QString kRobux = PackageId(AppVariant::Roblox);

// A view pays 7 coins under the general settings and 50 under the Roblox ones, an entered desktop
// code pays 30, and ExtraCoins is capped at three views a day.
class Earning : public ServerTest {
protected:
    Earning()
        : ServerTest({.serverConfig = {{"CoinsForRewarded", 7}, {"DesktopCodeRedeemReward", 30}},
                      .robuxServerConfig = {{"CoinsForRewarded", 50}},
                      .remoteConfig = {{"RewardedAdConfigs", Json(R"({"ExtraCoins": {"dayCapping": 3}})")}}}) {}

    // emplace leaves a key that is already there, so a body that brings its own uid reports for
    // that user instead of the fixture's.
    Reply Report(const char* sender, json::object body) {
        body.emplace("id", std::to_string(++m_Reports));
        body.emplace("uid", user.uid);
        return client.Postback(sender, body);
    }
    void Edit(const std::function<void(UserNode::Data&)>& edit) {
        server.Write([&](Transaction& tx) { edit(tx.User(ToQString(user.uid))); });
    }
    int Gained() { return user.Data().coins - m_StartCoins; }

    TestUser user = client.Guest();

private:
    // Members are initialised in order of declaration, so this must stay below user, whose balance
    // it reads.
    int m_StartCoins = user.Data().coins;
    // Atomic because AtOnce runs reports in parallel, and each needs an id of its own.
    std::atomic<int> m_Reports = 0;
};

TEST_F(Earning, AVideoPaysTheServersAmountWithinTheServersCaps) {
    const auto watch = [&] {
        return Report("ads", {{"placement", "ExtraCoins"}, {"rewards", "9999"}, {"packageId", ToJson(kSkins)}}).status;
    };
    // This placement pays no coins, whatever amount the report claims.
    Report("ads", {{"placement", "QuizLives"}, {"rewards", "9999"}}).Ok();
    EXPECT_EQ(Gained(), 0);

    EXPECT_THAT(AtOnce(8, watch), testing::Each(200));
    // The cap must not rest on a node that the user can write, so emptying it here changes
    // nothing.
    user.Send("PUT", "/v1/db/" + user.Node("userManaged"), R"({"rewardedAdInfos": {}})").Ok();
    // Eleven hours on, it is still the same day for the cap; the further hour below brings the
    // next one.
    server.Advance(11h);
    server.RunJobs();
    watch();
    // Nine ExtraCoins views came in and three paid: 21 coins, not the 9999 that the reports claim.
    EXPECT_EQ(Gained(), 3 * 7);

    server.Advance(1h);
    watch();
    EXPECT_EQ(Gained(), 4 * 7);
}

TEST_F(Earning, AVideoPaysByTheEditionThatTheAdNetworkNamesAndNeverByTheUsersProfile) {
    const auto watch = [&](json::value packageId) {
        json::object body = {{"placement", "ExtraCoins"}};
        if (!packageId.is_null()) body["packageId"] = packageId;
        return Report("ads", body).status;
    };
    user.Send("PUT", "/v1/db/" + user.Node("userManaged/packageID"), JsonText(ToJson(kRobux))).Ok();
    // A missing id, an unknown one and one that is not a string are refused. A fallback to the
    // profile would have paid 50.
    for (const json::value& unnamed : {json::value(), json::value("com.example.other"), json::value(50)})
        EXPECT_EQ(watch(unnamed), 400) << unnamed;
    EXPECT_EQ(Gained(), 0);

    watch(ToJson(kRobux));
    watch(ToJson(kSkins));
    EXPECT_EQ(Gained(), 50 + 7);
}

TEST_F(Earning, ClaimedTasksUnlockTheRetentionBonusOnceAndInTime) {
    const UserNode::Data::RetentionReward bonus{
        .bonusReward = 1000, .goalAmount = 100, .expirationTs = server.Now() + 60};
    Edit([&](UserNode::Data& data) { data.retentionReward = bonus; });
    client.GiveCoins(user, 99);
    EXPECT_EQ(user.Data().retentionReward->collectedAmount, 99);
    client.GiveCoins(user, 1);
    // The claim before reached the goal of 100, so these 200 must not bring the bonus again: 99 +
    // 1 + 200 + 1000 = 1300.
    client.GiveCoins(user, 200);
    EXPECT_EQ(Gained(), 1300);

    Edit([&](UserNode::Data& data) { data.retentionReward = bonus; });
    // This reaches expirationTs itself, which already counts as too late: 1300 grows by the 200
    // claimed and no bonus.
    server.Advance(60s);
    client.GiveCoins(user, 200);
    EXPECT_EQ(Gained(), 1500);
}

TEST_F(Earning, ClaimedTasksCountForAnInviterWhoIsStillThere) {
    TestUser inviter = client.Guest();
    const int before = inviter.Data().coins;
    Edit([&](UserNode::Data& data) { data.referrer = ToQString(inviter.uid); });
    client.GiveCoins(user, 120);
    client.GiveCoins(user, 30);
    // The claims add up in the inviter's referral record, 120 + 30, while the inviter's own
    // balance stays as it was.
    EXPECT_EQ(inviter.Data().referralInfo->coins, 150);
    EXPECT_EQ(inviter.Data().coins, before);

    // A referrer without an account must not make the claim fail: the user still has 120 + 30 +
    // 50.
    Edit([](UserNode::Data& data) { data.referrer = "gone"; });
    client.GiveCoins(user, 50);
    EXPECT_EQ(Gained(), 200);
}

TEST_F(Earning, AStartedOfferIsPendingUntilItsProviderCreditsIt) {
    const auto pending = [&](TestUser& who, const char* device) {
        std::vector<std::string> titles;
        const json::object answer = who.Call("getPendingOffers", {{"device", device}});
        for (const json::value& offer : answer.at("offers").as_array())
            titles.emplace_back(offer.at("title").as_string());
        std::ranges::sort(titles);
        return titles;
    };
    Report("offerStarts", {{"provider", "Playtime"}, {"offer", "A"}}).Ok();
    // A repeated start has a new id, yet must not list the offer twice.
    Report("offerStarts", {{"provider", "Playtime"}, {"offer", "A"}}).Ok();
    // The name holds characters that have a meaning in node paths, and must come back unchanged.
    // Its device limits it to ios, while A, started without one, shows on both.
    Report("offerStarts", {{"provider", "Fyber"}, {"offer", "B/.."}, {"device", "ios"}}).Ok();
    EXPECT_THAT(pending(user, "ios"), ElementsAre("A", "B/.."));
    EXPECT_THAT(pending(user, "android"), ElementsAre("A"));
    TestUser other = client.Guest();
    EXPECT_THAT(pending(other, "ios"), ElementsAre());

    // An Adjoe credit settles the offer started under Playtime; the TapJoy credit leaves the one
    // started under Fyber pending.
    Report("Adjoe", {{"offer", "A"}, {"coins", 5}}).Ok();
    Report("TapJoy", {{"offer", "B/.."}, {"coins", 5}}).Ok();
    EXPECT_THAT(pending(user, "ios"), ElementsAre("B/.."));
}

TEST_F(Earning, OnlyTheLatestDesktopCodeWorksAndOnlyTheFirstEntryIsRewarded) {
    const auto enter = [&](const json::object& issued) {
        return client.Post("/sandbox/desktop/codes", {{"code", issued.at("code")}});
    };
    const json::object replaced = user.Call("createDesktopCode");
    const json::object latest = user.Call("createDesktopCode");
    EXPECT_EQ(user.Read("DesktopCodes/users/" + user.uid), latest);
    EXPECT_EQ(enter(replaced).status, 404);
    EXPECT_EQ(Gained(), 0);

    // Four entries at once, a fifth and then a new code still make 30 coins in all, so one entry
    // was paid.
    AtOnce(4, [&] { return enter(latest).status; });
    EXPECT_EQ(enter(latest).Ok().Json().at("uid").as_string(), user.uid);
    const json::object next = user.Call("createDesktopCode");
    enter(next).Ok();
    EXPECT_EQ(Gained(), 30);

    // At validUntil itself the code is already refused.
    server.SetTime(Field(next, "validUntil", 0));
    EXPECT_EQ(Report("desktopCodes", {{"code", next.at("code")}}).status, 404);
}

TEST_F(Earning, WhatServesOnlyForAWhileIsPrunedOnceItHasEnded) {
    // The key makes the server keep the answer, which answerKept looks up by the key's hash.
    const json::object code = user.Call("createDesktopCode", {}, {{"Idempotency-Key", "k"}});
    Report("ads", {{"placement", "CaseForRewarded"}}).Ok();
    Report("discordCodes", {{"code", "JOIN-1"}, {"discordId", "d1"}, {"tag", "d1"}}).Ok();
    const std::string passing[] = {
        "DesktopCodes/users/" + user.uid, "Private/DesktopCodes/" + Field<QString>(code, "code").toStdString(),
        "Private/AdViews/" + user.uid,    "Private/DiscordCodes/JOIN-1",
        "System/Postbacks/ads",           "System/Postbacks/discordcodes"};
    const auto left = [&] {
        return server.GetBackend().Read([&](TreeReader& tree) {
            std::vector<std::string> found;
            for (const std::string& path : passing) {
                if (tree.Exists(Path::Parse(path))) found.push_back(path);
            }
            return found;
        });
    };
    const auto answerKept = [&] {
        return server.GetBackend().Write(
            [&](Transaction& tx) { return tx.FindAnswer(ToQString(user.uid), Sha256Hex("k")).has_value(); });
    };
    // Without this check, the later one for emptiness would also pass on misspelt paths.
    EXPECT_THAT(left(), testing::ElementsAreArray(passing));
    EXPECT_TRUE(answerKept());

    server.Advance(std::chrono::days(31));
    server.RunJobs();
    EXPECT_THAT(left(), testing::IsEmpty());
    EXPECT_FALSE(answerKept());
    std::vector<std::string> expired;
    // No path may still be listed as due, or later runs would pick it up again.
    server.GetBackend().store->Read([&](StoreReader& store) { expired = store.ExpiredPaths(server.Now(), 10); });
    EXPECT_THAT(expired, testing::IsEmpty());
    EXPECT_TRUE(server.GetBackend().Read(
        [](TreeReader& tree) { return tree.Exists(Path::Parse("Private/DiscordMembers/d1")); }));
}

TEST_F(Earning, TheLimitsOfTheDayHoldForAPersonWhoComesBackUntilTheDayEnds) {
    const auto watch = [&](const TestUser& who, const char* placement = "ExtraCoins") {
        Report("ads", {{"uid", who.uid}, {"placement", placement}, {"packageId", ToJson(kSkins)}}).Ok();
    };
    const auto quiz = [](TestUser who, int progress) { return who.Call("reportQuizV2", {{"progress", progress}}); };
    const auto openFreeCase = [&](TestUser who) {
        watch(who, "CaseForRewarded");
        return who.Call("openCase", {{"caseID", "daily"}, {"forRewarded", true}});
    };
    const auto kept = [&] {
        return server.GetBackend().Read([](TreeReader& tree) { return tree.Get(Path("System/RemovedLimits")); });
    };
    // Gained() follows the fixture's user alone, so other accounts are measured around a single
    // action.
    const auto gained = [](TestUser who, const std::function<void()>& earn) {
        const int before = who.Data().coins;
        earn();
        return who.Data().coins - before;
    };

    TestUser ann = client.SignIn("ann");
    // Ann uses up the day: three paid views, the quiz up to step 3 and the free case.
    for (int view = 0; view < 3; ++view) watch(ann);
    for (const int milestone : {1, 2, 3}) EXPECT_FALSE(quiz(ann, milestone).contains("error"));
    EXPECT_FALSE(openFreeCase(ann).contains("error"));
    ann.Call("removeAccount");

    // Neither the same credential nor another account that links it starts the day over.
    for (const bool linked : {false, true}) {
        // The first round returns with the same credential. The second removes that account too,
        // earns one view on an apple.com account and then links Ann's credential to it, which must
        // bring the old limits along.
        TestUser again = client.SignIn("ann");
        if (linked) {
            again.Call("removeAccount");
            again = client.SignIn("ann", "apple.com");
            watch(again);
            client.Post("/v1/auth/link", client.Credential("ann"), Bearer(again.idToken)).Ok();
        }
        EXPECT_EQ(gained(again, [&] { watch(again); }), 0);
        EXPECT_EQ(quiz(again, 1), Refused("QUIZ_WRONG_STEP_ERROR"));
        EXPECT_EQ(openFreeCase(again), Refused("CASE_OPENING_FOR_REWARDED_NOT_AVAILABLE"));
    }

    // And nothing is kept once the day is over.
    TestUser bob = client.SignIn("bob");
    watch(bob);
    quiz(bob, 1);
    bob.Call("removeAccount");
    server.Advance(12h);
    server.RunJobs();
    // The node may be absent or left as an empty object; both mean that nothing is kept.
    EXPECT_TRUE(kept().is_null() || kept().as_object().empty()) << kept();
    bob = client.SignIn("bob");
    EXPECT_EQ(gained(bob, [&] { watch(bob); }), 7);
    EXPECT_FALSE(quiz(bob, 1).contains("error"));
}

}  // namespace
}  // namespace server
