#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"

/// The server's client: it makes `Http`, `Auth`, `LiveConnection`, `DatabaseClient` and `RemoteConfigClient`.
class Backend : public Component, public Singleton<Backend> {
public:
    explicit Backend(const QString& packageId);

    /// Whether an answer of the server is being waited for. Waiting to try again does not count.
    static bool IsBusy();
    /// Stays busy until every live event that the server has sent so far has arrived.
    static void CatchUp();

    static void SetPushHandler(Callback<const json::value&> handler);
};
