#pragma once

#include "server/Settings.h"
#include "server/http/Transport.h"

namespace server {

/// The listening socket, its connections and the threads that serve them.
class HttpServer {
public:
    /// Takes the port. Connections wait until Start.
    explicit HttpServer(const Settings& settings);
    ~HttpServer();

    uint16_t Port() const;

    /// "/v1/live" upgrades to a WebSocket for `live`; every other request goes to `handler`.
    void Start(RequestHandler handler, LiveService& live);
    /// Takes no more requests, gives those in hand a moment to be answered, ends the threads, and lets go of the port.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> m_Listener;
};

}  // namespace server
