#include "tests/tour/support/RunTours.h"

#include <cstdio>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "app/AppWindow.h"

namespace {

/// A display of its own, so that tours side by side do not take the keyboard from each other. It ends with this
/// process.
bool StartVirtualDisplay() {
    FILE* xvfb = popen("exec Xvfb -displayfd 1 -terminate -nolisten tcp -screen 0 1280x1400x24 2>/dev/null", "r");
    int number = 0;
    if (!xvfb || std::fscanf(xvfb, "%d", &number) != 1) return false;
    qputenv("DISPLAY", ':' + QByteArray::number(number));
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

}  // namespace

int RunTours(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    if (!StartVirtualDisplay()) {
        std::fputs("Xvfb did not start.\n", stderr);
        return 1;
    }
    qputenv("LP_NUM_THREADS", "2");  // of the software renderer, which would take every core
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    AppWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
