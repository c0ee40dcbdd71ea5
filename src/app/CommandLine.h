#pragma once

#include <QMarginsF>
#include <QStringList>

#include "app/App.h"
#include "platform/Settings.h"

struct CommandLine {
    QString serverUrl;
    QString dataFolder;
    Platform platform = Platform::Android;
    QStringList installedApps;
    QMarginsF safeAreaInsets;
    AppOptions app;

    /// Ends the process after `--help`, or with a message when an option is wrong. It needs no display.
    static CommandLine Parse(const QStringList& arguments, AppVariant variant);
};
