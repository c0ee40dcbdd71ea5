#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/Settings.h"

namespace server {

struct Backend;
struct Function;

/// The whole server, on threads of its own. It serves from its construction, and stops cleanly when destroyed.
class Server {
public:
    /// Throws an error that tells the operator what is wrong when it cannot start.
    explicit Server(Settings settings);
    Server(Settings settings, const std::vector<Function>& functions);
    ~Server();

    uint16_t Port() const;
    /// Where it listens, such as "http://127.0.0.1:8080".
    const std::string& Url() const;

    /// Runs every job once, and returns when they are done.
    void RunJobs();

    Backend& GetBackend();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace server
