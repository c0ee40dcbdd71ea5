#include "server/http/HttpServer.h"

#include <deque>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/base/Log.h"
#include "server/base/ThreadName.h"
#include "server/http/Connections.h"

namespace server {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

class HttpServer::Listener {
public:
    explicit Listener(const Settings& settings)
        : m_Loops(settings.networkThreads), m_Acceptor(m_Loops.front()), m_Pause(m_Loops.front()) {
        m_Context.requestTimeout = settings.requestTimeout;
        m_Context.publicUrl = settings.publicUrl;
        try {
            const std::string host = settings.host == "localhost" ? "127.0.0.1" : settings.host;
            m_Acceptor = tcp::acceptor(m_Loops.front(), tcp::endpoint(asio::ip::make_address(host), settings.port));
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error("Cannot listen on " + settings.host + " port " + std::to_string(settings.port) +
                                     ": " + error.code().message());
        }
        m_Port = m_Acceptor.local_endpoint().port();
    }

    ~Listener() { Stop(); }

    uint16_t Port() const { return m_Port; }

    void Start(RequestHandler handler, LiveService& live) {
        m_Context.handler = std::move(handler);
        m_Context.live = &live;
        Accept();
        for (asio::io_context& loop : m_Loops) {
            m_Threads.emplace_back([&loop] {
                NameThisThread("network");
                Run(loop);
            });
        }
    }

    void Stop() {
        if (m_Threads.empty()) return;
        m_Context.stopping = true;
        asio::post(m_Loops.front(), [this] { m_Acceptor.close(); });

        const auto deadline = std::chrono::steady_clock::now() + kGrace;
        while (m_Context.requestsInHand > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        for (asio::io_context& loop : m_Loops) loop.stop();
        m_Threads.clear();
        // Should the loop have stopped before it closed the port, a server started next on it would not get it.
        error_code ignored;
        m_Acceptor.close(ignored);
    }

private:
    static constexpr auto kGrace = 3s;

    static void Run(asio::io_context& loop) {
        const auto keepRunning = asio::make_work_guard(loop);
        while (!loop.stopped()) {
            try {
                loop.run();
            } catch (...) {
                Log("A connection failed: " + Describe(std::current_exception()));
            }
        }
    }

    void Accept() {
        m_Acceptor.async_wait(tcp::acceptor::wait_read, [this](error_code error) {
            if (error || m_Context.stopping) return;
            Socket socket(m_Loops[m_Accepted++ % m_Loops.size()]);
            m_Acceptor.non_blocking(true, error);
            m_Acceptor.accept(socket, error);
            if (error && error != asio::error::would_block) {
                // Most likely out of file descriptors; trying again at once would only spin.
                Log("Cannot accept a connection: " + error.message());
                m_Pause.expires_after(250ms);
                return m_Pause.async_wait([this](error_code) { Accept(); });
            }
            Accept();
            if (!error) ServeHttp(std::move(socket), m_Context);
        });
    }

    ConnectionContext m_Context;
    std::deque<asio::io_context> m_Loops;
    tcp::acceptor m_Acceptor;
    asio::steady_timer m_Pause;
    uint16_t m_Port = 0;
    size_t m_Accepted = 0;
    std::vector<std::jthread> m_Threads;
};

HttpServer::HttpServer(const Settings& settings) : m_Listener(std::make_unique<Listener>(settings)) {}

HttpServer::~HttpServer() = default;

uint16_t HttpServer::Port() const {
    return m_Listener->Port();
}

void HttpServer::Start(RequestHandler handler, LiveService& live) {
    m_Listener->Start(std::move(handler), live);
}

void HttpServer::Stop() {
    m_Listener->Stop();
}

}  // namespace server
