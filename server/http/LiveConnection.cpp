#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "server/base/Log.h"
#include "server/http/Connections.h"
#include "server/http/Origin.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;

constexpr size_t kLargestMessage = 16 * 1024;
constexpr size_t kLargestBacklog = 8 * 1024 * 1024;
constexpr std::chrono::seconds kSilenceTimeout(90);

class LiveConnection final : public LiveSocket, public std::enable_shared_from_this<LiveConnection> {
public:
    LiveConnection(Socket socket, ConnectionContext& context)
        : m_Executor(socket.get_executor()), m_Stream(std::move(socket)), m_Service(*context.live) {
        m_Stream.set_option(websocket::stream_base::timeout{context.requestTimeout, kSilenceTimeout, true});
        m_Stream.read_message_max(kLargestMessage);
        m_Stream.auto_fragment(false);
    }

    void Accept(const Request& upgrade) {
        m_Origin = upgrade.origin;
        http::request<http::empty_body> request;
        request.method_string(upgrade.method);
        for (const auto& [name, value] : upgrade.headers) request.insert(name, value);
        m_Stream.async_accept(request, [self = shared_from_this()](error_code error) {
            if (error) return Log("A live connection's handshake failed: " + error.message());
            self->m_Service.Opened(self);
        });
    }

    void Send(std::string events) override {
        asio::post(m_Executor, [self = shared_from_this(), events = std::move(events)] { self->Queue(events); });
    }

    void ReadNext() override {
        asio::post(m_Executor, [self = shared_from_this()] { self->Read(); });
    }

    void Close() override {
        asio::post(m_Executor, [self = shared_from_this()] {
            if (self->m_State != State::Open) return;
            self->m_State = State::Closing;
            // A client that takes nothing more would otherwise hold the connection for as long as it pings.
            self->m_Deadline.emplace(self->m_Executor, std::chrono::seconds(5)).async_wait([self](error_code) {
                self->Drop();
            });
            if (self->m_Writing.empty()) self->Write();
        });
    }

private:
    enum class State { Open, Closing, Closed };

    void Read() {
        if (m_State != State::Open) return;
        m_Stream.async_read(m_Input, [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->Drop();
            const auto input = std::exchange(self->m_Input, {});
            self->m_Service.Received(self, boost::beast::buffers_to_string(input.data()));
        });
    }

    void Queue(const std::string& events) {
        if (m_State != State::Open) return;
        if (m_Backlog.size() > kLargestBacklog) {
            Log("Disconnected a live client that could not keep up");
            return Drop();
        }
        m_Backlog += m_Backlog.empty() ? '[' : ',';
        m_Backlog += events;
        if (m_Writing.empty()) Write();
    }

    void Write() {
        if (!m_Backlog.empty()) {
            m_Writing.swap(m_Backlog += ']');
            FillInOrigin(m_Writing, m_Origin);
            m_Stream.async_write(asio::buffer(m_Writing), [self = shared_from_this()](error_code error, size_t) {
                std::string().swap(self->m_Writing);  // an idle connection holds no buffers
                error ? self->Drop() : self->Write();
            });
        } else if (m_State == State::Closing) {
            m_Stream.async_close(websocket::close_code::policy_error,
                                 [self = shared_from_this()](error_code) { self->Drop(); });
        }
    }

    void Drop() {
        if (std::exchange(m_State, State::Closed) == State::Closed) return;
        error_code ignored;
        m_Stream.next_layer().close(ignored);
        m_Deadline.reset();
        m_Service.Closed(shared_from_this());
    }

    const Socket::executor_type m_Executor;
    websocket::stream<Socket, false> m_Stream;
    LiveService& m_Service;
    std::string m_Origin;
    State m_State = State::Open;
    std::optional<asio::steady_timer> m_Deadline;
    boost::beast::flat_buffer m_Input;
    std::string m_Writing;
    std::string m_Backlog;
};

}  // namespace

void ServeLive(Socket socket, const Request& upgrade, ConnectionContext& context) {
    std::make_shared<LiveConnection>(std::move(socket), context)->Accept(upgrade);
}

}  // namespace server
