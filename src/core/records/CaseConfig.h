#pragma once

#include "core/records/Json.h"
#include "core/records/Translations.h"

/// One of the things that a case can give.
struct Reward {
    QString type;  // "coins", "item", "dayRaffle", "weekRaffle" or "monthRaffle"
    QString color;
    QString itemType;
    int amount = 1;
    int rarity = 6;
    int maxDisplayed = 10;  // items of this kind on the roll and in the preview
    float dropChance = 0;   // per cent
    float rollMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (type, color, itemType, amount, rarity, maxDisplayed, dropChance, rollMultiplier))

/// What a case costs and gives; from the server config.
struct CaseLogic {
    QString caseID;
    int price = 0;
    int dailyLimit = 0;             // openings per UTC day
    int rewardedInterval = 0;       // seconds between openings paid with an ad
    bool dailyForRewarded = false;  // it can be opened for an ad
    std::vector<Reward> items;
};
BOOST_DESCRIBE_STRUCT(CaseLogic, (), (caseID, price, dailyLimit, rewardedInterval, dailyForRewarded, items))

/// How a case looks; from remote config.
struct CaseVisuals {
    struct BgGradient {
        QString up;
        QString down;
    };

    std::vector<Translation> caseName;
    QString caseID;
    QString tileImage;
    QString promoImage;
    QString titleColor;
    QString caseImage;
    QString caseTextureBase;
    QString caseTextureNormal;
    QString caseTextureMetallic;
    QString particleColor;
    QString insideLightColor;
    float fillLightIntensity = 1.5f;
    float keyLightIntensity = 3.5f;
    float gloss = 0.75f;
    int modelIndex = 0;
    int startTs = -1;  // the case is shown only from here to endTs; -1 leaves that end open
    int endTs = -1;
    BgGradient bgGradient;
    float promoPercentage = 0;
};
BOOST_DESCRIBE_STRUCT(CaseVisuals::BgGradient, (), (up, down))
BOOST_DESCRIBE_STRUCT(CaseVisuals, (),
                      (caseName, caseID, tileImage, promoImage, titleColor, caseImage, caseTextureBase,
                       caseTextureNormal, caseTextureMetallic, particleColor, insideLightColor, fillLightIntensity,
                       keyLightIntensity, gloss, modelIndex, startTs, endTs, bgGradient, promoPercentage))

struct CaseConfig {
    CaseLogic logic;
    CaseVisuals visuals;
};
BOOST_DESCRIBE_STRUCT(CaseConfig, (), (logic, visuals))
