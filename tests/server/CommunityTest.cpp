/*
 * Runs the community features against a test server: promo codes, Discord links and booster
 * rewards, invites with their referral share, and reviews with votes. Users act through TestUser
 * calls, while invites, reviews and Discord news arrive as numbered postbacks, and operator reads
 * and writes look at or change the store directly. Time moves by Advance, and reviews reach the
 * readers when RunJobs runs. Many tests remove an account and sign in again with the same
 * credential, to show that the person takes no reward twice and is still known as a friend or
 * voter, though the removed account's id is gone.
 */
#include "core/records/Reviews.h"
#include "server/Backend.h"
#include "server/accounts/Accounts.h"
#include "server/base/Crypto.h"
#include "server/functions/Referrals.h"
#include "tests/server/ServerTest.h"

using namespace server;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

class Community : public ServerTest {
protected:
    // Takes the user by value, so that calls made at once from several threads each work on their
    // own copy.
    static json::object Redeem(TestUser user, const char* code) {
        return user.Call("claimPromoCode", {{"code", code}});
    }
    static json::object Link(TestUser user, const char* code) {
        return user.Call("claimDiscordCode", {{"code", code}});
    }

    Reply Report(const char* sender, json::object body) {
        // Each report gets the next number as its id, so no two reports of a test share one. The
        // counter is a plain int, so reports must not be sent from several threads at once.
        body["id"] = std::to_string(++m_Reports);
        return client.Postback(sender, body);
    }
    void HandOut(const char* code, const char* member) {
        Report("discordCodes", {{"code", code}, {"discordId", member}, {"tag", member}}).Ok();
    }
    // The inviter comes first. A status of 200 means that the invite counted, 409 that it was
    // refused.
    int Invite(const TestUser& inviter, const TestUser& invited) {
        return Report("invites",
                      {{"uid", invited.uid}, {"referrer", inviter.uid}, {"packageId", "com.nolvatech.morvint"}})
            .status;
    }
    Reply Review(const TestUser& user, const json::object& changes = {}) {
        json::object body{{"uid", user.uid}, {"offer", "Moon Mine!"},      {"provider", "Fyber"}, {"country", "de"},
                          {"lang", "de"},    {"platform", "ios"},          {"objective", "Dig"},  {"coins", 10},
                          {"difficulty", 4}, {"tips", "Ask me@a.example"}, {"duration", 1}};
        // The given fields replace the defaults, so a test names just what differs. The default
        // offer "Moon Mine!" is filed under the group moonmine.
        for (const auto& change : changes) body[change.key()] = change.value();
        return Report("reviews", body);
    }

    /// All that the store holds but the ledger and the shared nodes.
    std::string Everything() {
        return JsonText(server.GetBackend().Read([](TreeReader& tree) {
            return json::value{tree.Get(Path("Users")), tree.Get(Path("Private")), tree.Get(Path("System"))};
        }));
    }

private:
    int m_Reports = 0;
};

TEST_F(Community, APromoCodeIsRefusedWithItsReason) {
    const int now = server.Now();
    TestUser user = client.SignIn("ann");
    // Now the clock stands at now + 100 and the account is 100 seconds old. OVER ends at this very
    // second and counts as over, SOON starts one second later, and NEW admits an age of up to 99
    // seconds, so the account misses it by one.
    server.Advance(100s);
    client.OperatorWrite("Private/PromoCodes", {{"OVER", {{"coins", 5}, {"validUntil", now + 100}}},
                                                {"SOON", {{"coins", 5}, {"validFrom", now + 101}}},
                                                {"NEW", {{"coins", 5}, {"maxAccountAge", 99}}},
                                                {"GOOD", {{"coins", 5}}}});
    EXPECT_EQ(Redeem(client.Guest(), "GOOD"), Refused("SIGN_IN_TO_USE_THIS_FEATURE"));
    // Spaces around a code and the case of its letters do not matter.
    EXPECT_EQ(Redeem(user, " good "), (json::object{{"coins", 5}}));
    // The map sorts its keys by address, not by text, so the codes are tried in no fixed order.
    // That is fine as long as each one is refused whatever came before it. "GOOD/coins" must not
    // reach into the stored node of GOOD.
    for (const auto& [code, tag] : std::map<const char*, const char*>{{"GOOD", "PROMO_CODES_ALREADY_CLAIMED"},
                                                                      {"OVER", "PROMO_CODES_NOT_VALID"},
                                                                      {"SOON", "PROMO_CODES_NOT_VALID"},
                                                                      {"NEW", "PROMO_CODES_NEW_ONLY"},
                                                                      {"NONE", "PROMO_CODES_WRONG"},
                                                                      {"GOOD/coins", "PROMO_CODES_WRONG"},
                                                                      {" ", "PROMO_CODES_WRONG"}}) {
        EXPECT_EQ(Redeem(user, code), Refused(tag)) << code;
    }
    EXPECT_EQ(user.Data().coins, 5);
}

