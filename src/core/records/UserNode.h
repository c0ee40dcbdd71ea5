/*
 * Models a user's record as two halves that travel in opposite directions. Data reaches the app in
 * database snapshots, and SessionManager replaces the old half with each one. UserManaged is
 * changed in the app and stored by SessionManager::SaveUserNode, which refreshes the profile and
 * device fields first and writes that half alone. The descriptions after the struct list the
 * members for generic code, and the extern templates at the end keep the JSON code from being
 * instantiated in every file that includes this one.
 */
#pragma once

#include "core/records/CaseConfig.h"
#include "core/records/Json.h"
#include "core/records/Prizes.h"

/// Everything known about a user, stored under "Users/" and the user's id. Times are Unix seconds.
struct UserNode {
    /// The half that only the server writes.
    struct Data {
        // The count belongs to one day, so `amount` means nothing without `timestamp`.
        struct OpeningStat {
            QString caseID;
            int amount = 0;  // openings on the day of `timestamp`
            int timestamp = 0;
            int rewardedTimestamp = 0;
            bool rewardedOpened = false;
        };

        /// A finished offer task whose coins wait to be claimed.
        struct LastTask {
            QString id;
            QString prov;
            QString offer;
            int coins = 0;
            float payoutUSD = 0;
        };

        struct Information {
            QString information;
            QString imageURL;
            bool alignCenter = false;
        };

        struct Question {
            QString question;
            QString imageURL;
            QString responsePattern;
            bool useMessenger = false;
        };

        // Held in an optional in Data, so having no reward at all differs from having one whose
        // numbers are all zero.
        struct RetentionReward {
            int bonusReward = 0;
            int collectedAmount = 0;
            int instantReward = 0;
            int goalAmount = 0;
            int expirationTs = 0;
            bool infoPopupSeen = false;
        };

        // The total picks the level and the difference is what can be claimed. With 100 earned, 75
        // claimed and a multiplier of 0.1, the level is that of 100 coins, and the claim is a
        // tenth of 25, rounded to 2.
        struct ReferralInfo {
            // A claim must not lower this, or the user would fall back on the ladder; it is
            // counted in `consumedCoins` instead.
            int coins = 0;          // earned through referred users
            int consumedCoins = 0;  // of those, already claimed
            int users = 0;
            float payoutUSD = 0;
        };

        /// The reward of the last opening, for as long as "multiplyReward" may multiply it. Only the server reads it.
        struct MultiplyOffer {
            // Held by value, so the offer carries its own reward and does not point back to the
            // opening.
            Reward reward;
            QString raffleID;
            bool robux = false;
            int expiresAt = 0;  // Unix seconds
        };

        // The whole struct is optional in Data: test for it before reading a member, as the
        // default record has none.
        struct Discord {
            QString id;
            QString tag;
            QStringList roles;
            int premiumSinceTimestamp = 0;
            int premiumRewardTimestamp = 0;
        };

        int coins = 0;
        int desktopCodeRedeemRewardClaimed = 0;
        QString referrer;
        QString lastCaseReward;  // type, ":" and amount
        QString tradeURL;
        QString urlSetupState;
        QString ip;
        QString signInProvider;
        bool allowVPN = false;
        QStringList identities;  // the linked sign-in providers
        OrderedMap<int> reviewVotes;
        // One map serves all shops: PurchasePause looks up "robux", a gift card's id or a market
        // item's hash. With a last purchase at 1000 and a pause of 86400 seconds, 86000 are left
        // at 1400. A key that is not in the map means no pause.
        OrderedMap<int> purchases;  // shop key to the time of its last purchase
        std::vector<OpeningStat> openingStats;
        OrderedMap<LastTask> lastTasks;
        OrderedMap<Information> informations;
        OrderedMap<Question> questions;
        std::optional<RetentionReward> retentionReward;
        OrderedMap<Item> payouts;  // by payout id, oldest first
        // Unlike its optional neighbours it starts out present. Its zeros make
        // ClaimableReferralCoins return 0, since nothing is earned beyond what was claimed.
        std::optional<ReferralInfo> referralInfo = ReferralInfo{};
        std::optional<Discord> discord;
        std::optional<MultiplyOffer> multiplyOffer;
    };

    /// The half that only the app writes. The server believes none of it.
    struct UserManaged {
        struct RewardedAdInfo {
            int minuteWatched = 0;
            int hourWatched = 0;
            int dayWatched = 0;
            int watchTs = 0;
        };

        // A copy of what Analytics reported. SessionManager compares `status` with "non-organic"
        // in lower case, so its capitals do not matter.
        struct ConversionInfo {
            QString status;
            QString adSet;
            QString adSetId;
            QString mediaSource;
            QString campaign;
            QString campaignId;
            QString channel;
        };

