/*
 * Checks two parsers of market text: the one that splits an item's tag into weapon, name and
 * condition, and the one that reads a listing's lock time and price.
 */
#include <gtest/gtest.h>

#include "core/records/MarketItem.h"

TEST(MarketItem, IsReadFromItsTag) {
    const struct {
        const char* tag;
        const char* weapon;
        const char* name;
        int condition;
        const char* prize;
    } rows[] = {
        {"StatTrak™ Wasp | Hive (Field-Tested)", "Wasp", "Hive", 2, "StatTrak™ Wasp | Hive"},
        {"StatTrak??? Wasp | Hive (Battle-Scarred)", "Wasp", "Hive", 0, "StatTrak™ Wasp | Hive"},
        {"Souvenir Wasp | Hive (Factory New)", "Wasp", "Hive", 4, "Souvenir Wasp | Hive"},
        {"Sticker | Some Team (Foil) | City 2021", "Sticker", "Some Team (Foil) | City 2021", -1,
         "Sticker | Some Team (Foil) | City 2021"},
        {"City 2021 Legends Capsule", "City 2021", "Legends Capsule", -1, "City 2021 | Legends Capsule"},
        {"Neon Case", "Neon Case", "Neon Case", -1, "Neon Case"},
        {"", "", "", -1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        const MarketItem item({.marketTag = row.tag}, {});
        EXPECT_EQ(item.weapon.toStdString(), row.weapon);
        EXPECT_EQ(item.name.toStdString(), row.name);
        EXPECT_EQ(item.condition, row.condition);
        EXPECT_EQ(item.AsPrize().name.toStdString(), row.prize);
    }
}

TEST(MarketListing, IsTwoHexadecimalNumbersOrNothing) {
    const auto listing = MarketListing::Parse("65a1b2c3.3E8");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->lockTs, 1705095875);
    // 3E8 in hexadecimal is 3 * 256 + 14 * 16 + 8 = 1000.
    EXPECT_EQ(listing->price, 1000);

    // The last two are well-formed but too large: ffffffff is 4294967295, beyond an int, and
    // 100000000 is 2 to the power of 32.
    for (const char* text : {"", ".", "3e8", "0.", ".3e8", "0.3e8.1", "0.xyz", "0.-5", "0.ffffffff", "100000000.1"})
        EXPECT_FALSE(MarketListing::Parse(text)) << text;
    EXPECT_FALSE(MarketListing::Parse(0.5));
}
