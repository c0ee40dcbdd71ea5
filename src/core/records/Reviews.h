/*
 * Plain records for review summaries and single reviews, each followed by the Boost.Describe list
 * that makes its members visible to generic code.
 */
#pragma once

#include "core/records/Json.h"

/// The reviews of one game or offer.
struct ReviewsGroup {
    struct Provider {
        int count = 0;
        int updateTs = 0;
    };

    // Same members as Provider, yet a type of its own, so it needs its own description below.
    struct Language {
        int count = 0;
        int updateTs = 0;
    };

    QString genre;
    QString icon;
    QString title;
    int count = 0;
    int activityScore = 0;
    int activityScore_iOS = 0;
    int newCount = 0;
    float avgDifficulty = 0;  // 0 to 10
    OrderedMap<Provider> providers;
    OrderedMap<Language> languages;
};
// Describing ReviewsGroup does not describe the types nested in it. A member added to a struct but
// not to its list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(ReviewsGroup::Provider, (), (count, updateTs))
BOOST_DESCRIBE_STRUCT(ReviewsGroup::Language, (), (count, updateTs))
BOOST_DESCRIBE_STRUCT(ReviewsGroup, (),
                      (genre, icon, title, count, activityScore, activityScore_iOS, newCount, avgDifficulty, providers,
                       languages))

struct ReviewComment {
    // The texts start out empty and the numbers and flags at zero or false, so a default-made
    // comment holds no indeterminate value.
    QString country;
    QString lang;
    QString nick;
    QString objective;
    QString offer;
    QString paramOffer;
    QString platform;
    QString provider;
    QString tips;
    QString relevantOrder;
    QString newestOrder;
    int coins = 0;
    int difficulty = 0;
    int duration = 0;
    int ts = 0;
    int likes = 0;
    int dislikes = 0;
    bool featured = false;
    float payout = 0;
};
BOOST_DESCRIBE_STRUCT(ReviewComment, (),
                      (country, lang, nick, objective, offer, paramOffer, platform, provider, tips, relevantOrder,
                       newestOrder, coins, difficulty, duration, ts, likes, dislikes, featured, payout))
