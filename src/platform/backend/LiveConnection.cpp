/*
 * Keeps a WebSocket to the server while a user is signed in, and hands what arrives to listeners
 * by their id. It is a state machine: `Enter` sets a state and its deadline, and `Update` acts
 * once that has passed. `Connect` leads through `OnConnected` and a token to `Open`, which then
 * alternates with `Pinged`. `Break` closes the socket and waits before the next `Connect`.
 * Listeners outlive sockets, and `OnToken` sends them all again on a new one.
 */
#include "platform/backend/LiveConnection.h"

#include <QWebSocket>

#include "platform/backend/Auth.h"

namespace {

constexpr int kPingSeconds = 20;

}  // namespace

LiveConnection::LiveConnection() {
    connect(Auth::instance, &Auth::stateChanged, this, &LiveConnection::OnUserChanged);
}

LiveConnection::~LiveConnection() {
    CloseSocket();
}

int LiveConnection::Listen(Listener listener) {
    const int id = ++m_LastId;
    m_Listeners.emplace(id, std::move(listener));
    if (IsOpen()) SendListen(id);
    // Cuts the wait short, so that the next `Update` connects. In the other states without an open
    // socket the listener is just stored, and `OnToken` sends it later.
    if (m_State == State::Waiting) Enter(State::Waiting, 0);
    return id;
}

void LiveConnection::Unlisten(int id) {
    m_AwaitingContents.remove(id);
    if (m_Listeners.erase(id) && IsOpen()) Send(JsonObject({{"op", "unlisten"}, {"id", id}}));
}

bool LiveConnection::IsBusy() const {
    return m_State == State::Connecting || m_State == State::Pinged || !m_AwaitingContents.isEmpty();
}

// A new listener's first answer queues behind every event before it, which a pong does not.
void LiveConnection::CatchUp() {
    if (!IsOpen()) return;
    // `SendListen` puts this id among the awaited ones, so `IsBusy` holds until the answer is in.
    // `onReady` can be set afterwards, as messages arrive only through the event loop.
    const int id = Listen({.path = "Users/" + Auth::Get().CurrentUser()->uid + "/userManaged", .event = "moved"});
    m_Listeners[id].onReady = {this, [this, id] { Unlisten(id); }};
}

void LiveConnection::Update() {
    // The deadline means something else in each state: when to connect in `Waiting`, when to ping
    // in `Open`, and when to give up in `Connecting` and `Pinged`.
    if (Time::Now() < m_StateEnd) return;
    switch (m_State) {
        case State::SignedOut: return;
        case State::Waiting: return Connect();
        case State::Open: return Ping();
        case State::Connecting:
        case State::Pinged: return Break("The server does not answer");
    }
}

void LiveConnection::Enter(State state, double seconds) {
    m_State = state;
    m_StateEnd = Time::Now() + seconds;
}

void LiveConnection::OnUserChanged() {
    CloseSocket();
    m_Backoff = {};
    Auth::Get().CurrentUser() ? Connect() : Enter(State::SignedOut, 0);
}

void LiveConnection::Connect() {
    Enter(State::Connecting, Http::kTimeoutSeconds);
    m_Socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(m_Socket, &QWebSocket::connected, this, &LiveConnection::OnConnected);
    connect(m_Socket, &QWebSocket::textMessageReceived, this, &LiveConnection::OnMessage);
    connect(m_Socket, &QWebSocket::pong, this, &LiveConnection::OnPong);
    connect(m_Socket, &QWebSocket::disconnected, this, [this] { Break("The connection has closed"); });
    // A failure may raise both this signal and `disconnected`. The first one to arrive cuts the
    // socket off from this object, so `Break` runs once for it.
    connect(m_Socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { Break(m_Socket->errorString()); });

    QUrl url(ServerUrl("/v1/live"));
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    m_Socket->open(url);
}

void LiveConnection::OnConnected() {
    // A pong may be stuck behind a long message, whose bytes show as well that the server is there.
    if (const auto* transport = m_Socket->findChild<QAbstractSocket*>()) {
        connect(transport, &QIODevice::readyRead, this, [this] {
            // Only the wait for a pong is extended. In `Open`, traffic must not put off the ping,
            // since `Ping` also renews the token.
            if (m_State == State::Pinged) Enter(State::Pinged, Http::kTimeoutSeconds);
        });
    }
    Authenticate();
}

