#pragma once

#include <future>

#include <gmock/gmock.h>

#include "server/money/Audit.h"
#include "tests/server/support/TestClient.h"

namespace server {

/// Gives each test a server of its own, and checks afterwards that the books balance.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(TestServerOptions options = {}) : server(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(Audit(server.GetSettings()).faults, testing::IsEmpty()); }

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
