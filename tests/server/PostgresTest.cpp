/*
 * Runs two servers on one PostgreSQL database and checks that calls, jobs and live listeners
 * behave as if there were one. The fixture's own server supplies the database URL and a second
 * one, `other`, is started on it; a test picks the process for a call by the port in its TestUser.
 * Races come about in two ways: AtOnce sends many calls together and a shared counter deals them
 * out to the processes, while Slowed and InTheMiddle hold one call open so that another falls
 * inside it. Some tests also reach past the servers with SQL, to cut connections, hold a commit
 * back or put an earlier schema in place. Without a database URL the tests are skipped.
 */
#include "server/functions/Functions.h"
#include "server/functions/PayoutsFeed.h"
#include "server/functions/Prizes.h"
#include "server/jobs/JobRound.h"
#include "server/money/Audit.h"
#include "server/storage/Postgres.h"
#include "tests/server/ServerTest.h"
#include "tests/server/support/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Two servers on one database.
class Postgres : public ServerTest {
protected:
    // The base is initialised first and gets a copy, so moving the options into the member
    // afterwards takes nothing from it.
    explicit Postgres(TestServerOptions options = {}) : ServerTest(options), m_OtherOptions(std::move(options)) {}

    // GTEST_SKIP returns from this function alone and leaves `other` empty, so a derived SetUp has
    // to ask IsSkipped() before it goes on.
    void SetUp() override {
        if (Url().empty()) GTEST_SKIP() << "needs scripts/with-postgres";
        // The options are kept in a member because the lambda captures `this` and is set here,
        // once the first server knows its database. Both servers then use the same URL.
        m_OtherOptions.configure = [this](Settings& settings) { settings.databaseUrl = Url(); };
        other.emplace(m_OtherOptions);
    }

    std::string Url() const { return server.GetSettings().databaseUrl; }

    // Opens a connection of its own for each script, apart from those of the servers, so the SQL
    // commits on its own whatever a server's transaction is doing.
    void RunSql(const std::string& sql) const {
        postgres::Connection db(Url());
        db.Open();
        db.RunScript(sql);
    }

    // Works on a copy: the caller's user still points at the first process, and both can be used
    // side by side with the same token.
    TestUser AtOther(TestUser user) const {
        user.port = other->Port();
        return user;
    }

    std::optional<TestServer> other;

private:
    TestServerOptions m_OtherOptions;
};

/// The function, which waits once it has begun to read, so that a call on the other process can come in between.
Function Slowed(const QString& name) {
    // The name has to be one of AllFunctions(), since the result of the search is dereferenced
    // unchecked. The function is copied, so the shared list stays as it is.
    Function slowed = *std::ranges::find(AllFunctions(), name, &Function::name);
    // The capture copies the function's own run before the assignment replaces it; a lambda that
    // called slowed.run by reference would call itself.
    slowed.run = [run = slowed.run](Call& call) {
        std::this_thread::sleep_for(200ms);
        return run(call);
    };
    return slowed;
}

/// Runs `slow` and, while it waits, `fast`; answers what each answered.
template <class Slow, class Fast>
auto InTheMiddle(const Slow& slow, const Fast& fast) {
    // The slow call needs a thread of its own. It has 50 ms to begin, and as Slowed waits 200 ms,
    // the fast call has about 150 ms to finish inside it.
    auto first = std::async(std::launch::async, slow);
    std::this_thread::sleep_for(50ms);
    auto second = fast();
    // The pair keeps the order of the arguments, slow before fast, although the fast one usually
    // ends first.
    return std::pair(first.get(), std::move(second));
}

/// One round of the job, as the scheduler runs it.
void RunJob(TestServer& at, std::string_view name) {
    // An unknown name is not caught: the search result is dereferenced as it is. The job runs on
    // the calling thread, so it is over when this returns.
    const Job& job = *std::ranges::find(AllJobs(), name, [](const Job& each) { return std::string_view(each.name); });
    JobRound round(at.GetBackend(), job);
    job.run(round);
}

// Ends the connections that carry the same application name as the one that runs this, except that
// one itself, and waits up to 5000 ms for each to go.
constexpr char kCutConnections[] =
    "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
    "WHERE application_name = current_setting('application_name') AND pid <> pg_backend_pid()";

// One listener on each process follows the same balance, and the credits come from both processes
// in turn.
TEST_F(Postgres, ListenersHearEveryChangeInOrderWhicheverProcessMadeIt) {
    TestUser user = client.Guest();
    LiveClient live = user.Live();
    live.Listen(1, user.Node("data/coins"));
    LiveClient there = AtOther(user).Live();
    there.Listen(1, user.Node("data/coins"));

    constexpr int kCredits = 60;
    std::atomic<int> turn = 0;
    AtOnce(kCredits, [&] {
        (turn++ % 2 ? server : *other).Write([&](Transaction& tx) { tx.Credit(ToQString(user.uid), 1, "test"); });
        return 0;
    });
    // Each credit adds 1, so the balance is also the position of the change: a lost, repeated or
    // swapped event shows as a wrong number. Both listeners must count from 1 to 60.
    for (int coins = 1; coins <= kCredits; ++coins) {
        ASSERT_EQ(live.Next().at("value"), coins);
        ASSERT_EQ(there.Next().at("value"), coins);
    }

    // A push and a sign-out leave no new balance, yet they too have to travel from the other
    // process to the connection held here.
    TestClient(*other).AsOperator("POST", "/v1/push/" + user.uid, R"({"title":"Hi"})").Ok();
    EXPECT_EQ(live.Next().at("push"), Json(R"({"title":"Hi"})"));
    TestClient(*other).Post("/v1/auth/signout", {{"refreshToken", user.refreshToken}}).Ok();
    EXPECT_EQ(live.Next().at("error"), "UNAUTHENTICATED");
}

