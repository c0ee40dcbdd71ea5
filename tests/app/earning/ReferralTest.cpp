/*
 * Drives the invitation feature from both ends: one user's link is carried into a new launch by a
 * second user, whose task reward then gives the first one something to claim. Two more tests cover
 * the reward ladder in the popup and the choice of sharing channels. Settings are written before
 * the sign-in, and results are read only after a wait or an advance of time.
 */
#include "earning/referral/Referral.h"
#include "earning/referral/ReferralPopup.h"
#include "earning/referral/ReferralSharePopup.h"
#include "sandbox/links/SandboxInvites.h"
#include "shell/widgets/CoinsWonPopup.h"
#include "tests/app/earning/EarningTest.h"

namespace {

class ReferralTest : public EarningTest {
protected:
    static ReferralPopup& Popup() { return ReferralPopup::Get(); }

    // The address stays empty until the popup has filled it, so reading it without the wait could
    // return an empty link.
    QString OpenPopup() {
        Tasks::OpenReferralStatic();
        WaitUntil([] { return !Popup().url().isEmpty(); });
        return Popup().url();
    }
    void SignOut() {
        SessionManager::LogOut();
        WaitUntil([] { return !SessionManager::GetUserNode(); });
        Advance(1);
    }
};

TEST_F(ReferralTest, AnInvitedFriendsTaskPaysTheInviter) {
    SignInWithGoogle("Ann Inviter");
    // Has to be set before Launch() below, so that the friend's run starts with the inviter's
    // link.
    options.link = OpenPopup();
    SignOut();

    Launch();
    SignInWithGoogle("Bob Friend");
    WaitUntil([] { return SessionManager::GetData()->coins == 50; });
    const QString friendsLink = OpenPopup();
    PressBack();
    OpenWall("Fyber");
    WaitUntil([] { return Wall().tasks()->count() > 0; });
    for (int step = 0; step < 2; ++step) {
        Wall().TaskButton(0);
        Advance(1);
    }
    Wall().Close();
    WaitUntil([] { return OpenedPopup() == "CoinsWonPopup"; });
    CoinsWonPopup::Get().CollectButton();
    WaitUntil([] { return SessionManager::GetData()->coins == 50 + 250; });
    SignOut();

    SignInWithGoogle("Ann Inviter");
    // A link belongs to its user: Bob's differs from Ann's, and Ann gets the same one again after
    // signing back in.
    EXPECT_NE(options.link, friendsLink);
    EXPECT_EQ(OpenPopup(), options.link);
    EXPECT_FALSE(SessionManager::GetUserManaged()->getSocialId.isEmpty());
    EXPECT_EQ(Popup().friendsCount(), "1");
    // The friend collected 250 coins, of which 12 can be claimed here; claiming lifts the server's
    // balance from 35 to 47.
    EXPECT_EQ(Popup().claimAmount(), CoinsText(12));
    Popup().ClaimButton();
    WaitUntil([] { return OpenedPopup().isEmpty(); });
    EXPECT_EQ(ServerData().coins, 35 + 12);
}

TEST_F(ReferralTest, ThePopupFollowsTheLadder) {
    serverOptions.serverConfig["ReferralRewardsConfig"] = *ParseJson(R"([
        {"amount": 0, "multiplier": 0.05, "color": "#111111", "colors": {"CSGO": "#222222"}},
        {"amount": 1000, "multiplier": 0.07, "color": "no colour"},
        {"amount": 5000, "multiplier": 0.125, "color": "#333333"}])");
    SignInWithGoogle();
    OpenPopup();
    // 999 is still below the second step, while 1000 reaches it exactly. The second step's colour
    // cannot be read, so #222222 stays. 9000 is past the last step, so no target follows the
    // amount.
    for (const auto& [coins, shown] : std::map<int, const char*>{{999, "1 #222222 5% 999 / 1K <sprite=0>"},
                                                                 {1000, "2 #222222 7% 1K / 5K <sprite=0>"},
                                                                 {9000, "3 #333333 12.5% 9K <sprite=0>"}}) {
        EditUser([&](UserNode::Data& data) { data.referralInfo = {{coins, 2000}}; });
        Advance(2);
        const ReferralLevel& level = *Popup().level();
        EXPECT_EQ(
            QStringList({level.rank(), level.rankColor(), Popup().bonusValue(), Popup().progressValue()}).join(' '),
            shown);
        // Compares with the second figure written to referralInfo: 999 and 1000 leave nothing to
        // claim, 9000 does.
        EXPECT_EQ(Popup().revenueClaim(), coins > 2000);
    }
    // Relies on the map's ascending order, which leaves the user on the last step with 9000, where
    // the bar is full.
    EXPECT_EQ(Popup().level()->progress(), 1);
}

TEST_F(ReferralTest, SharingListsTheAllowedChannelsAndComesBack) {
    SetRemote("ReferralEnabledChannels", R"(["sms", "pigeon", "facebook"])");
    SignInWithGoogle();
    OpenPopup();
    device.online = false;
    ReferralPopup::ShareButton();
    Advance(0.5);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::OPTION_NOT_AVAILABLE));

    device.online = true;
    ReferralPopup::ShareButton();
    WaitUntil([] { return OpenedPopup() == "ReferralSharePopup"; });
    QStringList listed;
    for (const ShareChannelTile& tile : ReferralSharePopup::Get().channels()->Rows()) listed << tile.channelID;
    EXPECT_EQ(listed.join(' '), "sms facebook");

    // The channel that was not listed logs an error. The listed one opens, and going back from it
    // logs a cancellation; only the second press of back returns to the referral popup.
    ReferralSharePopup::ChannelButton("pigeon");
    ReferralSharePopup::ChannelButton("sms");
    Advance(1);
    PressBack();
    EXPECT_EQ(Events("referralChannelSendError").size(), 1u);
    EXPECT_EQ(Events("referralChannelSendCancelled").size(), 1u);
    PressBack();
    WaitUntil([] { return OpenedPopup() == "ReferralPopup"; });
}

}  // namespace
