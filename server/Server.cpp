#include "server/Server.h"

#include <optional>

#include "server/Backend.h"
#include "server/Router.h"
#include "server/functions/Functions.h"
#include "server/http/HttpServer.h"
#include "server/jobs/Scheduler.h"

namespace server {
namespace {

std::string ListeningUrl(const std::string& host, uint16_t port) {
    const bool isV6 = host.find(':') != std::string::npos;
    return "http://" + (isV6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

}  // namespace

struct Server::Parts {
    // The store comes first, with the writer's lock on SQLite: a server that starts while another on the same data is
    // stopping waits for it, and takes the port only once the other has let go of it, as it does before its lock.
    Parts(const Settings& settings, const std::vector<Function>& functions)
        : backend(settings, functions), router(backend), scheduler(backend) {
        http.emplace(settings);
        url = ListeningUrl(settings.host, http->Port());
    }

    // The network stops first but is destroyed last, since the backend holds on to connections.
    ~Parts() { http->Stop(); }

    std::optional<HttpServer> http;
    std::string url;
    Backend backend;
    Router router;
    Scheduler scheduler;
};

Server::Server(Settings settings) : Server(std::move(settings), AllFunctions()) {}

Server::Server(Settings settings, const std::vector<Function>& functions)
    : m_Parts(std::make_unique<Parts>(Completed(std::move(settings)), functions)) {
    RunJobs();
    if (m_Parts->backend.settings.periodicJobs) m_Parts->scheduler.RunPeriodically();
    m_Parts->http->Start(std::bind_front(&Router::Handle, &m_Parts->router), m_Parts->backend.live);
}

Server::~Server() = default;

uint16_t Server::Port() const {
    return m_Parts->http->Port();
}

const std::string& Server::Url() const {
    return m_Parts->url;
}

void Server::RunJobs() {
    m_Parts->scheduler.RunAll();
}

Backend& Server::GetBackend() {
    return m_Parts->backend;
}

}  // namespace server
