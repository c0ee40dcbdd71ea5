#include <latch>

#include "core/records/MarketItem.h"
#include "server/storage/Store.h"
#include "server/tree/Layout.h"
#include "server/tree/Nodes.h"
#include "tests/server/faults/RealServers.h"

namespace server {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

/// How long a skin waits for its payout in this run, so that some of them end by expiring.
constexpr int kSkinLifetime = 3;

/// What the run checks, by name, with what each check found.
class Findings {
public:
    void Checked(const std::string& check) {
        const std::lock_guard lock(m_Mutex);
        ++m_Checks[check].times;
    }
    /// Says so at once too, so that a run that is stopped still names what it found.
    void Found(const std::string& check, const std::string& what) {
        const std::lock_guard lock(m_Mutex);
        m_Checks[check].found.push_back(what);
        std::cout << check << ": " << what << std::endl;
    }

    /// Fails the test once for each check that found something, naming it.
    void Report() {
        const std::lock_guard lock(m_Mutex);
        for (const auto& [check, results] : m_Checks) {
            std::cout << check << ": " << results.found.size() << " faults in " << results.times << " checks\n";
            if (results.found.empty()) continue;
            std::string examples;
            for (size_t i = 0; i < std::min<size_t>(results.found.size(), 3); ++i)
                examples += "\n  " + results.found[i];
            ADD_FAILURE() << check << " failed " << results.found.size() << " times, such as:" << examples;
        }
    }

private:
    struct Results {
        int times = 0;
        std::vector<std::string> found;
    };
    std::mutex m_Mutex;
    std::map<std::string, Results> m_Checks;
};

using Acts = std::vector<std::function<void(Player&)>>;

/// Has the user's hands do these at once, each in its own thread and released together, and adds up their books.
void AtOnce(Player& user, const Acts& acts) {
    std::deque<Player> hands;
    for (size_t i = 0; i < acts.size(); ++i) hands.emplace_back(user, std::hash<std::string>()(user.NewName()));
    std::latch start(std::ssize(acts));
    std::vector<std::future<void>> running;
    for (size_t i = 0; i < acts.size(); ++i) {
        running.push_back(std::async(std::launch::async, [&, i] {
            start.arrive_and_wait();
            acts[i](hands[i]);
        }));
    }
    for (auto& each : running) each.get();
    for (const Player& hand : hands) user.books += hand.books;
}

/// What a listener and a read should agree on.
std::string Gist(const UserNode::Data& data) {
    std::string gist = std::to_string(data.coins) + " coins;";
    for (const auto& entry : data.payouts) gist += ' ' + entry.first.toStdString();
    gist += ';';
    for (const auto& entry : data.lastTasks) gist += ' ' + entry.first.toStdString();
    return gist;
}

struct Listener {
    LiveClient live;
    std::string heard = "nothing";

    void Hear(const json::object& event) {
        if (event.contains("value")) heard = Gist(FromJson<UserNode::Data>(event.at("value")));
    }
};

/// What each of the processes tells a user.
class Processes {
public:
    explicit Processes(const Table& table) : m_Table(table) {}

    /// Of those that run now.
    std::vector<uint16_t> Ports() const {
        std::vector<uint16_t> ports;
        for (const uint16_t port : {m_Table.port.load(), m_Table.secondPort.load()}) {
            if (port) ports.push_back(port);
        }
        return ports;
    }

    /// Listeners of the user's data on every process.
    std::vector<Listener> Listen(const Player& player) const {
        std::vector<Listener> listeners;
        for (const uint16_t port : Ports()) {
            Listener& listener = listeners.emplace_back(LiveClient(port));
            listener.live.Send({{"op", "auth"}, {"idToken", player.IdToken()}});
            for (const json::object& event : listener.live.Listen(1, "Users/" + player.uid + "/data"))
                listener.Hear(event);
            // A listener on PostgreSQL may wait up to 5 s for a commit of another process's.
            listener.live.WaitAtMost(10s);
        }
        return listeners;
    }

    /// Whether any process lets the ID token read the user's data.
    bool Accepts(const std::string& uid, const std::string& idToken) const {
        return std::ranges::any_of(Ports(), [&](uint16_t port) {
            return Fetch(port, "GET", "/v1/db/Users/" + uid + "/data", "", Bearer(idToken)).status != 401;
        });
    }

