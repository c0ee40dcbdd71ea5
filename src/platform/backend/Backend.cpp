/*
 * Sets up the components that talk to the server and offers a few static calls that pass on to
 * them.
 */
#include "platform/backend/Backend.h"

#include "platform/backend/Auth.h"
#include "platform/backend/DatabaseClient.h"
#include "platform/backend/LiveConnection.h"
#include "platform/backend/RemoteConfigClient.h"

Backend::Backend(const QString& packageId) {
    Add<Http>();
    Add<Auth>();
    Add<LiveConnection>();
    Add<DatabaseClient>();
    Add<RemoteConfigClient>(packageId);
}

bool Backend::IsBusy() {
    // False without a `Backend`. Plain requests and the live connection both count.
    return instance && (Http::Get().RequestsInFlight() > 0 || LiveConnection::Get().IsBusy());
}

void Backend::CatchUp() {
    if (instance) LiveConnection::Get().CatchUp();
}

void Backend::SetPushHandler(Callback<const json::value&> handler) {
    // Needs the `LiveConnection` that the constructor adds.
    LiveConnection::Get().SetPushHandler(std::move(handler));
}
