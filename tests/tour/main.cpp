#include <QGuiApplication>

#include <gtest/gtest.h>

#include "app/AppWindow.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    AppWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
