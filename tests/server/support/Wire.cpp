/*
 * Gives tests a blocking HTTP/1.1 and WebSocket client on plain sockets. TcpClient collects what
 * arrives in m_Input and hands it out by count or up to a mark, and ReadReply cuts replies from
 * that. HttpClient sends its requests over one connection, while the free Fetch opens one for
 * each. LiveClient upgrades a connection and turns its frames into a queue of events. A closed
 * connection shows as a short or empty result, but silence throws.
 */
#include "tests/server/support/Wire.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

#include "server/tree/Nodes.h"

namespace server {

namespace {

// Bounds the wait for an interrupted connect, and each single send or receive rather than a whole
// exchange.
constexpr int kPatienceSeconds = 30;

/// Zero, or why not. A signal, such as the fuzzer's timer, does not stop the connection: it goes on without us.
int Connect(int socket, uint16_t port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return 0;
    if (errno != EINTR) return errno;
    // Calling connect again would report an attempt already under way, so this waits until the
    // socket becomes writable.
    pollfd connection{.fd = socket, .events = POLLOUT};
    const int ready = TEMP_FAILURE_RETRY(poll(&connection, 1, kPatienceSeconds * 1000));
    if (ready <= 0) return ready == 0 ? ETIMEDOUT : errno;
    // Writable means only that the attempt is over. SO_ERROR tells how it ended, with 0 for
    // success.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace

// SOCK_CLOEXEC keeps the socket out of programs the test starts, which could otherwise hold the
// connection open after it is closed here.
TcpClient::TcpClient(uint16_t port) : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = kPatienceSeconds};
    const int on = 1;
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(m_Socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    if (const int error = Connect(m_Socket, port); error != 0) {
        // The destructor does not run for an object whose constructor throws.
        close(m_Socket);
        throw std::system_error(error, std::generic_category(), "Cannot connect to the server");
    }
}

TcpClient::~TcpClient() {
    if (m_Socket >= 0) close(m_Socket);
}

void TcpClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end
        // the test process.
        const ssize_t sent = TEMP_FAILURE_RETRY(send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        // Nothing is reported here: the server may have answered and closed early, and the caller
        // finds out by reading.
        if (sent < 0) return;
        bytes.remove_prefix(sent);
    }
}

// Ends only the sending half, so replies can still be read.
void TcpClient::FinishSending() {
    shutdown(m_Socket, SHUT_WR);
}

bool TcpClient::Receive() {
    char buffer[16 * 1024];
    const ssize_t size = TEMP_FAILURE_RETRY(recv(m_Socket, buffer, sizeof buffer, 0));
    // EAGAIN is how the receive time-out shows. An orderly end and other errors, such as a reset,
    // return false.
    if (size < 0 && errno == EAGAIN) throw std::runtime_error("The server stayed silent");
    if (size > 0) m_Input.append(buffer, size);
    return size > 0;
}

void TcpClient::WaitAtMost(std::chrono::milliseconds patience) {
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(patience);
    // 1500 ms become 1 s and 500,000 µs. Zero would mean no limit at all.
    const timeval time{.tv_sec = whole.count(), .tv_usec = (patience - whole).count() * 1000};
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
}

// Returns fewer bytes than asked only when the connection has ended.
std::string TcpClient::Read(size_t count) {
    while (m_Input.size() < count && Receive()) continue;
    std::string bytes = m_Input.substr(0, count);
    m_Input.erase(0, count);
    return bytes;
}

// The mark is part of the result, and bytes after it stay in m_Input for the next read. If the
// connection ends first, the result is all that was left, without the mark.
std::string TcpClient::ReadThrough(std::string_view end) {
    while (m_Input.find(end) == std::string::npos) {
        if (!Receive()) return std::exchange(m_Input, {});
    }
    return Read(m_Input.find(end) + end.size());
}

json::value Reply::Json() const {
    return ParseStored(body);
}

const Reply& Reply::Ok() const {
    if (status != 200) throw std::runtime_error("The server answered " + std::to_string(status) + ' ' + body);
    return *this;
}

Reply ReadReply(TcpClient& connection) {
    Reply reply{.head = connection.ReadThrough("\r\n\r\n")};
    const auto numberAfter = [&](std::string_view label) {
        const size_t position = reply.head.find(label);
        // stoi stops at the first character that is no digit, so "200 OK" gives 200. An absent
        // label gives 0: a connection closed without an answer has status 0, and a reply without a
        // length has an empty body.
        return position == std::string::npos ? 0 : std::stoi(reply.head.substr(position + label.size()));
    };
    reply.status = numberAfter("HTTP/1.1 ");
    reply.body = connection.Read(numberAfter("Content-Length: "));
    return reply;
}

namespace {

std::string RequestText(uint16_t port, const std::string& line, Headers headers, const std::string& body) {
    // Added only when the test gave no Host itself. Content-Length and Connection below work the
    // same way.
    headers.emplace("Host", "127.0.0.1:" + std::to_string(port));
    std::string request = line + " HTTP/1.1\r\n";
    for (const auto& [name, value] : headers) request += name + ": " + value + "\r\n";
    return request + "\r\n" + body;
}

}  // namespace

void HttpClient::Send(const std::string& method, const std::string& target, const std::string& body, Headers headers) {
    headers.emplace("Content-Length", std::to_string(body.size()));
    m_Connection.Send(RequestText(m_Port, method + ' ' + target, std::move(headers), body));
}

Reply HttpClient::Fetch(const std::string& method, const std::string& target, const std::string& body,
                        Headers headers) {
    Send(method, target, body, std::move(headers));
    return ReadReply(m_Connection);
}

Reply Fetch(uint16_t port, const std::string& method, const std::string& target, const std::string& body,
            Headers headers) {
    // Asks the server to close as well, since this connection serves a single request.
    headers.emplace("Connection", "close");
    return HttpClient(port).Fetch(method, target, body, std::move(headers));
}

LiveClient::LiveClient(uint16_t port) : m_Connection(port) {
    const Headers upgrade = {{"Connection", "Upgrade"},
                             {"Upgrade", "websocket"},
                             {"Sec-WebSocket-Version", "13"},
                             {"Sec-WebSocket-Key", "AAAAAAAAAAAAAAAAAAAAAA=="}};
    m_Connection.Send(RequestText(port, "GET /v1/live", upgrade, ""));
    // A 101 reply has no Content-Length, so no body is read, and frames that came right behind the
    // head stay buffered for ReadFrame.
    const Reply reply = ReadReply(m_Connection);
    if (reply.status != 101) throw std::runtime_error("The upgrade was refused: " + reply.head);
}

// A client must mask its frames, and a mask of zeros changes nothing.
void LiveClient::SendText(std::string_view text) {
    if (text.size() > 0xffff) throw std::length_error("The message is too long for this client");
    // The first byte marks a final frame of text.
    std::string frame = "\x81";
    if (text.size() < 126) {
        frame += char(0x80 | text.size());
    } else {
        // 126 announces a length in two bytes, high byte first: 300 is sent as 0xFE 0x01 0x2C,
        // whereas a length of 5 is the single byte 0x85. The top bit says that a mask follows.
        frame += {char(0x80 | 126), char(text.size() >> 8), char(text.size())};
    }
    m_Connection.Send(frame.append(4, '\0').append(text));
}

// Returns false once no more frames can come: after a close frame, or when the connection ends,
// even in the middle of a frame.
bool LiveClient::ReadFrame() {
    constexpr int kText = 1;
    constexpr int kClose = 8;
    const std::string head = m_Connection.Read(2);
    if (head.size() < 2) return false;

    size_t size = head[1] & 0x7f;
    if (size >= 126) {
        const std::string digits = m_Connection.Read(size == 126 ? 2 : 8);
        size = 0;
        // 0x01 0x2C gives 1 * 256 + 44 = 300. The unsigned type keeps bytes from 0x80 up from
        // turning negative.
        for (const unsigned char digit : digits) size = size << 8 | digit;
    }
    const std::string payload = m_Connection.Read(size);
    const int opcode = head[0] & 0x0f;
    if (opcode == kClose || payload.size() < size) return false;
    // Frames of other kinds, such as pings, are dropped without a reply, and reading goes on.
    if (opcode == kText) {
        const json::value events = ParseStored(payload);
        // One frame carries an array, so it can bring several events, or none; Next therefore
        // loops until the queue has one.
        for (const json::value& event : events.as_array()) m_Events.push_back(event.as_object());
    }
    return true;
}

// An empty object means that the connection is over.
json::object LiveClient::Next() {
    while (m_Events.empty()) {
        if (!ReadFrame()) return {};
    }
    json::object event = std::move(m_Events.front());
    m_Events.pop_front();
    return event;
}

// Collects what arrives until this id is ready, including events of other ids on the same
// connection. The "ready" itself is left out, but an "error" for this id is kept as the last
// element.
std::vector<json::object> LiveClient::Listen(int id, const std::string& path, const std::string& event) {
    Send({{"op", "listen"}, {"id", id}, {"path", path}, {"event", event}});
    std::vector<json::object> events;
    for (json::object next = Next(); !next.empty(); next = Next()) {
        const bool mine = TryField<int>(next, "id") == id;
        if (mine && next.contains("ready")) break;
        events.push_back(next);
        if (mine && next.contains("error")) break;
    }
    return events;
}

}  // namespace server
