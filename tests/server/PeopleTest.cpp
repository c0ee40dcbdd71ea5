#include <future>
#include <latch>
#include <random>

#include "server/Backend.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kVideosADay = 3;
constexpr int kVideosAnHour = 2;
constexpr int kCoinsForAVideo = 7;
const char* const kProviders[] = {"google.com", "apple.com", "facebook.com"};

/// A seeded run of people rather than accounts: each has one to three identities with the providers, and in a random
/// order they sign in, link, remove and come back on another identity, invite one another, claim a code, vote, play the
/// quiz, watch videos, redeem the desktop code and buy, within one day. Afterwards each rule is judged person by
/// person. On PostgreSQL the calls go to either of two processes.
TestServerOptions Options() {
    const json::object caps{{"dayCapping", kVideosADay}, {"hourCapping", kVideosAnHour}};
    return {.serverConfig = {{"CoinsForRewarded", kCoinsForAVideo}, {"DesktopCodeRedeemReward", 30}},
            .remoteConfig = {{"RewardedAdConfigs", json::object{{"ExtraCoins", caps}}}}};
}

class People : public ServerTest {
protected:
    People() : ServerTest(Options()) {}

    void SetUp() override {
        if (server.GetSettings().databaseUrl.empty()) return;
        TestServerOptions options = Options();
        options.configure = [url = server.GetSettings().databaseUrl](Settings& settings) {
            settings.databaseUrl = url;
        };
        other.emplace(std::move(options));
    }

    std::optional<TestServer> other;
};

/// What counts for a person, as each account of theirs has it: once-only grants and the limits of the day. An account
/// takes over what a removed one of the same person kept under a credential, whichever of the two is stricter.
struct Record {
    bool code = false, desktopCode = false, invited = false;
    int purchase = 0;  // when, for the pause
    int quizDay = -1, milestones = 0;
    int videoDay = -1, videoHour = -1, videosToday = 0, videosThisHour = 0;
    int votes = -1;  // the removal that kept the account's vote, which one account takes over
    /// The keys by which the server names the person: those of the records that the account took over, then its own,
    /// which it has from its removal on. A take-over leaves them to `TakeOver`.
    std::vector<int> keys;

    void Roll(int now) {
        if (std::exchange(videoDay, now / kDay) != now / kDay) videosToday = 0;
        if (std::exchange(videoHour, now / kHour) != now / kHour) videosThisHour = 0;
        if (std::exchange(quizDay, now / kDay) != now / kDay) milestones = 0;
    }
    void Join(Record kept, int now) {
        Roll(now);
        kept.Roll(now);
        code |= kept.code;
        desktopCode |= kept.desktopCode;
        invited |= kept.invited;
        purchase = std::max(purchase, kept.purchase);
        milestones = std::max(milestones, kept.milestones);
        videosToday = std::max(videosToday, kept.videosToday);
        videosThisHour = std::max(videosThisHour, kept.videosThisHour);
    }
};

struct Account {
    TestUser user;
    int person = 0;
    std::set<int> identities;
    Record record;
    int vote = 0;
};

class PeopleRun {
public:
    PeopleRun(TestServer& server, const TestClient& client, TestServer* other, unsigned seed)
        : m_Server(server), m_Client(client), m_Other(other), m_Random(seed) {
        for (int person = 0; person < kPeople; ++person) {
            m_Identities.push_back(int(Below(3)) + 1);
            for (int identity = 0; identity < 3; ++identity) m_Person.push_back(person * 3 + identity);
        }
    }

    void Start() {
        TestUser author = m_Client.SignIn("author");
        json::object review{{"id", "review"},  {"uid", author.uid}, {"offer", "Moon Mine!"}, {"provider", "Fyber"},
                            {"country", "de"}, {"lang", "de"},      {"platform", "ios"},     {"objective", "Dig"},
                            {"coins", 10},     {"difficulty", 4},   {"tips", "Dig deep"},    {"duration", 1}};
        m_Client.Postback("reviews", review).Ok();
        m_Server.RunJobs();
        m_Review = m_Client.OperatorRead("Private/Reviews/moonmine").as_object().begin()->key();
        m_Client.OperatorWrite("Private/PromoCodes/ONCE", {{"coins", 5}});
        m_LastRefresh = m_Server.Now();
    }

