/*
 * Takes raffles from buying tickets to the draw and the winner's popup, and covers refusals, a
 * lost answer and a relaunch. The server holds the raffle, its clock and its draws, so tests write
 * nodes as an operator, queue a draw and run the jobs themselves. The app loads the list once in a
 * run, which is why raffles are written before the sign-in. OpenRaffle also fixes the end time
 * that the skipping and drawing helpers rely on.
 */
#include <QCoreApplication>

#include "earning/raffles/HomeRaffles.h"
#include "earning/raffles/RafflePreviewPopup.h"
#include "earning/raffles/RaffleTab.h"
#include "earning/raffles/RaffleWinnerPopup.h"
#include "platform/backend/Http.h"
#include "sandbox/notifications/SandboxNotifications.h"
#include "server/functions/Raffles.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "tests/app/earning/EarningTest.h"

using namespace std::chrono_literals;

namespace {

class RafflesTest : public EarningTest {
protected:
    // Leaves the server without raffles of its own, so that a test meets just those it writes.
    RafflesTest() {
        serverOptions.demoNodes = false;
        serverOptions.rules["Raffles"] = nullptr;
    }

    static RaffleTile& Tile() { return *RaffleTab::Get().dailyRaffle(); }
    static RafflePreviewPopup& Preview() { return RafflePreviewPopup::Get(); }
    static RaffleWinnerPopup& Winner() { return RaffleWinnerPopup::Get(); }

    /// Opens the popup of a day's raffle "r", which ends in ten minutes.
    void OpenRaffle(int coins, int ticketCost = 30, bool asGuest = false) {
        m_End = Server().Now() + 600;
        World().OperatorWrite("Raffles/r", {{"type", "day"},
                                            {"startTime", m_End - 700},
                                            {"endTime", m_End},
                                            {"ticketCost", ticketCost},
                                            {"item", {{"name", "Hat"}}}});
        asGuest ? SignIn() : SignInWithGoogle();
        GiveCoins(coins);
        TabSwitch::StaticOpen("RaffleTab");
        Advance(1.5);
        Tile().ShowPreview();
        Advance(0.5);
    }
    // Acts like a finger kept on the button: the count goes on changing until the stop call.
    void Hold(const char* control, double seconds) {
        Preview().ModifyTickets(control);
        Advance(seconds);
        Preview().ModifyTicketsAutoStop();
    }
    // A refused purchase shows no blocker, so the wait ends at once and the pause leaves time for
    // the toast.
    void Buy() {
        Preview().BuyTickets();
        WaitUntil([] { return !UIBlocker::IsVisible(); });
        Advance(0.4);
    }
    // Needs OpenRaffle first, as m_End is 0 until then.
    void SkipToBeforeEnd(int seconds) { Skip(std::chrono::seconds(m_End - Server().Now() - seconds)); }
    // The fraction picks the winning ticket from 0 up to 1. It has to be queued before the jobs
    // run, because the job consumes it.
    void Draw(double fraction) {
        SkipToBeforeEnd(0);
        Server().QueueDraws({fraction});
        Server().RunJobs();
    }
    // Works straight on the server, without an app. The coins given match the default ticket cost
    // of 30, and the display name is what the app shows for this user.
    server::TestUser Rival(int tickets) {
        server::TestUser rival = World().SignIn("rival");
        rival.Send("PUT", "/v1/db/" + rival.Node("userManaged"), R"({"displayName": "Rita"})").Ok();
        World().GiveCoins(rival, 30 * tickets);
        rival.Call("buyRaffleTickets", {{"raffle_id", "r"}, {"amount", tickets}});
        return rival;
    }

private:
    int m_End = 0;
};

TEST_F(RafflesTest, TicketsAreBoughtCountedUpAndWin) {
    OpenRaffle(100);
    EXPECT_EQ(Preview().lastParticipant(), Translator::Translate(TTag::RAFFLE_NO_PARTICIPANTS));
    // Holding for two seconds asks for more than 100 coins can buy, so the count stops at three
    // tickets for 90.
    Hold("Plus", 2);
    EXPECT_EQ(Preview().cost(), CoinsText(90));
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NOT_ENOUGH_COINS));

    QList<int> counted;
    QObject::connect(&Tile(), &RaffleTile::ticketCounted, [&] { counted << Tile().userTickets(); });
    Buy();
    EXPECT_TRUE(TabSwitch::IsLocked && OpenedPopup().isEmpty());
    WaitUntil([] { return !TabSwitch::IsLocked; });
    // The tile counts the new tickets up one at a time, with the tabs locked until it is done.
    EXPECT_THAT(counted, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(ServerData().coins, 10);
    EXPECT_THAT(Find<SandboxNotifications>().GetTray().scheduled.at(0).text, "Will Hat be yours?");

    counted.clear();
    World().OperatorWrite("RaffleTickets/r/" + Uid(), 23);
    Advance(4);
    // The 20 tickets from 3 to 23 are spread over eight steps of 2.5, with halves rounded to the
    // even number: 5.5 gives 6, 10.5 gives 10.
    EXPECT_THAT(counted, testing::ElementsAre(6, 8, 10, 13, 16, 18, 20, 23));

    Draw(0);
    WaitUntil([] { return Winner().IsOpened(); });
    Advance(0.1);
    EXPECT_TRUE(Winner().selfWin() && RaffleTab::Get().noRaffles());
    EXPECT_EQ(ServerData().payouts.size(), 1u);
    EXPECT_EQ(Winner().selfWinButtonText(), Translator::Translate(TTag::SETUP_TRADE_URL));
    Winner().ContinueButtonSelf();
    EXPECT_EQ(OpenedPopup(), "OptionsPopup");

    PressBack();
    TabSwitch::StaticOpen("HomeTab");
    Advance(2);
    // The win was shown once already, so the home tab must not bring it up again.
    EXPECT_TRUE(HomeRaffles::Get().noRaffles() && OpenedPopup().isEmpty());
}

