/*
 * Answers questions about the machine, its network and its installed apps, and opens addresses and
 * the clipboard, through Qt on a desktop. The constructor settles whether the server is on this
 * machine. If it is, the network has no bearing on reaching it, so `IsOnline` answers true and
 * `getStatus` false without looking.
 */
#include "platform/device/DesktopDevice.h"

#include <algorithm>

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

#include "platform/Settings.h"

namespace {

bool IsLocal(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool IsTunnel(const QNetworkInterface& adapter) {
    // Matches tun0, utun3, wg0 and ppp1, but not "tunnel", as a digit must follow.
    static const QRegularExpression tunnelName(R"(^(u?tun|wg|ppp)\d)");
    return adapter.flags().testFlag(QNetworkInterface::IsRunning) && adapter.name().contains(tunnelName);
}

}  // namespace

// `m_WatchesNetwork` reads `m_ServerIsLocal`, which must therefore be declared before it in the
// class. It stays false when Qt has no backend that can tell reachability.
DesktopDevice::DesktopDevice(QStringList installedApps, QMarginsF safeAreaInsets)
    : m_InstalledApps(std::move(installedApps)),
      m_SafeAreaInsets(safeAreaInsets),
      m_ServerIsLocal(IsLocal(Settings::Get().serverUrl)),
      m_WatchesNetwork(!m_ServerIsLocal &&
                       QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {}

QString DesktopDevice::Model() const {
    return "Desktop " + QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::OperatingSystem() const {
    return QSysInfo::prettyProductName();
}

/// Each data folder counts as a phone of its own.
QString DesktopDevice::UniqueId() const {
    const QByteArray identity = QSysInfo::machineUniqueId() + Settings::Get().dataFolder.toUtf8();
    // Half of the 32 hash bytes, written as 32 hex digits.
    return QCryptographicHash::hash(identity, QCryptographicHash::Sha256).left(16).toHex();
}

QString DesktopDevice::Language() const {
    // Both written forms of Norwegian share one name, as do Bosnian, Croatian and Serbian. The
    // bare C locale counts as English.
    switch (const QLocale::Language language = QLocale::system().language()) {
        case QLocale::C: return "English";
        case QLocale::NorwegianBokmal:
        case QLocale::NorwegianNynorsk: return "Norwegian";
        case QLocale::Bosnian:
        case QLocale::Croatian:
        case QLocale::Serbian: return "SerboCroatian";
        default: return QLocale::languageToString(language);
    }
}

bool DesktopDevice::IsOnline() const {
    // The flag comes first because `instance()` is null while no backend is loaded. An unknown
    // reachability counts as online.
    return !m_WatchesNetwork ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool DesktopDevice::getStatus() const {
    // True while an adapter with a tunnel's name is running.
    return !m_ServerIsLocal && std::ranges::any_of(QNetworkInterface::allInterfaces(), IsTunnel);
}

void DesktopDevice::OpenUrl(const QString& url) {
    // Addresses come from the server, and a desktop would run a local file rather than show it.
    const QUrl address(url);
    if (address.isRelative() || address.isLocalFile() || !QDesktopServices::openUrl(address)) {
        // The query is left out of the log, as it may carry private values.
        qWarning().noquote() << "[Device] Could not open" << address.toDisplayString(QUrl::RemoveQuery);
    }
}

bool DesktopDevice::LaunchApp(const QString& bundleId) {
    // Starts nothing on a desktop: the launch is only logged, and the answer is whether the app
    // counts as installed.
    if (IsAppInstalled(bundleId)) qInfo().noquote() << "[Device] Launching" << bundleId;
    return IsAppInstalled(bundleId);
}

QString DesktopDevice::Clipboard() const {
    return QGuiApplication::clipboard()->text();
}

void DesktopDevice::SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