TEST_F(Postgres, APostbackAndItsClaimSentToBothProcessesPayOnce) {
    TestUser user = client.Guest();
    std::atomic<int> turn = 0;
    AtOnce(16, [&] {
        const TestClient sender(turn++ % 2 ? server : *other);
        return sender.Postback("Fyber", {{"id", "a"}, {"uid", user.uid}, {"coins", 7}}).Ok().status;
    });
    // The 16 sends carry one id, so one task of 7 coins is pending. The 16 claims below name that
    // same task, and the balance must still be 7.
    const auto tasks = user.Data().lastTasks;
    ASSERT_EQ(tasks.size(), 1u);

    AtOnce(16, [&] {
        return (turn++ % 2 ? user : AtOther(user)).Call("claimTaskReward", {{"task_id", ToJson(tasks.front().first)}});
    });
    EXPECT_EQ(user.Data().coins, 7);
}

TEST_F(Postgres, SignInsOnBothProcessesAfterARemovalMakeOneAccountThatMeetsWhatTheRemovalKept) {
    TestUser removed = client.SignIn("ann");
    removed.Call("claimPromoCode", {{"code", "TESTCODE"}});
    removed.Call("removeAccount");

    std::atomic<int> turn = 0;
    const auto users = AtOnce(8, [&] { return TestClient(turn++ % 2 ? server : *other).SignIn("ann"); });
    for (const TestUser& user : users) EXPECT_EQ(user.uid, users.front().uid);
    // The counter goes on from 8, so `mine` runs from 8 to 15 and the remainder by 8 gives each
    // claim another of the sign-ins. Its parity picks the process.
    const auto claims = AtOnce(8, [&] {
        const int mine = turn++;
        TestUser user = users[mine % users.size()];
        return (mine % 2 ? user : AtOther(user)).Call("claimPromoCode", {{"code", "TESTCODE"}});
    });
    EXPECT_THAT(claims, testing::Each(json::object{{"error", "PROMO_CODES_ALREADY_CLAIMED"}}));
    // The claim before the removal is the one use. A claim that slipped through after the return
    // would raise this count.
    EXPECT_EQ(client.OperatorRead("Private/PromoCodeUses/TESTCODE"), 1);
}

TEST_F(Postgres, InvitesBothWaysBetweenTwoPeopleOnBothProcessesPayOneWay) {
    std::atomic<int> turn = 0;
    const auto inviteAtOnce = [&](const TestUser& one, const TestUser& other) {
        return AtOnce(8, [&] {
            // The lowest bit of the number picks the process and the next one the direction, so
            // numbers 0 to 3 cover the four combinations and the eight calls cover each twice.
            const int mine = turn++;
            const bool back = mine / 2 % 2;
            return TestClient(mine % 2 ? server : *this->other)
                .Postback("invites", {{"id", "invite " + std::to_string(mine)},
                                      {"uid", back ? one.uid : other.uid},
                                      {"referrer", back ? other.uid : one.uid},
                                      {"packageId", "com.nolvatech.morvint"}})
                .status;
        });
    };
    TestUser ann = client.SignIn("ann");
    TestUser bob = client.SignIn("bob");
    // Every call has an id of its own, so it is not a repeated id that stops the other seven. The
    // two rewards, 35 and 50, are added up because either direction may win.
    EXPECT_EQ(std::ranges::count(inviteAtOnce(ann, bob), 200), 1);
    EXPECT_EQ(ann.Data().coins + bob.Data().coins, 35 + 50);

    // And once both have come back, neither way pays.
    for (TestUser* user : {&ann, &bob}) {
        // The subject is chosen by address, as the user is replaced two lines below and holds
        // nothing that tells the two apart.
        const std::string subject = user == &ann ? "ann" : "bob";
        user->Call("removeAccount");
        *user = client.SignIn(subject);
    }
    // The numbers go on from 8, so these ids are new and the refusals come from the invite that
    // was paid before the removals.
    EXPECT_THAT(inviteAtOnce(ann, bob), testing::Each(409));
    EXPECT_EQ(ann.Data().coins + bob.Data().coins, 0);
}

