#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace server {

struct Secrets {
    std::string postback;
    std::map<std::string, std::string> postbackBySender;  // by the sender's name in lower case, such as "ayetstudios"
    std::string operatorToken;
    std::string proxyApiKey;
    std::string quizKey;
};

struct Settings {
    std::string host = "127.0.0.1";
    uint16_t port = 8080;   // 0 takes a free one
    std::string publicUrl;  // what "{server}" in the content stands for; by each request's Host header when empty

    std::filesystem::path dataDir = "data";
    std::string databaseUrl;  // SQLite in `dataDir` when empty
    std::filesystem::path contentDir;
    std::filesystem::path identityProvidersFile;
    bool sandbox = false;
    Secrets secrets;

    /// Only requests from these addresses are believed about the client's address and country.
    std::vector<std::string> trustedProxies;
    std::string addressHeader = "X-Forwarded-For";
    std::string countryHeader;
    std::string defaultCountry = "US";

    int networkThreads = 2;
    /// How long a client may take to send a request, or to sign in on a live connection.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(15);
    /// Caps how long any function waits for something that is still on its way.
    std::chrono::milliseconds longestWait = std::chrono::seconds(30);
    /// When false, the jobs run only at the start and through Server::RunJobs.
    bool periodicJobs = true;

    /// Called from any thread.
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    /// Called from one thread at a time. OpenSSL's generator when empty.
    std::function<void(std::span<unsigned char>)> random;
};

/// Fills in what is left to defaults. Throws, naming it, when something needed is missing or malformed.
Settings Completed(Settings settings);

/// The content that the sandbox starts with.
std::filesystem::path DemoContentDir();

}  // namespace server
