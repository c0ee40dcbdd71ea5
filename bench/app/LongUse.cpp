/*
 * Signs in, opens cases and signs out again and again in one process, and compares its resident
 * memory at the end with that after the first sessions. Growth that goes on with use shows as a
 * ratio above 1.
 */
#include <unistd.h>

#include "bench/Report.h"
#include "core/util/Scenes.h"
#include "store/cases/Cases.h"
#include "tests/tour/support/Tour.h"
#include "ui/Edition.h"

// The figure is that of the whole process, so it includes the server.
TEST_P(Tour, MemoryAfterLongUse) {
    // The printed labels spell out the products of these constants, 20 * 10 = 200 openings and 2 *
    // 10 = 20, so change them together.
    constexpr int kSessions = 20;
    constexpr int kOpeningsPerSession = 10;
    constexpr int kFirstSessions = 2;

    const auto resident = [] { return bench::ResidentKiB(getpid()) / 1024; };
    double early = 0;
    for (int session = 1; session <= kSessions; ++session) {
        SignIn();
        GiveCoins(1000);
        Tap("SkinsTabButton");
        for (int opening = 0; opening < kOpeningsPerSession; ++opening) {
            Server().QueueDraws({0.3});  // coins
            Tap("OpenButton");
            WaitUntil([] { return Cases::Get().rolling(); });
            Shot("roll", 0);
            Tap("CaseResult/ContinueButton");
            // The next opening can be tapped only once the case is being prepared again.
            WaitUntil([] { return Cases::Get().preparing(); });
        }
        SessionManager::LogOut();
        WaitUntil([] { return !Utils::IsMainSceneActive(); });
        Shot("signed-out");
        // Taken after two whole sessions, so what the first use loads for good belongs to the
        // floor.
        if (session == kFirstSessions) early = resident();
    }

    bench::Print(Edition::Name().toStdString() + ": memory after 200 case openings and 20 sign-outs", resident(),
                 "MiB");
    bench::Print("    floor: after 20 openings and 2 sign-outs", early, "MiB");
    bench::AtMost(1.1, resident() / early, "times the floor");
}
