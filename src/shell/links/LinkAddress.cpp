#include "shell/links/LinkAddress.h"

#include <QRegularExpression>
#include <QUrl>

#include "core/web/Urls.h"
#include "platform/Settings.h"

namespace LinkAddress {
namespace {

bool IsOnOwnHost(const QString& url) {
    // Browsers disagree on where the host begins after a user name.
    const QUrl address(url);
    return Utils::ValidateURL(url, false) && address.userInfo().isEmpty() &&
           Settings::Get().ownHosts.contains(address.host(), Qt::CaseInsensitive);
}

QString WithoutPersonalPlaceholders(QString url) {
    static const QRegularExpression personal(R"(\{(uid|fcmToken|advertisingId|tradeUrl|email|nick|avatar)\})");
    while (url.contains(personal)) url.remove(personal);  // removing one may put another together
    return url;
}

}  // namespace

QString Fill(const QString& url, bool trusted) {
    const QString filled = Utils::ProcessURL(url);
    return trusted || IsOnOwnHost(filled) ? filled : Utils::ProcessURL(WithoutPersonalPlaceholders(url));
}

bool MayLeaveApp(const QString& url) {
    return Utils::ValidateURL(url, false) || QStringList{"mailto", "market", "itms-apps"}.contains(QUrl(url).scheme());
}

}  // namespace LinkAddress