    bool Refreshes(const std::string& refreshToken) const {
        const std::string body = JsonText(json::object{{"refreshToken", refreshToken}});
        return std::ranges::any_of(
            Ports(), [&](uint16_t port) { return Fetch(port, "POST", "/v1/auth/refresh", body).status != 401; });
    }

private:
    const Table& m_Table;
};

class Overlaps : public RealServers {
protected:
    Overlaps()
        : RealServers({.serverConfig = {{"ItemsExpirationTime", kSkinLifetime}, {"MarketMultiplePurchaseTime", 0}}}) {
        if (TwoProcesses()) StartAnew(true);
        store = OpenStoreToRead(server.GetSettings());
    }

    /// One round of the seat's, of a kind that its seeded choices pick.
    void PlayRound(Player& user);

    void EndPrize(Player& user);
    void RemoveAccount(Player& user);
    void SignOut(Player& user);
    void Spend(Player& user);

    /// Plays the acts at once, and checks the books, the listeners, and the ends of the prizes that the user had.
    void PlayAndCheck(Player& user, const Acts& acts);
    /// Checks the books, and that every listener hears what a read gives.
    void CheckBooks(Player& user, std::vector<Listener>* listeners = nullptr);
    /// That each of these prizes of the user's ended once at most, and none after it had expired.
    void CheckEnds(const Player& user, const OrderedMap<Item>& prizes);
    /// What of the user is still in the store: documents by path, and a balance.
    std::vector<std::string> LeftOf(const std::string& uid);