TEST_F(Postgres, SpendingFromBothProcessesAtOnceNeverGoesBelowZeroAndKeepsToTheLedger) {
    TestUser rich = client.Guest();
    TestUser poor = client.Guest();
    TestUser payee = client.Guest();
    client.GiveCoins(rich, 1000);
    client.GiveCoins(poor, 25);
    std::atomic<int> turn = 0;
    // Of the 80 calls, 40 spend from each account, half of them on either process. The result is 1
    // for a coin from the poor one, 0 from the rich one and -1 for a refusal.
    const auto paid = AtOnce(80, [&] {
        const int mine = turn++;
        const bool byPoor = mine / 2 % 2;
        try {
            (mine % 2 ? server : *other).Write([&](Transaction& tx) {
                // A refused debit throws before the credit is reached, so the payee gets nothing
                // for it.
                tx.Debit(ToQString(byPoor ? poor.uid : rich.uid), 1, "test");
                tx.Credit(ToQString(payee.uid), 1, "test");
            });
            return int(byPoor);
        } catch (const Refusal&) {
            return -1;
        }
    });
    // The poor account pays 25 times and is refused 15 times, the rich one pays 40 times: 1000 -
    // 40 = 960 are left there, and the payee has 25 + 40 = 65.
    EXPECT_EQ(std::ranges::count(paid, 1), 25);
    EXPECT_EQ(std::ranges::count(paid, 0), 40);
    EXPECT_EQ(poor.Data().coins, 0);
    EXPECT_EQ(rich.Data().coins, 960);
    EXPECT_EQ(payee.Data().coins, 65);
    // The balances could be right while the ledger is not, so the audit compares them as well.
    EXPECT_THAT(Audit(server.GetSettings()).faults, testing::IsEmpty());
}

TEST_F(Postgres, OfManyBuyersOfOneListingOnBothProcessesOneGetsItAndTheOthersPayNothing) {
    const std::string hash =
        client.Get("/v1/storage/AppData%2Fmarket_skins_dictionary.json?alt=media").Ok().Object().begin()->key();
    client.OperatorWrite("Market/SearchMetadata/" + hash, "0.3e8");
    // Buyers with an odd index call the other process. Each can afford the price of 1000 exactly
    // once.
    std::vector<TestUser> buyers;
    for (int i = 0; i < 16; ++i) {
        buyers.push_back(client.Guest());
        client.GiveCoins(buyers.back(), 1000);
        if (i % 2) buyers.back() = AtOther(buyers.back());
    }
    std::atomic<size_t> next = 0;
    const auto answers = AtOnce(16, [&] {
        return buyers[next++].Call("purchaseMarketItem", {{"itemHash", hash}, {"price", 1000}, {"tradeLockTs", 0}});
    });
    EXPECT_EQ(std::ranges::count(answers, Refused("MARKET_INFO_ITEM_SOLD_OUT")), 15);
    int coins = 0;
    size_t payouts = 0;
    for (TestUser& buyer : buyers) {
        coins += buyer.Data().coins;
        payouts += buyer.Data().payouts.size();
    }
    // Fifteen buyers keep their 1000 coins and the buyer with the payout has paid all of it. Sums
    // are compared because any of the 16 may win.
    EXPECT_EQ(coins, 15 * 1000);
    EXPECT_EQ(payouts, 1u);
}

TEST_F(Postgres, BothProcessesRunTheJobAndARaffleIsDrawnOnce) {
    TestUser user = client.Guest();
    constexpr size_t kRaffles = 20;
    server.Write([&](Transaction& tx) {
        for (size_t i = 0; i < kRaffles; ++i) {
            // Ends at the present moment, so the raffle is due without a change of the clock. The
            // only ticket is the user's, who therefore wins each raffle.
            tx.Set(Path("Raffles") / QString::number(i), Raffle{.endTime = tx.Now()});
            tx.Set(Path("RaffleTickets") / QString::number(i) / user.uid, 1);
        }
    });
    std::atomic<int> turn = 0;
    AtOnce(8, [&] {
        RunJob(turn++ % 2 ? server : *other, "runRaffles");
        return 0;
    });
    // Eight rounds compete for the 20 raffles, and a raffle drawn twice would give the user a
    // payout too many.
    EXPECT_EQ(user.Data().payouts.size(), kRaffles);
}

TEST_F(Postgres, AJobThatBothProcessesRunAtOnceDoesWhatIsDueOnce) {
    // The restock decides on the stock that it counts, and marks nothing by hand.
    constexpr int kRaces = 12;
    for (int race = 0; race < kRaces; ++race) {
        // Each race has a crate name of its own, so the stock left by earlier races does not count
        // towards this one.
        const std::string name = "Crate " + std::to_string(race);
        client.OperatorWrite("Private/SandboxStock/crate" + std::to_string(race),
                             {{"item", {{"name", name}, {"metadata", "crate_1_0_false"}}}, {"copies", 2}});
        std::atomic<int> turn = 0;
        AtOnce(2, [&] {
            RunJob(turn++ % 2 ? server : *other, "restockItems");
            return 0;
        });
        // The target is two copies. If both processes counted an empty stock and acted on it,
        // there would be four.
        const auto items = FromJson<OrderedMap<Item>>(client.OperatorRead("Items"));
        EXPECT_EQ(std::ranges::count(items, ToQString(name), [](const auto& item) { return item.second.name; }), 2)
            << "race " << race;
    }
}

