/*
 * Checks the one-time retention gift and the list of promoted offers through the app's calls.
 * Operator writes set up a user's data, provider postbacks report progress, and the answers show
 * the effect. The expected counts start from the four offers that a new guest is shown.
 */
#include "core/records/Offers.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using UserMessages = ServerTest;
using Offers = ServerTest;

std::vector<PromotedOffer> OffersOf(TestUser& user, json::object args = {{"allow_cpe_offers", "1"}}) {
    return Field<std::vector<PromotedOffer>>(user.Call("getPromotedOffersList", std::move(args)), "offers");
}

TEST_F(UserMessages, TheRetentionGiftPaysOnceAndOnlyInTime) {
    TestUser user = client.Guest();
    const auto confirm = [&] { return user.Call("confirmRetentionBonusInfo"); };
    const auto offer = [&] {
        client.OperatorWrite(user.Node("data/retentionReward"),
                             {{"instantReward", 50}, {"goalAmount", 100}, {"expirationTs", server.Now() + 60}});
    };
    EXPECT_EQ(confirm(), Refused("OPTION_NOT_AVAILABLE"));
    offer();
    // All eight calls get the same empty answer, so a repeat looks like a success, but the 50
    // coins are paid once.
    EXPECT_THAT(AtOnce(8, confirm), testing::Each(json::object()));
    EXPECT_EQ(user.Data().coins, 50);

    offer();
    // At expirationTs itself the gift is already over.
    server.Advance(std::chrono::seconds(60));
    EXPECT_EQ(confirm(), Refused("OPTION_NOT_AVAILABLE"));
    EXPECT_EQ(user.Data().coins, 50);
}

TEST_F(Offers, ArePickedForTheRequest) {
    TestUser user = client.Guest();
    EXPECT_EQ(OffersOf(user).size(), 4u);
    EXPECT_THAT(OffersOf(user, {}), testing::Each(testing::Field(&PromotedOffer::is_cpe_offer, false)));
    // An unknown id is skipped and does not fail the request.
    EXPECT_EQ(OffersOf(user, {{"offerIDs", "gone,comet-courier"}}).at(0).offer_id, "comet-courier");
    EXPECT_EQ(OffersOf(user, {{"vpn", true}}).size(), 0u);
    client.OperatorWrite(user.Node("data/allowVPN"), true);
    EXPECT_EQ(OffersOf(user, {{"vpn", true}}).size(), 2u);
}

TEST_F(Offers, ShowEachUsersProgressAndGoOnceFinished) {
    TestUser user = client.Guest();
    TestUser other = client.Guest();
    const auto finish = [&](const char* provider, const std::string& offer, int step) {
        const std::string id = offer + std::to_string(step);
        client.Postback(provider, {{"id", id}, {"uid", user.uid}, {"coins", 1}, {"offer_id", offer}, {"step", step}})
            .Ok();
    };
    finish("ayeT-Studios", "bannerkeep", 1);
    // Progress belongs to the provider as well as the offer id: this step must leave step 0 of the
    // ayeT-Studios offer open.
    finish("Fyber", "bannerkeep", 0);
    finish("Fyber", "jelly-jumble", 0);

    const auto offers = OffersOf(user);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_FALSE(offers[0].cpe_instructions.at(0).completed);
    EXPECT_TRUE(offers[0].cpe_instructions.at(1).completed);
    EXPECT_EQ(OffersOf(other).size(), 4u);
    // With step 1 from above all four are done, so the offer leaves the list of three.
    for (int step : {0, 2, 3}) finish("ayeT-Studios", "bannerkeep", step);
    EXPECT_EQ(OffersOf(user).size(), 2u);
}

}  // namespace
}  // namespace server
