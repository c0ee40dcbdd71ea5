#pragma once

#include <QStringList>

#include "platform/runtime/Singleton.h"

enum class Platform { Android, IOS, Editor };

/// What this run was started with, and what this build was configured with (see cmake/BuildSettings.cmake).
class Settings : public Singleton<Settings> {
public:
    Settings(QString serverUrl, QString dataFolder, Platform platform = Platform::Android);

    /// "android", "ios" or "editor".
    QString PlatformName() const;
    /// Where a file of that name lies in the data folder.
    QString DataPath(const QString& name) const { return dataFolder + '/' + name; }

    // The run. No address ends in a slash.
    QString serverUrl;
    QString dataFolder;
    Platform platform;

    // The build
    QString version;
    QString proxyApiKey;
    QString quizKey;
    QString googleWebClientId;
    QString attributionKey;
    QString inviteAccessToken;
    QString iosStoreId;
    QString webHost;       // the maker's pages, such as "/privacy.html"
    QString apiHost;       // the maker's lookups, such as "/getIPv4.php"
    QString apiPagesHost;  // the maker's pages on that host, such as the past raffles
    QString surveyHost;
    QString facebookGraphHost;
    QString supportEmail;
    QString messengerPage;
    QStringList ownHosts;  // a link from anyone may send them facts about the user
};
