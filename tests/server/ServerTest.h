#pragma once

#include <future>

#include <gmock/gmock.h>

#include "server/base/Files.h"
#include "server/money/Audit.h"
#include "tests/server/support/TestClient.h"

namespace server {

/// Gives each test a server of its own, and checks afterwards that the books balance.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(TestServerOptions options = {}) : server(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(Audit(server.GetSettings()).faults, testing::IsEmpty()); }

    /// Which of the texts the files of an SQLite store hold, as "file: text", once none does or `wait` has passed.
    std::vector<std::string> HeldInFiles(const std::vector<std::string>& texts, std::chrono::milliseconds wait) const {
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            std::vector<std::string> held;
            for (const char* name : {"morvint.sqlite", "morvint.sqlite-wal"}) {
                const std::string bytes = ReadFile(server.GetSettings().dataDir / name).value_or("");
                for (const std::string& text : texts) {
                    if (bytes.find(text) != std::string::npos) held.push_back(std::string(name) + ": " + text);
                }
            }
            if (held.empty() || std::chrono::steady_clock::now() >= until) return held;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TestServer server;
    TestClient client{server};
};

/// For values written as text in a test.
inline json::value Json(std::string_view text) {
    return ParseJson(text).value();
}

inline json::object Refused(const char* tag) {
    return {{"error", tag}};
}

/// Runs `task` on `count` threads at once, and gives their results.
template <class Task>
auto AtOnce(int count, const Task& task) {
    using Result = std::invoke_result_t<Task>;
    std::vector<std::future<Result>> running;
    for (int i = 0; i < count; ++i) running.push_back(std::async(std::launch::async, std::cref(task)));
    std::vector<Result> results;
    for (auto& each : running) results.push_back(each.get());
    return results;
}

}  // namespace server