TEST_F(Postgres, AFeedThatTwoPayoutsOnBothProcessesJoinAtOnceHoldsItsLength) {
    const std::string link = "https://steamcommunity.com/tradeoffer/new/?partner=123&token=Secret_1";
    constexpr int kRaces = 8;
    for (int race = 0; race < kRaces; ++race) {
        // The feed is one short of its length, as the loop starts at 1. The two payouts would take
        // it to kFeedLength + 1 unless the later one also drops an entry.
        server.Write([](Transaction& tx) {
            tx.Remove("LatestPayouts");
            for (int i = 1; i < kFeedLength; ++i) tx.Set(Path("LatestPayouts") / tx.NewId(), Payout{.userName = "x"});
        });
        std::vector<std::pair<TestUser, QString>> winners;
        for (const TestServer* at : {&server, &*other}) {
            TestUser user = TestClient(*at).SignIn("winner" + std::to_string(race) + std::to_string(winners.size()));
            user.Call("setTradeUrl", {{"tradeURL", link}});
            QString id;
            // The prize is given before the race, so what the two processes do at once is the
            // payout and the entry in the feed.
            server.Write([&](Transaction& tx) { id = GivePrize(tx, ToQString(user.uid), {.name = "Wasp P9"}); });
            winners.emplace_back(user, id);
        }
        std::atomic<size_t> next = 0;
        const auto answers = AtOnce(2, [&] {
            auto [user, id] = winners[next++];
            return user.Call("itemPayout", {{"payout_id", ToJson(id)}});
        });
        // Both payouts must have succeeded; otherwise the feed could have the right length only
        // because one of them never joined it.
        for (const json::object& answer : answers) EXPECT_TRUE(answer.contains("offerid")) << JsonText(answer);
        EXPECT_EQ(client.OperatorRead("LatestPayouts").as_object().size(), size_t(kFeedLength)) << "race " << race;
    }
}

TEST_F(Postgres, ACallHearsTheOutcomeThatTheOtherProcessBookedForItsReservation) {
    // The service answers this process only once the other has taken the order for abandoned and sent it again.
    std::atomic<bool> answers = false;
    // With a flag the sender waits until the flag is set; with a null pointer it answers at once.
    // So both processes know the function by the same name and differ in when the outside service
    // answers.
    const auto payOut = [](std::atomic<bool>* held) {
        const auto send = [held](const OutsideCall& outside) {
            while (held && !*held) {
                // Lets the wait end when the server asks the call to stop, as the flag may not be
                // set by then.
                if (outside.stop.stop_requested()) throw std::runtime_error("stopping");
                std::this_thread::sleep_for(10ms);
            }
            return json::object{{"delivered", ToJson(outside.id)}};
        };
        // Booking the outcome is what pays the 5 coins, so a reservation that both processes
        // booked would show as 10.
        const auto settle = [](Call& call, const json::object&, const json::object& outcome) {
            call.Credit(5);
            return json::object{{"booked", outcome.at("delivered")}};
        };
        return Function{"payOut", [](Call& call) { return call.HandOver({}); }, {send, settle}};
    };
    server.Options().functions = {payOut(&answers)};
    server.Restart();
    other->Options().functions = {payOut(nullptr)};
    other->Restart();
    TestUser user = client.Guest();
    const int coins = user.Data().coins;
    // Read through the other process, so a reservation is counted once it is committed and visible
    // there.
    const auto open = [&] {
        return other->GetBackend().Read([](TreeReader& tree) { return tree.Children("System/Reservations").size(); });
    };

    auto call = std::async(std::launch::async, [&] { return user.TryCall("payOut"); });
    // The other process can resume the order only after it has been stored. The wait gives up
    // after 500 tries of 10 ms, about five seconds.
    for (int tries = 0; open() == 0; ++tries) {
        ASSERT_LT(tries, 500);
        std::this_thread::sleep_for(10ms);
    }
    // Only the clock of the other process moves, so it alone finds the reservation old enough to
    // resume.
    other->Advance(31s);
    RunJob(*other, "resumeReservations");
    // Once the reservation is gone the outcome is booked, and it is only then that the first
    // process may hear from its own service.
    for (int tries = 0; open() > 0; ++tries) {
        ASSERT_LT(tries, 500);
        std::this_thread::sleep_for(10ms);
    }
    answers = true;
    const Reply reply = call.get();
    // The caller gets the outcome booked elsewhere as its normal answer, and the balance has risen
    // once.
    EXPECT_EQ(reply.status, 200) << reply.body;
    EXPECT_TRUE(reply.body.find("\"booked\"") != std::string::npos) << reply.body;
    EXPECT_EQ(user.Data().coins, coins + 5);
}

TEST_F(Postgres, ALostConnectionIsA503ThatChangesNothingAndThenAReconnect) {
    // The credit is made first and the connections are cut after it, so the transaction that holds
    // the credit is lost before it can commit. RunSql uses a separate connection, which the
    // statement spares.
    server.Options().functions = {{"cut", [this](Call& call) {
                                       call.tx.Credit(call.caller.uid, 100, "test");
                                       RunSql(kCutConnections);
                                       return json::object();
                                   }}};
    server.Restart();
    TestUser user = client.Guest();
    LiveClient live = user.Live();
    live.Listen(1, user.Node("data/coins"));

    EXPECT_EQ(user.TryCall("cut").status, 503);

    // The next change comes from the other process, so the listener hears it only if the first one
    // has reconnected and reads the journal again.
    TestUser there = AtOther(user);
    TestClient(*other).GiveCoins(there, 5);
    // The value is 5 and not 105: the credit of the failed call is gone, and the client's live
    // connection has outlasted the cut.
    EXPECT_EQ(live.Next().at("value"), 5);
    client.GiveCoins(user, 1);
    EXPECT_EQ(live.Next().at("value"), 6);
}

