/*
 * Gathers the settings of the run and the build into one object. Addresses lose their trailing
 * slashes, and those the build leaves empty are derived from the server's address.
 */
#include "platform/Settings.h"

#include <QUrl>

namespace {

// "/files//" becomes "/files", while "" and "/" give the fallback. The fallback is returned
// untouched, so it must not end in a slash itself.
QString Address(QString address, const QString& fallback = {}) {
    while (address.endsWith('/')) address.chop(1);
    return address.isEmpty() ? fallback : address;
}

}  // namespace

// Members are initialized in the order of their declaration. `serverUrl` must stay declared before
// the hosts, whose fallbacks are built from it.
Settings::Settings(QString server, QString data, Platform platform)
    : serverUrl(Address(std::move(server))),
      dataFolder(std::move(data)),
      platform(platform),
      version(MORVINT_VERSION),
      proxyApiKey(MORVINT_PROXY_API_KEY),
      quizKey(MORVINT_QUIZ_KEY),
      googleWebClientId(MORVINT_GOOGLE_WEB_CLIENT_ID),
      attributionKey(MORVINT_ATTRIBUTION_KEY),
      inviteAccessToken(MORVINT_INVITE_ACCESS_TOKEN),
      iosStoreId(MORVINT_IOS_STORE_ID),
      webHost(Address(MORVINT_WEB_HOST, serverUrl + "/sandbox/files")),
      apiHost(Address(MORVINT_API_HOST, serverUrl)),
      apiPagesHost(Address(MORVINT_API_HOST, serverUrl + "/sandbox")),
      surveyHost(Address(MORVINT_SURVEY_HOST, serverUrl + "/sandbox/survey")),
      facebookGraphHost(Address(MORVINT_FACEBOOK_GRAPH_HOST, serverUrl)),
      supportEmail(MORVINT_SUPPORT_EMAIL),
      messengerPage(MORVINT_MESSENGER_PAGE),
      ownHosts(QString(MORVINT_OWN_HOSTS).split(',', Qt::SkipEmptyParts)) {
    // Needs both hosts, so it runs after all members are set.
    if (ownHosts.isEmpty()) ownHosts = {QUrl(webHost).host(), QUrl(apiHost).host()};
}

QString Settings::PlatformName() const {
    switch (platform) {
        case Platform::Android: return "android";
        case Platform::IOS: return "ios";
        default: return "editor";
    }
}
