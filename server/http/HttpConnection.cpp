#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "server/base/Log.h"
#include "server/http/Connections.h"
#include "server/http/Origin.h"
#include "server/http/Target.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr uint32_t kLargestHeader = 16 * 1024;
constexpr auto kIdleTimeout = 120s;
constexpr auto kWriteTimeout = 60s;
constexpr auto kLingerTimeout = 2s;

std::string PeerAddress(const Socket& socket) {
    error_code error;
    const asio::ip::address address = socket.remote_endpoint(error).address();
    const bool mapped = address.is_v6() && address.to_v6().is_v4_mapped();
    return mapped ? make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string() : address.to_string();
}

/// Reads a request, hands it on, writes the answer, and starts over.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Socket socket, ConnectionContext& context)
        : m_Socket(std::move(socket)),
          m_Timer(m_Socket.get_executor()),
          m_Context(context),
          m_Ip(PeerAddress(m_Socket)) {
        error_code ignored;
        m_Socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    }

    /// Waits, for at most `patience`, for the first bytes of a request.
    void AwaitRequest(std::chrono::milliseconds patience) {
        if (m_Buffer.size() > 0) return ReadHeader();
        GiveUpAfter(patience);
        m_Socket.async_read_some(m_Buffer.prepare(2048), [self = shared_from_this()](error_code error, size_t size) {
            self->m_Buffer.commit(size);
            if (!error) self->ReadHeader();
        });
    }

private:
    /// A completion that goes on with `next`, unless reading or writing failed.
    auto Then(void (HttpConnection::*next)()) {
        return [self = shared_from_this(), next](error_code error, size_t) {
            error ? self->ReadFailed(error) : (*self.*next)();
        };
    }

    void ReadHeader() {
        m_Parser.emplace();
        m_Parser->header_limit(kLargestHeader);
        m_Parser->body_limit(kLargestBody);
        GiveUpAfter(m_Context.requestTimeout);
        http::async_read_header(m_Socket, m_Buffer, *m_Parser, Then(&HttpConnection::InviteBody));
    }

    void InviteBody() {
        static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        if (m_Parser->is_done()) return Dispatch();
        if (!boost::beast::iequals(m_Parser->get()[http::field::expect], "100-continue")) return ReadBody();
        asio::async_write(m_Socket, asio::buffer(kContinue), Then(&HttpConnection::ReadBody));
    }

    void ReadBody() { http::async_read(m_Socket, m_Buffer, *m_Parser, Then(&HttpConnection::Dispatch)); }

    void ReadFailed(error_code error) {
        if (error == asio::error::operation_aborted)
            return Reject({408, "TIMEOUT", "The request took too long to arrive"});
        if (error == http::error::body_limit) return Reject(TooLarge("The body is larger than 1 MiB"));
        if (error == http::error::header_limit) return Reject({431, "TOO_LARGE", "The header is larger than 16 KiB"});
        if (error.category() == make_error_code(http::error::bad_method).category()) {
            Reject(BadRequest("The request is not valid HTTP: " + error.message()));
        }
    }

    void Reject(const RequestError& error) {
        Log(m_Ip + " " + std::to_string(error.status) + ": " + error.what());
        ++m_Context.requestsInHand;
        Write(ErrorResponse(error), false);
    }

    void Dispatch() {
        m_Timer.expires_at(asio::steady_timer::time_point::max());
        if (m_Context.stopping) return Reject(Unavailable("The server is stopping"));

        auto& message = m_Parser->get();
        Request request{.method = message.method_string(), .body = std::move(message.body()), .ip = m_Ip};
        for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
        request.origin = m_Origin = OriginOf(request, m_Context.publicUrl);
        try {
            ParseTarget(message.target(), request);
        } catch (const RequestError& error) {
            return Reject(error);
        }
        if (message.count(http::field::upgrade) && request.segments == std::vector<std::string>{"v1", "live"}) {
            return ServeLive(std::move(m_Socket), request, m_Context);
        }

        ++m_Context.requestsInHand;
        const bool keepAlive = message.keep_alive() && message.version() >= 11;
        m_Context.handler(std::move(request), [self = shared_from_this(), keepAlive](Response response) {
            asio::dispatch(self->m_Socket.get_executor(), [self, keepAlive, response = std::move(response)]() mutable {
                self->Write(std::move(response), keepAlive);
            });
        });
    }

    void Write(Response response, bool keepAlive) {
        if (response.contentType == kJsonType) FillInOrigin(response.body, m_Origin);
        m_Head = "HTTP/1.1 " + std::to_string(response.status) + ' ' +
                 std::string(http::obsolete_reason(http::status(response.status))) +
                 "\r\nContent-Type: " + response.contentType +
                 "\r\nContent-Length: " + std::to_string(response.body.size()) +
                 (keepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n");
        m_Body = m_Parser->get().method() == http::verb::head ? "" : std::move(response.body);

        GiveUpAfter(kWriteTimeout);
        const std::array<asio::const_buffer, 2> buffers{asio::buffer(m_Head), asio::buffer(m_Body)};
        asio::async_write(m_Socket, buffers, [self = shared_from_this(), keepAlive](error_code error, size_t) {
            --self->m_Context.requestsInHand;
            std::string().swap(self->m_Body);
            if (error) return;
            if (keepAlive) return self->AwaitRequest(kIdleTimeout);
            self->m_Socket.shutdown(Socket::shutdown_send, error);
            self->GiveUpAfter(kLingerTimeout);
            self->Linger();
        });
    }

    /// Closing on unread bytes would reset the connection, and the client could lose the answer.
    void Linger() {
        if (TimedOut()) return;
        m_Buffer.clear();
        m_Socket.async_read_some(m_Buffer.prepare(16 * 1024), [self = shared_from_this()](error_code error, size_t) {
            if (!error) self->Linger();
        });
    }

    bool TimedOut() const { return m_Timer.expiry() <= std::chrono::steady_clock::now(); }

    void GiveUpAfter(std::chrono::milliseconds timeout) {
        m_Timer.expires_after(timeout);
        m_Timer.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (error || !self || !self->TimedOut()) return;
            self->m_Socket.cancel(error);
            // Between two reads there is nothing to cancel, so this goes on until the connection has given up.
            self->GiveUpAfter(0ms);
        });
    }

    Socket m_Socket;
    asio::steady_timer m_Timer;
    ConnectionContext& m_Context;
    std::string m_Ip;
    std::string m_Origin;
    boost::beast::flat_buffer m_Buffer;
    std::optional<http::request_parser<http::string_body>> m_Parser;
    std::string m_Head;
    std::string m_Body;
};

}  // namespace

void ServeHttp(Socket socket, ConnectionContext& context) {
    const auto executor = socket.get_executor();
    asio::post(executor, [socket = std::move(socket), &context]() mutable {
        std::make_shared<HttpConnection>(std::move(socket), context)->AwaitRequest(context.requestTimeout);
    });
}

}  // namespace server
