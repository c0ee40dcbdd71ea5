/*
 * Derives the token from the device's id, so it stays the same at each request, and turns what the
 * backend pushes into messages for the handler.
 */
#include "sandbox/notifications/SandboxPush.h"

#include "core/util/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/device/Device.h"

BOOST_DESCRIBE_STRUCT(PushMessaging::Message, (), (from, messageType, data))

void SandboxPush::RequestToken(Callback<const QString&> done) {
    done("sandbox-push-" + Utils::SHA256(Device::Get().UniqueId()).left(24));
}

void SandboxPush::SetMessageHandler(Callback<const Message&> handler) {
    Backend::SetPushHandler({this, [handler](const json::value& message) { handler(FromJson<Message>(message)); }});
}
