#pragma once

// What the network layer and the rest of the server know of each other.

#include <memory>
#include <string>

#include "server/http/Message.h"

namespace server {

/// An open WebSocket. Any thread may call it, also after it has closed.
class LiveSocket {
public:
    virtual ~LiveSocket() = default;

    /// Queues events: JSON objects, separated by commas. They leave as arrays, in order.
    virtual void Send(std::string events) = 0;
    /// Asks for the client's next message. Messages are read one at a time, so no client can pile up work.
    virtual void ReadNext() = 0;
    /// Closes once the queued events have left.
    virtual void Close() = 0;
};

using LiveSocketPtr = std::shared_ptr<LiveSocket>;

/// These are called on the network's threads and must not block.
class LiveService {
public:
    virtual ~LiveService() = default;

    virtual void Opened(LiveSocketPtr socket) = 0;
    virtual void Received(LiveSocketPtr socket, std::string message) = 0;
    virtual void Closed(LiveSocketPtr socket) = 0;
};

using RequestHandler = std::function<void(Request, Respond)>;

}  // namespace server
