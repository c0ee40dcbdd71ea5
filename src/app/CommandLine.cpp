/*
 * Turns the program's arguments into a CommandLine, or ends the process. Parse declares the
 * options and their defaults, lets Qt deal with help and unknown options, then checks the values
 * in turn. The first bad value goes to Refuse, which prints one line to stderr and exits with
 * status 2. A successful parse also leaves the data folder made on disk.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QDir>
#include <QMap>
#include <QStandardPaths>

#include "core/web/Urls.h"

namespace {

[[noreturn]] void Refuse(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(2);
}

/// "TOP,BOTTOM" in pixels; none when empty.
QMarginsF ParseInsets(const QString& text) {
    if (text.isEmpty()) return {};
    const QStringList parts = text.split(',');
    bool topOk = false;
    bool bottomOk = false;
    const double top = parts.value(0).toDouble(&topOk);
    const double bottom = parts.value(1).toDouble(&bottomOk);
    if (parts.size() != 2 || !topOk || !bottomOk || !(top >= 0) || !(bottom >= 0))
        Refuse("--insets takes two numbers of pixels, TOP,BOTTOM, such as 40,20.");
    // The order is left, top, right, bottom.
    return {0, top, 0, bottom};
}

}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments, AppVariant variant) {
    const QMap<QString, Platform> platforms{
        {"android", Platform::Android}, {"ios", Platform::IOS}, {"editor", Platform::Editor}};

    QCommandLineParser parser;
    parser.setApplicationDescription("Earn coins, and spend them on prizes. Escape is the back key.");
    parser.addHelpOption();
    // The default data folder is built from the organization and application names, so both must
    // be set before this runs.
    parser.addOptions({
        {"server", "The server's address.", "URL", "http://127.0.0.1:8080"},
        {"data", "Where the sign-in, settings and caches are kept.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"platform", "The device to act as: android, ios or editor.", "NAME", "android"},
        {"link", "Start as if opened by this link, whose query is the payload.", "URL"},
        {"notification", "Start as if by a tap on this reminder, such as QuizReminder.", "ID"},
        {"installed", "Act as if the phone had this other app, such as com.google.android.gm.", "PACKAGE"},
        {"insets", "Act as a phone whose cut-outs cover this many pixels at the top and the bottom, such as 40,20.",
         "TOP,BOTTOM"},
        {"debug-panel", "Show the handle that opens the testers' debug panel."},
    });
    parser.process(arguments);

    // An absolute path keeps its meaning if the working directory changes later.
    CommandLine line{.serverUrl = parser.value("server"), .dataFolder = QDir(parser.value("data")).absolutePath()};
    if (!parser.positionalArguments().isEmpty()) Refuse("Unknown argument: " + parser.positionalArguments().first());
    if (!Utils::ValidateURL(line.serverUrl, false)) Refuse("--server takes an http or https address.");
    if (!platforms.contains(parser.value("platform"))) Refuse("--platform takes android, ios or editor.");
    if (!QDir().mkpath(line.dataFolder)) Refuse("Cannot make the data folder " + line.dataFolder);
    // The contains check above has to come first: on a const map this lookup gives a default value
    // for an unknown name instead of failing.
    line.platform = platforms[parser.value("platform")];
    line.installedApps = parser.values("installed");
    line.safeAreaInsets = ParseInsets(parser.value("insets"));
    line.app.variant = variant;
    line.app.link = parser.value("link");
    line.app.notification = parser.value("notification");
    line.app.debugPanel = parser.isSet("debug-panel");
    return line;
}
