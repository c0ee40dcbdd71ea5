#include "server/storage/Postgres.h"

#include <poll.h>

#include <QtEndian>
#include <libpq-fe.h>

#include "server/base/Errors.h"

namespace server::postgres {
namespace {

constexpr int kBinary = 1;

// Every query of ours has an index made for it, whatever the statistics say. A process that stalls while it holds the
// write lock is thrown out, so that the others can go on.
constexpr char kSessionSettings[] = R"(
    SET plan_cache_mode = force_generic_plan; SET enable_seqscan = off; SET enable_sort = off; SET jit = off;
    SET idle_in_transaction_session_timeout = '20s'; SET lock_timeout = '30s'; SET client_min_messages = error;
    SELECT set_config('synchronous_commit', 'on', false) WHERE current_setting('synchronous_commit') = 'off';
)";

bool Succeeded(const PGresult* result) {
    return PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
}

/// A serialization failure, a deadlock, a lock that did not come in time, or a row that another transaction inserted
/// first: the transaction is lost, but the connection is sound.
bool IsConflict(const PGresult* result) {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state && (state == std::string_view("40001") || state == std::string_view("40P01") ||
                     state == std::string_view("55P03") || state == std::string_view("23505"));
}

/// The primary message only: the details quote the data.
std::string PrimaryMessage(const PGresult* result) {
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const std::string message = primary ? primary : "";
    return message.substr(0, message.find('\n'));
}

}  // namespace

Rows::Rows(pg_result* result) : m_Result(result, PQclear) {}

bool Rows::Next() {
    return ++m_Row < PQntuples(m_Result.get());
}

std::string Rows::Text(int column) const {
    return {PQgetvalue(m_Result.get(), m_Row, column), size_t(PQgetlength(m_Result.get(), m_Row, column))};
}

int64_t Rows::Integer(int column) const {
    if (PQgetlength(m_Result.get(), m_Row, column) != sizeof(int64_t)) throw StoreError("PostgreSQL gave no bigint");
    return qFromBigEndian<qint64>(PQgetvalue(m_Result.get(), m_Row, column));
}

Connection::Connection(std::string url) : m_Url(std::move(url)), m_Connection(nullptr, PQfinish) {
    // libpq's own message would repeat the address, password and all.
    PQconninfoOption* options = PQconninfoParse(m_Url.c_str(), nullptr);
    if (!options) throw StoreError("--database is not a valid postgres:// address");
    PQconninfoFree(options);
}

void Connection::Open() {
    // A database has nothing to say to an idle connection but goodbye.
    if (m_Connection && !IsReadable({})) return;

    const char* const keys[] = {"connect_timeout",
                                "tcp_user_timeout",
                                "keepalives_idle",
                                "fallback_application_name",
                                "dbname",
                                "client_encoding",
                                nullptr};
    const char* const values[] = {"5", "15000", "10", "morvint-server", m_Url.c_str(), "UTF8", nullptr};
    m_StatementNames.clear();
    m_SkippedStatements = false;
    m_Connection.reset(PQconnectdbParams(keys, values, true));
    if (PQstatus(m_Connection.get()) != CONNECTION_OK) Fail();
    RunScript(kSessionSettings);
}

int64_t Connection::QueryInteger(const char* sql) {
    Rows rows = Query(sql);
    rows.Next();
    return rows.Integer(0);
}

void Connection::RunScript(const std::string& sql) {
    if (PQpipelineStatus(Handle()) != PQ_PIPELINE_OFF) Receive();
    if (!PQexitPipelineMode(Handle())) Fail();
    const Rows rows(PQexec(Handle(), sql.c_str()));
    if (!Succeeded(rows.m_Result.get())) Fail(rows.m_Result.get());
}

void Connection::Send(const char* sql, const std::vector<Parameter>& parameters) {
    if (!PQenterPipelineMode(Handle())) Fail();
    const auto [statement, isNew] = m_StatementNames.try_emplace(sql, 's' + std::to_string(m_StatementNames.size()));
    const char* name = statement->second.c_str();
    if (isNew && !PQsendPrepare(Handle(), name, sql, 0, nullptr)) Fail();

    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const Parameter& parameter : parameters) {
        values.push_back(parameter.value ? parameter.value->c_str() : nullptr);
        lengths.push_back(parameter.value ? int(parameter.value->size()) : 0);
        formats.push_back(parameter.isNumber ? 0 : kBinary);
    }
    if (!PQsendQueryPrepared(Handle(), name, int(values.size()), values.data(), lengths.data(), formats.data(),
                             kBinary))
        Fail();
}

/// Waits for every queued statement, and gives the rows of the last.
Rows Connection::Receive() {
    if (!PQpipelineSync(Handle())) Fail();
    Rows last(nullptr);
    Rows failed(nullptr);
    while (true) {
        Rows rows(PQgetResult(Handle()));
        const PGresult* result = rows.m_Result.get();
        if (!result && PQstatus(Handle()) == CONNECTION_OK) continue;  // between two statements
        if (PQresultStatus(result) == PGRES_PIPELINE_SYNC) break;
        if (!result) Fail();
        // After a failure the rest of the pipeline is skipped, up to the sync.
        if (PQresultStatus(result) == PGRES_PIPELINE_ABORTED) continue;
        if (!Succeeded(result)) {
            if (!IsConflict(result)) Fail(result);
            failed = std::move(rows);
            continue;
        }
        if (PQresultStatus(result) == PGRES_TUPLES_OK) last = std::move(rows);
    }
    if (failed.m_Result) {
        m_SkippedStatements = true;
        throw StoreConflict("PostgreSQL: " + PrimaryMessage(failed.m_Result.get()));
    }
    return last;
}

bool Connection::AwaitNotification(std::chrono::milliseconds time) {
    const auto takeAll = [this] {
        bool any = false;
        for (; PGnotify* notification = PQnotifies(Handle()); any = true) PQfreemem(notification);
        return any;
    };
    if (takeAll()) return true;
    if (IsReadable(time) && !PQconsumeInput(Handle())) Fail();
    return takeAll();
}

bool Connection::IsReadable(std::chrono::milliseconds within) const {
    pollfd socket{.fd = PQsocket(m_Connection.get()), .events = POLLIN};
    return socket.fd < 0 || poll(&socket, 1, int(within.count())) > 0;
}

pg_conn* Connection::Handle() {
    if (!m_Connection) throw StoreError("PostgreSQL: the connection is closed");
    return m_Connection.get();
}

void Connection::RollBack() noexcept {
    try {
        Query("ROLLBACK");
        // Statements that were first prepared behind the failure were never prepared.
        if (std::exchange(m_SkippedStatements, false)) {
            RunScript("DEALLOCATE ALL");
            m_StatementNames.clear();
        }
    } catch (const StoreError&) {
        // The connection is closed, which has the same effect.
    }
}

void Connection::Fail(const pg_result* result) {
    const bool hasPrimary = result && PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const std::string message = hasPrimary ? PrimaryMessage(result) : PQerrorMessage(m_Connection.get());
    m_Connection.reset();
    throw StoreError("PostgreSQL: " + message.substr(0, message.find('\n')));
}

}  // namespace server::postgres
