/*
 * Gathers the changes of one unit of work and keeps coins, ledger and user records in step. Open
 * reads a user into m_Users, where the record is changed in memory; Credit and Debit go through
 * Book, which appends to the ledger at once. Other nodes go straight to m_Tree through SetJson.
 * When others write beside this transaction, m_Involved notes whose documents it concerns. Finish
 * comes last: it checks the balances, writes the changed records, adds the writes that make rivals
 * clash, and hands over changes and pushes.
 */
#include "server/money/Transaction.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

Path DataPath(const QString& uid) {
    return UserPath(uid) / "data";
}

// Paths above a record count as well, since replacing them would replace it: "Users", "Users/x"
// and "Users/x/data/coins" match, "Users/x/userManaged" does not.
bool TouchesUserData(const Path& path) {
    const auto segments = path.Segments();
    return !segments.empty() && segments[0] == "Users" && (segments.size() < 3 || segments[2] == "data");
}

}  // namespace

Transaction::Transaction(StoreWriter& store, RandomSource& random, std::chrono::system_clock::time_point now)
    : TreeReader(store),
      m_Store(store),
      m_Tree(store),
      m_Random(random),
      m_Now(now),
      m_BesideOthers(store.WritesBesideOthers()) {}

int Transaction::Now() const {
    return int(std::chrono::system_clock::to_time_t(m_Now));
}

UserNode::Data& Transaction::User(const QString& uid) {
    return Open(uid).data;
}

bool Transaction::HasUser(const QString& uid) {
    return m_Users.contains(uid) || Exists(DataPath(uid));
}

UserNode::UserManaged Transaction::Profile(const QString& uid) {
    return FromJson<UserNode::UserManaged>(Get(UserPath(uid) / "userManaged"));
}

void Transaction::Credit(const QString& uid, int64_t coins, const QString& reason) {
    if (coins < 0) throw std::logic_error("A negative credit for " + reason.toStdString());
    // Compares with the room that is left rather than with the sum, which could itself overflow.
    // An amount that passes also fits the int that Book takes.
    if (coins > std::numeric_limits<int>::max() - Open(uid).balance) Refuse("SERVER_ERROR");
    Book(uid, int(coins), reason);
}

void Transaction::Debit(const QString& uid, int64_t coins, const QString& reason) {
    if (coins < 0) throw std::logic_error("A negative debit for " + reason.toStdString());
    if (coins > Open(uid).balance) Refuse("NOT_ENOUGH_COINS");
    Book(uid, -int(coins), reason);
}

// Moves the balance and the record's coins together, because Finish throws when they differ. A
// zero amount leaves no ledger entry.
void Transaction::Book(const QString& uid, int amount, const QString& reason) {
    if (amount == 0) return;
    OpenUser& user = Open(uid);
    user.balance += amount;
    user.data.coins += amount;
    m_Store.Append({uid.toStdString(), amount, user.balance, reason.toStdString(), Now()});
}

void Transaction::SetJson(const Path& path, json::value value, std::optional<std::chrono::seconds> lifetime) {
    if (TouchesUserData(path)) throw std::logic_error("A user's data is changed through Transaction::User");
    Involve(path);
    m_Tree.Set(path, std::move(value), lifetime ? std::optional(Now() + lifetime->count()) : std::nullopt);
}

void Transaction::Prefetch(const std::vector<Path>& paths) {
    std::vector<std::string> texts;
    for (const Path& path : paths) texts.push_back(path.Text());
    m_Store.Prefetch(texts);
}

void Transaction::RestOn(const Path& path) {
    Involve(path);
    m_Store.Keep(path.Text());
}

void Transaction::Touch(const Path& path) {
    Involve(path);
    m_Store.Touch(path.Text());
}

void Transaction::WriteAlongWithChanges(const Path& path) {
    if (m_BesideOthers && std::ranges::find(m_WrittenAlong, path) == m_WrittenAlong.end()) {
        m_WrittenAlong.push_back(path);
    }
}

