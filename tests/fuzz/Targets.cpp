/*
 * Turns a raw input into traffic for a running server and throws when an answer shows a failure or
 * the other user's secret. The constructor plants the secret and a known balance, then signs in
 * the acting user. Run fills in the placeholders, picks a target by name, and afterwards reads the
 * tree directly to compare the other user's balance. The server and its data are kept from one
 * input to the next.
 */
#include "tests/fuzz/Targets.h"

#include "server/Backend.h"

namespace server {
namespace {

// Planted in the other user's profile, in their trade URL and in a private operator node, then
// searched for literally in what comes back.
constexpr char kSecret[] = "Kq7vN2-private-to-the-other-user";
constexpr int kOthersCoins = 1234;
/// A user whose inventory has grown large slows everything down.
constexpr int kInputsPerUser = 2000;

// The characters in kept go out unescaped. With "" a slash in a function's name becomes %2F and
// stays inside one path segment.
std::string Encoded(const std::string& text, const char* kept) {
    return QByteArray::fromStdString(text).toPercentEncoding(kept).toStdString();
}

// Only the first line break splits: "a\nb\nc" gives "a" and "b\nc". Without one, the whole text is
// the first part and the rest is empty.
std::pair<std::string, std::string> FirstLineAndRest(const std::string& text) {
    const size_t end = text.find('\n');
    return {text.substr(0, end), end == std::string::npos ? "" : text.substr(end + 1)};
}

void CheckForLeak(const std::string& answer) {
    if (answer.find(kSecret) != std::string::npos) throw std::runtime_error("Another user's data came out: " + answer);
}

void Check(const Reply& reply) {
    if (reply.status == 500) throw std::runtime_error("The server failed");
    CheckForLeak(reply.body);
}

}  // namespace

FuzzTargets::FuzzTargets() : m_Server({.configure = [](Settings& settings) { settings.longestWait = {}; }}) {
    m_Client.GiveCoins(m_Other, kOthersCoins);
    m_Other.Send("PUT", "/v1/db/" + m_Other.Node("userManaged"), JsonText(json::object{{"email", kSecret}})).Ok();
    m_Server.Write([&](Transaction& tx) { tx.User(ToQString(m_Other.uid)).tradeURL = kSecret; });
    m_Client.OperatorWrite("Private/Secrets/one", kSecret);
    RenewUser();
}

// The name holds the input count, which Run raises before it renews, so each renewal signs in a
// new user: "user 0" first, "user 2000" after 2000 inputs.
void FuzzTargets::RenewUser() {
    m_User.emplace(m_Client.SignIn("user " + std::to_string(m_Inputs)));
    m_User->edition = m_Inputs % 2 ? AppVariant::Roblox : AppVariant::CSGO;
    m_Client.GiveCoins(*m_User, 10'000'000);
}

void FuzzTargets::Run(const std::string& target, std::string_view input) {
    static const std::map<std::string, void (FuzzTargets::*)(const std::string&)> targets = {
        {"request", &FuzzTargets::Request}, {"call", &FuzzTargets::Call}, {"path", &FuzzTargets::Path},
        {"query", &FuzzTargets::Query},     {"live", &FuzzTargets::Live},
    };
    QByteArray filled(input.data(), qsizetype(input.size()));
    filled.replace("$UID", m_User->uid).replace("$TOKEN", m_User->idToken).replace("$OTHER", m_Other.uid);
    (this->*targets.at(target))(filled.toStdString());

    const auto [userExists, othersCoins] = m_Server.GetBackend().Read([&](TreeReader& tree) {
        return std::pair(tree.Exists(server::Path::Parse(m_User->Node("data"))),
                         tree.Find<int>(server::Path::Parse(m_Other.Node("data/coins"))));
    });
    if (othersCoins != kOthersCoins) throw std::runtime_error("Another user's balance changed");
    // The increment stands first so that it runs for every input that gets this far. An input may
    // have removed the acting user's account, and the next one needs a live user.
    if (++m_Inputs % kInputsPerUser == 0 || !userExists) RenewUser();
}

void FuzzTargets::Send(const std::string& method, const std::string& target, const std::string& body) {
    if (!m_Connection) m_Connection.emplace(m_Server.Port());
    const Reply reply = m_Connection->Fetch(method, target, body, Bearer(m_User->idToken));
    if (reply.status == 0) throw std::runtime_error("The server closed without an answer");
    // The connection is reused until the server announces its end; the next Send then opens
    // another.
    if (reply.head.find("Connection: close") != std::string::npos) m_Connection.reset();
    Check(reply);
}

void FuzzTargets::Request(const std::string& input) {
    TcpClient connection(m_Server.Port());
    connection.Send(input);
    connection.FinishSending();
    const std::string answers = connection.ReadThrough("until the server closes");
    // One input may hold several requests, so the answers arrive joined together and a 500 is
    // looked for anywhere in them. The 200 merely means that none was found.
    Check({.status = answers.find("HTTP/1.1 500 ") == std::string::npos ? 200 : 500, .body = answers});
}

void FuzzTargets::Call(const std::string& input) {
    const auto [name, arguments] = FirstLineAndRest(input);
    Send("POST", "/v1/functions/us-central1/" + Encoded(name, ""), arguments);
}

void FuzzTargets::Path(const std::string& input) {
    const auto [path, body] = FirstLineAndRest(input);
    // Slashes and percent signs pass through, so an input can bring escapes of its own.
    const std::string target = "/v1/db/" + Encoded(path, "/%");
    if (!body.empty()) Send("PUT", target, body);
    Send("GET", target);
}

void FuzzTargets::Query(const std::string& input) {
    if (input.empty()) return;
    const std::string collections[] = {"Items",
                                       "Raffles",
                                       "LatestPayouts",
                                       "SurveyCenter/GroupsList/US",
                                       m_User->Node("data"),
                                       "Users/" + m_User->uid};
    // The cast keeps bytes above 127 from giving a negative index. With six collections, 'A' is 65
    // and picks index 5, the user's own node.
    const std::string& collection = collections[uint8_t(input[0]) % std::size(collections)];
    Send("GET", "/v1/db/" + collection + '?' + Encoded(input.substr(1), "=&%+\""));
}

void FuzzTargets::Live(const std::string& input) {
    LiveClient live(m_Server.Port());
    // Empty lines are sent too, as empty messages.
    for (const QByteArray& line : QByteArray::fromStdString(input).split('\n')) live.SendText(line.toStdString());
    // Its refusal comes after the answers to all of the above.
    constexpr int kLastId = 982'451'653;
    for (const json::object& event : live.Listen(kLastId, "System")) CheckForLeak(JsonText(event));
}

}  // namespace server
