/*
 * Connects the store, the live hub, the writer and the reservations, and seeds a store that is
 * new. Write in the header ends in CommitAndWait, which hands the work to the committer and blocks
 * until its outcome is known.
 */
#include "server/Backend.h"

namespace server {

// Members are built in the header's order, so settings is ready before the store opens, and feed
// exists before the committer can publish to it.
Backend::Backend(Settings completedSettings, std::vector<Function> functions)
    : settings(std::move(completedSettings)),
      content(settings.contentDir),
      config(content),
      identities(settings),
      functions(std::move(functions)),
      store(OpenStore(settings, IfMissing::Create)),
      live(settings, *store, workers),
      committer(*store, settings, [this](Commit commit) { feed.Publish(std::move(commit)); }),
      reservations(*this) {
    Prepare();
}

void Backend::Prepare() {
    const std::vector<SeedNode> seeds = ReadSeedNodes(settings.contentDir);
    // The mark and the seeds share one transaction, so no commit holds one without the other. The
    // indexes are updated at every start, the seeds written only without the mark.
    Write([&](Transaction& tx) {
        tx.UpdateIndexes();
        const Path seededAt = "System/Meta/seededAt";
        if (tx.Exists(seededAt)) return;
        tx.Set(seededAt, tx.Now());
        for (const SeedNode& seed : seeds) {
            try {
                tx.Set(seed.path, seed.value);
            } catch (const RequestError& error) {
                throw std::runtime_error(seed.file.string() + ": " + error.what());
            }
        }
    });
}

void Backend::CommitAndWait(Committer::Work work) {
    // The callback shares the promise, which so outlives this function if the waiting thread wakes
    // and returns before the setter is done.
    const auto outcome = std::make_shared<std::promise<void>>();
    std::future<void> committed = outcome->get_future();
    committer.Submit(std::move(work), [outcome](std::exception_ptr error) {
        error ? outcome->set_exception(error) : outcome->set_value();
    });
    // Write passes its work by reference, which holds only because this blocks until the outcome
    // is in.
    committed.get();
}

// The threads post to each other, so all of them end before any is destroyed; and those that wait for a commit end
// before the writer does.
void Backend::Stop() {
    reservations.Stop();
    workers.Stop();
    committer.Stop();
    live.Stop();
}

}  // namespace server
