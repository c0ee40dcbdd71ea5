#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "server/storage/AnswerIndex.h"

namespace server {
namespace {

// Few hashes and few ids, so that runs collide, wrap around the end of the table and hold the same hash many times;
// and enough steps for the table to grow, and to shrink to a fraction again, several times.
TEST(AnswerIndex, FindsWhatWasAddedAndNotYetRemovedHoweverTheHashesCollide) {
    std::mt19937_64 random(7);
    AnswerIndex index;
    std::set<std::pair<uint64_t, int64_t>> expected;
    const auto hashes = [](uint64_t n) { return n % 2 ? n : n << 60; };  // the high bits too
    for (int step = 0; step < 60'000; ++step) {
        const uint64_t hash = hashes(random() % 97);
        const int64_t id = int64_t(random() % 60) + 1;
        const bool adding = (step / 6'000) % 2 == 0 ? random() % 8 != 0 : random() % 8 == 0;
        if (adding) {
            EXPECT_EQ(index.Add(hash, id), expected.emplace(hash, id).second);
        } else {
            index.Remove(hash, id);
            expected.erase({hash, id});
        }
        if (step % 499 == 0) {
            for (uint64_t n = 0; n < 97; ++n) {
                std::multiset<int64_t> want;
                for (auto at = expected.lower_bound({hashes(n), 0}); at != expected.end() && at->first == hashes(n);
                     ++at)
                    want.insert(at->second);
                const AnswerIndex::Candidates found = index.Find(hashes(n));
                ASSERT_EQ(std::multiset<int64_t>(found.begin(), found.end()), want) << "step " << step;
            }
        }
    }
    EXPECT_EQ(index.Size(), expected.size());
}

}  // namespace
}  // namespace server