TEST_F(Community, APromoCodeClaimedAtOncePaysEachUserOnceAndKeepsItsLimit) {
    client.OperatorWrite("Private/PromoCodes/FEW", {{"coins", 7}, {"limit", 3}});
    std::vector<TestUser> users;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) users.push_back(client.SignIn(name));
    // The shared counter deals the 30 calls out in turn, so each of the six users tries five
    // times.
    std::atomic<size_t> next = 0;
    const auto answers = AtOnce(30, [&] { return Redeem(users[next++ % users.size()], "FEW"); });

    // Three users are paid once, and their other 12 tries are refused for another reason than the
    // limit. The three who came too late get this refusal five times each, which makes 15. A
    // repeated claim must therefore be checked before the limit.
    EXPECT_EQ(std::ranges::count(answers, Refused("PROMO_CODES_LIMIT_REACHED")), 15);
    std::vector<int> balances;
    for (TestUser& user : users) balances.push_back(user.Data().coins);
    EXPECT_THAT(balances, testing::UnorderedElementsAre(7, 7, 7, 0, 0, 0));
}

TEST_F(Community, ADiscordAccountAndAUserLinkOneToOne) {
    TestUser ann = client.SignIn("ann");
    TestUser bob = client.SignIn("bob");
    HandOut("OLD", "owl");
    // Makes OLD an hour old, which is too old to use. OWL1 is handed out after this and still
    // works once OWL2 exists, so a newer code does not cancel an older one.
    server.Advance(1h);
    for (const char* code : {"OWL1", "OWL2"}) HandOut(code, "owl");
    HandOut("FOX", "fox");

    EXPECT_EQ(Link(ann, "OLD"), Refused("DISCORD_CODE_WRONG"));
    EXPECT_EQ(Link(client.Guest(), "OWL1"), Refused("SIGN_IN_TO_USE_THIS_FEATURE"));
    Link(ann, "owl1");
    EXPECT_EQ(ann.Data().coins, 40);
    // A code works once: after ann has used OWL1 it is as wrong as an unknown one. OWL2 is still
    // good, but its member is linked to ann already, and FOX fails the other way round, since ann
    // has a member.
    EXPECT_EQ(Link(bob, "OWL1"), Refused("DISCORD_CODE_WRONG"));
    EXPECT_EQ(Link(bob, "OWL2"), Refused("LINK_DISCORD_ONE_PER_ONE"));
    EXPECT_EQ(Link(ann, "FOX"), Refused("LINK_DISCORD_ONE_PER_ONE"));

    ann.Refresh();
    ann.Call("removeAccount");
    EXPECT_THAT(JsonText(client.OperatorRead("Private/DiscordMembers/owl")), Not(HasSubstr(ann.uid)));
    EXPECT_TRUE(client.OperatorRead("Private/DiscordMembers/owl/account/tag").is_null()) << "its name when linked";
    // The removal frees the Discord member for another user, but the reward for linking is not
    // paid a second time for the same member, so bob gets 0 and not 40.
    EXPECT_EQ(Link(bob, "OWL2"), (json::object{{"coins", 0}}));
    EXPECT_EQ(bob.Data().discord.value().tag, "owl");
}

