/*
 * Compares dotted version numbers and shows a message when the remote config names a newer version
 * than the running one. IsVersionLocked is therefore more than a query: each call shows the
 * message again while the app is outdated.
 */
#include "core/util/Version.h"

#include "core/ShellPort.h"
#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "platform/Settings.h"

namespace {

struct NewestVersion {
    QString version;
    bool allowSkip = false;
    QString imageURL;
};
BOOST_DESCRIBE_STRUCT(NewestVersion, (), (version, allowSkip, imageURL))

std::optional<std::vector<int>> ParseVersion(const QString& text) {
    std::vector<int> numbers;
    for (const QString& part : text.split('.')) {
        bool isNumber = false;
        numbers.push_back(part.toInt(&isNumber));
        // An empty part is no number either, so "1..2" is refused like "1.x".
        if (!isNumber || numbers.back() < 0) return std::nullopt;
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

namespace Utils {

bool IsNewerVersion(const QString& version, const QString& than) {
    const auto newer = ParseVersion(version);
    const auto older = ParseVersion(than);
    // Numbers are compared from the left, so 1.10 is newer than 1.9, which a comparison as text
    // would get wrong.
    return newer && older && *newer > *older;
}

bool IsVersionLocked() {
    const auto newest = RemoteConfig::GetObject<NewestVersion>("NewestVersion");
    // A missing or malformed entry in the config locks nobody out.
    if (!newest || !IsNewerVersion(newest->version, Settings::Get().version)) return false;

    const QObject* wholeRun = RemoteConfig::instance;
    Message message{
        .title = Translator::Translate(TTag::NEW_VERSION_TITLE),
        .body = Translator::Translate(TTag::NEW_VERSION_BODY),
        .button1 = {Translator::Translate(TTag::DOWNLOAD), {wholeRun, [] { ShellPort::Get().OpenMarketStorePage(); }}},
        .imageURL = newest->imageURL,
        .allowExit = newest->allowSkip,
    };
    if (newest->allowSkip) {
        message.button2 = {.text = Translator::Translate(TTag::SKIP),
                           .callback = {wholeRun, [] { ShellPort::Get().HideMessage(); }},
                           .bgActive = false};
    }
    ShellPort::Get().ShowMessage(std::move(message));
    // With skipping allowed the message is on screen, yet the caller may go on.
    return !newest->allowSkip;
}

}  // namespace Utils