    void Step() {
        const std::chrono::seconds pause(Below(60));
        m_Server.Advance(pause);
        if (m_Other) m_Other->Advance(pause);
        if (m_Server.Now() - m_LastRefresh > 30 * 60) {
            for (Account& account : m_Accounts) account.user.Refresh();
            m_LastRefresh = m_Server.Now();
        }
        const std::function<void()> moves[] = {
            [&] { SignIn(); },      [&] { SignIn(); },      [&] { Link(); },       [&] { Remove(); },
            [&] { Invite(false); }, [&] { Invite(true); },  [&] { Invite(true); }, [&] { Claim(); },
            [&] { Vote(); },        [&] { Quiz(); },        [&] { Quiz(); },       [&] { Watch(); },
            [&] { Watch(); },       [&] { DesktopCode(); }, [&] { Buy(); },
        };
        moves[Below(std::size(moves))]();
    }

    /// The faults that the run met, and those that the store shows afterwards.
    std::vector<std::string> Check() {
        // Each vote counts once: those of the accounts, those kept for a person who has not come back, and those that
        // met one of the account's own.
        std::vector<int> votes = m_Orphans;
        for (const Account& account : m_Accounts) votes.push_back(account.vote);
        for (const auto& [removal, vote] : m_KeptVotes) votes.push_back(vote);
        const json::value stored = m_Client.OperatorRead("Private/Reviews/moonmine/" + m_Review);
        const auto counted = std::pair(stored.at("likes").to_number<int>(), stored.at("dislikes").to_number<int>());
        const auto cast = std::pair(std::ranges::count(votes, 1), std::ranges::count(votes, -1));
        if (counted.first != cast.first || counted.second != cast.second) {
            Fault("the review counts " + std::to_string(counted.first) + " likes and " +
                  std::to_string(counted.second) + " dislikes, where " + std::to_string(cast.first) + " and " +
                  std::to_string(cast.second) + " were cast");
        }
        const std::string store = JsonText(m_Server.GetBackend().Read([](TreeReader& tree) {
            return json::value{tree.Get(Path("Users")), tree.Get(Path("Private")), tree.Get(Path("System"))};
        }));
        for (const std::string& uid : m_Removed) {
            if (store.find(uid) != std::string::npos) Fault("the store still names the removed account " + uid);
        }
        return m_Faults;
    }

private:
    static constexpr int kPeople = 8;
    static constexpr int kHosts = 3;

    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_Random); }
    void Fault(const std::string& what) { m_Faults.push_back("at " + std::to_string(m_Server.Now()) + ": " + what); }

    /// The person as the server can know them: identities that were ever in one account are one person.
    int PersonOf(int identity) {
        while (m_Person[identity] != identity) identity = m_Person[identity];
        return identity;
    }
    int PersonOf(const Account& account) { return PersonOf(account.person * 3 + *account.identities.begin()); }

    /// Now and then a call goes to the other process, which shares the store.
    TestUser& Routed(TestUser& user) {
        const bool toOther = Below(2) > 0;  // drawn either way, so that a seed makes the same run on either store
        user.port = m_Other && toOther ? m_Other->Port() : m_Server.Port();
        return user;
    }

    Account* HolderOf(int person, int identity) {
        for (Account& account : m_Accounts) {
            if (account.person == person && account.identities.contains(identity)) return &account;
        }
        return nullptr;
    }
    Account* Any() { return m_Accounts.empty() ? nullptr : &m_Accounts[Below(m_Accounts.size())]; }

    /// The live account that answers to the first key of what was kept under the identity's credential, which the
    /// credential joins.
    Account* ReturnedTo(int person, int identity) {
        const auto kept = m_Kept.find(person * 3 + identity);
        if (kept == m_Kept.end() || kept->second.keys.empty()) return nullptr;
        const auto owner = m_KeyOwners.find(kept->second.keys.front());
        if (owner == m_KeyOwners.end()) return nullptr;
        for (Account& account : m_Accounts) {
            if (account.user.uid == owner->second) return &account;
        }
        return nullptr;
    }

    /// The account takes over what was kept under the identity's credential.
    void TakeOver(Account& account, int identity) {
        const int key = account.person * 3 + identity;
        if (const auto kept = m_Kept.find(key); kept != m_Kept.end()) {
            account.record.Join(kept->second, m_Server.Now());
            std::vector<int> keys = kept->second.keys;
            for (const int own : account.record.keys) {
                if (std::ranges::find(keys, own) == keys.end()) keys.push_back(own);
            }
            account.record.keys = keys;
            for (const int each : kept->second.keys) m_KeyOwners.try_emplace(each, account.user.uid);
            // Where the account has a vote of its own, the kept one still counts, and nobody can take it back.
            if (const auto vote = m_KeptVotes.extract(kept->second.votes)) {
                (account.vote == 0 ? account.vote : m_Orphans.emplace_back()) = vote.mapped();
            }
            m_Kept.erase(kept);
        }
        m_Person[PersonOf(key)] = PersonOf(account);
    }

    int Coins(Account& account) { return Routed(account.user).Data().coins; }

    void SignIn() {
        const int person = int(Below(kPeople));
        const int identity = int(Below(m_Identities[person]));
        TestUser user = m_Client.SignIn("person" + std::to_string(person), kProviders[identity]);
        if (Account* held = HolderOf(person, identity)) {
            held->user = user;
            return;
        }
        if (Account* returned = ReturnedTo(person, identity)) {
            if (returned->user.uid == user.uid) {
                returned->user = user;
                returned->identities.insert(identity);
                TakeOver(*returned, identity);
                return;
            }
            Fault("a credential of person " + std::to_string(PersonOf(*returned)) + " made a second account");
        }
        m_Accounts.push_back({user, person, {identity}, {}});
        TakeOver(m_Accounts.back(), identity);
    }

    /// Mostly a credential whose account was removed, so that the person's two accounts meet in one.
    void Link() {
        Account* account = Any();
        if (!account) return;
        int identity = int(Below(m_Identities[account->person]));
        for (const auto& [kept, record] : m_Kept) {
            if (kept / 3 == account->person && Below(4) > 0) identity = kept % 3;
        }
        if (HolderOf(account->person, identity)) return;
        const Account* returned = ReturnedTo(account->person, identity);
        const Reply linked = m_Client.Post(
            "/v1/auth/link", m_Client.Credential("person" + std::to_string(account->person), kProviders[identity]),
            Bearer(Routed(account->user).idToken));
        if (returned && returned != account) {
            ASSERT_EQ(linked.status, 409) << "another account of the person answers to what was kept";
            return;
        }
        ASSERT_EQ(linked.status, 200) << linked.body;
        const json::object answer = linked.Object();
        account->user.idToken = answer.at("idToken").as_string().c_str();
        account->user.refreshToken = answer.at("refreshToken").as_string().c_str();
        account->identities.insert(identity);
        TakeOver(*account, identity);
    }

    void Remove() {
        Account* account = Any();
        if (!account) return;
        Routed(account->user).Call("removeAccount");
        account->record.votes = -1;
        if (account->vote != 0) {
            account->record.votes = m_Removals;
            m_KeptVotes[m_Removals] = account->vote;
        }
        ++m_Removals;
        if (account->record.keys.empty()) account->record.keys.push_back(m_Keys++);
        std::erase_if(m_KeyOwners, [&](const auto& owner) { return owner.second == account->user.uid; });
        for (const int identity : account->identities) m_Kept[account->person * 3 + identity] = account->record;
        m_Removed.push_back(account->user.uid);
        const std::string uid = account->user.uid;
        std::erase_if(m_Accounts, [&](const Account& each) { return each.user.uid == uid; });
    }

    /// To an account that was not invited yet, mostly from one of the hosts; or the other way round of an invite that
    /// was paid. The hosts are invited only the other way round, so that they are still there to be invited then.
    void Invite(bool back) {
        const auto accountOf = [&](const std::function<bool(const Account&)>& fits) -> Account* {
            std::vector<Account*> found;
            for (Account& account : m_Accounts) {
                if (fits(account)) found.push_back(&account);
            }
            return found.empty() ? nullptr : found[Below(found.size())];
        };
        const bool byHost = Below(3) > 0;
        Account* from = accountOf([&](const Account& account) { return !byHost || account.person < kHosts; });
        Account* to =
            accountOf([](const Account& account) { return account.person >= kHosts && !account.record.invited; });
        if (back && !m_Invites.empty()) {
            auto paid = m_Invites.begin();
            std::advance(paid, Below(m_Invites.size()));
            from = accountOf([&](const Account& account) { return PersonOf(account) == PersonOf(paid->second); });
            to = accountOf([&](const Account& account) {
                return PersonOf(account) == PersonOf(paid->first) && !account.record.invited;
            });
        }
        if (!from || !to || PersonOf(*from) == PersonOf(*to)) return;
        const int before = Coins(*to);
        const Reply reply = m_Client.Postback("invites", {{"id", "invite " + std::to_string(++m_Postbacks)},
                                                          {"uid", to->user.uid},
                                                          {"referrer", from->user.uid},
                                                          {"packageId", "com.nolvatech.morvint"}});
        if (reply.status != 200 || Coins(*to) == before) return;
        if (to->record.invited) Fault("person " + std::to_string(PersonOf(*to)) + " was invited again");
        for (const auto& [inviter, invited] : m_Invites) {
            if (PersonOf(inviter) == PersonOf(*to) && PersonOf(invited) == PersonOf(*from))
                Fault("an invite paid both ways between people " + std::to_string(PersonOf(*from)) + " and " +
                      std::to_string(PersonOf(*to)));
        }
        to->record.invited = true;
        m_Invites.insert({PersonOf(*from), PersonOf(*to)});
    }

    void Claim() {
        Account* account = Any();
        if (!account || Routed(account->user).Call("claimPromoCode", {{"code", "ONCE"}}).contains("error")) return;
        if (account->record.code) Fault("person " + std::to_string(PersonOf(*account)) + " claimed the code again");
        account->record.code = true;
    }

    void Vote() {
        Account* account = Any();
        if (!account) return;
        const int vote = int(Below(3)) - 1;
        Routed(account->user).Call("voteReview", {{"groupName", "moonmine"}, {"reviewId", m_Review}, {"vote", vote}});
        account->vote = vote;
    }

    void Quiz() {
        Account* account = Any();
        if (!account) return;
        const int progress = int(Below(3)) + 1;
        if (Routed(account->user).Call("reportQuizV2", {{"progress", progress}}).contains("error")) return;
        Record& record = account->record;
        record.Roll(m_Server.Now());
        if (progress != record.milestones + 1)
            Fault("person " + std::to_string(PersonOf(*account)) + " was paid milestone " + std::to_string(progress) +
                  " after " + std::to_string(record.milestones));
        record.milestones = progress;
    }

    void Watch() {
        Account* account = Any();
        if (!account) return;
        const int before = Coins(*account);
        m_Client
            .Postback("ads", {{"id", "view " + std::to_string(++m_Postbacks)},
                              {"uid", account->user.uid},
                              {"placement", "ExtraCoins"},
                              {"packageId", "com.nolvatech.morvint"}})
            .Ok();
        if (Coins(*account) == before) return;
        Record& record = account->record;
        record.Roll(m_Server.Now());
        if (record.videosToday >= kVideosADay || record.videosThisHour >= kVideosAnHour)
            Fault("person " + std::to_string(PersonOf(*account)) + " was paid a video beyond the day's or hour's cap");
        ++record.videosToday;
        ++record.videosThisHour;
    }

    void DesktopCode() {
        Account* account = Any();
        if (!account) return;
        const json::value code = Routed(account->user).Call("createDesktopCode").at("code");
        const int before = Coins(*account);
        m_Client.Post("/sandbox/desktop/codes", {{"code", code}}).Ok();
        if (Coins(*account) == before) return;
        if (account->record.desktopCode)
            Fault("person " + std::to_string(PersonOf(*account)) + " was paid the desktop code again");
        account->record.desktopCode = true;
    }

    void Buy() {
        Account* account = Any();
        if (!account) return;
        m_Client.GiveCoins(account->user, 200);
        TestUser robux = Routed(account->user);
        robux.edition = AppVariant::Roblox;
        if (robux.Call("purchaseRobux", {{"amount", 10}, {"price", 120}}).contains("error")) return;
        if (m_Server.Now() - account->record.purchase < kDay)
            Fault("person " + std::to_string(PersonOf(*account)) + " bought again within the pause");
        account->record.purchase = m_Server.Now();
    }

    TestServer& m_Server;
    const TestClient& m_Client;
    TestServer* m_Other;
    std::mt19937 m_Random;
    std::vector<int> m_Identities;  // how many each person has
    std::vector<int> m_Person;      // by identity, person * 3 + provider: the one that it joined
    std::vector<Account> m_Accounts;
    std::map<int, Record> m_Kept;             // by identity
    std::set<std::pair<int, int>> m_Invites;  // the people who invited, and who were invited, as they were then
    std::map<int, int> m_KeptVotes;           // by the removal that kept them, until they are taken over
    std::vector<int> m_Orphans;               // kept votes that met one of the account's own
    int m_Removals = 0;
    int m_Keys = 0;
    std::map<int, std::string> m_KeyOwners;  // the account that answers to a key
    std::vector<std::string> m_Removed;
    std::vector<std::string> m_Faults;
    std::string m_Review;
    int m_Postbacks = 0;
    int m_LastRefresh = 0;
};

