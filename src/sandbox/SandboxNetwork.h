#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Callback.h"

/// How a stand-in for an ad network or an offer provider misbehaves.
struct SandboxFaults {
    bool noFill = false;  // it has nothing to show
    bool fails = false;   // it has, but showing or connecting fails
    double delay = 0;     // the seconds that loading takes
};

/// Has the sandbox server sign the report as that sender and deliver it. It gets an "id" of its own.
void SendSandboxPostback(const QString& sender, json::object report, Callback<bool /*delivered*/> done);
