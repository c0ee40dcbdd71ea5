/*
 * Exercises accounts, sessions and tokens over a test server's HTTP routes, and looks into its
 * tree and database files where an answer alone would not prove enough. Most tests sign users in
 * with sandbox credentials, then link, refresh, sign out or remove them and try the old tokens
 * again. A 401 means that a token or credential is refused, a 409 that a link conflicts. Provider
 * makes signed tokens, to test sign-in through a configured provider.
 */
#include <fstream>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "server/Backend.h"
#include "server/accounts/Accounts.h"
#include "server/base/Files.h"
#include "server/storage/Sqlite.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class Accounts : public ServerTest {
protected:
    // Some tests expect no Users node at all, so the tree must start without users that they did
    // not make.
    Accounts() : ServerTest({.demoNodes = false}) {}

    // The path is the user's but the token may be anyone's, which lets a test try a foreign or
    // expired one on the same node.
    int StatusWith(const TestUser& user, const std::string& token) const {
        return client.Get("/v1/db/" + user.Node("data"), Bearer(token)).status;
    }
    // The reply is handed back unchecked, because several tests want the refusal.
    Reply Link(const TestUser& user, const json::object& credential) const {
        return client.Post("/v1/auth/link", credential, Bearer(user.idToken));
    }
    int RefreshStatus(const std::string& token) const {
        return client.Post("/v1/auth/refresh", {{"refreshToken", token}}).status;
    }
};

TEST_F(Accounts, AGuestWhoLinksAProviderSignsInToTheSameAccount) {
    TestUser guest = client.Guest();
    EXPECT_EQ(guest.Read(guest.Node("data/coins")), 0);

    json::object credential = client
                                  .Post("/sandbox/identity", Json(R"({"provider": "google.com", "subject": "g1",
        "name": "Ada", "email": "ada@example.com", "picture": "https://example.com/ada.png"})")
                                                                 .as_object())
                                  .Object();
    // The provider is added by hand before the sandbox's answer is sent on as a credential.
    credential["provider"] = "google.com";
    EXPECT_EQ(Link(guest, credential).Object().at("providers"), Json(R"([{"providerId": "google.com", "uid": "g1",
        "displayName": "Ada", "email": "ada@example.com", "photoURL": "https://example.com/ada.png"}])"));

    EXPECT_EQ(client.SignIn("g1").uid, guest.uid);
    // An account is found by provider and subject together, so the same "g1" at another provider
    // is someone else.
    EXPECT_NE(client.SignIn("g1", "facebook.com").uid, guest.uid);
    EXPECT_EQ(guest.Data().identities, QStringList{"google.com"});
}

TEST_F(Accounts, ACredentialHasOneAccountAndAnAccountOneCredentialOfEachProvider) {
    // Eight first sign-ins race to create the account, and must all end up with the one that won.
    const auto uids = AtOnce(8, [&] { return client.SignIn("taken").uid; });
    EXPECT_THAT(uids, testing::Each(uids.front()));

    TestUser guest = client.Guest();
    const Reply taken = Link(guest, client.Credential("taken"));
    EXPECT_EQ(taken.status, 409);
    // Both refusals here are 409. Code 10 marks a credential that belongs to another account; it
    // is absent when this account already has one of that provider.
    EXPECT_EQ(taken.Object().at("code"), 10);
    EXPECT_TRUE(guest.Data().identities.isEmpty());

    Link(guest, client.Credential("first")).Ok();
    const Reply second = Link(guest, client.Credential("second"));
    EXPECT_EQ(second.status, 409);
    EXPECT_FALSE(second.Object().contains("code"));
}

