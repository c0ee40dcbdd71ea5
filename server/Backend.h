#pragma once

#include <future>

#include "server/Settings.h"
#include "server/accounts/IdentityTokens.h"
#include "server/calls/ConfigAnswers.h"
#include "server/calls/Reservations.h"
#include "server/live/LiveHub.h"
#include "server/money/CommitFeed.h"
#include "server/money/Committer.h"

namespace server {

/// Everything behind the network, built and connected in one place. Routes, jobs and outside steps work through it.
struct Backend {
    /// Reads the content, opens the store, and fills the store if it is new.
    Backend(Settings completedSettings, std::vector<Function> functions);
    ~Backend() { Stop(); }

    /// Unix seconds.
    int Now() const { return int(std::chrono::system_clock::to_time_t(settings.clock())); }

    /// Runs `read(TreeReader&)` on one consistent view, without waiting for the writer, and gives its result.
    template <class Reader>
    auto Read(const Reader& read) {
        std::packaged_task<std::invoke_result_t<Reader, TreeReader&>(TreeReader&)> task(std::cref(read));
        store->Read([&](StoreReader& view) {
            TreeReader tree(view);
            task(tree);
        });
        return task.get_future().get();
    }

    /// Runs `work(Transaction&)`, blocks until it is durable, and gives its result or throws what it threw. Never call
    /// it from inside a transaction.
    template <class Work>
    auto Write(const Work& work) {
        using Result = std::invoke_result_t<Work, Transaction&>;
        if constexpr (std::is_void_v<Result>) {
            CommitAndWait(std::cref(work));
        } else {
            std::optional<Result> result;
            CommitAndWait([&](Transaction& tx) { result.emplace(work(tx)); });
            return std::move(*result);
        }
    }

    const Settings settings;
    const Content content;
    const ConfigAnswers config;
    const IdentityTokens identities;
    const std::vector<Function> functions;

    const std::unique_ptr<Store> store;
    TaskPool workers{16, "worker"};  // for what blocks briefly: reads, files, waiting for a commit
    LiveHub live;
    CommitFeed feed{*store, live};
    Committer committer;
    Reservations reservations;

private:
    void CommitAndWait(Committer::Work work);
    void Prepare();
    void Stop();
};

}  // namespace server
