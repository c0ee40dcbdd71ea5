/*
 * Checks that the Committer answers and publishes a commit only once the disk has kept it, while
 * later commits are already being written. The tests submit a transaction to a Committer over a
 * store whose flush blocks until the test decides how it ends. The order is Submit, wait for the
 * flushing semaphore, then Keep, so that the checks in between see a commit that is written but
 * not yet kept.
 */
#include <future>
#include <semaphore>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "server/money/Committer.h"
#include "server/storage/SqliteStore.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A SQLite store whose disk keeps the commits only when the test lets it, or fails to.
class HeldDisk final : public Store {
public:
    explicit HeldDisk(const std::filesystem::path& file) : m_Store(OpenSqliteStore(file)) {}

    void Read(const std::function<void(StoreReader&)>& read) override { m_Store->Read(read); }
    int64_t Write(const std::function<void(StoreWriter&)>& write) override {
        const int64_t revision = m_Store->Write(write);
        ++writes;
        return revision;
    }
    // Signals first and blocks after, so a test that has acquired the semaphore knows that a flush
    // is under way. The shared future keeps its value: after the one Keep of a test, later flushes
    // get the same result at once.
    void AwaitDurable() override {
        flushing.release();
        if (!m_Kept.get()) throw StoreError("the disk failed");
        m_Store->AwaitDurable();
    }

    void Keep(bool kept) { m_Keep.set_value(kept); }

    std::atomic<int> writes = 0;
    std::binary_semaphore flushing{0};

private:
    std::unique_ptr<Store> m_Store;
    std::promise<bool> m_Keep;
    std::shared_future<bool> m_Kept = m_Keep.get_future().share();
};

struct Outcome {
    std::promise<std::exception_ptr> answer;
    std::future<std::exception_ptr> answered = answer.get_future();

    // The callback points into this Outcome, which must stay in place until the answer comes. A
    // null error stands for success.
    Committer::Done Done() {
        return [this](std::exception_ptr error) { answer.set_value(error); };
    }
    bool IsAnswered() { return answered.wait_for(0s) == std::future_status::ready; }
};

class Committing : public testing::Test {
protected:
    Committing() {
        settings.random = [](std::span<unsigned char> bytes) { std::ranges::fill(bytes, 7); };
    }

    QTemporaryDir folder;
    HeldDisk disk{folder.filePath("store.sqlite").toStdString()};
    Settings settings;
    std::vector<Commit> published;
    // Declared last, so it is destroyed before the list, the settings and the store that it was
    // given.
    Committer committer{disk, settings, [this](Commit commit) { published.push_back(std::move(commit)); }};
};

void Credit(Transaction& tx) {
    if (!tx.HasUser("u")) tx.CreateUser("u");
    tx.Credit("u", 5, "test");
}

TEST_F(Committing, AnAnswerWaitsForTheDiskWhileTheWriterGoesOn) {
    Outcome first;
    committer.Submit(Credit, first.Done(), "u");
    ASSERT_TRUE(disk.flushing.try_acquire_for(10s)) << "Nothing waited for the disk";

    Outcome second;
    committer.Submit(Credit, second.Done(), "u");
    // Gives the second write at most 500 times 10 ms, five seconds.
    for (int wait = 0; wait < 500 && disk.writes < 2; ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(disk.writes, 2) << "The writer waited for the disk";
    EXPECT_FALSE(first.IsAnswered());
    EXPECT_TRUE(published.empty());

    disk.Keep(true);
    EXPECT_EQ(first.answered.get(), nullptr);
    EXPECT_EQ(second.answered.get(), nullptr);
    // The list is read after Stop, since the answers alone do not show that both commits were
    // published.
    committer.Stop();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_LT(published[0].revision, published[1].revision);
}

TEST_F(Committing, WhatTheDiskFailedToKeepIsAnsweredAsAFailureAndHeardByNobody) {
    Outcome credited;
    committer.Submit(Credit, credited.Done(), "u");
    ASSERT_TRUE(disk.flushing.try_acquire_for(10s)) << "Nothing waited for the disk";
    disk.Keep(false);
    const std::exception_ptr error = credited.answered.get();
    ASSERT_NE(error, nullptr);
    EXPECT_THROW(std::rethrow_exception(error), StoreError);
    committer.Stop();
    EXPECT_TRUE(published.empty());
}

}  // namespace
}  // namespace server