    Findings findings;
    Processes processes{table};
    std::unique_ptr<Store> store;
};

void Overlaps::PlayAndCheck(Player& user, const Acts& acts) {
    const OrderedMap<Item> prizes = user.data.payouts;
    std::vector<Listener> listeners = processes.Listen(user);
    AtOnce(user, acts);
    CheckBooks(user, &listeners);
    CheckEnds(user, prizes);
}

void Overlaps::CheckBooks(Player& user, std::vector<Listener>* listeners) {
    findings.Checked("the answers add up to what is stored");
    try {
        user.Check();
    } catch (const std::runtime_error& fault) {
        findings.Found("the answers add up to what is stored", fault.what());
        user.SignUp();  // the books no longer help
        return;
    }
    if (!listeners) return;
    const std::string stored = Gist(user.data);
    for (Listener& listener : *listeners) {
        findings.Checked("listeners hear every answered change");
        try {
            while (listener.heard != stored) {
                const json::object event = listener.live.Next();
                if (event.empty()) break;
                listener.Hear(event);
            }
        } catch (const std::runtime_error&) {
            // it stayed silent
        }
        if (listener.heard != stored)
            findings.Found("listeners hear every answered change",
                           user.uid + " has " + stored + " where a listener last heard " + listener.heard);
    }
}

/// When the prize's payout period ends, in Unix seconds, as the config tells anyone who reads it, with no rule of the
/// server's: the period of its kind, counted from when it was won, its trade lock ended or it was last paid out; or the
/// extended one from the day that the user's own account could not trade. Never with a period of 0.
std::optional<int64_t> ExpiryByTheConfig(const Item& item, const json::object& config) {
    const auto after = [&](int64_t start, const char* period) -> std::optional<int64_t> {
        const int seconds = Field<int>(config, period, 0);
        return seconds > 0 ? std::optional(start + seconds) : std::nullopt;
    };
    if (item.userTradeLockTs > 0) return after(item.userTradeLockTs, "ItemsExpirationTimeExtended");
    const QString type = item.payoutType.toLower();
    return after(std::max({item.acquireTimestamp, item.tradeLockEnd, item.payoutTimestamp}),
                 type == "giftcard" ? "GiftcardsExpirationTime"
                 : type == "robux"  ? "RobuxExpirationTime"
                                    : "ItemsExpirationTime");
}

void Overlaps::CheckEnds(const Player& user, const OrderedMap<Item>& prizes) {
    const std::lock_guard lock(table.mutex);
    for (const auto& [payoutId, item] : prizes) {
        const QString prize = ToQString(user.uid) + '/' + payoutId;
        findings.Checked("a prize ends once");
        const std::vector<Table::End>& ends = table.ends[prize];
        if (ends.size() > 1) {
            std::string ways;
            for (const Table::End& end : ends) ways += ' ' + end.how;
            findings.Found("a prize ends once", prize.toStdString() + " ended by" + ways);
        }
        const std::optional<int64_t> expiry = ExpiryByTheConfig(item, user.Config());
        for (const Table::End& end : ends) {
            // The server counts whole seconds too, so one that began in the second of the expiry may still end it.
            if (expiry && end.askedAt > *expiry)
                findings.Found("a prize ends once", prize.toStdString() + " ended by " + end.how + " after it expired");
        }
    }
}

std::vector<std::string> Overlaps::LeftOf(const std::string& uid) {
    std::vector<std::string> left;
    std::set<std::string> roots;
    for (const NodeKind& kind : Layout()) roots.insert(kind.pattern.substr(0, kind.pattern.find('/')));
    store->Read([&](StoreReader& reader) {
        left.clear();
        for (const std::string& root : roots) {
            reader.ForEachBelow(root, [&](const Document& document) {
                const auto segments = SplitAtSlashes(document.path);
                const bool byPath = std::ranges::find(segments, uid) != segments.end();
                if (byPath || document.json == JsonText(json::value(uid))) left.push_back(document.path);
            });
        }
        if (const int64_t balance = reader.LedgerSums()[uid]; balance != 0)
            left.push_back("a balance of " + std::to_string(balance));
    });
    return left;
}

/// A skin of its own for the user, bought from a listing that the operator puts up for it.
std::pair<QString, Item> GetSkin(Player& user, const QString& hash) {
    const MarketListing listing{0, 1000};
    user.AsOperator("PUT", "Market/SearchMetadata/" + hash.toStdString(), ToJson(listing.Text()));
    Earn(user, listing.price);
    const auto bought =
        user.Call("purchaseMarketItem", JsonObject({{"itemHash", hash}, {"tradeLockTs", 0}, {"price", listing.price}}));
    if (!bought) throw std::runtime_error(user.uid + " could not buy " + hash.toStdString());
    user.books.coins -= listing.price;
    ++user.books.prizes;
    user.Check();
    const QString payoutId = Field<QString>(*bought, "payout_id");
    return {payoutId, *user.data.payouts.find(payoutId)};
}

/// A skin is paid out and sold at once, now and then as it expires.
void Overlaps::EndPrize(Player& user) {
    const auto& dictionary = content.Of(user.edition).marketDictionary;
    const QString hash = std::next(dictionary.begin(), user.Below(dictionary.size()))->first;
    const auto skin = GetSkin(user, hash);
    user.Call("setTradeUrl", {{"tradeURL", "https://steamcommunity.com/tradeoffer/new/?partner=1&token=a"}});

    if (user.Below(3) == 0) {
        const auto expiry = system_clock::from_time_t(skin.second.acquireTimestamp + kSkinLifetime);
        std::this_thread::sleep_until(expiry - 500ms + milliseconds(user.Below(2500)));
    }
    Acts acts = {
        [&](Player& hand) { PayOutSkin(hand, skin.first); },
        [&](Player& hand) { SellSkin(hand, skin); },
    };
    const auto third = acts[user.Below(2)];
    acts.push_back(third);
    PlayAndCheck(user, acts);
}

int64_t UnixNow() {
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

/// Has the user leave something in each node that holds a part of theirs, the private collections among them, by the
/// calls and senders that write it where there are any: a code, a raffle's tickets, a desktop code, ad views, a started
/// task and an offer's step, a quiz milestone and a review. The books no longer count.
void LeaveATraceEverywhere(Player& user) {
    Earn(user, 5'000);
    const std::string code = "CODE" + user.NewName().substr(1);  // codes are upper case
    user.AsOperator("PUT", "Private/PromoCodes/" + code, {{"coins", 10}});
    user.Call("claimPromoCode", {{"code", code}});
    if (user.edition == AppVariant::Roblox)
        user.Send("PUT", "/v1/db/Users/" + user.uid + "/userManaged", {{"robloxDisplayName", "Player"}}).Ok();
    for (const auto& [id, raffle] :
         FromJson<OrderedMap<Raffle>>(user.Read(EditionNode("Raffles", user.edition).Text()))) {
        if (raffle.winner || raffle.startTime > UnixNow() || raffle.endTime < UnixNow() + 10) continue;
        user.Call("buyRaffleTickets", JsonObject({{"raffle_id", id}, {"amount", 1}}));
        break;
    }
    user.Call("createDesktopCode");
    user.Postback("ads", {{"placement", "CaseForRewarded"}});
    user.Postback("ads", {{"placement", "ExtraCoins"}, {"packageId", ToJson(PackageId(user.edition))}});
    user.Postback("offerStarts", {{"provider", "Fyber"}, {"offer", user.NewName()}});
    user.Postback("ayeT-Studios", {{"offer", user.NewName()}, {"coins", 10}, {"offer_id", "bannerkeep"}, {"step", 0}});
    user.Call("reportQuizV2", {{"progress", 1}});
    user.Postback("reviews", {{"offer", "Banner Keep"},
                              {"provider", "Fyber"},
                              {"country", "de"},
                              {"lang", "de"},
                              {"platform", "ios"},
                              {"objective", "Build"},
                              {"tips", "Go slowly"},
                              {"coins", 10},
                              {"difficulty", 4},
                              {"duration", 1}});
    // The operator writes these in place of a payout, which writes a note while it lasts and its answer once it is
    // booked, and of an earlier server, which kept the offer to multiply there. Each is sent once: a copy that a lost
    // answer made the player send again could land after the removal, as a write of the operator's own.
    const auto write = [&](const std::string& path, const json::value& value) {
        const Reply reply =
            Fetch(user.table.port, "PUT", "/v1/db/" + path, JsonText(value), Bearer(user.table.secrets.operatorToken));
        if (reply.status != 200) throw std::runtime_error("The operator could not write " + path);
    };
    write("Private/Payouts/" + user.uid + "/" + user.NewName(), json::object{{"reserved", false}});
    write("Private/MultiplyOffers/" + user.uid,
          json::object{{"reward", {{"type", "coins"}, {"amount", 10}}}, {"expiresAt", UnixNow() + 3600}});
    write("Private/SettledAnswers/" + user.uid + "/" + user.NewName(), "{\"offerid\":\"1\"}");
}

/// The account is removed while it signs in elsewhere, is paid for a task and for an invite, its friend claims a task,
/// and the operator writes to it. It has left a trace in every node that holds a part of a user's.
void Overlaps::RemoveAccount(Player& user) {
    Player friendOfUser(table, user.edition, std::hash<std::string>()(user.NewName()));
    friendOfUser.SignUp();
    Befriend(user, friendOfUser);
    const QString task = PostTask(friendOfUser, 1 + user.Below(1000));
    Player newcomer(table, user.edition, std::hash<std::string>()(user.NewName()));
    newcomer.SignUp();
    LeaveATraceEverywhere(user);

    const std::string uid = user.uid;
    const std::vector<std::string> traces = LeftOf(uid);
    const NodeKind* ownTickets = Locate(EditionNode("RaffleTickets", user.edition) / "any" / uid).kind;
    for (const NodeKind& kind : Layout()) {
        if (kind.pattern.find("{uid}") == std::string::npos ||
            (kind.pattern.starts_with("RaffleTickets") && &kind != ownTickets))
            continue;
        const bool traced = std::ranges::any_of(
            traces, [&](const std::string& path) { return Locate(Path::Parse(path)).kind == &kind; });
        if (!traced) ADD_FAILURE() << uid << " left no trace under " << kind.pattern << " for its removal to take";
    }
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> sessionsOfUid = {{user.IdToken(), user.refreshToken}};
    bool removed = false;
    AtOnce(user, {
                     [&](Player& hand) { removed = hand.Call("removeAccount").has_value(); },
                     [&](Player& hand) {
                         const Reply reply = hand.TrySignIn(user.subject);
                         if (reply.status != 200) return;
                         const TestUser account(0, reply.Object());
                         const std::lock_guard lock(mutex);
                         if (account.uid == uid) sessionsOfUid.emplace_back(account.idToken, account.refreshToken);
                     },
                     [&](Player& hand) {
                         hand.Deliver("Fyber", {{"offer", hand.NewName()}, {"coins", 100}});
                     },
                     [&](Player&) {
                         const auto claimed = friendOfUser.Call("claimTaskReward", {{"task_id", ToJson(task)}});
                         if (!claimed) return;
                         friendOfUser.books.coins += Field<int>(*claimed, "coins");
                         --friendOfUser.books.tasks;
                     },
                     [&](Player&) {
                         const json::object invite{{"referrer", uid}, {"packageId", ToJson(PackageId(user.edition))}};
                         if (newcomer.Deliver("invites", invite).status == 200)
                             newcomer.books.coins += Field<int>(user.Config(), "ReceiverReward");
                     },
                     [&](Player& hand) {
                         hand.TryAsOperator("PUT", "Users/" + uid + "/data/informations/a", {{"information", "Hi"}});
                     },
                 });
    CheckBooks(friendOfUser);
    CheckBooks(newcomer);

    findings.Checked("a removed account leaves nothing behind");
    if (!removed) findings.Found("a removed account leaves nothing behind", uid + " was not removed");
    std::string left;
    for (const std::string& what : LeftOf(uid)) left += ' ' + what;
    for (const auto& [idToken, refreshToken] : sessionsOfUid) {
        if (processes.Accepts(uid, idToken)) left += " an ID token";
        if (processes.Refreshes(refreshToken)) left += " a refresh token";
    }
    if (!left.empty()) findings.Found("a removed account leaves nothing behind", uid + " left" + left);
    user.SignUp();
}

/// The session ends while it is refreshed.
void Overlaps::SignOut(Player& user) {
    std::mutex mutex;
    std::vector<std::string> idTokens = {user.IdToken()};
    const json::object session{{"refreshToken", user.refreshToken}};
    Acts acts = {[&](Player& hand) { hand.Send("POST", "/v1/auth/signout", session).Ok(); }};
    for (int refreshes = 1 + user.Below(3); refreshes > 0; --refreshes) {
        acts.push_back([&](Player& hand) {
            const Reply reply = hand.Send("POST", "/v1/auth/refresh", session);
            if (reply.status != 200) return;
            const std::lock_guard lock(mutex);
            idTokens.push_back(TestUser(0, reply.Object()).idToken);
        });
    }
    AtOnce(user, acts);

    findings.Checked("no token works after its sign-out");
    const auto working = std::ranges::count_if(
        idTokens, [&](const std::string& idToken) { return processes.Accepts(user.uid, idToken); });
    const bool refreshes = processes.Refreshes(user.refreshToken);
    if (working > 0 || refreshes) {
        findings.Found("no token works after its sign-out", user.uid + " signed out, but " + std::to_string(working) +
                                                                " of its " + std::to_string(idTokens.size()) +
                                                                " ID tokens work" +
                                                                (refreshes ? ", and so does its refresh token" : ""));
    }
    user.SignIn(user.subject);
}

/// Purchases and openings, and the ends of what they gave.
void Overlaps::Spend(Player& user) {
    if (user.data.coins < 10'000) Earn(user, 20'000);
    const std::vector<Move> moves = SpendingMoves();
    Acts acts;
    for (int count = 2 + user.Below(3); count > 0; --count) acts.push_back(moves[user.Below(moves.size())]);
    PlayAndCheck(user, acts);
}

void Overlaps::PlayRound(Player& user) {
    using Round = void (Overlaps::*)(Player&);
    static constexpr Round kRounds[] = {&Overlaps::RemoveAccount, &Overlaps::SignOut, &Overlaps::Spend,
                                        &Overlaps::EndPrize};
    // Only skins are paid out as trade offers.
    const size_t kinds = std::size(kRounds) - (user.edition == AppVariant::CSGO ? 0 : 1);
    findings.Checked("every call is answered");
    try {
        (this->*kRounds[user.Below(kinds)])(user);
    } catch (const std::exception& fault) {
        findings.Found("every call is answered", fault.what());
        try {
            user.SignUp();
        } catch (const std::exception& again) {
            findings.Found("every call is answered", again.what());
        }
    }
}

// FAULT_ROUNDS sets how many rounds each seat plays, FAULT_SEED picks other choices, and FAULT_SECONDS bounds the run.
TEST_F(Overlaps, CallsOfOneUserThatOverlapOnEitherProcessKeepEveryRule) {
    constexpr int kSeats = 8;
    const int seed = Option("FAULT_SEED", 1);
    const int rounds = Option("FAULT_ROUNDS", 48);
    const seconds limit(Option("FAULT_SECONDS", 240));
    ASSERT_EQ(processes.Ports().size(), TwoProcesses() ? 2u : 1u);

    // No round starts after the limit, and a call still unanswered a minute later is given up, and named.
    const auto end = steady_clock::now() + limit;
    table.giveUpAt = end + 1min;
    std::deque<Player> seats;
    std::vector<int> played(kSeats);
    std::vector<std::future<void>> games;
    for (int seat = 0; seat < kSeats; ++seat) {
        Player& user = seats.emplace_back(table, kEditions[seat % 2], uint64_t(seed) << 32 | seat);
        games.push_back(std::async(std::launch::async, [&, seat] {
            try {
                user.SignUp();
            } catch (const std::exception& fault) {
                return findings.Found("every call is answered", fault.what());
            }
            for (; played[seat] < rounds && steady_clock::now() < end; ++played[seat]) PlayRound(user);
        }));
    }
    for (auto& game : games) game.get();
    for (int seat = 0; seat < kSeats; ++seat) {
        findings.Checked("the run ends within its time");
        if (played[seat] < rounds)
            findings.Found("the run ends within its time",
                           "seat " + std::to_string(seat) + " played " + std::to_string(played[seat]) + " of " +
                               std::to_string(rounds) + " rounds in " + std::to_string(limit.count()) + " s");
    }

    findings.Checked("audit");
    for (const std::string& fault : Audit(server.GetSettings()).faults) findings.Found("audit", fault);
    findings.Report();
}

}  // namespace
}  // namespace server