TEST_F(Postgres, CommitsThatEndOutOfTheOrderOfTheirRevisionsReachListenersInThatOrder) {
    // A write of {"held": ...} stops once it has drawn its revision, until the gate opens; then it commits, or fails.
    RunSql(R"(
        CREATE FUNCTION hold() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
            PERFORM set_config('lock_timeout', '0', true);
            PERFORM pg_advisory_xact_lock_shared(hashtext(current_schema()));
            IF NEW.entry LIKE '%fail%' THEN RAISE EXCEPTION 'refused'; END IF;
            RETURN NEW;
        END $$;
        CREATE TRIGGER hold BEFORE INSERT ON journal FOR EACH ROW WHEN (NEW.entry LIKE '%held%') EXECUTE FUNCTION hold();
    )");
    // Takes the advisory lock that the trigger asks for in shared mode. The lock belongs to the
    // session, so this connection must stay open while a write is held.
    postgres::Connection gate(Url());
    gate.Open();
    // Counts advisory locks that are asked for but not granted, on connections with the same
    // application name. More than 0 means that the write has reached the trigger.
    const auto waitingAtGate = [&] {
        return gate.QueryInteger(
            "SELECT count(*) FROM pg_locks JOIN pg_stat_activity USING (pid) WHERE locktype = 'advisory' "
            "AND NOT granted AND application_name = current_setting('application_name')");
    };

    TestUser user = client.Guest();
    const std::string settings = user.Node("userManaged");
    std::vector<LiveClient> listeners;
    // One listener on each process. Both follow the held document and the shared one under
    // different ids, so the order between the two can be checked.
    for (const TestUser& at : {user, AtOther(user)}) {
        LiveClient& live = listeners.emplace_back(at.Live());
        live.Listen(1, settings);
        live.Listen(2, "RobuxShopConfig/step");
    }

    // The later commits change a shared node: a write about the same user would clash with the held one.
    struct Case {
        std::string outcome;
        int status;
        int later;
        std::vector<std::pair<int, json::value>> heard;  // by each listener, in order
    };
    // When the held write commits, it must be heard before the later one, whose commit came first.
    // When it fails, the listeners hear just 11 and 12. The cases depend on their order: the
    // second reads what the first left.
    const Case cases[] = {
        {"commit", 200, 5, {{1, Json(R"({"held":"commit"})")}, {2, Json("5")}, {2, Json("6")}}},
        {"fail", 503, 11, {{2, Json("11")}, {2, Json("12")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        // While this exclusive lock is held, the trigger's request for a shared one waits.
        gate.RunScript("SELECT pg_advisory_lock(hashtext(current_schema()))");
        auto held = std::async(std::launch::async, [&] {
            return user.Send("PUT", "/v1/db/" + settings, R"({"held":")" + c.outcome + "\"}").status;
        });
        for (int tries = 0; waitingAtGate() == 0; ++tries) {
            ASSERT_LT(tries, 1000) << "the write never reached the gate";
            std::this_thread::sleep_for(10ms);
        }
        // A later revision commits, on the other process, and each journal reader finds the held one missing.
        TestClient(*other).OperatorWrite("RobuxShopConfig/step", c.later);
        // And a listener that begins now reads a view that holds the later one only.
        auto late = std::async(std::launch::async, [&] { return user.Live().Listen(1, settings + "/held"); });
        // Gives both journal readers time to meet the later revision while the held one is still
        // missing, and the new listener time to begin.
        std::this_thread::sleep_for(300ms);
        gate.RunScript("SELECT pg_advisory_unlock(hashtext(current_schema()))");
        EXPECT_EQ(held.get(), c.status);
        const std::vector<json::object> greeting = late.get();
        ASSERT_EQ(greeting.size(), 1u);
        // In the first case the greeting has to contain the write that was still held when the
        // listener began. In the second it is the value left by the first, as the failed write
        // changed nothing.
        EXPECT_EQ(greeting.front().at("value"), Json(R"("commit")"));
        // Follows as an end mark: it must be the next event after the expected ones, so one sent
        // late or twice would show before it.
        client.OperatorWrite("RobuxShopConfig/step", c.later + 1);

        for (LiveClient& live : listeners) {
            for (const auto& [id, value] : c.heard) {
                const json::object event = live.Next();
                EXPECT_EQ(event.at("id"), id);
                EXPECT_EQ(event.at("value"), value);
            }
        }
    }
}

// The SQL changes the document without a journal entry, empties the journal and leaves a gap in
// the revisions. The server cannot tell what was missed, so it closes the connection, and a new
// listen reads the present value.
TEST_F(Postgres, ListenersThatMayHaveMissedAChangeAreDisconnected) {
    TestUser user = client.Guest();
    const std::string node = user.Node("userManaged");
    user.Send("PUT", "/v1/db/" + node, R"({"lang":"EN"})").Ok();
    LiveClient live = user.Live();
    live.Listen(1, node);

    // As if the commit's entry had been pruned while this process was cut off.
    RunSql(
        R"(UPDATE documents SET json = '{"lang":"PL"}' WHERE name = 'userManaged';)"
        "DELETE FROM journal; INSERT INTO journal VALUES (setval('revisions', nextval('revisions') + 1), now(), '[]');"
        "SELECT pg_notify(current_schema(), '')");

    while (!live.Next().empty()) continue;
    EXPECT_EQ(user.Live().Listen(1, node).at(0).at("value"), Json(R"({"lang":"PL"})"));
}

/// The schema as a server before kept it, without a table of answers.
constexpr char kSchemaBeforeAnswers[] = R"(
    DROP TABLE answers;
    CREATE TABLE revision (number bigint NOT NULL);
    INSERT INTO revision SELECT coalesce(max(revision), 0) FROM journal;
    DROP SEQUENCE revisions;
    DELETE FROM migrations WHERE version > 1;
)";

TEST_F(Postgres, AnAuditLeavesAnEarlierSchemaAsItIs) {
    RunSql(kSchemaBeforeAnswers);
    // The audit must refuse the earlier schema, not bring it up to date: the version is still 1
    // afterwards.
    EXPECT_THROW(Audit(server.GetSettings()), StoreError);
    postgres::Connection db(Url());
    db.Open();
    EXPECT_EQ(db.QueryInteger("SELECT max(version) FROM migrations"), 1);
    server.Restart();  // which brings it up to date
}

TEST_F(Postgres, TakesTheAnswersThatTheTreeHeldAlongWhenItsSchemaIsBroughtUpToDate) {
    RunSql(kSchemaBeforeAnswers);
    // As the schema before kept them: documents of the tree, answered or waiting.
    RunSql(R"(
        INSERT INTO documents VALUES
            ('System/Answers/u1', 'k1', 4102444800, '{"fingerprint": "f1", "answer": "{\"left\":90}"}'),
            ('System/Answers/u1', 'k2', NULL, '{"fingerprint": "f2", "answer": ""}');
    )");
    // The restart runs the migration, which has to move both rows out of the tree and into the
    // table of answers.
    server.Restart();
    server.GetBackend().Write([](Transaction& tx) {
        EXPECT_EQ(tx.FindAnswer("u1", "k1"), (RememberedCall{"f1", R"({"left":90})"}));
        // An empty answer stands for a call that was still waiting. It has to stay distinct from
        // no entry at all, which gives nullopt as for u2.
        EXPECT_EQ(tx.FindAnswer("u1", "k2"), (RememberedCall{"f2", ""}));
        EXPECT_EQ(tx.FindAnswer("u2", "k1"), std::nullopt);
    });
    // Reads the store directly to see that the row was moved and not copied.
    server.GetBackend().store->Read(
        [](StoreReader& store) { EXPECT_EQ(store.Get("System/Answers/u1/k1"), std::nullopt); });
}

TEST_F(Postgres, ARemovedAccountStaysRemovedWhenAWriteOfItsRecordWasUnderWay) {
    other->Options().functions = {Slowed("setTradeUrl")};
    other->Restart();
    TestUser user = client.Guest();
    server.Write([&](Transaction& tx) { tx.Credit(ToQString(user.uid), 100, "test"); });
    const json::object link{{"tradeURL", "https://steamcommunity.com/tradeoffer/new/?partner=123&token=Secret_1"}};

    // The write has begun on the other process when the account is removed on the first. It then
    // has to fail, as the account it was let in for is gone.
    const auto [write, removal] = InTheMiddle([&] { return AtOther(user).TryCall("setTradeUrl", link).status; },
                                              [&] { return user.TryCall("removeAccount").status; });
    EXPECT_EQ(removal, 200);
    EXPECT_EQ(write, 401);  // its token ended with the account
    // The late write must not bring the record back.
    other->Write([&](Transaction& tx) { EXPECT_FALSE(tx.HasUser(ToQString(user.uid))); });
}

TEST_F(Postgres, ADocumentThatTwoWriteFirstIsWrittenByOneWhileTheOtherRunsAgain) {
    other->Options().functions = {Slowed("claimPromoCode")};
    other->Restart();
    // With a limit of 1 and no use so far, neither claim finds a count to start from: both would
    // write that document for the first time.
    client.OperatorWrite("Private/PromoCodes/ONCE", {{"coins", 10}, {"limit", 1}});
    TestUser first = client.SignIn("first");
    TestUser second = client.SignIn("second");

    const auto [slow, fast] = InTheMiddle(
        [&] {
            return AtOther(first).Call("claimPromoCode", {{"code", "ONCE"}});
        },
        [&] {
            return second.Call("claimPromoCode", {{"code", "ONCE"}});
        });
    EXPECT_EQ(fast, json::object({{"coins", 10}}));
    // The slower claim runs again after the clash, reads the use that the faster one wrote and
    // meets the limit. If both had kept their first reading, both would be paid.
    EXPECT_EQ(slow, Refused("PROMO_CODES_LIMIT_REACHED"));
}

TEST_F(Postgres, ProcessesThatStartTogetherAfterAnIndexChangeBothBuildIt) {
    // Many documents of an indexed kind, which no index has been built for yet.
    RunSql(R"(INSERT INTO documents SELECT 'Items', 'i' || n, NULL, '{"metadata": "Rifle_3_0_false"}' )"
           "FROM generate_series(1, 20000) n");
    for (int start = 0; start < 3; ++start) {
        // Removes the sort keys and the note of which indexes exist, so that the two processes of
        // each pass find the whole index to build again.
        RunSql("DELETE FROM sort_keys; DELETE FROM documents WHERE parent = 'System/Meta' AND name = 'indexes'");
        const QStringList arguments = SandboxArguments(server.GetSettings());
        // Both are started before either is awaited, so their builds overlap. They are processes
        // of their own, as in a real start, and not servers inside the test.
        ServerProcess first(arguments);
        ServerProcess second(arguments);
        // A port of 0 means that the server did not come up, and its output is shown then.
        EXPECT_NE(first.AwaitPort(), 0) << first.Output();
        EXPECT_NE(second.AwaitPort(), 0) << second.Output();
    }
}

TEST_F(Postgres, ARefreshThatMeetsTheSignOutGivesNoTokenThatOutlivesIt) {
    constexpr int kRaces = 20;
    for (int race = 0; race < kRaces; ++race) {
        const TestUser user = client.Guest();
        const TestClient signingOut(server);
        // The sign-out goes to the first process and the refresh to either in turn, so the race is
        // run within one process and across two.
        const TestClient refreshing(race % 2 ? server : *other);
        std::atomic<int> turn = 0;
        // Whichever thread draws 0 signs out and the other refreshes. Each reply carries its
        // number, so it can be told which is which whatever the order of the results.
        const auto replies = AtOnce(2, [&] {
            const json::object body{{"refreshToken", user.refreshToken}};
            if (turn++ == 0) return std::pair(0, signingOut.Post("/v1/auth/signout", body));
            return std::pair(1, refreshing.Post("/v1/auth/refresh", body));
        });
        const std::map<int, Reply> reply(replies.begin(), replies.end());
        ASSERT_EQ(reply.at(0).status, 200);
        // The sign-out came first and the refresh was refused, which leaves no token to check.
        if (reply.at(1).status != 200) continue;
        const std::string token = json::value_to<std::string>(reply.at(1).Object().at("idToken"));
        // The refresh won and gave a token, but the sign-out that followed must have ended that
        // one too.
        EXPECT_EQ(client.Get("/v1/db/" + user.Node("data"), Bearer(token)).status, 401) << "race " << race;
    }
}

TEST_F(Postgres, AJournalEntryIsDatedWhenItsRevisionIsDrawnNotWhenItsTransactionBegan) {
    // Waits before the credit, so the revision is drawn about two seconds after the transaction
    // began.
    server.Options().functions = {{"slow", [](Call& call) {
                                       std::this_thread::sleep_for(2s);
                                       call.tx.Credit(call.caller.uid, 1, "test");
                                       return json::object();
                                   }}};
    server.Restart();
    TestUser user = client.Guest();
    user.Call("slow");
    postgres::Connection db(Url());
    db.Open();
    // The age is taken from the database's clock, for the newest entry that names the user. Dated
    // by the start of the transaction, which is what now() gives in PostgreSQL, it would be 2000
    // ms or more.
    auto rows = db.Query(
        "SELECT (extract(epoch FROM clock_timestamp() - made) * 1000)::bigint FROM journal "
        "WHERE strpos(entry, $1) > 0 ORDER BY revision DESC LIMIT 1",
        user.uid);
    ASSERT_TRUE(rows.Next());
    EXPECT_LT(rows.Integer(0), 1000);
}

TEST_F(Postgres, WhatATransactionPrefetchedFollowsItsOwnWritesAndRollBacks) {
    // The second path contains a quotation mark and a backslash, which have to survive however the
    // list of paths is passed to the database. The third has no document.
    const std::string a = "Private/Test/a", quoted = R"(Private/Test/"q\u")", missing = "Private/Test/none";
    Store& store = *server.GetBackend().store;
    // Committed in a transaction of its own, so the next one has to fetch the values from the
    // database and cannot know them from its own writes.
    store.Write([&](StoreWriter& writer) {
        writer.Put({a, "1"}, {});
        writer.Put({quoted, "2"}, {});
    });
    store.Write([&](StoreWriter& writer) {
        writer.BeginSavepoint();
        // Comes after the savepoint, so rolling back has to deal with values that were both
        // fetched and changed within it.
        writer.Prefetch({a, quoted, missing});
        EXPECT_EQ(writer.Get(a), "1");
        EXPECT_EQ(writer.Get(quoted), "2");
        // That a path has no document is also a result of the prefetch, and it must give way once
        // the transaction writes there.
        EXPECT_EQ(writer.Get(missing), std::nullopt);
        writer.Put({a, "3"}, {});
        writer.Erase(quoted);
        writer.Put({missing, "4"}, {});
        EXPECT_EQ(writer.Get(a), "3");
        EXPECT_EQ(writer.Get(quoted), std::nullopt);
        EXPECT_EQ(writer.Get(missing), "4");
        // Fetches again after the writes, so the values remembered now are 3 and nothing. The
        // roll-back must drop them, or the reads below would not give 1 and 2.
        writer.Prefetch({a, quoted});
        writer.RollBackToSavepoint();
        EXPECT_EQ(writer.Get(a), "1");
        EXPECT_EQ(writer.Get(quoted), "2");
        writer.ReleaseSavepoint();
    });
}

/// With a case of two items, which may be out of stock.
class PostgresCases : public Postgres {
protected:
    // Both items have an even chance, and the daily limit of 99 is far above the one opening a
    // user makes, so only the stock can stand in the way.
    PostgresCases()
        : Postgres({.serverConfig = {{"Cases", Json(R"([{"caseID": "pair", "price": 10, "dailyLimit": 99, "items": [
                        {"type": "item", "itemType": "hat", "rarity": 1, "dropChance": 50},
                        {"type": "item", "itemType": "cap", "rarity": 1, "dropChance": 50}]}])")}},
                    .remoteConfig = {{"CasesV2", Json(R"([{"caseID": "pair"}])")}}}) {}
};

