/*
 * Follows raffles from the sale of tickets to the draw. Operator writes open them, players buy
 * through calls, and the server's jobs draw the winners and open the regular raffles, so nothing
 * is drawn until a test runs the jobs. Tickets are kept per raffle and user, apart from the raffle
 * itself, which carries a public preview of its latest buyer. The tests move the server's clock to
 * either side of a raffle's end.
 */
#include <random>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr int kDay = 86400;

class Raffles : public ServerTest {
protected:
    Raffles() : ServerTest({.demoNodes = false}) {}

    TestUser Player(const char* name, int coins = 1000) {
        TestUser user = client.SignIn(name);
        user.Send("PUT", "/v1/db/" + user.Node("userManaged"), JsonText(json::object{{"displayName", name}})).Ok();
        client.GiveCoins(user, coins);
        return user;
    }
    // Opens a raffle that runs for 600 seconds from now, which is why the tests step 599 seconds
    // and then one more.
    void Open(const std::string& id, int ticketCost = 30) {
        client.OperatorWrite("Raffles/" + id, {{"startTime", server.Now()},
                                               {"endTime", server.Now() + 600},
                                               {"ticketCost", ticketCost},
                                               {"item", {{"name", "Hat"}}}});
    }
    static json::object Buy(TestUser user, int amount, const std::string& id = "r") {
        return user.Call("buyRaffleTickets", {{"raffle_id", id}, {"amount", amount}});
    }
    Raffle Read(const std::string& id = "r") { return FromJson<Raffle>(client.OperatorRead("Raffles/" + id)); }
};

TEST_F(Raffles, TicketsAreCountedAndTheLatestBuyerIsShown) {
    Open("r");
    TestUser ada = Player("Ada");
    Buy(ada, 2);
    Buy(Player("bob@mail.example"), 1);
    // This player's display name is a mail address, which must not appear in the public preview.
    EXPECT_FALSE(Read().previewInfo.name.contains('@'));
    Buy(ada, 3);
    // The purchases add up, 2 + 3 = 5 tickets at 30 coins each, while the participants below count
    // users and not purchases.
    EXPECT_EQ(ada.Read("RaffleTickets/r/" + ada.uid), 5);
    EXPECT_EQ(ada.Data().coins, 1000 - 150);
    EXPECT_EQ(Read().previewInfo.participants, 2);
    EXPECT_EQ(Read().previewInfo.name, "Ada");
}

TEST_F(Raffles, ARemovedBuyerLeavesNoNameOnThemThoughTheProfileChangedSince) {
    Open("r");
    Open("s");
    TestUser ada = Player("Ada");
    const auto profile = [&](const char* name, const char* photo) {
        const json::object face{{"displayName", name}, {"photoURL", photo}};
        ada.Send("PUT", "/v1/db/" + ada.Node("userManaged"), JsonText(face)).Ok();
    };
    profile("Ada", "https://pictures.example/ada.png");
    Buy(ada, 1, "r");
    Buy(ada, 1, "s");
    Buy(Player("Bob"), 1, "s");
    // The raffles were entered under the old name and photo, so a removal that looked only for the
    // current profile would miss them.
    profile("Ada Lark", "https://pictures.example/lark.png");

    ada.Call("removeAccount");
    // The whole node is searched as text, so a copy left in any field is found.
    const std::string raffles = JsonText(client.OperatorRead("Raffles"));
    for (const char* kept : {"Ada", "ada.png", "Lark"}) EXPECT_THAT(raffles, testing::Not(HasSubstr(kept)));
    // In "r" the name goes but the participant still counts; in "s" the later buyer stays on show.
    EXPECT_EQ(std::tuple(Read("r").previewInfo.participants, Read("s").previewInfo.name), std::tuple(1, "Bob"));
    EXPECT_THAT(JsonText(client.OperatorRead("Private")), testing::Not(HasSubstr(ada.uid)));
}

TEST_F(Raffles, ARefusedPurchaseCostsNothing) {
    Open("r");
    // Four tickets at 2^30 coins cost 2^32, which is 0 in 32 bits: a wrapped product would give
    // them away.
    Open("dear", 1 << 30);
    TestUser ada = Player("Ada");
    TestUser inQuellar = ada;
    inQuellar.edition = AppVariant::Roblox;
    EXPECT_EQ(Buy(ada, -1), Refused("NO_TICKETS_SPECIFIED"));
    // 34 tickets cost 1020 coins, 20 more than the player has.
    EXPECT_EQ(Buy(ada, 34), Refused("NOT_ENOUGH_COINS"));
    EXPECT_EQ(Buy(ada, 4, "dear"), Refused("NOT_ENOUGH_COINS"));
    EXPECT_EQ(Buy(ada, 1, "none"), Refused("OPTION_NOT_AVAILABLE"));
    EXPECT_EQ(Buy(client.Guest(), 1), Refused("SIGN_IN_TO_USE_THIS_FEATURE"));
    EXPECT_EQ(Buy(inQuellar, 1), Refused("ROBLOX_FILL_NICKNAME"));

    server.Advance(599s);
    EXPECT_EQ(Buy(ada, 1), json::object());
    // The end itself is already too late: the last ticket is sold at 599 seconds and none at 600.
    server.Advance(1s);
    EXPECT_EQ(Buy(ada, 1), Refused("RAFFLE_FINISHED"));
    EXPECT_EQ(ada.Data().coins, 970);
}