/// A person removes an account that held two credentials, and signs in with one of them: the other joins that account.
TEST_F(People, ACredentialOfARemovedAccountJoinsThePersonsAccountThatCameBack) {
    const auto quiz = [](TestUser who, int progress) { return who.Call("reportQuizV2", {{"progress", progress}}); };
    const auto link = [&](const TestUser& who, const char* subject, const char* provider) {
        return client.Post("/v1/auth/link", client.Credential(subject, provider), Bearer(who.idToken));
    };

    TestUser ann = client.SignIn("ann");
    link(ann, "ann", "apple.com").Ok();
    EXPECT_FALSE(quiz(ann, 1).contains("error"));
    ann.Call("removeAccount");

    TestUser google = client.SignIn("ann");
    EXPECT_FALSE(quiz(google, 2).contains("error"));
    // Her account that came back holds the credential now, as if it had linked it, and nobody else can link it.
    const TestUser other = client.SignIn("ann", "facebook.com");
    const Reply taken = link(other, "ann", "apple.com");
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.Object().at("code"), 10);

    TestUser apple = client.SignIn("ann", "apple.com");
    EXPECT_EQ(apple.uid, google.uid);
    EXPECT_EQ(quiz(apple, 2), Refused("QUIZ_WRONG_STEP_ERROR"));
    EXPECT_FALSE(quiz(apple, 3).contains("error"));
    EXPECT_EQ(apple.Data().identities, QStringList({"google.com", "apple.com"}));

    // An account holds one credential of each provider, so one that has linked another stays without that one.
    TestUser dan = client.SignIn("dan");
    link(dan, "dan", "apple.com").Ok();
    dan.Call("removeAccount");
    dan = client.SignIn("dan");
    link(dan, "dan's other", "apple.com").Ok();
    EXPECT_EQ(client.Post("/v1/auth/signin", client.Credential("dan", "apple.com")).status, 409);
}