// The two draws may fall on different items and so take different documents. One must be refused
// all the same, because the first opening leaves the case without one of its rewards.
TEST_F(PostgresCases, OfTwoOpeningsOnBothProcessesWithOneCopyOfEachRewardOneOpensAndTheOtherIsRefused) {
    constexpr int kRaces = 12;
    for (int race = 0; race < kRaces; ++race) {
        for (const std::string kind : {"hat", "cap"})
            client.OperatorWrite("Items/" + kind + std::to_string(race),
                                 {{"name", kind}, {"metadata", kind + "_1_0_false"}});
        std::vector<TestUser> users;
        for (const TestServer* at : {&server, &*other}) {
            users.push_back(TestClient(*at).Guest());
            // Exactly the price of one opening.
            TestClient(*at).GiveCoins(users.back(), 10);
        }
        std::atomic<size_t> next = 0;
        const auto answers = AtOnce(2, [&] {
            return users[next++].Call("openCase", {{"caseID", "pair"}, {"forRewarded", false}});
        });
        EXPECT_EQ(std::ranges::count(answers, Refused("CASE_TEMPORARILY_UNAVAILABLE")), 1) << "race " << race;
        // Writing null removes what is left, at least the item that was not won, so the next race
        // starts with one copy of each again.
        for (const std::string kind : {"hat", "cap"})
            client.OperatorWrite("Items/" + kind + std::to_string(race), nullptr);
    }
}

