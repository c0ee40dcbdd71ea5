/*
 * Walks through raffles from buying tickets to seeing a winner, then covers tickets won from a
 * case and a server without raffles. The end of a raffle is reached by skipping time and running
 * the server's jobs by hand, with the draw queued beforehand. The popup for a win of one's own is
 * fed from an altered copy of the finished raffle.
 */
#include "earning/raffles/RaffleTab.h"
#include "earning/raffles/RaffleWinnerPopup.h"
#include "shell/navigation/TabSwitch.h"
#include "tests/tour/support/Tour.h"

TEST_P(Tour, Raffles) {
    SignInWithGoogle();
    SessionManager::GetUserManaged()->robloxDisplayName = "AlexPlays";
    SessionManager::SaveUserNode();
    GiveCoins(400);
    ScrollTo("HomeRaffles");
    Shot("raffles-home");
    Tap("HomeRaffles/WeekRaffle");
    Shot("raffles-popup", 2);
    Tap("RafflePreviewPopup/ExitButton");

    Tap("RaffleTabButton");
    Advance(1.5);
    Tap("RaffleTab/DayRaffle");
    Hold("RafflePreviewPopup/Plus", 1);
    Tap("RafflePreviewPopup/BuyButton");
    Shot("raffles", 5);
    EXPECT_GT(Item("DayRaffle/UserTickets").property("text").toInt(), 3);

    // The first entry spells out std::pair so that the list's type can be deduced; the second may
    // then be bare braces.
    for (const auto& [button, shot] :
         {std::pair("ProvablyFairButton", "raffles-fair"), {"HistoryButton", "raffles-past"}}) {
        Tap(button);
        WaitForPage("document.querySelector('section')");
        Shot(shot);
        PressBack();
        Advance(1);
    }

    // A copy, since it is altered and shown again after the real raffle has ended.
    Raffle raffle = *RaffleTab::GetRaffleOfType("day");
    // Leaves six seconds on the clock: with an end at 1000 and now at 400 it skips 594, and the
    // Advance(6) below uses up the rest.
    Skip(std::chrono::seconds(raffle.endTime - Server().Now() - 6));
    Shot("raffles-last-seconds");
    Advance(6);
    Server().QueueDraws({0.5});
    Server().RunJobs();
    WaitUntil([] { return RaffleWinnerPopup::Get().IsOpened(); }, 120);
    Shot("raffles-winner");
    Tap("RaffleWinnerPopup/ContinueButton");
    Advance(2);

    raffle.id = "mine";
    raffle.winner = Raffle::Winner{SessionManager::GetUserID()};
    // The raffle has to be among the user's own before Setup sees it with that user as winner.
    SessionManager::GetUserManaged()->participatedRaffles << raffle.id;
    RaffleWinnerPopup::Setup(raffle);
    Shot("raffles-won");
    Tap("RaffleWinnerPopup/ContinueButton");
}

TEST_P(Tour, RaffleTicketsFromACase) {
    SignInWithGoogle();
    GiveCoins(250);
    Tap("SkinsTabButton");
    Tap(IsRobux() ? "CaseList/CaseTile_brick" : "CaseList/CaseTile_neon");
    Server().QueueDraws({0.9});
    Tap("OpenButton");
    Shot("raffles-from-case", 14);
    Tap("CaseResult/RewardButton");
    EXPECT_TRUE(Item("RafflePreviewPopup/LastParticipant").isVisible());
    WaitUntil([&] { return Item("LastParticipant").property("text").toString().startsWith("Alex Carter"); });
}

TEST_P(Tour, NoRaffles) {
    serverOptions.rules["Raffles"] = nullptr;
    SignIn();
    Tap("RaffleTabButton");
    Shot("raffles-none");
    EXPECT_TRUE(Sees("NoRaffles"));
}
