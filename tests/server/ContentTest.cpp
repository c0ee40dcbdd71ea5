/*
 * Starts the server on a content folder that each test writes, and checks how its files become
 * configs, nodes and pictures. The fixture writes a small config for two editions, a test adds
 * files or changes the settings, and Start restarts the server with them. A change to the settings
 * or files counts from the next Start. The last test uses the demo content instead.
 */
#include <fstream>

#include "server/base/Files.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Starts from a small content folder that the test writes.
class Contents : public ServerTest {
protected:
    Contents() {
        for (const std::string edition : {"skins", "robux"}) {
            Write(edition + "/server-config.json", JsonText(json::object{{"Edition", edition}, {"Timestamp", 1}}));
            Write(edition + "/remote-config.json", JsonText(json::object{{"Logo", "{server}/" + edition}}));
        }
        // Keeps content, data and database apart from those the base fixture uses, so nothing but
        // the test's own files is loaded.
        settings.contentDir = folder / "content";
        settings.dataDir = folder / "data";
        settings.databaseUrl = NewTestDatabase();
    }

    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((folder / "content" / file).parent_path());
        std::ofstream(folder / "content" / file) << text;
    }

    void Start() {
        // The lambda reads the fixture's settings when the server is configured, so a test may
        // change them and call Start again. The database stays the same from one Start to the
        // next.
        server.Options().configure = [this](Settings& used) {
            used.contentDir = settings.contentDir;
            used.dataDir = settings.dataDir;
            used.databaseUrl = settings.databaseUrl;
            used.publicUrl = settings.publicUrl;
            used.trustedProxies = settings.trustedProxies;
            used.countryHeader = "X-Country";
        };
        server.Restart();
    }

    json::object Config(AppVariant edition, Headers headers = {}) const {
        return client.Post("/v1/functions/us-central1/getConfig", {{"packageId", ToJson(PackageId(edition))}}, headers)
            .Object();
    }

    const fs::path folder = server.GetSettings().dataDir / "other";
    Settings settings;
};

TEST_F(Contents, GetConfigNeedsNoSignInAndBelievesOnlyATrustedProxy) {
    const Headers forwarded = {{"X-Forwarded-For", "6.6.6.6, 203.0.113.7"}, {"X-Country", "pl"}};
    Start();
    // No proxy is trusted yet, so both headers are ignored: the address is that of the connection
    // and the country falls back to US. The Timestamp of 1 in the file gives way to the server's
    // time.
    EXPECT_EQ(Config(AppVariant::Roblox, forwarded), (json::object{{"Edition", "robux"},
                                                                   {"Translations", json::object()},
                                                                   {"Timestamp", server.Now()},
                                                                   {"Ip", "127.0.0.1"},
                                                                   {"CountryCode", "US"}}));

    settings.trustedProxies = {"127.0.0.1"};
    Start();
    const json::object config = Config(AppVariant::CSGO, forwarded);
    EXPECT_EQ(config.at("Edition"), "skins");
    EXPECT_EQ(config.at("CountryCode"), "PL");
    EXPECT_EQ(config.at("Ip"), "203.0.113.7");
    EXPECT_EQ(client.Get("/getIPv4.php", forwarded).body, "203.0.113.7");
}

TEST_F(Contents, TheServersAddressIsFilledInAsEachCallerSeesIt) {
    Write("nodes/Items.json", R"({"a": {"spriteURL": "{server}/a.png"}})");
    Start();
    const auto logo = [&](const char* host) {
        return client.Get("/v1/remote-config?packageId=com.nolvatech.quellar", {{"Host", host}}).Object().at("Logo");
    };
    EXPECT_EQ(logo("10.0.2.2:8080"), "http://10.0.2.2:8080/robux");
    // This Host holds quotes that would break the JSON text, so localhost is used in its place.
    EXPECT_EQ(logo(R"(x", "Evil": ")"), "http://localhost/robux");

    TestUser user = client.Guest();
    const json::value sprite(server.Url() + "/a.png");
    EXPECT_EQ(user.Read("Items/a/spriteURL"), sprite);
    // A single read and a live listener must both get the filled-in address.
    EXPECT_EQ(user.Live().Listen(1, "Items/a/spriteURL").at(0).at("value"), sprite);

    // A set public address wins over the Host header, and its final slash is not doubled.
    settings.publicUrl = "https://api.example/";
    Start();
    EXPECT_EQ(logo("10.0.2.2:8080"), "https://api.example/robux");
}

TEST_F(Contents, SeedsGoOnlyIntoAnEmptyDatabase) {
    Write("nodes/Market/SearchMetadata.json", R"({"a": "1", "b": "2"})");
    Start();
    // Deletes one seeded entry. If the second start seeded again, "a" would be back.
    client.OperatorWrite("Market/SearchMetadata/a", nullptr);
    Start();
    EXPECT_EQ(client.OperatorRead("Market/SearchMetadata"), Json(R"({"b": "2"})"));
}

TEST_F(Contents, AFaultStopsTheStartAndNamesTheFile) {
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {"robux/rules.json", "{\n\"a\": 1,\n}", "robux/rules.json, line 3"},
        {"skins/rules.json", "[]", "skins/rules.json: must hold a JSON object"},
        {"nodes/Users.json", "{}", "nodes/Users.json"},
        {"nodes/Items.json", "[1]", "nodes/Items.json"},
    };
    for (const auto& [file, text, message] : faults) {
        Write(file, text);
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        // Removes the faulty file, so that the next round fails for its own reason and the last
        // Start succeeds.
        fs::remove(folder / "content" / file);
    }
    Start();
}

using Demo = ServerTest;

TEST_F(Demo, ServesItsPicturesAndNothingOutsideTheirFolder) {
    const Reply picture = client.Get("/sandbox/files/cases/gem.png");
    // Compares with == so that a mismatch does not print the bytes of the picture.
    EXPECT_TRUE(picture.body == ReadFile(DemoContentDir() / "files/cases/gem.png"));
    EXPECT_THAT(picture.head, HasSubstr("image/png"));
    EXPECT_EQ(client.Get("/sandbox/files/cases").status, 404);
    // Each path would leave the folder, by plain dots, by encoded dots, by an encoded slash or as
    // an absolute path. They are refused with 400, unlike the folder above, which is merely not
    // found.
    for (const std::string path :
         {"../skins/quiz.json", "%2e%2e/skins/quiz.json", "..%2fskins%2fquiz.json", "/etc/passwd"})
        EXPECT_EQ(client.Get("/sandbox/files/" + path).status, 400) << path;
}

}  // namespace
}  // namespace server
