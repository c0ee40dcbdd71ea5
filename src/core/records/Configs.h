/*
 * Groups the settings of dialogs, hints, tasks, ads and resale into plain records with defaults
 * for their simple members. Each struct is paired with a Boost.Describe line that lets generic
 * code walk its members by name. ActionConfig stands before the records that hold it in an
 * optional, since that needs a complete type. The resale and ad records carry numbers that
 * SellPriceOf and IsAdCapped judge by, so their defaults decide what happens when nothing is
 * configured.
 */
#pragma once

#include "core/records/Json.h"
#include "core/records/Translations.h"

/// What a tile, banner or button from remote config does when tapped.
struct ActionConfig {
    QString type;
    QString destination;  // a tab's or popup's name, or an address
    QString provider;
    QString caseId;
    QString destinationNext;  // "Market", "Cases", "Tasks" or "Reviews"
    OrderedMap<QString> customTextByCountry;
    RemoteTranslation enabledImage;
    RemoteTranslation customImage;  // used while a promoted offer with a reward is shown
    bool forceDeviceBrowser = false;
    bool payoutNeeded = false;  // only for users with a successful payout
    bool offerInstantRun = false;
    int offerIndex = 0;
};
// The macro cannot find members by itself: a field added to the struct but not to this list stays
// unseen by code that walks the description. The empty parentheses stand for no base classes.
BOOST_DESCRIBE_STRUCT(ActionConfig, (),
                      (type, destination, provider, caseId, destinationNext, customTextByCountry, enabledImage,
                       customImage, forceDeviceBrowser, payoutNeeded, offerInstantRun, offerIndex))

struct ConnectionProblemsConfig {
    bool active = false;
    int faultedCount = 0;  // failed fetches of the server config before the page opens
    bool forceDeviceBrowser = false;
    QString url;
};
BOOST_DESCRIBE_STRUCT(ConnectionProblemsConfig, (), (active, faultedCount, forceDeviceBrowser, url))

struct InitialInfo {
    bool active = false;
    bool skippable = false;
    bool alignCenter = false;
    QString title;
    QString body;
    QString imageURL;
    QString buttonText;
    // Empty means no action at all, which differs from an ActionConfig whose fields are empty.
    std::optional<ActionConfig> buttonAction;
};
BOOST_DESCRIBE_STRUCT(InitialInfo, (),
                      (active, skippable, alignCenter, title, body, imageURL, buttonText, buttonAction))

struct LinkNewAccountConfig {
    bool active = false;
    QStringList providers;
    QString imageURL;
};
BOOST_DESCRIBE_STRUCT(LinkNewAccountConfig, (), (active, providers, imageURL))

/// The texts of a local notification.
struct NotificationConfig {
    RemoteTranslation title;
    RemoteTranslation body;
    RemoteTranslation subtitle;
};
BOOST_DESCRIBE_STRUCT(NotificationConfig, (), (title, body, subtitle))

struct PlaytimeHintConfig {
    bool active = false;
    int minPlaytimeVisits = 0;
    int minInterval = 0;  // seconds
    int maxPerSession = 0;
    bool testMode = false;
    RemoteTranslation infoTextUp;
    RemoteTranslation infoTextDown;
};
BOOST_DESCRIBE_STRUCT(PlaytimeHintConfig, (),
                      (active, minPlaytimeVisits, minInterval, maxPerSession, testMode, infoTextUp, infoTextDown))

struct ReferralRewardsConfig {
    int amount = 0;
    // Starts at 0, not 1, so a product with an unset multiplier is 0.
    float multiplier = 0;
    QString color;
    OrderedMap<QString> colors;
};
BOOST_DESCRIBE_STRUCT(ReferralRewardsConfig, (), (amount, multiplier, color, colors))

struct ReviewDialogConfig {
    bool active = false;
    RemoteTranslation text;
    RemoteTranslation copyPasteText;
    std::vector<RemoteTranslation> promoCodesList;
    QString promoCode;
};
BOOST_DESCRIBE_STRUCT(ReviewDialogConfig, (), (active, text, copyPasteText, promoCodesList, promoCode))

struct RewardedAdConfig {
    // The largest int. CountAd stops its counters at this value, so a cap left at its default is
    // met only after that many videos in one period.
    static constexpr int kNoCap = 2147483647;

