/*
 * Checks how records are read from JSON and written back: what happens to missing, mistyped and
 * null values, and whether order and content survive. Most tests go through Parse, which takes the
 * text to be readable; those about unreadable text call TryFromJsonText or ParseJson themselves.
 */
#include <gtest/gtest.h>

#include "core/records/CaseConfig.h"
#include "core/records/Configs.h"
#include "core/records/UserNode.h"

namespace {

template <class T>
T Parse(std::string_view text) {
    return TryFromJsonText<T>(text).value();
}

TEST(Json, MissingKeysKeepTheStartValues) {
    const auto reward = Parse<Reward>(R"({"type": "coins"})");
    EXPECT_EQ(std::tuple(reward.rarity, reward.amount, reward.maxDisplayed, reward.rollMultiplier),
              std::tuple(6, 1, 10, 1.f));
    EXPECT_EQ(Parse<RewardedAdConfig>(R"({"secondsPacing": 5})").dayCapping, RewardedAdConfig::kNoCap);
    EXPECT_FALSE(Parse<Raffle>("{}").winner);
}

TEST(Json, AValueOfTheWrongTypeKeepsTheStartValueAndTheRestIsRead) {
    // 3000000000 is a whole number but beyond an int's 2147483647, so it counts as wrong, while
    // 2.0 for rarity is accepted as 2.
    for (const std::string wrong : {R"("7")", "1.5", "3000000000", "1e300", "true", "[]", "{}", "null"}) {
        const auto reward = Parse<Reward>(R"({"amount": )" + wrong + R"(, "rarity": 2.0})");
        EXPECT_EQ(reward.amount, 1) << wrong;
        EXPECT_EQ(reward.rarity, 2) << wrong;
    }
    const auto data = Parse<UserNode::Data>(R"({"identities": ["a", 1, "b"], "payouts": {"x": 3, "y": {}}})");
    // In lists and maps only the misfit entry is dropped: the 1 between "a" and "b", and the
    // payout "x".
    EXPECT_EQ(data.identities, QStringList({"a", "b"}));
    EXPECT_EQ(data.payouts.size(), 1);
    EXPECT_FALSE(TryFromJsonText<Reward>("[]"));
    EXPECT_FALSE(TryFromJsonText<Reward>("{"));
    // Nesting this deep must be refused, not followed level by level until the stack runs out.
    EXPECT_FALSE(ParseJson(std::string(100'000, '[')));
}

TEST(Json, NullAndEmptyStayApartThroughAWriteAndARead) {
    const auto data = FromJson<UserNode::Data>(
        ToJson(Parse<UserNode::Data>(R"({"referrer": null, "tradeURL": "", "referralInfo": null})")));
    EXPECT_TRUE(data.referrer.isNull());
    EXPECT_TRUE(data.tradeURL.isEmpty() && !data.tradeURL.isNull());
    EXPECT_FALSE(data.referralInfo);
}

TEST(Json, MapsKeepTheOrderReceived) {
    auto map = Parse<OrderedMap<int>>(R"({"z": 1, "a": 2, "m": 3})");
    map.erase("z");
    map["b"] = map.value("m") + 1;
    // The new key goes last with 3 + 1 = 4; a sorted map would have put "b" before "m".
    EXPECT_EQ(JsonText(ToJson(map)), R"({"a":2,"m":3,"b":4})");
}

TEST(Json, AUserRecordSurvivesAWriteAndARead) {
    UserNode user;
    user.data->payouts["p1"] = {.name = "Żółw", .price = 0.1f};
    user.userManaged.sound = false;
    const json::value stored = ToJson(user);
    // As a double, 0.1f is about 0.1000000015. The stored price must be the short decimal 0.1 and
    // still read back as the same float.
    EXPECT_EQ(stored.at_pointer("/data/payouts/p1/price"), 0.1);
    EXPECT_TRUE(FromJson<UserNode>(stored) == user);
    EXPECT_EQ(JsonText(JsonObject({{"name", QString("Ż")}, {"kind", "skin"}})), R"({"name":"Ż","kind":"skin"})");
}

}  // namespace
