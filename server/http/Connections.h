#pragma once

// Inside the network layer only: it brings in Asio.

#include <atomic>
#include <chrono>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "server/http/Transport.h"

namespace server {

/// A socket stays on the one thread of its io_context, so a connection needs no lock.
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, boost::asio::io_context::executor_type>;

/// What all connections share.
struct ConnectionContext {
    RequestHandler handler;
    LiveService* live = nullptr;
    std::string publicUrl;
    std::chrono::milliseconds requestTimeout{};
    std::atomic<bool> stopping = false;
    std::atomic<int> requestsInHand = 0;
};

void ServeHttp(Socket socket, ConnectionContext& context);

/// Completes the WebSocket handshake that a request with these headers began.
void ServeLive(Socket socket, const Request& upgrade, ConnectionContext& context);

}  // namespace server
