#pragma once

#include "server/Routes.h"

namespace server {

/// Finds out who sent a request, hands it to its route, and logs a line if it fails.
class Router {
public:
    explicit Router(Backend& backend);

    void Handle(Request request, Respond respond) const;

private:
    void Dispatch(Request& request, const Respond& respond) const;

    Backend& m_Backend;
    std::vector<Route> m_Routes;
};

}  // namespace server