TEST_F(Community, ADiscordMemberThatStillNamesARemovedUserForgetsItWhenNextReported) {
    // Writes the leftover state by hand: a member whose uid names an account that does not exist.
    // The next report about that member must drop the uid, or ann could not link it.
    client.OperatorWrite("Private/DiscordMembers/owl", {{"account", {{"id", "owl"}}}, {"uid", "RemovedLongAgo"}});
    HandOut("OWL", "owl");
    EXPECT_THAT(JsonText(client.OperatorRead("Private/DiscordMembers/owl")), Not(HasSubstr("RemovedLongAgo")));
    EXPECT_EQ(Link(client.SignIn("ann"), "OWL"), (json::object{{"coins", 0}}));
}

TEST_F(Community, ABoosterIsPaidOncePerInterval) {
    TestUser user = client.SignIn("ann");
    const auto claim = [&] { return TestUser(user).Call("claimDiscordBoosterReward"); };
    // The start of the boost is worked out once, when the lambda is made, so both reports carry
    // the same time, ten days before the test began.
    const auto boost = [&, since = server.Now() - 10 * 86400] {
        Report("discordMembers", {{"discordId", "owl"}, {"tag", "owl"}, {"premiumSince", since}}).Ok();
    };
    HandOut("OWL", "owl");
    Link(user, "OWL");
    EXPECT_EQ(claim(), Refused("DISCORD_BOOSTER_NO_BOOST"));

    boost();
    // Of eight claims at once one is paid. Reporting the same boost again afterwards must not
    // start a new interval.
    AtOnce(8, claim);
    boost();
    // One second short of seven days is refused, and the full seven days are paid.
    server.Advance(7 * 24h - 1s);
    EXPECT_EQ(claim(), Refused("DAILY_REWARD_NOT_AVAILABLE_YET"));
    server.Advance(1s);
    claim();
    // The link paid 40 and two booster rewards paid 150 each, 340 in all. A second payment among
    // the eight claims would show here.
    EXPECT_EQ(user.Data().coins, 40 + 2 * 150);
}

TEST_F(Community, AnInviteCountsOnceAndOnlyForANewUser) {
    const TestUser veteran = client.SignIn("veteran");
    // Makes the veteran four days old, too old to count as a new user, while ann and bob sign in
    // after the advance.
    server.Advance(4 * 24h);
    TestUser ann = client.SignIn("ann");
    TestUser bob = client.SignIn("bob");

    EXPECT_EQ(Invite(ann, ann), 409);
    EXPECT_EQ(Invite(ann, veteran), 409);
    EXPECT_EQ(Invite(ann, client.Guest()), 409);
    // This is the one invite that counts. The refusals before it are for inviting oneself, an old
    // user and a guest; those after it are for a repeat, a second inviter and inviting one's own
    // inviter back.
    EXPECT_EQ(Invite(ann, bob), 200);
    EXPECT_EQ(Invite(ann, bob), 409);
    EXPECT_EQ(Invite(veteran, bob), 409);
    EXPECT_EQ(Invite(bob, ann), 409);
    // The inviter gets 35 coins and the invited user 50, once each, so none of the refused invites
    // paid anything.
    EXPECT_EQ(ann.Data().coins, 35);
    EXPECT_EQ(ann.Data().referralInfo->users, 1);
    EXPECT_EQ(bob.Data().coins, 50);
}