    // The three caps hold together, and the first one reached blocks. A cap of 3 lets three videos
    // through and stops the fourth; a cap below 1 blocks whatever the counters say.
    int minuteCapping = kNoCap;
    int hourCapping = kNoCap;
    int dayCapping = kNoCap;
    // Not part of IsAdCapped, which compares the three caps alone.
    int secondsPacing = 0;
};
BOOST_DESCRIBE_STRUCT(RewardedAdConfig, (), (minuteCapping, hourCapping, dayCapping, secondsPacing))

struct SkinsResalesConfig {
    // Coins per US dollar of an item's price: 100 turns 2.50 into 250. Used for an item without a
    // type or with one that priceMultiplierByType lacks.
    float priceMultiplier = 0;
    // Limits the offer against the item's moneybackAmount: 1.5 with 500 coins allows up to 750. A
    // higher price is refused, not lowered.
    float maxRevenueMultiplier = 0;
    // Takes the place of priceMultiplier for its type; the two are not multiplied together.
    OrderedMap<float> priceMultiplierByType;
    // Both bounds are inclusive, and a price outside them gives no offer instead of being clamped.
    // With both left at 0 nothing can be sold, since an offer must also be above 0.
    int minSellPrice = 0;
    int maxSellPrice = 0;
};
BOOST_DESCRIBE_STRUCT(SkinsResalesConfig, (),
                      (priceMultiplier, maxRevenueMultiplier, priceMultiplierByType, minSellPrice, maxSellPrice))

struct StatusBarConfig {
    // Both times start at 0, unlike those of CaseVisuals, where -1 marks an open end.
    int startTs = 0;
    int endTs = 0;
    bool testMode = false;
    RemoteTranslation title;
    RemoteTranslation subtitle;
    RemoteTranslation icon;
    RemoteTranslation buttonText;
    QString backgroundColor;
    QString buttonColor;
    std::optional<ActionConfig> buttonAction;
};
BOOST_DESCRIBE_STRUCT(StatusBarConfig, (),
                      (startTs, endTs, testMode, title, subtitle, icon, buttonText, backgroundColor, buttonColor,
                       buttonAction))

struct TasksHelpIssueConfig {
    RemoteTranslation text;
    std::optional<ActionConfig> action;
    int issueIndex = 0;
};
BOOST_DESCRIBE_STRUCT(TasksHelpIssueConfig, (), (text, action, issueIndex))

struct TaskSurveyConfig {
    QStringList providers;
    QStringList languages;
    int minInterval = 0;  // seconds
    int maxPerSession = 0;
    float minPayoutUSD = 0;
    bool testMode = false;
    QString surveyURL;
    QString rewardCaseID;
    RemoteTranslation infoText;
};
BOOST_DESCRIBE_STRUCT(TaskSurveyConfig, (),
                      (providers, languages, minInterval, maxPerSession, minPayoutUSD, testMode, surveyURL,
                       rewardCaseID, infoText))

struct TaskTileConfig {
    struct Badge {
        QString color;
        QString text;  // a text key
    };

    QString provider;
    // Empty means no badge, as distinct from a badge with empty texts.
    std::optional<Badge> badge;
    bool allowVPN = false;
};
// A nested struct needs a description of its own; that of the outer one does not reach into it.
BOOST_DESCRIBE_STRUCT(TaskTileConfig::Badge, (), (color, text))
BOOST_DESCRIBE_STRUCT(TaskTileConfig, (), (provider, badge, allowVPN))

struct ToolTipHintConfig {
    QString id;
    bool isActive = false;
    QString triggerObjectName;  // the element that the hint points at
    float triggerDelay = 0;     // seconds that it must have been visible
    int minSessionCount = 0;
    // Both shifts are kept as unparsed text, so a reader must cope with an empty formula, the
    // default.
    QString xShiftFormula;
    QString yShiftFormula;
    float upArrowShift = 0;
    float downArrowShift = 0;
    bool upArrowActive = false;
    bool downArrowActive = false;
    RemoteTranslation title;
    RemoteTranslation text;
    RemoteTranslation image;
    QString backgroundColor;
};
BOOST_DESCRIBE_STRUCT(ToolTipHintConfig, (),
                      (id, isActive, triggerObjectName, triggerDelay, minSessionCount, xShiftFormula, yShiftFormula,
                       upArrowShift, downArrowShift, upArrowActive, downArrowActive, title, text, image,
                       backgroundColor))
