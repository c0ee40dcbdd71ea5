#pragma once

// Blocking clients of the loopback. They share no code with the server's network layer, and they throw where they would
// otherwise wait for ever.

#include <chrono>
#include <deque>
#include <map>
#include <string>

#include "core/records/Json.h"

namespace server {

class TcpClient {
public:
    explicit TcpClient(uint16_t port);
    TcpClient(TcpClient&& other) : m_Socket(std::exchange(other.m_Socket, -1)), m_Input(std::move(other.m_Input)) {}
    ~TcpClient();

    /// Stops in silence when the server has closed.
    void Send(std::string_view bytes);
    /// Tells the server that nothing more will come.
    void FinishSending();
    /// How long a read waits for the server before it throws; 30 s unless this says otherwise.
    void WaitAtMost(std::chrono::milliseconds patience);
    /// Fewer bytes only when the server has closed.
    std::string Read(size_t count);
    /// Up to and including `end`, or all that came before the server closed.
    std::string ReadThrough(std::string_view end);

private:
    bool Receive();

    int m_Socket;
    std::string m_Input;
};

using Headers = std::map<std::string, std::string>;

struct Reply {
    int status = 0;  // 0 when the server closed without an answer
    std::string head;
    std::string body;

    /// These throw when the body is something else.
    json::value Json() const;
    json::object Object() const { return Json().as_object(); }
    /// Throws unless the status is 200.
    const Reply& Ok() const;
};

Reply ReadReply(TcpClient& connection);

/// Any number of requests, one after another, on one connection.
class HttpClient {
public:
    explicit HttpClient(uint16_t port) : m_Port(port), m_Connection(port) {}

    /// Does not wait for the answer.
    void Send(const std::string& method, const std::string& target, const std::string& body = "", Headers headers = {});
    Reply Fetch(const std::string& method, const std::string& target, const std::string& body = "",
                Headers headers = {});

private:
    uint16_t m_Port;
    TcpClient m_Connection;
};

/// One request on a connection of its own.
Reply Fetch(uint16_t port, const std::string& method, const std::string& target, const std::string& body = "",
            Headers headers = {});

/// A connection to "/v1/live".
class LiveClient {
public:
    explicit LiveClient(uint16_t port);

    void Send(const json::object& message) { SendText(JsonText(message)); }
    void SendText(std::string_view text);

    /// The next event. It is empty once the server has closed the connection.
    json::object Next();
    void WaitAtMost(std::chrono::milliseconds patience) { m_Connection.WaitAtMost(patience); }

    /// Listens, and answers the events that came before this listener was ready or refused, the refusal included.
    std::vector<json::object> Listen(int id, const std::string& path, const std::string& event = "value");

private:
    bool ReadFrame();

    TcpClient m_Connection;
    std::deque<json::object> m_Events;
};

}  // namespace server