TEST_F(Community, ARemovedAccountThatSignsInAgainTakesNoOnceOnlyGrantAgain) {
    TestUser inviter = client.SignIn("inviter");
    // Gives the voters something to like. It is the sole review in its group, so the first key
    // below is its id.
    Review(inviter).Ok();
    const std::string review = client.OperatorRead("Private/Reviews/moonmine").as_object().begin()->key();
    const std::string hash =
        client.Get("/v1/storage/AppData%2Fmarket_skins_dictionary.json?alt=media").Ok().Object().begin()->key();
    const auto likes = [&] { return client.OperatorRead("Private/Reviews/moonmine/" + review + "/likes"); };
    const auto granted = [](const json::object& answer) { return !answer.contains("error"); };
    // Works on a copy, so the user keeps its own edition for the other grants.
    const auto robux = [](TestUser user) {
        user.edition = AppVariant::Roblox;
        return user;
    };

    // Each entry tries to take one grant and returns whether it was given. Where the reply alone
    // does not tell, the entry compares the state before and after instead.
    const std::pair<const char*, std::function<bool(TestUser&)>> grants[] = {
        {"TESTCODE", [&](TestUser& user) { return granted(Redeem(user, "TESTCODE")); }},
        {"WELCOME", [&](TestUser& user) { return granted(Redeem(user, "WELCOME")); }},
        {"FIRST100", [&](TestUser& user) { return granted(Redeem(user, "FIRST100")); }},
        {"invite", [&](TestUser& user) { return Invite(inviter, user) == 200; }},
        {"desktop code",
         [&](TestUser& user) {
             // The post must succeed in either case, so the balance shows whether the code paid.
             const int before = user.Data().coins;
             client.Post("/sandbox/desktop/codes", {{"code", user.Call("createDesktopCode").at("code")}}).Ok();
             return user.Data().coins > before;
         }},
        {"Robux",
         [&](TestUser& user) {
             return granted(robux(user).Call("purchaseRobux", {{"amount", 10}, {"price", 120}}));
         }},
        {"gift card",
         [&](TestUser& user) {
             const json::object card{{"serviceName", "Roblox"}, {"hash", "robux-100"}, {"price", 1150}};
             return granted(robux(user).Call("purchaseGiftcard", card));
         }},
        {"skin",
         [&](TestUser& user) {
             // Writes the item's market entry anew before each try, so that an earlier purchase
             // does not decide the outcome.
             client.OperatorWrite("Market/SearchMetadata/" + hash, "0.64");
             return granted(user.Call("purchaseMarketItem", {{"itemHash", hash}, {"price", 100}, {"tradeLockTs", 0}}));
         }},
        {"like",
         [&](TestUser& user) {
             // A vote may be accepted without being counted again, so the stored number of likes
             // is compared.
             const json::value before = likes();
             user.Call("voteReview", {{"groupName", "moonmine"}, {"reviewId", review}, {"vote", 1}});
             return likes() != before;
         }},
    };
    const auto expect = [&](TestUser user, bool expected, const char* who) {
        // The purchases cost 120 + 1150 + 100 = 1370 coins, so 2000 make sure that a refusal does
        // not come from an empty balance.
        client.GiveCoins(user, 2000);
        for (const auto& [name, take] : grants) EXPECT_EQ(take(user), expected) << name << " for " << who;
    };

    TestUser ann = client.SignIn("ann");
    // The account now has two credentials. What it took must be remembered for both, as the person
    // returns through the second one.
    client.Post("/v1/auth/link", client.Credential("ann", "facebook.com"), Bearer(ann.idToken)).Ok();
    expect(ann, true, "the first account");
    ann.Call("removeAccount");

    TestUser again = client.SignIn("ann", "facebook.com");  // the credential that the account linked last
    EXPECT_EQ(Invite(again, inviter), 409) << "who invited the account is not invited back";
    expect(again, false, "the same person again");
    // Shows that the refusals above belong to the person: the codes, the review and the purchases
    // are still open to somebody else.
    expect(client.SignIn("bob"), true, "another person");

    // Ann and bob count once each. The return of ann added nothing, and her removal took nothing
    // away from these totals.
    EXPECT_EQ(inviter.Data().referralInfo->users, 2);
    EXPECT_EQ(client.OperatorRead("Private/PromoCodeUses/FIRST100"), 2);
    EXPECT_EQ(likes(), 2);

    // Nor is one who was not invited, but invited a friend, invited back by that friend.
    TestUser cat = client.SignIn("cat");
    // The earlier tests of inviting back had a removed person who was invited; here the removed
    // person is the inviter.
    EXPECT_EQ(Invite(cat, client.SignIn("fred")), 200);
    cat.Call("removeAccount");
    EXPECT_EQ(Invite(client.SignIn("fred"), client.SignIn("cat")), 409);

    // Nor is one who came long ago new again, to be invited for the first time.
    TestUser dan = client.SignIn("dan");
    // The four days make dan too old to be invited. The new account is only seconds old, so the
    // age must come from the first one.
    server.Advance(std::chrono::days(4));
    dan.Call("removeAccount");
    EXPECT_EQ(Invite(client.SignIn("erin"), client.SignIn("dan")), 409);
}

