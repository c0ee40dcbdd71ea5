/*
 * Drives one simulated user against a server that may go down at any moment, and compares what the
 * server stores with what its answers promised. Requests go through Insist, which repeats them
 * until a usable answer comes; function calls and postbacks pass through SendPerhapsTwice first,
 * which may send an answered request again. Sign-in ends in Check, which compares the stored user
 * with the player's books. Players share one Table, whose mutex guards its maps and its set, while
 * ports and counters are atomics.
 */
#include "tests/server/faults/Player.h"

#include <thread>

#include "server/postbacks/Postback.h"

namespace server {

using namespace std::chrono_literals;

void Table::Ended(const std::string& uid, const QString& payoutId, End end) {
    const std::lock_guard lock(mutex);
    ends[ToQString(uid) + '/' + payoutId].push_back(std::move(end));
}

// Two ends "sale" and "code" for payout p of user u give the line "u/p ended by sale code".
std::vector<std::string> Table::EndedTwice() {
    const std::lock_guard lock(mutex);
    std::vector<std::string> lines;
    for (const auto& [prize, all] : ends) {
        if (all.size() < 2) continue;
        std::string line = prize.toStdString() + " ended by";
        for (const End& end : all) line += ' ' + end.how;
        lines.push_back(line);
    }
    return lines;
}

// The complement of the seed never equals the seed, so the two generators start from different
// states.
Player::Player(Table& table, AppVariant edition, uint64_t seed)
    : table(table), edition(edition), m_Choices(seed), m_Mishaps(~seed) {}

// Books are not copied, so Check on the copy agrees only once the books of the hands have been
// added together.
Player::Player(const Player& user, uint64_t seed) : Player(user.table, user.edition, seed) {
    uid = user.uid;
    data = user.data;
    subject = user.subject;
    refreshToken = user.refreshToken;
    m_IdToken = user.m_IdToken;
}

Reply Player::Insist(const std::string& method, const std::string& target, const std::string& body,
                     const Headers& headers) {
    // A payout that a kill cut short is taken up again after half a minute.
    const auto deadline = std::min(std::chrono::steady_clock::now() + 5min, table.giveUpAt.load());
    // The deadline is tested between attempts only, so a slow attempt can overrun it.
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            // The ports are read anew on each attempt, so a server that returns on another port is
            // found.
            HttpClient connection(table.secondPort && m_Mishaps() % 2 ? table.secondPort.load() : table.port.load());
            // The answer is never read here, yet the server may have acted on the request, so the
            // next attempt can be a true duplicate.
            if (m_Mishaps() % 10 == 0) {
                connection.Send(method, target, body, headers);
                continue;
            }
            const Reply reply = connection.Fetch(method, target, body, headers);
            // A logic_error is not a runtime_error, so it escapes the catch below and ends the
            // retries at once.
            if (reply.status == 500) throw std::logic_error(target + " failed on " + body);
            // Refusals such as 401 or 409 count as answers if their body parses; anything else is
            // tried again.
            if (reply.status != 0 && reply.status != 503 && ParseJson(reply.body)) return reply;
        } catch (const std::runtime_error&) {
            // Nobody listens just now.
        }
        std::this_thread::sleep_for(20ms);
    }
    throw std::runtime_error(method + ' ' + target + " of " + uid + " was never answered");
}

Reply Player::SendPerhapsTwice(const std::string& target, const std::string& body, const Headers& headers) {
    ++table.calls;
    const Reply reply = Insist("POST", target, body, headers);
    // The repeat's answer is dropped, so the caller books the first one only.
    if (reply.status == 200 && m_Mishaps() % 5 == 0) Insist("POST", target, body, headers);
    return reply;
}

