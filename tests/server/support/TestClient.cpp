/*
 * Sends a test server the requests of users, postback senders and the operator. TestClient creates
 * the users and signs or authorizes the outside requests, while a TestUser holds its own port and
 * tokens and routes its requests through Send. Transport errors and statuses are raised by Fetch
 * and Ok; a refusal inside a 200 answer is left to the caller.
 */
#include "tests/server/support/TestClient.h"

#include "server/base/Crypto.h"
#include "server/base/Files.h"
#include "server/postbacks/Postback.h"

namespace server {
namespace {

std::string TextField(const json::object& object, std::string_view key) {
    return std::string(object.at(key).as_string());
}

bool AppCanShow(const std::string& tag) {
    // The app knows these two forms, and completes them by itself.
    if (tag == "SERVER_ERROR" || tag.starts_with("RAW_TEXT:")) return true;

    // Read once. The newline in front lets the first line be found like the others, as the search
    // is for a newline, the tag and a colon.
    static const std::string table = '\n' + ReadFile(DemoContentDir() / "../assets/texts/English.txt").value();
    const size_t line = table.find('\n' + tag + ':');
    // The text must have no "[1]" before its line ends. In "\nFULL:Wait [1]\nGONE:Sorry\n", FULL
    // has it at 11 and its line's end at 14, so it fails. GONE finds none, and npos is beyond any
    // end.
    return line != std::string::npos && table.find("[1]", line) >= table.find('\n', line + 1);
}

}  // namespace

TestUser::TestUser(uint16_t port, const json::object& account)
    : port(port),
      uid(TextField(account, "uid")),
      idToken(TextField(account, "idToken")),
      refreshToken(TextField(account, "refreshToken")) {}

Reply TestUser::Send(const std::string& method, const std::string& target, const std::string& body, Headers headers) {
    const auto send = [&] {
        // Set on each attempt, so that the second one carries the renewed token.
        headers["Authorization"] = "Bearer " + idToken;
        return Fetch(port, method, target, body, headers);
    };
    const Reply reply = send();
    if (reply.status != 401) return reply;
    try {
        Refresh();
    } catch (const std::runtime_error&) {
        // When the renewal is refused too, the caller gets the first 401 rather than an exception,
        // and a test can check for it.
        return reply;
    }
    return send();
}

void TestUser::Refresh() {
    const std::string body = JsonText(json::object{{"refreshToken", refreshToken}});
    idToken = TextField(Fetch(port, "POST", "/v1/auth/refresh", body).Ok().Object(), "idToken");
}

Reply TestUser::TryCall(const std::string& function, json::object args, Headers headers) {
    // emplace leaves a key that is already there, so a test can send values of its own for these
    // three.
    args.emplace("platform", "android");
    args.emplace("packageId", ToJson(PackageId(edition)));
    args.emplace("rcParam", "");
    return Send("POST", "/v1/functions/us-central1/" + function, JsonText(args), std::move(headers));
}

json::object TestUser::Call(const std::string& function, json::object args, Headers headers) {
    json::object answer = TryCall(function, std::move(args), std::move(headers)).Ok().Object();
    // A refusal comes with status 200 and passes Ok, so it has to be looked for in the answer.
    if (answer.contains("error") && !AppCanShow(TextField(answer, "error"))) {
        throw std::runtime_error(function + " refused with a tag that the app cannot show: " + JsonText(answer));
    }
    return answer;
}

// Uses the token as it stands, without renewal, and does not wait for the reply to "auth".
LiveClient TestUser::Live() const {
    LiveClient live(port);
    live.Send({{"op", "auth"}, {"idToken", idToken}});
    return live;
}

Reply TestClient::Get(const std::string& target, Headers headers) const {
    return Fetch(m_Server.Port(), "GET", target, "", std::move(headers));
}

Reply TestClient::Post(const std::string& target, const json::object& body, Headers headers) const {
    return Fetch(m_Server.Port(), "POST", target, JsonText(body), std::move(headers));
}

TestUser TestClient::Guest(AppVariant edition) const {
    TestUser user(m_Server.Port(), Post("/v1/auth/guest", {}).Ok().Object());
    user.edition = edition;
    return user;
}

json::object TestClient::Credential(const std::string& subject, const std::string& provider) const {
    json::object credential =
        Post("/sandbox/identity", {{"provider", provider}, {"subject", subject}, {"name", subject}}).Ok().Object();
    credential["provider"] = provider;
    return credential;
}

TestUser TestClient::SignIn(const std::string& subject, const std::string& provider) const {
    return {m_Server.Port(), Post("/v1/auth/signin", Credential(subject, provider)).Ok().Object()};
}

Reply TestClient::Postback(const std::string& sender, const json::object& body) const {
    // The signature covers the exact text of the body. Post serializes the same object with the
    // same JsonText, and the two must stay alike.
    const std::string signature = PostbackSignature(m_Server.GetSettings().secrets, ToQString(sender), JsonText(body));
    return Post("/v1/postbacks/" + sender, body, {{"X-Signature", signature}});
}

void TestClient::GiveCoins(TestUser& user, int coins) const {
    // Shared by all clients in the process, so that each gift has an id of its own by which its
    // task is found.
    static std::atomic<int> gifts = 0;
    const std::string id = "gift " + std::to_string(++gifts);
    Postback("Fyber", {{"id", id}, {"uid", user.uid}, {"coins", coins}, {"offer", id}}).Ok();
    // The data has a name in the loop's head because the loop walks a member of it, which must
    // live until the end.
    for (const UserNode::Data data = user.Data(); const auto& [key, task] : data.lastTasks) {
        if (task.offer != ToQString(id)) continue;
        // A refused claim lets the search go on; running out of tasks throws.
        if (!user.Call("claimTaskReward", {{"task_id", key.toStdString()}}).contains("error")) return;
    }
    throw std::runtime_error("The coins could not be claimed");
}

Reply TestClient::AsOperator(const std::string& method, const std::string& target, const std::string& body) const {
    return Fetch(m_Server.Port(), method, target, body, Bearer(m_Server.GetSettings().secrets.operatorToken));
}

json::value TestClient::OperatorRead(const std::string& path) const {
    return AsOperator("GET", "/v1/db/" + path).Ok().Json();
}

void TestClient::OperatorWrite(const std::string& path, const json::value& value) const {
    AsOperator("PUT", "/v1/db/" + path, JsonText(value)).Ok();
}

}  // namespace server
