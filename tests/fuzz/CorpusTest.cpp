/*
 * Replays the stored inputs through one FuzzTargets, each folder's name being the target, so state
 * left by one input carries over.
 */
#include <gtest/gtest.h>

#include "server/base/Files.h"
#include "tests/fuzz/Targets.h"

namespace fs = std::filesystem;

TEST(Corpus, NoInputFailsTheServerOrReachesAnotherUser) {
    server::FuzzTargets targets;
    for (const fs::path& folder : fs::directory_iterator(CORPUS_DIR)) {
        for (const fs::path& file : fs::directory_iterator(folder)) {
            EXPECT_NO_THROW(targets.Run(folder.filename(), server::ReadFile(file).value())) << file;
        }
    }
}
