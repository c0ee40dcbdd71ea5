#pragma once

// What the SQL stores have in common.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace server {

/// A path as its parent's path and its own name.
inline std::pair<std::string_view, std::string_view> Split(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

inline std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + '/' + name;
}

/// As many connections as there have been readers at once.
template <class Connection>
class ConnectionPool {
public:
    explicit ConnectionPool(std::function<std::unique_ptr<Connection>()> open) : m_Open(std::move(open)) {}

    /// The connection goes back among the idle ones when it is let go.
    std::shared_ptr<Connection> Borrow() {
        std::unique_ptr<Connection> connection = TakeIdle();
        if (!connection) connection = m_Open();
        return {connection.release(), [this](Connection* returned) {
                    const std::lock_guard lock(m_Mutex);
                    m_Idle.emplace_back(returned);
                }};
    }

private:
    std::unique_ptr<Connection> TakeIdle() {
        const std::lock_guard lock(m_Mutex);
        if (m_Idle.empty()) return nullptr;
        std::unique_ptr<Connection> connection = std::move(m_Idle.back());
        m_Idle.pop_back();
        return connection;
    }

    std::function<std::unique_ptr<Connection>()> m_Open;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Connection>> m_Idle;
};

}  // namespace server