TEST_F(Raffles, EachIsDrawnOnceAtItsEndEvenAfterDowntime) {
    Open("r");
    Open("empty");
    TestUser ada = Player("Ada");
    Buy(ada, 1);
    server.Advance(599s);
    server.RunJobs();
    EXPECT_FALSE(Read().winner);

    server.Advance(72h);
    server.Restart();
    server.RunJobs();
    EXPECT_EQ(Read().winner.value().id.toStdString(), ada.uid);
    ASSERT_EQ(ada.Data().payouts.size(), 1u);
    EXPECT_EQ(ada.Data().payouts.front().second.name, "Hat");
    // A raffle without tickets gets a winner with an empty id, so it too counts as drawn.
    EXPECT_EQ(Read("empty").winner.value().id, "");
    EXPECT_THAT(client.Get("/sandbox/morvint_raffles/").Ok().body,
                testing::AllOf(HasSubstr("Ada"), HasSubstr("Nobody")));
    EXPECT_EQ(client.Get("/morvint_raffles/").status, 404) << "a stand-in lives under /sandbox/ only";
}

TEST_F(Raffles, WinsFollowTicketShares) {
    constexpr int kDraws = 600;
    server.Options().configure = [](Settings& settings) {
        // The fixed seed makes every run draw alike. The generator goes in by reference, since a
        // copy would leave its state where it was and each request would get the same bytes again.
        settings.random = [generator = std::mt19937(7)](std::span<unsigned char> bytes) mutable {
            std::ranges::generate(bytes, std::ref(generator));
        };
    };
    server.Restart();
    const std::pair<TestUser, int> players[] = {{Player("Ada"), 1}, {Player("Bob"), 3}, {Player("Cy"), 6}};
    server.Write([&](Transaction& tx) {
        for (int i = 0; i < kDraws; ++i) {
            const QString id = QString::number(i);
            // It ends at the present moment, so a single run of the jobs draws them all.
            tx.Set(Path("Raffles") / id, Raffle{.endTime = tx.Now()});
            // These 10 tickets belong to no existing user and must not count. The players hold 10
            // together, so 60, 180 and 360 wins are expected; with these counted, Bob would get
            // about 90 of 600, far outside the tolerance of 40.
            tx.Set(Path("RaffleTickets") / id / "removed-account", 10);
            for (const auto& [user, tickets] : players) tx.Set(Path("RaffleTickets") / id / user.uid, tickets);
        }
    });
    server.RunJobs();
    for (auto [user, tickets] : players) EXPECT_NEAR(double(user.Data().payouts.size()), kDraws * tickets / 10, 40);
}

TEST_F(Raffles, TheAppsQueryAlwaysReachesThoseOfTodayAndTomorrow) {
    for (int day = 0; day < 75; ++day, server.Advance(24h)) {
        server.RunJobs();
        const int now = server.Now();
        // The window reaches back 35 days so that a monthly raffle that is still running is in it.
        // At most 50 are returned, so too many old ones could crowd out those that matter.
        const std::string query = "?orderBy=startTime&first=50&startAt=" + std::to_string(now - 35 * kDay) +
                                  "&endAt=" + std::to_string(now + kDay);
        for (const std::string node : {"Raffles", "RafflesRoblox"}) {
            const auto listed = FromJson<OrderedMap<Raffle>>(client.OperatorRead(node + query));
            // Looking a day ahead requires the jobs to have opened tomorrow's raffles already.
            for (const int time : {now, now + kDay}) {
                QStringList running;
                for (const auto& [id, raffle] : listed) {
                    // The start is included and the end is not, so where one raffle follows
                    // another just one of them counts as running.
                    if (!raffle.winner && raffle.startTime <= time && time < raffle.endTime) running << raffle.type;
                }
                ASSERT_THAT(running, testing::UnorderedElementsAre("day", "week", "month")) << node << day;
            }
        }
    }
    // The daily raffles of 75 days alone would exceed this, so old ones have to be cleared away.
    EXPECT_LT(client.OperatorRead("Raffles").as_object().size(), 60u);
}

}  // namespace
}  // namespace server
