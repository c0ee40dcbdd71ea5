#pragma once

#include "tests/server/support/TestServer.h"
#include "tests/server/support/Wire.h"

namespace server {

inline Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

/// A signed-in user. Its requests renew the ID token when the test has moved the clock past its end.
struct TestUser {
    TestUser(uint16_t port, const json::object& account);

    Reply Send(const std::string& method, const std::string& target, const std::string& body = "",
               Headers headers = {});

    /// The function's answer or refusal. It throws for any other status, and for a refusal whose tag the app could not
    /// show: one that is no text key, or whose text has a placeholder.
    json::object Call(const std::string& function, json::object args = {}, Headers headers = {});
    /// The same request, unchecked.
    Reply TryCall(const std::string& function, json::object args = {}, Headers headers = {});

    /// `path` may end in a query.
    json::value Read(const std::string& path) { return Send("GET", "/v1/db/" + path).Ok().Json(); }
    UserNode::Data Data() { return FromJson<UserNode::Data>(Read(Node("data"))); }
    /// "Users/{uid}/" and `below`.
    std::string Node(const std::string& below) const { return "Users/" + uid + '/' + below; }

    /// A live connection on which "auth" has been sent.
    LiveClient Live() const;
    void Refresh();

    uint16_t port;
    std::string uid;
    std::string idToken;
    std::string refreshToken;
    AppVariant edition = AppVariant::CSGO;  // gives the calls' "packageId"
};

/// The rest of the world, as the server sees it: new users, the senders of postbacks and the operator. Helpers that
/// answer no Reply throw when the server says no.
class TestClient {
public:
    explicit TestClient(const TestServer& server) : m_Server(server) {}

    Reply Get(const std::string& target, Headers headers = {}) const;
    Reply Post(const std::string& target, const json::object& body, Headers headers = {}) const;

    TestUser Guest(AppVariant edition = AppVariant::CSGO) const;
    /// Signs in through the sandbox's identity provider.
    TestUser SignIn(const std::string& subject, const std::string& provider = "google.com") const;
    /// `{provider, token}`, for "signin" and "link".
    json::object Credential(const std::string& subject, const std::string& provider = "google.com") const;

    /// Signed as that sender would sign it.
    Reply Postback(const std::string& sender, const json::object& body) const;
    /// Pays by the real road: a task's postback, and its claim.
    void GiveCoins(TestUser& user, int coins) const;

    Reply AsOperator(const std::string& method, const std::string& target, const std::string& body = "") const;
    json::value OperatorRead(const std::string& path) const;
    void OperatorWrite(const std::string& path, const json::value& value) const;

private:
    const TestServer& m_Server;
};

}  // namespace server