TEST_F(Community, APersonIsTheSameFriendAfterComingBackOrJoiningTwoAccountsInOne) {
    // Changes the caller's variable, so that the name afterwards stands for the new account.
    const auto comeBack = [&](TestUser& user, const std::string& subject) {
        user.Call("removeAccount");
        user = client.SignIn(subject);
    };
    // Both are removed, in either order, since the friendship must outlive the removal of the
    // inviter while the friend exists and also when the friend has gone first. Each round uses
    // other names and so starts with unknown people.
    for (const bool inviterFirst : {true, false}) {
        const std::string a = inviterFirst ? "ann" : "amy", b = inviterFirst ? "bob" : "ben";
        TestUser ann = client.SignIn(a);
        TestUser bob = client.SignIn(b);
        ASSERT_EQ(Invite(ann, bob), 200);
        comeBack(inviterFirst ? ann : bob, inviterFirst ? a : b);
        comeBack(inviterFirst ? bob : ann, inviterFirst ? b : a);
        EXPECT_EQ(Invite(bob, ann), 409) << "the friend invites back whoever invited it, removed first: " << a;
        client.GiveCoins(bob, 100);
        // A missing node counts as 0 coins here, so the check fails with a message and does not
        // throw.
        EXPECT_EQ(ann.Data().referralInfo.value_or(UserNode::Data::ReferralInfo()).coins, 100)
            << "the friend's tasks count toward the inviter who came back";
    }

    // However often a person comes back, they are one key, so that no check costs more for each return.
    TestUser eve = client.SignIn("eve");
    // Gives eve a friendship, so that her removals have something to keep.
    Invite(eve, client.SignIn("fay"));
    for (int again = 0; again < 6; ++again) comeBack(eve, "eve");
    const Account account =
        server.GetBackend().Read([&](TreeReader& tree) { return GetAccount(tree, ToQString(eve.uid)); });
    EXPECT_EQ(account.people.size(), 1);

    // One person's two accounts, each invited by someone else, meet in one: neither inviter is forgotten.
    TestUser first = client.SignIn("rue");
    TestUser second = client.SignIn("roy");
    const TestUser x = client.SignIn("cal");
    TestUser y = client.SignIn("cal", "apple.com");
    Invite(first, x);
    Invite(second, y);
    // Leaves a kept record that names first as the inviter. The link below brings it into the
    // account y, whose inviter is second.
    TestUser(x).Call("removeAccount");
    client.Post("/v1/auth/link", client.Credential("cal"), Bearer(y.idToken)).Ok();
    EXPECT_EQ(Invite(y, first), 409);
    client.GiveCoins(y, 10);
    // The merged person has two known inviters, but later earnings count for one: the 10 coins go
    // to second, who invited y.
    EXPECT_EQ(second.Data().referralInfo->coins, 10) << "the account's own inviter keeps its share";
    // Each invite was paid once with 35 coins when it was made, and the merge pays no more.
    EXPECT_EQ(first.Data().coins + second.Data().coins, 2 * 35);

    // What an earlier server kept names the inviter by its account, and the inviter's friends name the removed account.
    TestUser earlier = client.SignIn("ida");
    TestUser z = client.SignIn("dee", "apple.com");
    Invite(second, z);
    server.Write([&](Transaction& tx) {
        // The kept record lies under a hash of the provider and the subject, so linking this same
        // credential below finds it. The referrer is written as a plain account id, which is the
        // earlier form.
        const QString key = ToQString(Sha256Hex("sandbox:google.com dee"));
        tx.Set(Path("System/RemovedCredentials") / key, JsonObject({{"referrer", earlier.uid}, {"since", tx.Now()}}));
    });
    client.Post("/v1/auth/link", client.Credential("dee"), Bearer(z.idToken)).Ok();
    EXPECT_EQ(Invite(z, earlier), 409);
}

