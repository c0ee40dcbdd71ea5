#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace server::postgres {

/// How every reader begins: one view of the store, which sees no commit made after its first statement.
inline constexpr char kBeginReading[] = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";

class Rows {
public:
    explicit Rows(pg_result* result);

    /// Moves to the first row, then to each next one.
    bool Next();
    std::string Text(int column) const;
    /// Of a bigint.
    int64_t Integer(int column) const;

private:
    friend class Connection;

    std::unique_ptr<pg_result, void (*)(pg_result*)> m_Result;
    int m_Row = -1;
};

/// A text, bytes, or a number that may be null.
struct Parameter {
    Parameter(std::string_view text) : value(text) {}
    Parameter(const std::string& text) : value(text) {}
    Parameter(std::optional<int64_t> number) : isNumber(true) {
        if (number) value = std::to_string(*number);
    }

    std::optional<std::string> value;
    bool isNumber = false;
};

/// A connection for one thread at a time. It prepares each statement once, so the SQL must be a string literal.
///
/// Statements travel in a pipeline: `Run` only queues one, and `Query` waits for all that went before it. A conflict
/// with another writer throws StoreConflict, once the rest of the pipeline has been skipped. Any other failure throws
/// StoreError and closes the connection, which rolls back; the next `InTransaction` opens it again.
class Connection {
public:
    /// Does not connect yet.
    explicit Connection(std::string url);

    template <class... Parameters>
    void Run(const char* sql, const Parameters&... parameters) {
        Send(sql, {Parameter(parameters)...});
    }

    /// Answers the rows of the last statement that gave rows.
    template <class... Parameters>
    Rows Query(const char* sql, const Parameters&... parameters) {
        Run(sql, parameters...);
        return Receive();
    }

    int64_t QueryInteger(const char* sql);
    /// Any number of statements, without parameters.
    void RunScript(const std::string& sql);

    /// Runs `body` between `begin` and COMMIT, and rolls back when either throws. Answers the rows of the last
    /// statement before COMMIT that gave rows and had not been waited for.
    template <class Body>
    Rows InTransaction(const char* begin, const Body& body) {
        try {
            Open();
            Run(begin);
            body();
            return Query("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

    /// Connects, unless it is connected and the database has not hung up meanwhile.
    void Open();
    /// For a connection that has run LISTEN. False when none came in time.
    bool AwaitNotification(std::chrono::milliseconds time);

private:
    void Send(const char* sql, const std::vector<Parameter>& parameters);
    Rows Receive();
    bool IsReadable(std::chrono::milliseconds within) const;
    pg_conn* Handle();
    void RollBack() noexcept;
    [[noreturn]] void Fail(const pg_result* result = nullptr);

    std::string m_Url;
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_Connection;
    std::unordered_map<const char*, std::string> m_StatementNames;
    bool m_SkippedStatements = false;
};

}  // namespace server::postgres