void Transaction::RememberAnswer(const QString& uid, const std::string& key, const RememberedCall& call,
                                 std::optional<std::chrono::seconds> lifetime) {
    Involve(uid);
    // Answers lie outside the tree, so m_Tree does not count them as changes; this flag tells
    // Finish about them.
    m_ChangedAnswers = true;
    m_Store.PutAnswer(uid.toStdString(), key, call, lifetime ? std::optional(Now() + lifetime->count()) : std::nullopt);
}

void Transaction::ForgetAnswers(const QString& uid) {
    Involve(uid);
    m_ChangedAnswers = true;
    m_Store.EraseAnswers(uid.toStdString());
}

int Transaction::RemoveExpired(int limit) {
    const int documents = m_Tree.RemoveExpired(Now(), limit);
    // Answers get what the documents left of the limit: with a limit of 100 and 30 documents
    // removed, at most 70.
    return documents + m_Store.EraseExpiredAnswers(Now(), limit - documents);
}

void Transaction::Push(const QString& uid, const json::value& message) {
    m_Pushes.push_back({uid, JsonText(message)});
}

UserNode::Data& Transaction::CreateUser(const QString& uid) {
    if (HasUser(uid)) throw std::logic_error("The user id is taken");
    m_Tree.Set(DataPath(uid), ToJson(UserNode::Data()));
    return m_Users[uid].data;
}

// The order matters: the debit needs the open record, and the record must be out of m_Users before
// the end, or Finish could write it back under the removed node.
void Transaction::RemoveUser(const QString& uid) {
    Debit(uid, Open(uid).balance, "accountRemoved");
    m_Users.erase(uid);
    m_Tree.Set(UserPath(uid), nullptr);
}

Transaction::OpenUser& Transaction::Open(const QString& uid) {
    if (const auto open = m_Users.find(uid); open != m_Users.end()) return open->second;
    const auto data = Find<UserNode::Data>(DataPath(uid));
    if (!data) throw NotFound("There is no such user");
    // The second copy stays as it was read, so that Finish can tell whether the record changed.
    // References into the map stay valid while other users are opened.
    return m_Users.emplace(uid, OpenUser{*data, *data, data->coins}).first->second;
}

void Transaction::RollBack() {
    m_Store.RollBackToSavepoint();
    // The changes are taken only to be dropped, or else Finish would report what was undone.
    m_Tree.TakeChanges();
    m_Users.clear();
    m_Pushes.clear();
    m_ForgetsRemoved = false;
}

Effects Transaction::Finish() {
    for (const auto& [uid, user] : m_Users) {
        if (user.data.coins != user.balance) throw std::logic_error("A balance was changed without a ledger entry");
        if (user.data != user.stored) m_Tree.Set(DataPath(uid), ToJson(user.data));
    }
    // The user records are set by now, so a change to a balance alone counts here too. These
    // writes precede TakeChanges in order to be among the reported changes.
    if (m_Tree.HasChanges() || m_ChangedAnswers) {
        for (const Path& path : m_WrittenAlong) m_Tree.Set(path, Now());
    }
    std::vector<Change> changes = m_Tree.TakeChanges();
    if (!changes.empty() || m_ChangedAnswers) TouchUsers(changes);
    return {std::move(changes), std::move(m_Pushes), m_ForgetsRemoved};
}

void Transaction::Involve(const Path& path) {
    if (!m_BesideOthers) return;
    if (const auto uid = OwnerOf(path)) Involve(*uid);
}

void Transaction::Involve(const QString& uid) {
    if (m_BesideOthers && std::ranges::find(m_Involved, uid) == m_Involved.end()) m_Involved.push_back(uid);
}

void Transaction::TouchUsers(const std::vector<Change>& changes) {
    for (const QString& uid : m_Involved) {
        const Path record = DataPath(uid);
        // A record among the changes is written anyway and makes rivals clash by itself; the
        // others need the touch.
        if (std::ranges::none_of(changes, [&](const Change& change) { return change.path == record; })) {
            m_Store.Touch(record.Text());
        }
    }
}

}  // namespace server