TEST_F(Accounts, TokensExpireAreNotInterchangeableAndAreStoredOnlyAsDigests) {
    TestUser user = client.Guest();
    const TestUser other = client.Guest();
    // A token starts with its owner's uid. This one joins the user's uid to the tail of another
    // user's valid token, so both halves are real but do not match.
    const std::string stolenTail = user.uid + other.idToken.substr(other.uid.size());
    for (const std::string& forged : {user.uid, user.idToken + 'x', stolenTail, user.refreshToken, std::string("../.")})
        EXPECT_EQ(StatusWith(user, forged), 401) << forged;
    // The reverse of the refresh token tried above: an ID token cannot renew a session.
    EXPECT_EQ(RefreshStatus(user.idToken), 401);

    // An ID token is already refused when exactly an hour old, while the refresh token still
    // works.
    server.Advance(1h);
    EXPECT_EQ(StatusWith(user, user.idToken), 401);
    user.Refresh();
    EXPECT_EQ(StatusWith(user, user.idToken), 200);

    // Only the part after the uid is searched for, since a search for the whole token would miss a
    // tail stored apart from its uid.
    for (const auto& file : std::filesystem::directory_iterator(server.GetSettings().dataDir))
        EXPECT_EQ(ReadFile(file).value().find(user.refreshToken.substr(user.uid.size())), std::string::npos);
}

TEST_F(Accounts, SigningOutEndsThatSessionAndItsLiveConnectionOnly) {
    const TestUser phone = client.SignIn("ada");
    const TestUser tablet = client.SignIn("ada");
    LiveClient live = phone.Live();
    live.Listen(1, phone.Node("data"));

    client.Post("/v1/auth/signout", {{"refreshToken", phone.refreshToken}}).Ok();
    EXPECT_EQ(live.Next().at("error"), "UNAUTHENTICATED");
    // An empty event after the error means that the connection has ended.
    EXPECT_TRUE(live.Next().empty());
    EXPECT_EQ(StatusWith(phone, phone.idToken), 401);
    EXPECT_EQ(RefreshStatus(phone.refreshToken), 401);
    EXPECT_EQ(StatusWith(tablet, tablet.idToken), 200);
}

TEST_F(Accounts, ALinkReplacesTheSessionsRefreshTokenAndSigningOutEndsEveryTokenOfTheSession) {
    TestUser guest = client.Guest();
    guest.Refresh();  // a session that has renewed its ID token once already
    const std::string firstIdToken = guest.idToken;
    guest.Refresh();
    const TestUser laptop = client.SignIn("ada");
    LiveClient live = guest.Live();
    live.Listen(1, guest.Node("userManaged"));

    const Reply taken = Link(guest, client.Credential("ada"));
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(RefreshStatus(guest.refreshToken), 200) << "a refused link changes nothing";

    // The link answers with a new set of tokens for the same session; the old refresh token ends
    // at once, the ID tokens do not.
    const TestUser linked(server.Port(), Link(guest, client.Credential("grace")).Ok().Object());
    EXPECT_EQ(linked.uid, guest.uid);
    EXPECT_NE(linked.refreshToken, guest.refreshToken);
    EXPECT_EQ(RefreshStatus(guest.refreshToken), 401);
    for (const std::string& token : {firstIdToken, guest.idToken, linked.idToken})
        EXPECT_EQ(StatusWith(guest, token), 200) << "an ID token lives until it expires";

    client.Post("/v1/auth/signout", {{"refreshToken", linked.refreshToken}}).Ok();
    EXPECT_EQ(live.Next().at("error"), "UNAUTHENTICATED");
    // The ID tokens from before the link end as well, though the sign-out named only the refresh
    // token that came after it.
    for (const std::string& token : {firstIdToken, guest.idToken, linked.idToken})
        EXPECT_EQ(StatusWith(guest, token), 401);
    for (const std::string& token : {guest.refreshToken, linked.refreshToken}) EXPECT_EQ(RefreshStatus(token), 401);
    EXPECT_EQ(StatusWith(laptop, laptop.idToken), 200) << "other sessions are not the link's";
}

