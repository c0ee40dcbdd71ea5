#pragma once

#include "server/calls/Function.h"
#include "server/http/Message.h"

namespace server {

/// A function call as it arrived, by either road.
struct Invocation {
    QString name;
    Arguments args;
    std::string idToken;
    QString idempotencyKey;
    QString ip;
    QString country;
};

/// Runs the call as one transaction, and answers once that is durable. It returns at once.
void Invoke(Backend& backend, Invocation invocation, Respond respond);

/// Throws a 404 for an unknown name.
const Function& FindFunction(const Backend& backend, const QString& name);

/// The edition that "packageId" names; the skins edition without one.
AppVariant EditionOf(const Arguments& args);

std::string RefusalText(const Refusal& refusal);

}  // namespace server