std::optional<json::object> Player::Call(const std::string& function, json::object arguments) {
    arguments["packageId"] = ToJson(PackageId(edition));
    Headers headers = Bearer(m_IdToken);
    // Drawn once per call, so every repeat of the request carries the same key.
    headers["Idempotency-Key"] = NewName();
    const Reply reply = SendPerhapsTwice("/v1/functions/us-central1/" + function, JsonText(arguments), headers);
    // When the first answer is lost, there is no account left to ask again.
    const json::object answer =
        function == "removeAccount" && reply.status == 401 ? json::object() : reply.Ok().Object();
    if (answer.contains("error")) return std::nullopt;
    const std::lock_guard lock(table.mutex);
    table.granted.insert(function);
    return answer;
}

Reply Player::Deliver(const std::string& sender, json::object body) {
    // emplace keeps an `id` that the caller has set, which lets a test deliver the same postback
    // again on purpose.
    body.emplace("id", NewName());
    body.emplace("uid", uid);
    // The signature covers this exact text, so the body is serialised once and the same string is
    // sent.
    const std::string text = JsonText(body);
    return SendPerhapsTwice("/v1/postbacks/" + sender, text,
                            {{"X-Signature", PostbackSignature(table.secrets, ToQString(sender), text)}});
}

bool Player::Postback(const std::string& sender, json::object body) {
    const Reply reply = Deliver(sender, std::move(body));
    if (reply.status == 409) return false;
    reply.Ok();
    const std::lock_guard lock(table.mutex);
    table.granted.insert(sender);
    return true;
}

Reply Player::Send(const std::string& method, const std::string& target, const json::value& body) {
    return Insist(method, target, body.is_null() ? "" : JsonText(body), Bearer(m_IdToken));
}

Reply Player::AsOperator(const std::string& method, const std::string& path, const json::value& body) {
    return TryAsOperator(method, path, body).Ok();
}

Reply Player::TryAsOperator(const std::string& method, const std::string& path, const json::value& body) {
    return Insist(method, "/v1/db/" + path, body.is_null() ? "" : JsonText(body), Bearer(table.secrets.operatorToken));
}

void Player::SignUp() {
    // The name comes from m_Choices, so players with equal seeds can draw the same subject and
    // share an account.
    SignIn(NewName());
}

Reply Player::TrySignIn(const std::string& subject) {
    const json::object identity{{"provider", "google.com"}, {"subject", subject}, {"name", "Player"}};
    Reply reply;
    do {  // the sandbox's tokens do not outlive a restart
        json::object credential = Send("POST", "/sandbox/identity", identity).Ok().Object();
        credential["provider"] = "google.com";
        reply = Send("POST", "/v1/auth/signin", credential);
    } while (reply.status == 401);
    return reply;
}

void Player::SignIn(const std::string& identity) {
    const TestUser user(0, TrySignIn(identity).Ok().Object());
    // This has to compare before uid is overwritten below, or the books would never be reset.
    if (user.uid != uid) books = {};
    uid = user.uid;
    subject = identity;
    refreshToken = user.refreshToken;
    m_IdToken = user.idToken;
    Check();
}

void Player::Check() {
    data = FromJson<UserNode::Data>(Read("Users/" + uid + "/data"));
    const auto expect = [this](const char* what, int64_t stored, int booked) {
        if (stored == booked) return;
        throw std::runtime_error(uid + " has " + std::to_string(stored) + ' ' + what + ", and the answers add up to " +
                                 std::to_string(booked));
    };
    expect("coins", data.coins, books.coins);
    expect("pending rewards", std::ssize(data.lastTasks), books.tasks);
    expect("prizes", std::ranges::count_if(data.payouts, [](const auto& won) { return won.second.raffled.isEmpty(); }),
           books.prizes);

    const std::lock_guard lock(table.mutex);
    for (const auto& [payoutId, item] : data.payouts) {
        const QString owner = ToQString(uid) + '/' + payoutId;
        for (const QString& thing : {item.id, item.code}) {
            // The first sighting records the owner, and later ones must match it: a code seen
            // under a/1 may be read there again, but under b/2 it throws.
            if (!thing.isEmpty() && table.owners.try_emplace(thing, owner).first->second != owner)
                throw std::runtime_error(
                    ("Both " + owner + " and " + table.owners[thing] + " hold " + thing).toStdString());
        }
    }
}

}  // namespace server
