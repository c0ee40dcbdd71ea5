/*
 * Loads the getConfig call with wrk, then has nginx serve the very same bytes as a static file on
 * the same port, and compares the two rates. RunWrk does one such load and reads its totals back
 * from a Lua script's output. The server must be gone before nginx starts, as both listen on one
 * port.
 */
#include <QScopeGuard>
#include <QThread>

#include "bench/Report.h"
#include "bench/server/Rig.h"

namespace server {
namespace {

using namespace bench;

constexpr char kTarget[] = "/v1/functions/us-central1/getConfig";

// The %1 becomes the port. Paths are relative to the folder given with -p, and with the daemon off
// nginx stays the child that QProcess can stop.
constexpr char kNginxConfig[] = R"(
    daemon off; worker_processes 2; pid nginx.pid; events {}
    http {
        access_log off; keepalive_requests 100000000; open_file_cache max=10;
        client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
        server { listen 127.0.0.1:%1; root .; }
    })";

// wrk counts in microseconds: the rate is scaled to seconds and the latencies to milliseconds.
constexpr char kPrintTotals[] = R"(
    done = function(all, latency)
        io.write(string.format("totals %f %f %f %d\n", all.requests / all.duration * 1e6,
                               latency:percentile(50) / 1e3, latency:percentile(99) / 1e3, all.errors.status))
    end)";

/// Gives the requests per second.
double RunWrk(const std::string& work, const QTemporaryDir& folder, const QString& url, const char* setUp) {
    // The stream is a temporary, closed at the end of this statement, so wrk finds the whole
    // script.
    std::ofstream(folder.filePath("wrk.lua").toStdString()) << setUp << kPrintTotals;
    QProcess wrk;
    wrk.start("wrk", {"--threads=2", "--connections=64", "--duration=5s", "-s", folder.filePath("wrk.lua"), url});
    wrk.waitForFinished();
    const QStringList totals = QString(wrk.readAll()).section("totals ", 1).simplified().split(' ');
    // The fourth figure counts error statuses. value() also covers a list that is too short, so a
    // wrk that did not start or printed no totals ends here too.
    if (totals.value(3) != "0") throw std::runtime_error("wrk did not get good answers from " + url.toStdString());
    Print(work, totals[0].toDouble(), "/s");
    PrintLatency(totals[1].toDouble(), totals[2].toDouble());
    return totals[0].toDouble();
}

}  // namespace

void MeasureGetConfig() {
    const QTemporaryDir folder;
    std::filesystem::permissions(folder.path().toStdString(), std::filesystem::perms(0755));  // for nginx's workers

    // Optional, so that the server can be stopped halfway through the function.
    std::optional<Rig> rig(Rig::Kind::Sqlite);
    const uint16_t port = rig->Serve();
    const QString origin = "http://127.0.0.1:" + QString::number(port);
    const std::string answer = Fetch(port, "POST", kTarget, "{}").Ok().body;
    const double ours = RunWrk("getConfig, " + std::to_string(answer.size()) + " bytes, two threads", folder,
                               origin + kTarget, R"(wrk.method = "POST"; wrk.body = "{}")");
    rig.reset();

    std::ofstream(folder.filePath("config.json").toStdString()) << answer;
    std::ofstream(folder.filePath("nginx.conf").toStdString()) << QString(kNginxConfig).arg(port).toStdString();
    QProcess nginx;
    nginx.start("/usr/sbin/nginx", {"-p", folder.path(), "-c", "nginx.conf", "-e", "stderr"});
    // Declared after the process and the folder, so it runs before either is destroyed, also when
    // RunWrk throws.
    const auto stop = qScopeGuard([&] {
        nginx.terminate();
        nginx.waitForFinished();
    });
    // start() does not wait for nginx to listen.
    QThread::sleep(1);
    const double floor = RunWrk("floor: nginx, the same bytes, two workers", folder, origin + "/config.json", "");
    AtLeast(0.5, ours / floor, "of the floor");
}

}  // namespace server