TEST_F(Community, AKeptVoteIsTakenOverOnceAndNoCountGoesBelowNothing) {
    TestUser author = client.SignIn("author");
    Review(author).Ok();
    const std::string review = client.OperatorRead("Private/Reviews/moonmine").as_object().begin()->key();
    const auto vote = [&](TestUser user, int value) {
        return user.Call("voteReview", {{"groupName", "moonmine"}, {"reviewId", review}, {"vote", value}});
    };
    const auto counts = [&] {
        const json::value stored = client.OperatorRead("Private/Reviews/moonmine/" + review);
        return std::pair(stored.at("likes").to_number<int>(), stored.at("dislikes").to_number<int>());
    };

    TestUser ann = client.SignIn("ann");
    client.Post("/v1/auth/link", client.Credential("ann", "apple.com"), Bearer(ann.idToken)).Ok();
    vote(ann, 1);
    ann.Call("removeAccount");
    // Both credentials lead back to one person. The first return takes over the like, withdraws it
    // and leaves a dislike; the second withdraws that dislike and sets it again.
    for (const char* provider : {"google.com", "apple.com"}) {
        TestUser again = client.SignIn("ann", provider);
        vote(again, 0);
        vote(again, -1);
    }
    // Two separate accounts would give two dislikes.
    EXPECT_EQ(counts(), std::pair(0, 1)) << "one like taken back once, and one dislike of the person's one account";

    // Sets the count to 0 although ann's dislike still stands. Withdrawing it would then give -1,
    // and the count must stay at 0.
    client.OperatorWrite("Private/Reviews/moonmine/" + review + "/dislikes", 0);
    vote(client.SignIn("ann", "apple.com"), 0);
    EXPECT_EQ(counts(), std::pair(0, 0));
}

TEST_F(Community, WhatARemovalKeepsNamesNobodyAndAGuestKeepsNothing) {
    const auto kept = [&] {
        return server.GetBackend().Read(
            [](TreeReader& tree) { return tree.Children(Path("System/RemovedCredentials")); });
    };
    TestUser ann = client.SignIn("ann");
    const auto face = R"({"displayName": "Ann Hollow", "email": "ann.hollow@example.com"})";
    // Stores a name and a mail address in the profile, so that the check below would find them if
    // the removal kept any of it.
    ann.Send("PUT", "/v1/db/" + ann.Node("userManaged"), face).Ok();
    Redeem(ann, "TESTCODE");
    // Those whom she invited, and who invited her, still know her as a friend, but not as that account.
    Invite(client.SignIn("ivy"), ann);
    Invite(ann, client.SignIn("bob"));
    ann.Call("removeAccount");
    EXPECT_THAT(Everything(), Not(HasSubstr(ann.uid)));

    TestUser guest = client.Guest();
    // Even a guest who has taken a reward leaves no record, so the one entry counted below is
    // ann's.
    client.Post("/sandbox/desktop/codes", {{"code", guest.Call("createDesktopCode").at("code")}}).Ok();
    guest.Call("removeAccount");

    ASSERT_EQ(kept().size(), 1u);
    const std::string text = JsonText(ToJson(kept()));
    for (const std::string& personal : {ann.uid, std::string("Hollow"), std::string("example.com"),
                                        std::string("127.0.0.1"), std::string("google")}) {
        EXPECT_THAT(text, Not(HasSubstr(personal)));
    }

    // The kept record follows the credential and not the way of signing in: a guest who links it
    // takes over the claimed code, and the record moves into the account.
    TestUser linked = client.Guest();
    client.Post("/v1/auth/link", client.Credential("ann"), Bearer(linked.idToken)).Ok();
    EXPECT_EQ(Redeem(linked, "TESTCODE"), Refused("PROMO_CODES_ALREADY_CLAIMED"));
    EXPECT_TRUE(kept().empty()) << "the account holds it now";
}

