#include "server/fulfilment/Fulfilment.h"

#include "server/Backend.h"
#include "server/sandbox/SandboxFulfilment.h"

namespace server {

void RequireFulfilment(const Call& call) {
    if (!call.backend.settings.sandbox) Refuse("OPTION_NOT_AVAILABLE");
}

std::unique_ptr<Fulfilment> OpenFulfilment(const OutsideCall& call) {
    // Not a refusal: an order left over from a run that had a service may well have been delivered.
    if (!call.backend.settings.sandbox) throw std::runtime_error("There is no fulfilment service");
    return std::make_unique<SandboxFulfilment>(call);
}

}  // namespace server
