#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server::sqlite {

struct Blob {
    std::string_view bytes;
};

/// A running statement. Its parameters are copied, and it is reset for the next use when this object ends.
class Rows {
public:
    template <class... Parameters>
    explicit Rows(sqlite3_stmt* statement, const Parameters&... parameters) : m_Statement(statement) {
        [[maybe_unused]] int position = 0;
        (Bind(++position, parameters), ...);
    }
    Rows(const Rows&) = delete;
    ~Rows();

    bool Next();
    std::string Text(int column) const;
    int64_t Integer(int column) const;

private:
    void Bind(int position, std::string_view text);
    void Bind(int position, Blob blob);
    void Bind(int position, std::optional<int64_t> number);
    void Check(int result) const;

    sqlite3_stmt* m_Statement;
};

/// A connection for one thread at a time. It prepares each statement once, so the SQL must be a string literal.
class Connection {
public:
    enum class Access { Write, ReadOnly };

    /// One that only reads changes no file, not even when it closes with a log beside the database that no other
    /// connection has open, which one that may write copies in and removes.
    explicit Connection(const std::filesystem::path& file, Access access = Access::Write);

    template <class... Parameters>
    Rows Query(const char* sql, const Parameters&... parameters) {
        return Rows(Prepared(sql), parameters...);
    }

    template <class... Parameters>
    void Run(const char* sql, const Parameters&... parameters) {
        Query(sql, parameters...).Next();
    }

    int64_t QueryInteger(const char* sql);
    /// The id of the row that this connection inserted last.
    int64_t LastInsertedRow() const;
    void RunScript(const std::string& sql);

    /// Copies what the write-ahead log holds into the database, as far as readers allow, without waiting for anyone,
    /// and answers the log's length in pages.
    int Checkpoint();
    /// Copies all that the log holds into the database and empties the log file, and answers whether it could: not
    /// while the writer or a reader is using the log, for which it does not wait.
    bool EmptyLog();
    /// Calls `committed` with the log's length in pages after each commit of this connection. It takes the place of
    /// the automatic checkpoint.
    void OnCommit(std::function<void(int pages)> committed);

    /// Runs `body` between `begin` and COMMIT, and rolls back when either throws.
    template <class Body>
    void InTransaction(const char* begin, const Body& body) {
        try {
            Run(begin);
            body();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    sqlite3_stmt* Prepared(const char* sql);
    void RollBack() noexcept;

    std::function<void(int)> m_Committed;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_Statements;
};

}  // namespace server::sqlite
