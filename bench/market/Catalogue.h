/*
 * Builds the market's dictionary and its listings as JSON under the same keys, and keeps the bare
 * prices beside them. All of it is made in the constructor, from one random sequence, so the order
 * of the draws decides the content.
 */
#pragma once

#include <random>

#include "core/records/MarketItem.h"
#include "core/records/SkinGrades.h"

/// An invented market of any size, with texts as long as those of a real one.
struct Catalogue {
    explicit Catalogue(int count) {
        const QStringList weapons{"Wasp P9", "Marshal .44", "Gnat-10", "Jackal R7", "Heron LR", "Tusk Knife"};
        const QStringList finishes{"Dune Patrol", "Amber Hive", "Neon Circuit", "Deep Nebula", "Ember Storm"};
        const QStringList prefixes{"", "", "", "StatTrak™ ", "Souvenir "};
        // The fixed seed gives the same catalogue on each run, so figures can be compared.
        std::mt19937 random(1);
        const auto below = [&](qsizetype bound) { return int(random() % unsigned(bound)); };
        const auto any = [&](const QStringList& list) { return list[below(list.size())]; };

        for (int i = 0; i < count; ++i) {
            // The index fills the low 32 bits, so keys cannot repeat even if the random halves do.
            // A random 0x1f with index 10 gives "1f0000000a".
            const QString hash = QString::number(quint64(random()) << 32 | quint64(i), 16);
            const QString finish = any(finishes) + ' ' + QString::number(i % 500);
            const QString wear = Utils::GetAllConditions()[below(kOtherCondition)];
            dictionary[hash.toStdString()] = ToJson(MarketHashInfo{
                .marketTag = any(prefixes) + any(weapons) + " | " + finish + " (" + wear + ')',
                .spriteURL = "{sk}wasp-hive.png?id=" + hash.repeated(4),
                .color = "#4F7DFF",
                .type = "rifle",
                .rarity = below(6),
            });
            // From 50 to 50,049. Pushed before the listing is made, which reads it back with
            // prices.back().
            prices.push_back(50 + below(50'000));
            listings[hash.toStdString()] = ToJson(MarketListing{below(4) ? 0 : 2'100'000'000, prices.back()}.Text());
        }
    }

    json::object dictionary;
    json::object listings;
    std::vector<int> prices;
};
