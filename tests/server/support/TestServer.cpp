/*
 * Runs a sandbox server inside the test process on a temporary folder. Restart stops the old
 * server, rebuilds the content folder, settles the settings and starts a new one. The folder, the
 * database address, the port, the clock and the queued draws belong to TestServer and so outlast
 * each server. The server reaches the clock and the draws through callbacks on its own threads,
 * hence the atomic time and the mutex.
 */
#include "tests/server/support/TestServer.h"

#include <cstring>
#include <fstream>

#include "server/Backend.h"
#include "server/base/Files.h"
#include "server/functions/Functions.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// 17:45 becomes 12:00 of the same UTC day, which leaves a test twelve hours either way before the
// date changes.
int NoonToday() {
    return int(system_clock::to_time_t(floor<days>(system_clock::now()) + 12h));
}

void WriteWithOverrides(const fs::path& original, const fs::path& copy, const json::object& overrides) {
    json::value content = ReadJsonFile(original);
    for (const auto& entry : overrides) {
        const std::string_view key = entry.key();
        // The path has one segment, so an override replaces a whole top-level value and merges
        // nothing below it.
        Assign(content, {&key, 1}, entry.value());
    }
    std::ofstream(copy) << JsonText(content);
}

/// Links whatever `original` holds and `copy` lacks.
void LinkTheRest(const fs::path& original, const fs::path& copy) {
    for (const fs::path& entry : fs::directory_iterator(original)) {
        // What is already there wins, so the changed copies must be written before the rest is
        // linked.
        if (!fs::exists(copy / entry.filename())) fs::create_symlink(entry, copy / entry.filename());
    }
}

}  // namespace

TestServer::TestServer(TestServerOptions options) : m_Options(std::move(options)), m_Now(NoonToday()) {
    if (!m_Folder.isValid()) throw std::runtime_error(m_Folder.errorString().toStdString());
    fs::create_directory(m_Folder.filePath("data").toStdString());
    Restart();
}

void TestServer::Restart() {
    // The old server has to give up the port and the store before the next one takes them.
    Stop();
    // The port is 0 at the first start, which lets the system choose. It is kept after the start,
    // so later ones get the same.
    Settings settings{.port = m_Port,
                      .dataDir = m_Folder.filePath("data").toStdString(),
                      .databaseUrl = m_DatabaseUrl,
                      .contentDir = WriteContent(),
                      .sandbox = true,
                      .periodicJobs = false,
                      .clock = [this] { return system_clock::from_time_t(m_Now); },
                      .random = [this](std::span<unsigned char> bytes) { FillWithRandom(bytes); }};
    settings = Completed(std::move(settings));
    // Runs after the settings are completed, so that nothing overrides it. The copy for
    // GetSettings is taken next, before the settings are moved away.
    if (m_Options.configure) m_Options.configure(settings);
    m_Settings = settings;

    std::vector<Function> functions = m_Options.functions;
    // The test's functions go first, ahead of real ones with the same name.
    functions.insert(functions.end(), AllFunctions().begin(), AllFunctions().end());
    m_Server = std::make_unique<Server>(std::move(settings), functions);
    m_Port = m_Server->Port();
}

fs::path TestServer::WriteContent() const {
    const fs::path demo = DemoContentDir();
    const fs::path content = m_Folder.filePath("content").toStdString();
    // Built anew so that options changed since the last start take effect. Removing a link leaves
    // the demo file behind it untouched.
    fs::remove_all(content);
    for (const char* edition : {"skins", "robux"}) {
        const fs::path from = demo / edition;
        const fs::path to = content / edition;
        fs::create_directories(to);
        json::object serverConfig = m_Options.serverConfig;
        if (std::string_view(edition) == "robux") {
            for (const auto& entry : m_Options.robuxServerConfig) serverConfig[entry.key()] = entry.value();
        }
        WriteWithOverrides(from / "server-config.json", to / "server-config.json", serverConfig);
        WriteWithOverrides(from / "remote-config.json", to / "remote-config.json", m_Options.remoteConfig);
        WriteWithOverrides(from / "rules.json", to / "rules.json", m_Options.rules);
        if (!m_Options.quiz.is_null()) std::ofstream(to / "quiz.json") << JsonText(m_Options.quiz);
        LinkTheRest(from, to);
    }
    // An empty folder of that name makes LinkTheRest pass over the demo's nodes.
    if (!m_Options.demoNodes) fs::create_directory(content / "nodes");
    LinkTheRest(demo, content);
    return content;
}

void TestServer::QueueDraws(std::initializer_list<double> fractions) {
    // Half a step more, so that 0.3 of 10 is 3 although 0.3 has no exact binary form.
    constexpr uint64_t kHalfStep = 1 << 10;
    const std::lock_guard lock(m_DrawsMutex);
    // 0.5 becomes 2^63 plus 1024. The largest double below 1 gives 2^64 - 2048, so the addition
    // still fits; a fraction of 1 would not.
    for (const double fraction : fractions) m_Draws.push_back(uint64_t(fraction * 0x1p64) + kHalfStep);
}

void TestServer::FillWithRandom(std::span<unsigned char> bytes) {
    const std::lock_guard lock(m_DrawsMutex);
    // Only requests for eight bytes take a queued draw. Other sizes, and an empty queue, get real
    // randomness.
    if (bytes.size() != sizeof(uint64_t) || m_Draws.empty()) return FillWithSecureRandom(bytes);
    std::memcpy(bytes.data(), &m_Draws.front(), bytes.size());
    m_Draws.pop_front();
}

void TestServer::Write(const std::function<void(Transaction&)>& work) {
    GetBackend().Write(work);
}

Server& TestServer::Running() {
    // Turns a use between Stop and Restart into a clear error instead of a null dereference.
    if (!m_Server) throw std::logic_error("The test server is stopped");
    return *m_Server;
}

}  // namespace server