TEST_F(Accounts, ARefreshTokenThatALinkReplacedCanOnlySignOutTheSessionInItsPlace) {
    // The phone heard the answer of neither link, so it holds its first tokens still.
    const TestUser phone = client.SignIn("ada");
    const TestUser tablet = client.SignIn("ada");
    LiveClient live = phone.Live();
    live.Listen(1, phone.Node("userManaged"));
    const TestUser first(server.Port(), Link(phone, client.Credential("ada", "facebook.com")).Ok().Object());
    // The second link can still use the phone's first ID token, because a link leaves those alive.
    const TestUser second(server.Port(), Link(phone, client.Credential("ada", "apple.com")).Ok().Object());

    EXPECT_EQ(RefreshStatus(phone.refreshToken), 401);
    EXPECT_EQ(RefreshStatus(first.refreshToken), 401);
    EXPECT_EQ(StatusWith(phone, phone.refreshToken), 401);

    // The phone's refresh token was replaced twice and can no longer renew anything, but it must
    // still lead to the session that took its place.
    client.Post("/v1/auth/signout", {{"refreshToken", phone.refreshToken}}).Ok();
    for (const TestUser* session : {&phone, &first, &second}) {
        EXPECT_EQ(StatusWith(phone, session->idToken), 401);
        EXPECT_EQ(RefreshStatus(session->refreshToken), 401);
    }
    EXPECT_EQ(StatusWith(tablet, tablet.idToken), 200);
    // This refresh also gives the tablet its second ID token, which the count of 3 below includes.
    EXPECT_EQ(RefreshStatus(tablet.refreshToken), 200);
    const json::value left = server.GetBackend().Read(
        [&](TreeReader& tree) { return tree.Get(Path("System/Tokens") / ToQString(phone.uid)); });
    EXPECT_EQ(left.as_object().size(), 3)
        << "the tablet's refresh token and its two ID tokens, and nothing of the phone's";
    EXPECT_EQ(live.Next().at("error"), "UNAUTHENTICATED");
}

TEST_F(Accounts, RemovalEndsTheTokensAndFreesTheCredential) {
    TestUser user = client.SignIn("ada");
    client.GiveCoins(user, 40);
    server.Write([&](Transaction& tx) { RemoveAccount(tx, ToQString(user.uid)); });

    EXPECT_EQ(StatusWith(user, user.idToken), 401);
    EXPECT_EQ(RefreshStatus(user.refreshToken), 401);
    // The node goes with its last user. This has to be read before the next sign-in, which creates
    // a user again.
    EXPECT_EQ(client.OperatorRead("Users"), nullptr);
    EXPECT_NE(client.SignIn("ada").uid, user.uid);
}

TEST_F(Accounts, ARemovedAccountLeavesNoCopyInTheFilesOfSqliteSoonAfter) {
    if (!server.GetSettings().databaseUrl.empty()) GTEST_SKIP() << "PostgreSQL keeps its own log";
    json::object credential =
        client
            .Post("/sandbox/identity",
                  {{"provider", "google.com"}, {"subject", "wren"}, {"email", "wren.marsh@mail.example"}})
            .Ok()
            .Object();
    credential["provider"] = "google.com";
    TestUser user(server.Port(), client.Post("/v1/auth/signin", credential).Ok().Object());
    const std::vector<std::string> personal = {"wren.marsh@mail.example", "fcm-Wq7TnVfZ", "Wr3nTr4de"};
    // Repeated writes leave older copies of the profile behind in the files, beside the current
    // one.
    for (int turn = 0; turn < 20; ++turn) {
        const json::object profile{{"fcmToken", "fcm-Wq7TnVfZ"}, {"version", std::to_string(turn)}};
        user.Send("PUT", "/v1/db/" + user.Node("userManaged"), JsonText(profile)).Ok();
    }
    user.Call("setTradeUrl", {{"tradeURL", "https://steamcommunity.com/tradeoffer/new/?partner=7&token=Wr3nTr4de"}});
    // The strings must be found before the removal, or finding none afterwards would prove
    // nothing.
    ASSERT_FALSE(HeldInFiles(personal, 0ms).empty());

    // Others write and read all the while, so that the log is seldom idle, though too little to fill it in time.
    std::atomic<bool> done = false;
    // Declared after done, so the threads are joined before the flag they read is destroyed.
    std::vector<std::jthread> others;
    for (const char* name : {"kim", "lou"}) {
        // The sign-in happens in the capture, on the test's own thread, before the new thread
        // starts.
        others.emplace_back([&, other = client.SignIn(name)]() mutable {
            // The limit on turns lets the threads end even if a failure leaves the test before
            // done is set.
            for (int turn = 0; !done && turn < 5'000; ++turn) {
                const json::object profile{{"version", std::to_string(turn)}};
                other.Send("PUT", "/v1/db/" + other.Node("userManaged"), JsonText(profile)).Ok();
                other.Data();
                std::this_thread::sleep_for(2ms);
            }
        });
    }
    user.Call("removeAccount");
    const auto held = HeldInFiles(personal, 3s);
    done = true;
    EXPECT_THAT(held, testing::IsEmpty());
}