void LiveConnection::Authenticate() {
    Auth::Get().GetIdToken({m_Socket, [this, socket = m_Socket](const QString& token, const QString& error) {
                                // The token may arrive after this socket has been replaced, and
                                // then belongs to no connection.
                                if (socket == m_Socket) OnToken(token, error);
                            }});
}

void LiveConnection::OnToken(const QString& token, const QString& error) {
    if (token.isEmpty()) {
        // An open connection goes on with the token it has already sent; one that is still
        // connecting cannot go on without any.
        if (!IsOpen()) Break(error);
        return;
    }
    // `CloseSocket` empties `m_Token`, so a new socket sends its first token, ahead of the
    // listeners below. Later only a changed token is sent. Nothing waits for the server to accept
    // it: a refusal comes as an error without an id.
    if (std::exchange(m_Token, token) != token) Send(JsonObject({{"op", "auth"}, {"idToken", token}}));
    if (IsOpen()) return;
    Enter(State::Open, kPingSeconds);
    for (const auto& [id, listener] : m_Listeners) SendListen(id);
}

void LiveConnection::Ping() {
    Enter(State::Pinged, Http::kTimeoutSeconds);
    m_Socket->ping();
    Authenticate();  // before the token that the server knows runs out
}

void LiveConnection::OnPong() {
    if (m_State != State::Pinged) return;
    // The backoff starts over here and not on connecting, so a server that accepts connections and
    // drops them before a pong does not reset it.
    m_Backoff = {};
    Enter(State::Open, kPingSeconds);
}

void LiveConnection::Break(const QString& reason) {
    // Asked before the state changes. Failed attempts to connect are not logged, only the loss of
    // an open connection.
    if (IsOpen()) qWarning().noquote() << "[Live] Disconnected:" << reason;
    CloseSocket();
    Enter(State::Waiting, m_Backoff.Next());
}

void LiveConnection::CloseSocket() {
    m_Held.clear();
    m_Token.clear();
    m_AwaitingContents.clear();
    // Later, since this may be running inside one of its signals.
    if (QWebSocket* socket = std::exchange(m_Socket, nullptr)) {
        socket->disconnect(this);
        socket->deleteLater();
    }
}

void LiveConnection::Send(const json::object& message) {
    m_Socket->sendTextMessage(ToQString(JsonText(message)));
}

void LiveConnection::SendListen(int id) {
    const Listener& listener = m_Listeners.at(id);
    m_AwaitingContents.insert(id);
    listener.onBegin();
    Send(JsonObject({{"op", "listen"}, {"id", id}, {"path", listener.path}, {"event", listener.event}}));
}

void LiveConnection::HoldEvents(bool hold) {
    m_IsHolding = hold;
    if (hold) return;
    // What came on a socket that one of them has broken is of no use any more.
    const QWebSocket* const socket = m_Socket;
    for (const QString& text : std::exchange(m_Held, {})) {
        // If a handler starts holding again, `OnMessage` puts the remaining texts back into
        // `m_Held` in their order.
        if (socket != m_Socket) return;
        OnMessage(text);
    }
}

void LiveConnection::OnMessage(const QString& text) {
    if (m_IsHolding) return m_Held.append(text);
    auto events = ParseJson(text.toStdString());
    // Skipping it could skip a change; a new connection begins with everything as it is now.
    if (!events || !events->is_array()) return Break("The server's message is unreadable");

    // A handler may close the connection or change the user; the rest of the array is then
    // dropped.
    const QWebSocket* const socket = m_Socket;
    for (json::value& event : events->get_array()) {
        if (event.is_object() && socket == m_Socket) Dispatch(event.get_object());
    }
}

void LiveConnection::Dispatch(json::object& event) {
    if (const json::value* push = event.if_contains("push")) return m_PushHandler(*push);

    const auto error = Field<QString>(event, "error");
    const auto id = TryField<int>(event, "id");
    if (!id && !error.isEmpty()) {
        // An error without an id concerns the whole connection. The token must be discarded first,
        // because `Break` clears `m_Token`.
        Auth::Get().DiscardIdToken(m_Token);
        return Break(error);
    }

    // Ids start at 1, so 0 finds nobody. Late events for a listener that has been removed end here
    // too.
    const auto found = m_Listeners.find(id.value_or(0));
    if (found == m_Listeners.end()) return;
    const bool ready = Field<bool>(event, "ready");
    if (ready || !error.isEmpty()) m_AwaitingContents.remove(*id);
    if (ready) return found->second.onReady();
    found->second.onEvent({Field<QString>(event, "key"), std::move(event["value"]), error});
}
