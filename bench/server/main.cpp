/*
 * Runs the benchmark that the first argument names, or all of them in table order without one. A
 * name outside the table runs nothing and still exits with 0.
 */
#include <sys/resource.h>

#include <QCoreApplication>

#include "bench/server/Rig.h"

// usage: server-bench [NAME]
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit up to the hard one without privileges. Each client
    // connection takes a descriptor.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const std::pair<std::string, void (*)()> benchmarks[] = {
        {"openCase", server::MeasureOpenCase},
        {"getConfig", server::MeasureGetConfig},
        {"queries", server::MeasureQueries},
        {"live", server::MeasureLiveConnections},
        {"postgres", server::MeasureOpenCaseOnPostgres},
    };
    for (const auto& [name, measure] : benchmarks) {
        if (argc < 2 || name == argv[1]) measure();
    }
}