// A guest's refusals are remembered too, and cost nothing but a new key each.
TEST_F(Accounts, WhatARemovalOfAUserWithManyAnswersLeavesThePruneTakes) {
    if (!server.GetSettings().databaseUrl.empty()) GTEST_SKIP() << "PostgreSQL removes them all at once";
    TestUser user = client.Guest();
    const json::object opening{{"caseID", "none"}, {"forRewarded", false}};
    // A new key each time makes every refusal a separate stored answer, 1200 in all.
    for (int n = 0; n < 1200; ++n) {
        ASSERT_TRUE(
            user.TryCall("openCase", opening, {{"Idempotency-Key", std::to_string(n)}}).Object().contains("error"));
    }
    // Counts in the database file over a connection of its own, since the answers are rows of a
    // table.
    const auto answersOfUser = [&] {
        sqlite::Connection db(server.GetSettings().dataDir / "morvint.sqlite");
        auto rows = db.Query("SELECT count(*) FROM answers WHERE uid = ?", user.uid);
        rows.Next();
        return rows.Integer(0);
    };
    ASSERT_EQ(answersOfUser(), 1200);

    user.Call("removeAccount");
    // The removal itself took 500 of the 1200 rows; the other 700 wait for the jobs.
    EXPECT_EQ(answersOfUser(), 700);
    server.RunJobs();
    EXPECT_EQ(answersOfUser(), 0);
}

/// A sign-in provider with an RSA key, as the real ones have.
class Provider {
public:
    // The modulus and exponent in base64url, the form in which a JSON Web Key carries them.
    json::object PublicKey() const {
        return {{"n", Number(OSSL_PKEY_PARAM_RSA_N)}, {"e", Number(OSSL_PKEY_PARAM_RSA_E)}};
    }

    // Builds header.claims.signature. The algorithm changes only what the header says: the
    // signature is made with RSA and SHA-256 even for "none", so a test that wants it gone must
    // cut it off.
    std::string Token(const json::object& claims, const char* algorithm = "RS256") const {
        const std::string text =
            Base64Url(JsonText(json::object{{"alg", algorithm}})) + '.' + Base64Url(JsonText(claims));
        unsigned char signature[kBytes];
        // Goes in as the room in the buffer and comes out as the signature's length.
        size_t size = kBytes;
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_Key.get());
        EVP_DigestSign(context, signature, &size, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        EVP_MD_CTX_free(context);
        return text + '.' + Base64Url(std::string(signature, signature + size));
    }

private:
    // The size of the modulus and of a signature: 8 * 256 makes a key of 2048 bits.
    static constexpr size_t kBytes = 256;

    std::string Number(const char* name) const {
        // Has to start as null, so that OpenSSL allocates the number; it is then ours to free.
        BIGNUM* number = nullptr;
        EVP_PKEY_get_bn_param(m_Key.get(), name, &number);
        unsigned char bytes[kBytes];
        // Writes the bytes from the highest down without leading zeros, so an exponent of 65537
        // takes three: 1, 0, 1.
        const int size = BN_bn2bin(number, bytes);
        BN_free(number);
        return Base64Url(std::string(bytes, bytes + size));
    }

    std::shared_ptr<EVP_PKEY> m_Key{EVP_RSA_gen(8 * kBytes), EVP_PKEY_free};
};

