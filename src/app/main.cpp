/*
 * Reads the options, checks for a display, then builds the services, the app and its window, and
 * runs the event loop.
 */
#include <cstdio>
#include <thread>

#include <QFontDatabase>
#include <QGuiApplication>

#include "app/AppWindow.h"
#include "app/CommandLine.h"
#include "platform/device/DesktopAudio.h"
#include "platform/device/DesktopDevice.h"

namespace {

bool HasDisplay() {
    // QT_QPA_PLATFORM counts as well, since it may name a platform that needs no display server,
    // such as "offscreen".
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

}  // namespace

// Built once per edition, with APP_NAME and APP_VARIANT defined.
int main(int argc, char** argv) {
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QCoreApplication::setOrganizationName("Nolvatech");
    QCoreApplication::setApplicationName(APP_NAME);
    // Only one application object may exist at a time, so this one lives just for the parse and is
    // gone before QGuiApplication is made.
    const CommandLine line = [&] {
        const QCoreApplication withoutDisplay(argc, argv);
        return CommandLine::Parse(QCoreApplication::arguments(), AppVariant::APP_VARIANT);
    }();
    if (!HasDisplay()) {
        std::fputs(APP_NAME " needs a display to open its window, and there is none.\n", stderr);
        return 1;
    }

    AppWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    // The first text waits for the system's fonts to be listed, which takes a while: they are listed meanwhile.
    const std::jthread fonts([] { QFontDatabase::families(); });
    // Locals are destroyed in reverse order: the window goes before the app, and the app before
    // the services declared above it.
    FrameLoop frameLoop;
    Settings settings(line.serverUrl, line.dataFolder, line.platform);
    DesktopDevice device(line.installedApps, line.safeAreaInsets);
    DesktopAudio audio;
    App app(line.app);
    const AppWindow window(app);
    if (!window.Window()) return 1;

    frameLoop.Run();
    return QGuiApplication::exec();
}