/// With prizes that may be paid out or sold back.
class PostgresPrizes : public Postgres {
protected:
    PostgresPrizes()
        : Postgres({.serverConfig = Json(R"({"ItemsExpirationTime": 86400, "SkinsResalesConfig":
                        {"priceMultiplier": 100, "maxRevenueMultiplier": 1, "maxSellPrice": 1000}})")
                                        .as_object()}) {}

    void SetUp() override {
        // The base may have skipped the test and left `other` empty. The skip ends only the base's
        // SetUp, so it is checked here.
        Postgres::SetUp();
        if (IsSkipped()) return;
        user.Call("setTradeUrl",
                  {{"tradeURL", "https://steamcommunity.com/tradeoffer/new/?partner=123&token=Secret_1"}});
        // The prize is given through the first server but lies in the shared database, so either
        // process can pay it out or take it back by its id.
        server.Write([&](Transaction& tx) {
            id = GivePrize(tx, ToQString(user.uid),
                           {.name = "Wasp P9 | Amber Hive", .moneybackAmount = 150, .price = 1});
        });
    }

    json::object PayOut(const TestUser& at) { return TestUser(at).Call("itemPayout", {{"payout_id", ToJson(id)}}); }
    json::object SellBack(const TestUser& at) {
        return TestUser(at).Call("itemResale", {{"payout_id", ToJson(id)}, {"amount", 100}});
    }
    // A node that was never written has to count as 0, which the tests rely on both in a
    // comparison and in a waiting loop.
    size_t Count(const char* node) { return FromJson<json::object>(client.OperatorRead(node)).size(); }

    // Signed in while the fixture is constructed, before SetUp starts the other process, so it
    // points at the first one. AtOther gives the copy for the other.
    TestUser user = client.SignIn("alex");
    QString id;
};

