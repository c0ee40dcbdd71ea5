/*
 * Wraps SQLite's C calls so that failures arrive as StoreError and handles free themselves. A
 * Connection prepares a statement on first use and keeps it; Query lends it to a Rows, which binds
 * the parameters, steps through the results and resets it at its end. Two Rows from one SQL
 * literal share a statement, so the first must end before the second begins.
 */
#include "server/storage/Sqlite.h"

#include <algorithm>

#include <sqlite3.h>

#include "server/base/Errors.h"

namespace server::sqlite {
namespace {

constexpr int kBusyTimeoutMs = 10'000;

[[noreturn]] void Fail(sqlite3* database) {
    throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(database));
}

/// SQLite reads a null pointer as NULL, and an empty view may have one.
const char* Data(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

/// Counting every allocation takes a lock that all connections share, and nothing here reads the counts.
void ConfigureOnce() {
    // SQLite takes this setting only before it is initialized, which opening a connection does, so
    // the constructor calls this first.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

}  // namespace

Rows::~Rows() {
    sqlite3_reset(m_Statement);
}

bool Rows::Next() {
    const int result = sqlite3_step(m_Statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(m_Statement));
    return result == SQLITE_ROW;
}

// A NULL column reads as an empty string. The length comes from SQLite, so embedded zero bytes
// survive.
std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
    return text ? std::string(text, sqlite3_column_bytes(m_Statement, column)) : std::string();
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(m_Statement, column);
}

void Rows::Bind(int position, std::string_view text) {
    Check(sqlite3_bind_text64(m_Statement, position, Data(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

// SQLite sorts every TEXT value before every BLOB, so bounds for a BLOB column must be bound as
// blobs to compare by their bytes.
void Rows::Bind(int position, Blob blob) {
    Check(sqlite3_bind_blob64(m_Statement, position, Data(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

void Rows::Bind(int position, std::optional<int64_t> number) {
    Check(number ? sqlite3_bind_int64(m_Statement, position, *number) : sqlite3_bind_null(m_Statement, position));
}

void Rows::Check(int result) const {
    if (result != SQLITE_OK) Fail(sqlite3_db_handle(m_Statement));
}

Connection::Connection(const std::filesystem::path& file, Access access) : m_Database(nullptr, sqlite3_close) {
    ConfigureOnce();
    sqlite3* database = nullptr;
    const int flags = (access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the throw
    // and gets closed.
    m_Database.reset(database);
    if (result != SQLITE_OK) throw StoreError(file.string() + ": " + sqlite3_errstr(result));
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
}

// A NULL answer counts as 0: max(id) over an empty table yields one row holding NULL, so this
// returns 0 and does not throw.
int64_t Connection::QueryInteger(const char* sql) {
    Rows rows = Query(sql);
    if (!rows.Next()) throw StoreError(std::string("SQLite: no answer to ") + sql);
    return rows.Integer(0);
}

int64_t Connection::LastInsertedRow() const {
    return sqlite3_last_insert_rowid(m_Database.get());
}

// Stops at the first statement that fails; earlier ones stay in effect unless the caller has a
// transaction to roll back.
void Connection::RunScript(const std::string& sql) {
    if (sqlite3_exec(m_Database.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(m_Database.get());
}

int Connection::Checkpoint() {
    int pages = 0;
    const int result = sqlite3_wal_checkpoint_v2(m_Database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, nullptr);
    if (result != SQLITE_OK && result != SQLITE_BUSY) Fail(m_Database.get());
    // SQLite reports -1 when the database has no write-ahead log, which becomes 0.
    return std::max(0, pages);
}

bool Connection::EmptyLog() {
    sqlite3_busy_timeout(m_Database.get(), 0);
    const int result =
        sqlite3_wal_checkpoint_v2(m_Database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Restored before the check, since a throw would otherwise leave the connection without its
    // wait.
    sqlite3_busy_timeout(m_Database.get(), kBusyTimeoutMs);
    if (result != SQLITE_OK && result != SQLITE_BUSY) Fail(m_Database.get());
    return result == SQLITE_OK;
}

// SQLite keeps `this`, so the connection must stay at its address from here on.
void Connection::OnCommit(std::function<void(int pages)> committed) {
    m_Committed = std::move(committed);
    sqlite3_wal_hook(
        m_Database.get(),
        [](void* connection, sqlite3*, const char*, int pages) {
            static_cast<Connection*>(connection)->m_Committed(pages);
            return SQLITE_OK;
        },
        this);
}

// Looks up by address, not text, so a buffer reused for other SQL would get the old statement.
sqlite3_stmt* Connection::Prepared(const char* sql) {
    if (const auto found = m_Statements.find(sql); found != m_Statements.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_Database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Fail(m_Database.get());
    }
    m_Statements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

// The result is ignored so that the caller's exception is the one that travels on. When BEGIN
// itself failed, no transaction is open and nothing runs.
void Connection::RollBack() noexcept {
    // After some faults, such as a full disk, SQLite has rolled back already.
    if (!sqlite3_get_autocommit(m_Database.get()))
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace server::sqlite