TEST_F(RafflesTest, AnotherWinnerIsAnnouncedOnceAtTheNextStart) {
    OpenRaffle(30);
    Buy();
    const server::TestUser rival = Rival(1);
    Tile().ShowPreview();
    WaitUntil(
        [] { return Preview().lastParticipant() == Translator::Translate(TTag::RAFFLE_PARTICIPANTS, "Rita", 1); });
    // Tickets are drawn in the order of user ids. With one ticket each, the rival owns the lower
    // or the upper half, which 0.1 or 0.9 then hits.
    const bool rivalComesFirst = rival.uid < Uid();
    // The app is closed over the end of the raffle, so it can learn of the winner only at the next
    // launch.
    Quit();
    Server().Advance(600s);
    Server().QueueDraws({rivalComesFirst ? 0.1 : 0.9});
    Server().RunJobs();

    // The first launch announces the winner and the second stays silent.
    for (const bool announced : {true, false}) {
        Launch();
        WaitForMainScene();
        Advance(1);
        EXPECT_EQ(Winner().IsOpened() && !Winner().selfWin() && Winner().otherName() == "Rita", announced);
    }
}

TEST_F(RafflesTest, TheListIsLoadedOnceInARun) {
    const auto addRaffle = [this](const char* id, const char* type) {
        World().OperatorWrite(std::string("Raffles/") + id, {{"type", type},
                                                             {"startTime", Server().Now() - 60},
                                                             {"endTime", Server().Now() + 600},
                                                             {"ticketCost", 30},
                                                             {"item", {{"name", "Hat"}}}});
    };
    const auto openTab = [this] {
        TabSwitch::StaticOpen("RaffleTab");
        Advance(1.5);
        return std::pair(RaffleTab::Get().dailyRaffle()->IsActive(), RaffleTab::Get().weeklyRaffle()->IsActive());
    };
    addRaffle("d", "day");
    SignIn();
    EXPECT_EQ(openTab(), std::pair(true, false));

    addRaffle("w", "week");
    SessionManager::LogOut();
    SignIn();
    // The weekly raffle exists on the server by now, but only a new launch loads it.
    EXPECT_EQ(openTab(), std::pair(true, false)) << "a sign-in finds the list of the run";
    Launch();
    WaitForMainScene();
    EXPECT_EQ(openTab(), std::pair(true, true));
}

