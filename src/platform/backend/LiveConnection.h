#pragma once

#include <map>

#include <QSet>

#include "platform/backend/Backoff.h"
#include "platform/backend/DatabaseEvent.h"
#include "platform/runtime/Component.h"

class QWebSocket;

/// The socket on which the server tells of changes. While somebody is signed in it is kept open: after a break it
/// connects again and repeats every `Listen`.
class LiveConnection : public Component, public Singleton<LiveConnection> {
public:
    struct Listener {
        QString path;
        QString event;  // "value" or a `ChildEventName`
        DatabaseHandler onEvent;
        // Before and after the contents that each connection begins with
        Action onBegin;
        Action onReady;
    };

    LiveConnection();
    ~LiveConnection() override;

    /// Answers the id for `Unlisten`.
    int Listen(Listener listener);
    void Unlisten(int id);
    void SetPushHandler(Callback<const json::value&> handler) { m_PushHandler = std::move(handler); }

    bool IsBusy() const;
    void CatchUp();
    /// For a test that orders what arrives: held, the events that come are kept, and are handed on once let go.
    void HoldEvents(bool hold);

protected:
    void Update() override;

private:
    enum class State { SignedOut, Waiting, Connecting, Open, Pinged };

    void Enter(State state, double seconds);
    bool IsOpen() const { return m_State == State::Open || m_State == State::Pinged; }
    void OnUserChanged();
    void Connect();
    void OnConnected();
    void Authenticate();
    void OnToken(const QString& token, const QString& error);
    void Ping();
    void OnPong();
    void Break(const QString& reason);
    void CloseSocket();

    void Send(const json::object& message);
    void SendListen(int id);
    void OnMessage(const QString& text);
    void Dispatch(json::object& event);

    State m_State = State::SignedOut;
    double m_StateEnd = 0;
    Backoff m_Backoff;
    QWebSocket* m_Socket = nullptr;
    QString m_Token;  // the last one that this socket has sent

    std::map<int, Listener> m_Listeners;
    QSet<int> m_AwaitingContents;
    int m_LastId = 0;
    Callback<const json::value&> m_PushHandler;
    bool m_IsHolding = false;
    QStringList m_Held;
};