TEST_F(Accounts, AProvidersTokenIsCheckedForKeyIssuerAudienceExpiryAndNonce) {
    const Provider apple;
    const std::filesystem::path file = server.GetSettings().dataDir / "providers.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the restart.
    std::ofstream(file) << json::array{json::object{{"provider", "apple.com"},
                                                    {"issuer", "https://id.example"},
                                                    {"audience", "our-app"},
                                                    {"keys", json::array{apple.PublicKey()}}}};
    // The path is captured by value because the callback stays in the server's options after this
    // scope.
    server.Options().configure = [file](Settings& settings) { settings.identityProvidersFile = file; };
    server.Restart();

    // The token carries the nonce's hash while the sign-in sends the raw value, so the server has
    // to hash before it compares.
    const json::object claims = {{"iss", "https://id.example"},
                                 {"aud", "our-app"},
                                 {"sub", "a1"},
                                 {"exp", server.Now() + 60},
                                 {"nonce", Sha256Hex("raw")}};
    const auto signIn = [&](const std::string& token, const char* provider = "apple.com", const char* nonce = "raw") {
        return client.Post("/v1/auth/signin", {{"provider", provider}, {"token", token}, {"nonce", nonce}});
    };

    // Each row spoils one claim of a token that is otherwise valid and properly signed. An expiry
    // equal to the present is already too late, and a nonce left unhashed does not match.
    const std::pair<const char*, json::value> faults[] = {
        {"iss", "https://other.example"}, {"aud", "their-app"}, {"exp", server.Now()}, {"exp", nullptr},
        {"nbf", server.Now() + 600},      {"nonce", "raw"},     {"nonce", nullptr},    {"sub", ""},
    };
    for (const auto& [claim, value] : faults) {
        json::object faulty = claims;
        faulty[claim] = value;
        EXPECT_EQ(signIn(apple.Token(faulty)).status, 401) << faulty;
    }
    const std::string token = apple.Token(claims);
    const std::string unsecured = apple.Token(claims, "none");
    EXPECT_EQ(signIn(Provider().Token(claims)).status, 401);
    // Keeps the last dot and drops what follows, which leaves an unsigned token with an empty
    // third part.
    EXPECT_EQ(signIn(unsecured.substr(0, unsecured.rfind('.') + 1)).status, 401);
    EXPECT_EQ(signIn("a.b").status, 401);
    EXPECT_EQ(signIn(token, "google.com").status, 401);
    EXPECT_EQ(signIn(token, "apple.com", "").status, 401);
    // No refusal may have created an account on the way; the valid sign-in comes after this check
    // for that reason.
    EXPECT_EQ(client.OperatorRead("Users"), nullptr);

    const TestUser real(server.Port(), signIn(token).Ok().Object());
    EXPECT_NE(client.SignIn("a1", "apple.com").uid, real.uid) << "the sandbox must not vouch for a real user";
}

TEST_F(Accounts, WithoutTheSandboxItsRoutesAndTokensAreRefused) {
    // Fetched while the sandbox is still on, since its route is gone after the restart.
    const json::object credential = client.Credential("ada");
    server.Options().configure = [](Settings& settings) { settings.sandbox = false; };
    server.Restart();

    EXPECT_EQ(client.Post("/v1/auth/signin", credential).status, 401);
    EXPECT_EQ(client.Post("/sandbox/identity", {{"provider", "google.com"}, {"subject", "ada"}}).status, 404);
    // Signing in as a guest does not depend on the sandbox, so the postback names a real user and
    // the 404 is about the route.
    EXPECT_EQ(client.Post("/sandbox/postbacks/Fyber", {{"id", "a"}, {"uid", client.Guest().uid}, {"coins", 1}}).status,
              404);
    for (const char* page :
         {"/sandbox/files/cases/gem.png", "/sandbox/morvint_raffles/", "/sandbox/help/endReview.html"})
        EXPECT_EQ(client.Get(page).status, 404) << page;
}

}  // namespace
}  // namespace server
