// What a frame costs, and whether one is drawn at all, on every tab and popup and through a case's opening.

#include <QSignalSpy>
#include <QTest>

#include "bench/Report.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/widgets/Coins.h"
#include "store/cases/Cases.h"
#include "tests/tour/support/Tour.h"
#include "ui/Edition.h"

namespace {

// In seconds, as Step and Advance take it.
constexpr double kFrame = 1.0 / 60;

/// Opens each tab, and then each popup above the tasks, which stand still.
void OnEveryScreen(const std::function<void(const QString& name)>& visit) {
    for (const Tab* tab : TabSwitch::Get().tabs()->Items()) {
        TabSwitch::StaticOpen(tab->Name());
        visit(tab->Name());
    }
    TabSwitch::StaticOpen("TasksTab");
    for (const PopupController* popup : PopupSwitch::Get().popups()->Items()) {
        PopupSwitch::StaticOpen(popup->Name());
        // A popup that did not open under this name is skipped, so no figure is filed under a
        // screen that was not shown.
        if (PopupSwitch::GetOpenedName() == popup->Name()) visit(popup->Name());
        PopupSwitch::StaticClose(popup->Name());
    }
}

}  // namespace

// A frame's time includes the views' bindings that it sets off.
TEST_P(Tour, LogicPerFrame) {
    SignInWithGoogle();
    GiveCoins(1000);
    std::map<double, QString> screensByTime;
    const auto measure = [&](const QString& name, int frames = 60) {
        Shot(name, 0);
        double total = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Step alone is timed, one frame per sample. The Advance after it falls outside the
            // clock.
            total += bench::TimeEach(1, [] { FrameLoop::Get().Step(kFrame); }).front();
            Advance(0);
        }
        // Keyed by the average time, so the map's own order puts the quickest screen first and the
        // slowest last.
        screensByTime[total / frames] = name;
    };
    OnEveryScreen([&](const QString& name) {
        Shot(name, 2);
        measure(name);
    });

    Tap("SkinsTabButton");
    // Queued before the tap, so that the draw is there when the opening asks for it.
    Server().QueueDraws({0.3});  // coins
    Tap("OpenButton");
    // Measuring starts once the lid has begun to move, so the frames fall within the opening and
    // not in the wait for the server.
    WaitUntil([] { return Case3D::Get().opening() > 0; });
    measure("a case's lid");
    WaitUntil([] { return Cases::Get().rolling(); });
    // At 60 frames a second, 300 frames are five seconds of the roll.
    measure("the roll", 300);
    Tap("CaseResult/ContinueButton");
    WaitUntil(Coins::IsParticleUpdating);
    measure("flying coins");

    const auto& [slowest, name] = *screensByTime.rbegin();
    const std::string edition = Edition::Name().toStdString();
    bench::Print(edition + ": logic per frame, on the slowest of " + std::to_string(screensByTime.size()) +
                     " screens: " + name.toStdString(),
                 slowest, "ms");
    bench::Print("    floor: on the quickest", screensByTime.begin()->first, "ms");
    // A frame is 16.67 ms, so the target of 2% allows about 0.33 ms. A slowest screen of 0.25 ms
    // would print as 1.5%.
    bench::AtMost(2, slowest / (kFrame * 1000) * 100, "% of a 60 Hz frame");
}

// Nothing is moving on a screen that looks the same before and after.
TEST_P(Tour, FramesAtRest) {
    constexpr int kWatchedFrames = 30;
    SignInWithGoogle();
    int stillScreens = 0;
    qsizetype frames = 0;
    QStringList moving;
    OnEveryScreen([&](const QString& name) {
        Shot(name, 6);
        QTest::qWait(700);  // for the views' own fades
        const QImage before = Window().grabWindow();
        QTest::qWait(100);
        // Made after the wait, so frames drawn up to here, by the first grab or by a late fade,
        // are not counted.
        const QSignalSpy drawn(&Window(), &QQuickWindow::afterAnimating);
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            // Each pass moves the app on by four frames, so 30 passes cover two seconds of its
            // time in about half a second of real time.
            Advance(4 * kFrame);
            QTest::qWait(16);
        }
        // Read before the second grab, so that nothing the grab itself draws is counted.
        const qsizetype count = drawn.size();
        // A screen that changed is listed by name and leaves before the totals, which cover still
        // screens alone.
        if (Window().grabWindow() != before) return moving.append(name);
        ++stillScreens;
        frames += count;
        if (count > 0) bench::Print("    " + name.toStdString() + " looks the same, and drew", double(count), "frames");
    });

    bench::Print(Edition::Name().toStdString() + ": frames drawn by " + std::to_string(stillScreens) +
                     " screens with nothing moving",
                 double(frames), "frames");
    std::printf("    something moves on: %s\n", qPrintable(moving.join(", ")));
    bench::AtMost(0, double(frames), "frames");
}
