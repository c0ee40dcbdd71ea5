#pragma once

#include "tests/server/support/TestClient.h"

namespace server {

/// Feeds arbitrary bytes to a real server, in the name of a signed-in user. In an input, "$UID" and "$TOKEN" stand for
/// that user's, and "$OTHER" for the id of a user whose data must never come out.
///
/// | Target | An input is |
/// |---|---|
/// | request | the bytes of a connection |
/// | call | a function's name, and from the next line on its arguments |
/// | path | a node's path to read; and to write, when a body follows on the next line |
/// | query | a collection's number in one byte, then the text after the "?" |
/// | live | messages, one per line |
class FuzzTargets {
public:
    FuzzTargets();

    /// Throws when the server fails, gives away the other user's data, or changes that user's balance.
    void Run(const std::string& target, std::string_view input);

private:
    void Request(const std::string& input);
    void Call(const std::string& input);
    void Path(const std::string& input);
    void Query(const std::string& input);
    void Live(const std::string& input);

    void Send(const std::string& method, const std::string& target, const std::string& body = "");
    void RenewUser();

    TestServer m_Server;
    TestClient m_Client{m_Server};
    TestUser m_Other = m_Client.Guest();
    std::optional<TestUser> m_User;
    std::optional<HttpClient> m_Connection;
    int m_Inputs = 0;
};

}  // namespace server