TEST_F(RafflesTest, WinnersWaitTheirTurnTheLatestFirst) {
    options.variant = AppVariant::Roblox;
    SignIn();
    SessionManager::GetUserManaged()->participatedRaffles = {"a", "b", "c"};
    // The repeated ids are dropped, and so is "stranger", which the user took no part in.
    for (const char* id : {"a", "a", "b", "stranger", "c", "b"})
        RaffleWinnerPopup::Setup({.id = id, .item = {.name = id}, .winner = Raffle::Winner{ToQString(Uid())}});

    // The first popup opens at once and the rest wait with the latest on top, so c precedes b. The
    // second b does not move it ahead.
    for (const char* id : {"a", "c", "b"}) {
        WaitUntil([] { return Winner().IsOpened(); });
        EXPECT_EQ(Winner().prize()->skinName(), id);
        EXPECT_EQ(Winner().selfWinButtonText(), Translator::Translate(TTag::CONTINUE));
        Winner().ContinueButtonSelf();
    }
    Advance(3);
    EXPECT_EQ(OpenedPopup(), "");
}

TEST_F(RafflesTest, WhatStopsAPurchase) {
    OpenRaffle(1 << 30, 1 << 30, true);
    Hold("Plus", 0.1);  // the price of two does not fit in 32 bits
    EXPECT_EQ(Preview().count(), 1);
    // Takes the count down to 0, which the purchase then refuses before it asks for a sign-in.
    Hold("Minus", 1);
    Buy();
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NO_TICKETS_SPECIFIED));
    Hold("Plus", 0.1);
    Buy();
    EXPECT_EQ(Toast(), Translator::Translate(TTag::SIGN_IN_TO_USE_THIS_FEATURE));
    EXPECT_EQ(OpenedPopup(), "OptionsPopup");

    SkipToBeforeEnd(12);
    Tile().ShowPreview();
    EXPECT_TRUE(Preview().IsOpened());
    // From 12 seconds before the end to 8: within this span the preview stops being available and
    // the time bar stops.
    Advance(4);
    Tile().ShowPreview();
    EXPECT_FALSE(Preview().IsOpened() || Tile().timeBarAnim());
    Advance(10);
    // Two seconds past the end and no job has run, so the tile shows that the draw is under way.
    EXPECT_EQ(Tile().timerText(), Translator::Translate(TTag::RAFFLING));
}

TEST_F(RafflesTest, ARetryAfterALostAnswerBuysOnce) {
    // Runs on a server thread and steps the app's own loop until its request has timed out, then
    // makes the purchase anyway. The blocking call would deadlock if made from the app's thread.
    const auto outlastTheApp = [](server::Call& call) {
        const auto timeOut = [] {
            for (const double end = Time::Now() + Http::kTimeoutSeconds + 1; Time::Now() < end;)
                FrameLoop::Get().Step(0.1);
        };
        QMetaObject::invokeMethod(qApp, timeOut, Qt::BlockingQueuedConnection);
        return server::BuyRaffleTickets(call);
    };
    serverOptions.functions = {{"buyRaffleTickets", outlastTheApp}};
    SetRemote("FunctionsProxyMode", R"("OFF")");
    OpenRaffle(30);
    Buy();
    // The app sees its coins gone although the answer was lost, which shows that the first
    // purchase went through.
    WaitUntil([] { return ConnectionErrorPopup::Get().isVisible() && SessionManager::GetData()->coins == 0; });
    ConnectionErrorPopup::Get().RetryButton();
    // The retry has to settle on the one ticket already bought, with the raffle listed once.
    WaitUntil([] { return Tile().userTickets() == 1; });
    EXPECT_THAT(SessionManager::GetUserManaged()->participatedRaffles, testing::ElementsAre("r"));
}

}  // namespace