/// The person's two credentials sign in at once, on two processes on PostgreSQL, and end in one account.
TEST_F(People, TwoCredentialsOfARemovedAccountSigningInAtOnceMakeOneAccount) {
    const TestClient second(other ? *other : server);
    for (int round = 0; round < 8; ++round) {
        const std::string person = "cal" + std::to_string(round);
        TestUser cal = client.SignIn(person);
        client.Post("/v1/auth/link", client.Credential(person, "apple.com"), Bearer(cal.idToken)).Ok();
        cal.Call("removeAccount");

        std::latch start(2);
        const auto signIn = [&](const TestClient& by, const char* provider) {
            return std::async(std::launch::async, [&, provider] {
                start.arrive_and_wait();
                return by.SignIn(person, provider).uid;
            });
        };
        std::future<std::string> google = signIn(client, "google.com");
        std::future<std::string> apple = signIn(second, "apple.com");
        const std::string uid = google.get();
        EXPECT_EQ(apple.get(), uid) << "round " << round;
        EXPECT_EQ(TestUser(client.SignIn(person, "apple.com")).Data().identities.size(), 2u);
    }
}

TEST_F(People, ASeededRunOfPeopleGivesEachOnceOnlyGrantOnceAPersonAndKeepsNothingOfARemovedAccount) {
    constexpr int kSteps = 800;
    const char* const seed = std::getenv("PEOPLE_SEED");
    PeopleRun run(server, client, other ? &*other : nullptr, seed ? unsigned(std::stoul(seed)) : 1);
    run.Start();
    for (int step = 0; step < kSteps && !HasFatalFailure(); ++step) run.Step();
    EXPECT_THAT(run.Check(), testing::IsEmpty());
}

}  // namespace
}  // namespace server
