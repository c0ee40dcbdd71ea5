#include "tests/tour/support/RunTours.h"

#include <cstdio>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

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

/// The graphics driver is unloaded with the display, before the leak check at exit, which would then count what the
/// driver still held as leaked by a library it cannot name. Kept loaded to the end, the driver still holds it.
void KeepGraphicsDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (std::string name = info->dlpi_name; name.find("/dri/") != std::string::npos)
                static_cast<std::vector<std::string>*>(found)->push_back(std::move(name));
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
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
    const int result = RUN_ALL_TESTS();
    KeepGraphicsDriverLoaded();
    return result;
}
