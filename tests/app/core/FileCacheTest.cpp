/*
 * Drives a file cache of ten bytes on a clock that the tests move by hand, checking ages, queued
 * writes, eviction and a write that fails. Put queues a write and steps one frame, in which the
 * entry reaches the disk and gets its time. Files lists the folder itself, so the tests see what
 * is stored and not just what Read returns.
 */
#include <csignal>
#include <sys/resource.h>

#include <QDir>

#include "core/util/Crypto.h"
#include "core/web/FileCache.h"
#include "tests/app/support/AppTest.h"

namespace {

class FileCacheTest : public testing::Test {
protected:
    static constexpr int kMaximumSize = 10;
    static constexpr int kForEver = INT_MAX;

    struct Root : Component {
        Root() { BecomeRoot(); }
    };

    void Step(int seconds = 1) {
        now += seconds;
        frameLoop.Step(seconds);
    }

    void Put(const QString& key, const QByteArray& bytes) {
        cache.Write(key, bytes);
        Step();
    }

    QStringList Files() const { return QDir(folder.filePath("cache")).entryList(QDir::Files | QDir::Hidden); }

    int now = 1'700'000'000;
    QTemporaryDir folder;
    FrameLoop frameLoop{[this] { return QDateTime::fromSecsSinceEpoch(now, Qt::UTC); }};
    Root root;
    FileCache& cache = root.Add<FileCache>(folder.filePath("cache"), kMaximumSize);
};

TEST_F(FileCacheTest, AnEntryServesUntilItsAgeAndIsThenDeleted) {
    Put("a", "one");
    EXPECT_EQ(Files(), QStringList{Utils::MD5("a")});
    EXPECT_EQ(cache.WrittenAt("a"), now);
    Step(59);
    EXPECT_EQ(cache.Read("a", 60), "one");
    Step(1);
    EXPECT_FALSE(cache.Read("a", 60));
    EXPECT_EQ(cache.WrittenAt("a"), 0);

    Put("a", "two");
    now -= 100;
    // The entry now lies 100 seconds in the future. An age of -100 is below the limit of 0, yet it
    // must not count as fresh.
    EXPECT_FALSE(cache.Read("a", 0)) << "even after the device's clock was set back";
}

TEST_F(FileCacheTest, WritesGoOneAFrameAndTheFirstOfAKeyWins) {
    for (const auto& [key, bytes] : {std::pair{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}}) cache.Write(key, bytes);
    cache.Remove("c");
    Step();
    EXPECT_EQ(Files().size(), 1);
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(Files().size(), 2);
    EXPECT_EQ(cache.Read("a", kForEver), "1");
}

TEST_F(FileCacheTest, TheEntryUsedLongestAgoMakesRoom) {
    Put("old", "1234");
    Put("idle", "1234");
    Step();
    ASSERT_TRUE(cache.Read("old", kForEver));
    // Three entries of 4 bytes exceed the 10 allowed. The read above made "old" the more recently
    // used, so "idle" has to go.
    Put("new", "1234");
    EXPECT_THAT(Files(), testing::UnorderedElementsAre(Utils::MD5("old"), Utils::MD5("new")));

    Put("too large", QByteArray(kMaximumSize + 1, 'x'));
    EXPECT_EQ(Files().size(), 2);
    Put("largest", QByteArray(kMaximumSize, 'x'));
    EXPECT_EQ(Files(), QStringList{Utils::MD5("largest")});
}

TEST_F(FileCacheTest, AWriteThatBreaksOffLeavesTheOldEntry) {
    Put("a", "old");

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{4, usual.rlim_max};
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, it
    // lets the write fail with an error instead. Just the soft limit is lowered, so it can be
    // raised again.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Put("a", "much newer");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(cache.Read("a", kForEver), "old");
    EXPECT_EQ(Files().size(), 1);
}

}  // namespace
