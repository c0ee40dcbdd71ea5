/*
 * Checks the values that the app gets from its server, with the fallbacks that apply when one is
 * absent, outdated or of the wrong type, and also the clock, the delayed tasks and the comparison
 * of versions. Options are set before the launch that reads them. Tests that need the app without
 * a server start with LaunchOffline, and some restart the server later to see the new values
 * arrive.
 */
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/util/Clock.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Version.h"
#include "tests/app/core/LogSpy.h"
#include "tests/app/support/AppTest.h"

namespace {

using namespace std::chrono_literals;

class ConfigTest : public AppTest {
protected:
    // The server stops before the launch, so the app's first requests fail; the short advance
    // gives those failures time to arrive.
    void LaunchOffline() {
        Server().Stop();
        Launch();
        Advance(0.1);
    }
};

TEST_F(ConfigTest, RemoteValuesAreReadAsTheirTypeOrNotAtAll) {
    serverOptions.remoteConfig = {{"number", 7},       {"numberText", "7"}, {"fraction", 2.5},
                                  {"off", false},      {"text", "{uid}"},   {"address", "https://a.example/{uid}"},
                                  {"list", {"a", "b"}}};
    SignIn();
    EXPECT_EQ(RemoteConfig::GetLong("number", 1), 7);
    // A text that reads as a number serves as one, while "{uid}" below gives the fallback.
    EXPECT_EQ(RemoteConfig::GetLong("numberText", 1), 7);
    EXPECT_EQ(RemoteConfig::GetLong("text", 1), 1);
    EXPECT_EQ(RemoteConfig::GetDouble("fraction", 1), 2.5);
    EXPECT_FALSE(RemoteConfig::GetBool("off", true));
    // "{uid}" is no truth value, so the fallback decides.
    EXPECT_TRUE(RemoteConfig::GetBool("text", true));
    // The user's id is filled into the address but not into a plain text.
    EXPECT_EQ(RemoteConfig::GetString("text"), "{uid}");
    EXPECT_EQ(RemoteConfig::GetString("address"), "https://a.example/" + SessionManager::GetUserID());
    EXPECT_EQ(*RemoteConfig::GetObject<QStringList>("list"), (QStringList{"a", "b"}));
    EXPECT_FALSE(RemoteConfig::GetObject<QStringList>("number") || RemoteConfig::GetObject<QStringList>("absent"));
}

TEST_F(ConfigTest, RemoteValuesServeForAnHourAndTheirTextsUntilNewOnesCome) {
    serverOptions.remoteConfig = {{"number", 7}, {"list", json::array{"old"}}};
    Launch();
    WaitUntil(RemoteConfig::IsReady);
    // With the server gone, the 7 can only come from what the previous launch stored.
    LaunchOffline();
    EXPECT_EQ(RemoteConfig::GetLong("number", 1), 7);

    // After the hour the number falls back to 1, but the list, read as an object, keeps its old
    // value until a fetch succeeds.
    Server().Advance(1h);
    LaunchOffline();
    EXPECT_EQ(RemoteConfig::GetLong("number", 1), 1);
    EXPECT_EQ(*RemoteConfig::GetObject<QStringList>("list"), QStringList{"old"});

    Server().Options().remoteConfig["list"] = json::array{"new"};
    Server().Restart();
    RemoteConfig::Fetch({});
    WaitUntil(RemoteConfig::IsReady);
    EXPECT_EQ(*RemoteConfig::GetObject<QStringList>("list"), QStringList{"new"});
}

TEST_F(ConfigTest, OverlappingFetchesShareOneRequestAndAWrongTypeGivesTheFallback) {
    serverOptions.serverConfig = {
        {"number", 3}, {"text", "three"}, {"Translations", {{"English", {{"RETRY", "Again"}}}}}};
    LaunchOffline();
    // No config has come yet, so this is the fallback and not the server's 3.
    EXPECT_EQ(Utils::GetConfigValue("number", 2), 2);

    Server().Restart();
    const LogSpy log;
    int successes = 0;
    for (int caller = 0; caller < 2; ++caller) {
        Utils::FetchConfig({&GetApp(), [&](bool success) { successes += success; }});
        RemoteConfig::Fetch({&GetApp(), [&](bool success) { successes += success; }});
    }
    Advance(0.1);
    // Two callers with two fetches each make four answers, though the log shows a single request
    // of each kind.
    EXPECT_EQ(successes, 4);
    EXPECT_EQ(log.Count("Calling getConfig"), 1);
    EXPECT_EQ(log.Count("Fetch status"), 1);

    EXPECT_EQ(Utils::GetConfigValue("number", 2), 3);
    EXPECT_EQ(Utils::GetConfigValue("text", 2), 2);
    EXPECT_EQ(Utils::GetConfigValue<QString>("number", "fallback"), "fallback");
    EXPECT_TRUE(Utils::GetConfigValue("number", true));
    EXPECT_EQ(Translator::Translate(TTag::RETRY), "Again");
    EXPECT_EQ(Utils::Ipv4(), "127.0.0.1");
}

TEST_F(ConfigTest, TheClockCarriesTheServersTimeForward) {
    LaunchOffline();
    EXPECT_EQ(Utils::GetTimestamp(), Server().Now());  // the device's

    // The second before midnight UTC that ends a day, so that one more second starts the next.
    constexpr int kLastSecondOfADay = 20'000 * 86'400 - 1;
    ServerClock::Get().Set(kLastSecondOfADay);
    // Moves the device's time without stepping frames; the timestamps below must not follow it.
    Server().Advance(5h);
    EXPECT_EQ(Utils::GetTiemoutToNextDaily(kLastSecondOfADay), 1);
    // For a moment two days back the next day has long begun, so the result is negative: 1 -
    // 172800 = -172799.
    EXPECT_EQ(Utils::GetTiemoutToNextDaily(kLastSecondOfADay - 2 * 86'400), 1 - 2 * 86'400);
    FrameLoop::Get().Step(2.5);
    // 2.5 seconds read as 2 and, after the next step, 3.5 read as 4: halves go to the even second.
    EXPECT_EQ(Utils::GetTimestamp(), kLastSecondOfADay + 2);
    FrameLoop::Get().Step(1);
    EXPECT_EQ(Utils::GetTimestamp(), kLastSecondOfADay + 4);
}

TEST_F(ConfigTest, CancellingAnIdReachesOnlyItsFirstTask) {
    LaunchOffline();
    QString ran;
    Utils::DelayedTask(1, {&GetApp(), [&] { ran += "first"; }}, "id");
    Utils::DelayedTask(1, {&GetApp(), [&] { ran += "second"; }}, "id");
    // Both tasks carry the same id; the cancel takes the earlier one and leaves the later one to
    // run.
    Utils::CancelTask("id");
    Advance(1.1);
    EXPECT_EQ(ran, "second");
}

TEST(VersionTest, ComparesNumberByNumber) {
    // Parts compare as numbers, so 10 beats 9, and an extra part makes a version newer even when
    // it is 0. A version with one part, five parts or a part that is no number gives false on
    // either side.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10", "1.9.9", true}, {"1.2.0", "1.2", true},      {"1.2", "1.2.0", false}, {"1.2", "1.2", false},
        {"2", "1.0", false},     {"2.0.0.0.0", "1.0", false}, {"2.x", "1.0", false},   {"2.0", "beta", false},
    };
    for (const auto& [version, than, isNewer] : cases) {
        EXPECT_EQ(Utils::IsNewerVersion(version, than), isNewer) << version << " against " << than;
    }
}

}  // namespace
