#pragma once

#include "server/Settings.h"

namespace server {

struct CommandLine {
    enum class Action { Serve, Audit, Help };

    Action action = Action::Serve;
    Settings settings;  // with the secrets from the environment
    std::string help;
};

/// Throws an error that says which option is wrong.
CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace server