        // Replaced on a save only when the provider gives an e-mail; otherwise the earlier one
        // stays.
        QString email;
        // Derived, like `displayName`: each save sets both anew from the Steam or Roblox fields
        // below, then from the provider. A value assigned here directly does not last, so change
        // the field it comes from.
        QString photoURL;
        // Also filled from `photoURL` when that holds a Steam picture, before `photoURL` is
        // overwritten.
        QString steamPhotoURL;
        QString robloxPhotoURL;
        QString displayName;
        QString steamDisplayName;
        QString robloxDisplayName;
        QString robloxUserId;
        QString fcmToken;
        // This one and `lang`, `device`, `system`, `uuid` and `packageID` are set from the running
        // app on each save, so they describe the device that saved last.
        QString version;
        QString advertisingId;
        QString lang;
        QString device;
        QString system;
        QString uuid;
        QString getSocialId;
        QString reviewsLangFilters;
        QString reviewsSortOption;
        QString gender;
        QString packageID;
        QString lastGamepassPayoutRobloxId;
        int quizTimestamp = 0;
        int quizStep = 0;
        int quizLifes = 0;
        int loginTimestamp = 0;
        int steamDataTimestamp = 0;
        int robloxDataTimestamp = 0;
        int taskSurveyTimestamp = 0;
        int surveyCenterTimestamp = 0;
        int playtimeHintTimestamp = 0;
        int playtimeVisits = 0;
        int sessionCount = 0;
        int birthyear = 0;
        // Sound and vibration are on unless the record says otherwise, while SessionManager keeps
        // both off at start until the record is known.
        bool sound = true;
        bool vibro = true;
        bool reviewsTutorial = false;
        bool referralTutorial = false;
        bool playtimeTutorial = false;
        bool reviewDialog = false;
        QStringList participatedRaffles;
        QStringList completedHints;
        OrderedMap<RewardedAdInfo> rewardedAdInfos;  // by placement
        // Once present it is kept: SessionManager neither asks for it again nor repeats the report
        // for a "non-organic" status. While it is empty, each save tries anew.
        std::optional<ConversionInfo> conversionInfo;
    };

    // The default suits code that makes a new record. SessionManager::AdoptRecord sets it to
    // nullopt explicitly, so that GetData returns null rather than a user with 0 coins.
    std::optional<Data> data = Data{};  // in the app, empty until the first snapshot
    UserManaged userManaged;
};
// The nested types are described out here under their qualified names, once they are complete. A
// new field has to be added to its struct and to its list.
BOOST_DESCRIBE_STRUCT(UserNode::Data::OpeningStat, (), (caseID, amount, timestamp, rewardedTimestamp, rewardedOpened))
BOOST_DESCRIBE_STRUCT(UserNode::Data::LastTask, (), (id, prov, offer, coins, payoutUSD))
BOOST_DESCRIBE_STRUCT(UserNode::Data::Information, (), (information, imageURL, alignCenter))
BOOST_DESCRIBE_STRUCT(UserNode::Data::Question, (), (question, imageURL, responsePattern, useMessenger))
BOOST_DESCRIBE_STRUCT(UserNode::Data::RetentionReward, (),
                      (bonusReward, collectedAmount, instantReward, goalAmount, expirationTs, infoPopupSeen))
BOOST_DESCRIBE_STRUCT(UserNode::Data::ReferralInfo, (), (coins, consumedCoins, users, payoutUSD))
BOOST_DESCRIBE_STRUCT(UserNode::Data::MultiplyOffer, (), (reward, raffleID, robux, expiresAt))
BOOST_DESCRIBE_STRUCT(UserNode::Data::Discord, (), (id, tag, roles, premiumSinceTimestamp, premiumRewardTimestamp))
BOOST_DESCRIBE_STRUCT(UserNode::Data, (),
                      (coins, desktopCodeRedeemRewardClaimed, referrer, lastCaseReward, tradeURL, urlSetupState, ip,
                       signInProvider, allowVPN, identities, reviewVotes, purchases, openingStats, lastTasks,
                       informations, questions, retentionReward, payouts, referralInfo, discord, multiplyOffer))
BOOST_DESCRIBE_STRUCT(UserNode::UserManaged::RewardedAdInfo, (), (minuteWatched, hourWatched, dayWatched, watchTs))
BOOST_DESCRIBE_STRUCT(UserNode::UserManaged::ConversionInfo, (),
                      (status, adSet, adSetId, mediaSource, campaign, campaignId, channel))
BOOST_DESCRIBE_STRUCT(UserNode::UserManaged, (),
                      (email, photoURL, steamPhotoURL, robloxPhotoURL, displayName, steamDisplayName, robloxDisplayName,
                       robloxUserId, fcmToken, version, advertisingId, lang, device, system, uuid, getSocialId,
                       reviewsLangFilters, reviewsSortOption, gender, packageID, lastGamepassPayoutRobloxId,
                       quizTimestamp, quizStep, quizLifes, loginTimestamp, steamDataTimestamp, robloxDataTimestamp,
                       taskSurveyTimestamp, surveyCenterTimestamp, playtimeHintTimestamp, playtimeVisits, sessionCount,
                       birthyear, sound, vibro, reviewsTutorial, referralTutorial, playtimeTutorial, reviewDialog,
                       participatedRaffles, completedHints, rewardedAdInfos, conversionInfo))
BOOST_DESCRIBE_STRUCT(UserNode, (), (data, userManaged))

// Compiled once, in UserNode.cpp: they take seconds.
extern template bool json_codec::Read(const json::value&, UserNode::Data&);
// Each of these needs its counterpart in UserNode.cpp. Without it the callers compile, but the
// linker finds no definition.
extern template bool json_codec::Read(const json::value&, UserNode::UserManaged&);
extern template json::value json_codec::Write(const UserNode::Data&);
extern template json::value json_codec::Write(const UserNode::UserManaged&);