TEST_F(Community, InvitesThatAnEarlierServerWroteWithTheAccountsIdsAreRenamedAtARemoval) {
    TestUser ann = client.SignIn("ann");
    TestUser cal = client.SignIn("cal");
    const TestUser ivy = client.SignIn("ivy");
    TestUser dot = client.SignIn("dot");
    // Writes both sides of each invite by hand with plain account ids. Ann is removed as an
    // inviter and dot as an invited friend, so both directions of the renaming are covered.
    server.Write([&](Transaction& tx) {
        const auto invite = [&](const TestUser& inviter, const TestUser& invited) {
            tx.User(ToQString(invited.uid)).referrer = ToQString(inviter.uid);
            tx.Set(FriendsOf(ToQString(inviter.uid)) / ToQString(invited.uid), tx.Now());
        };
        invite(ann, cal);
        invite(ivy, dot);
    });
    ann.Call("removeAccount");
    dot.Call("removeAccount");
    const std::string everything = Everything();
    EXPECT_THAT(everything, Not(HasSubstr(ann.uid)));
    EXPECT_THAT(everything, Not(HasSubstr(dot.uid)));

    EXPECT_EQ(Invite(cal, client.SignIn("ann")), 409);
    EXPECT_EQ(Invite(client.SignIn("dot"), ivy), 409);
    // The share of cal's earnings must find the new account of ann, though it was written for the
    // old one.
    client.GiveCoins(cal, 10);
    EXPECT_EQ(client.SignIn("ann").Data().referralInfo->coins, 10);
}

TEST_F(Community, TheReferralShareIsWorkedOutByTheServer) {
    struct Case {
        int earned, consumed, paid;
    };
    // What counts is earned less consumed: 990 - 960 = 30 pays 2, and a negative rest pays 0. The
    // amounts below 1000 fit 5 percent with halves rounded to the even number, so 30 gives 1.5 and
    // pays 2, while 50 gives 2.5 and also pays 2. At 1000 the pay is 70, which is 7 percent.
    for (const Case each : {Case{990, 960, 2}, {50, 0, 2}, {999, 0, 50}, {1000, 0, 70}, {10, 0, 0}, {10, 900, 0}}) {
        TestUser user = client.Guest();
        server.Write([&](Transaction& tx) {
            tx.User(ToQString(user.uid)).referralInfo = {{each.earned, each.consumed}};
        });
        // The 9999 sent by the caller has no effect, and of three claims at once one is paid.
        AtOnce(3, [&] { return TestUser(user).Call("referralRewardClaim", {{"coins", 9999}}); });
        EXPECT_EQ(user.Data().coins, each.paid) << each.earned;
    }
}