// The payout begins first and is slowed; the sale is completed inside it. The payout then has to
// see the sale and send no offer, which the empty SandboxOffers shows.
TEST_F(PostgresPrizes, ASkinSoldBackWhileItsPayoutIsUnderWayOnTheOtherProcessIsNotPaidOutToo) {
    other->Options().functions = {Slowed("itemPayout")};
    other->Restart();
    const auto [payout, sale] = InTheMiddle([&] { return PayOut(AtOther(user)); }, [&] { return SellBack(user); });
    EXPECT_EQ(sale, json::object());
    EXPECT_EQ(payout, Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Count("Private/SandboxOffers"), 0u);
}

TEST_F(PostgresPrizes, ASkinReservedForItsPayoutWhileItsSaleIsUnderWayOnTheOtherProcessIsNotSoldToo) {
    other->Options().functions = {Slowed("itemResale")};
    other->Restart();
    // Keeps the payout open after delivery: the item is reserved, while its answer stays out until
    // the stall is lifted.
    client.Post("/sandbox/fulfilment", {{"stall", true}}).Ok();
    // Declared outside the lambda because the future from std::async waits for its thread when
    // destroyed. Inside it, that wait would last as long as the stall.
    std::future<json::object> payout;
    // The order is delivered, and its answer held back, while the sale waits.
    const auto reserve = [&] {
        // Returns once a receipt shows that the order was delivered. The check of the future ends
        // the loop as well if the payout is answered early, for example with a refusal.
        payout = std::async(std::launch::async, [&] { return PayOut(user); });
        while (Count("Private/SandboxReceipts") == 0 && payout.wait_for(5ms) != std::future_status::ready) continue;
        return Count("Private/SandboxReceipts");
    };
    const auto [sale, delivered] = InTheMiddle([&] { return SellBack(AtOther(user)); }, reserve);
    EXPECT_EQ(delivered, 1u);
    EXPECT_EQ(sale, Refused("PAYOUT_MULTIPLE_CALLS"));
    // Lifts the stall, as the body no longer asks for it. The payout can then be answered, so this
    // has to come before get().
    client.Post("/sandbox/fulfilment", {}).Ok();
    EXPECT_TRUE(payout.get().contains("offerid"));
    EXPECT_EQ(user.Data().lastTasks.size(), 0u);
}

}  // namespace
}  // namespace server