TEST_F(Community, ReviewsArePublishedByCountryWithTheirVotes) {
    TestUser user = client.Guest();
    const auto stamp = [&] { return FromJson<int>(user.Read("SurveyCenter/groupingTs")); };
    const auto reviews = [&] {
        return FromJson<OrderedMap<ReviewComment>>(
            user.Read("SurveyCenter/GroupedSubmissions/moonmine?orderBy=relevantOrder"));
    };
    const int first = stamp();
    // A language with a digit, a difficulty of 11 and an offer without a letter or digit are each
    // refused. The stamp must then stay the same, as there is nothing new to publish.
    for (const json::object& bad : {json::object{{"lang", "de_1"}}, {{"difficulty", 11}}, {{"offer", "/!"}}}) {
        EXPECT_EQ(Review(user, bad).status, 400) << bad;
    }
    server.RunJobs();
    EXPECT_EQ(stamp(), first);

    Review(user).Ok();
    // The other spelling of the offer falls into the same group, and the review from AT is counted
    // in the DE list. The average difficulty is (4 + 7) / 2 = 5.5.
    Review(user, {{"offer", "moonmine"}, {"country", "AT"}, {"difficulty", 7}}).Ok();
    server.RunJobs();
    EXPECT_GT(stamp(), first);
    EXPECT_TRUE(user.Read("SurveyCenter/GroupsList/US/moonmine").is_null());
    const auto group = FromJson<ReviewsGroup>(user.Read("SurveyCenter/GroupsList/DE/moonmine"));
    EXPECT_EQ(
        std::tuple(group.count, group.newCount, group.avgDifficulty, group.activityScore, group.activityScore_iOS),
        std::tuple(2, 1, 5.5f, 0, 10));
    const auto [id, lowest] = reviews().front();
    // The mail address in the tips is cut out before the review is published.
    EXPECT_EQ(lowest.tips, "Ask …");
    EXPECT_EQ(lowest.relevantOrder, "DE_1500000000_1000000001");
    // The two reviews arrive without an advance of the clock between them, yet their order keys
    // must differ.
    EXPECT_NE(lowest.newestOrder, reviews().back().second.newestOrder);

    const auto vote = [&](const QString& review, int value) {
        return user.Call("voteReview", JsonObject({{"groupName", "moonmine"}, {"reviewId", review}, {"vote", value}}));
    };
    EXPECT_EQ(vote("none", 1), Refused("OPTION_NOT_AVAILABLE"));
    // Each vote replaces the user's one before, so of the five only the last counts: one like and
    // no dislike. The like moves the review from the lowest place to the top.
    for (const int value : {-1, 0, -1, 1, 1}) vote(id, value);
    server.Advance(25h);
    server.RunJobs();
    const auto [topId, top] = reviews().back();
    EXPECT_EQ(std::tuple(topId, top.likes, top.dislikes), std::tuple(id, 1, 0));

    // Once the stored reviews are gone, the next publishing must also empty the pages and drop the
    // group from its list.
    client.OperatorWrite("Private/Reviews/moonmine", nullptr);
    server.Advance(25h);
    server.RunJobs();
    EXPECT_TRUE(reviews().empty());
    EXPECT_TRUE(user.Read("SurveyCenter/GroupsList/DE/moonmine").is_null());
}

TEST_F(Community, ARemovalTakesTheNameFromEveryReviewPublishedOrWaiting) {
    const auto named = [&](const char* subject, const char* name) {
        TestUser user = client.SignIn(subject);
        user.Send("PUT", "/v1/db/" + user.Node("userManaged"), JsonText(json::object{{"displayName", name}})).Ok();
        return user;
    };
    TestUser ann = named("ann", "Annika Vale");
    TestUser bob = named("bob", "Bob Stone");
    Review(ann).Ok();
    Review(bob).Ok();
    server.RunJobs();
    // Sent after the run, so at the removal this review is stored but not yet published.
    Review(ann, {{"offer", "Star Farm"}}).Ok();
    const auto stamp = [&] { return FromJson<int>(bob.Read("SurveyCenter/groupingTs")); };
    const int published = stamp();

    ann.Call("removeAccount");
    // The clock is not advanced between the two stamps, so the new one must be greater by itself.
    EXPECT_GT(stamp(), published) << "the apps read the pages again";
    const auto expectNoName = [&](const char* when) {
        for (const char* node : {"Private/Reviews", "SurveyCenter/GroupedSubmissions"}) {
            const std::string reviews = JsonText(client.OperatorRead(node));
            EXPECT_THAT(reviews, Not(HasSubstr("Annika"))) << node << when;
            EXPECT_THAT(reviews, HasSubstr("\"nick\":\"Player\"")) << node << when;
            EXPECT_THAT(reviews, HasSubstr("Bob")) << node << when;
        }
        EXPECT_THAT(JsonText(client.OperatorRead("Private")), Not(HasSubstr(ann.uid))) << when;
    };
    expectNoName(" at once");
    server.Advance(61s);
    // The job now publishes the waiting review. The names are checked again, since a copy left in
    // the waiting review would reach the pages only here.
    server.RunJobs();
    EXPECT_FALSE(bob.Read("SurveyCenter/GroupedSubmissions/starfarm").is_null()) << "the words stay";
    expectNoName(" once the waiting review is published");
}

}  // namespace
