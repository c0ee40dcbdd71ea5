/*
 * Finds a Roblox profile with two web requests in a row: Send turns the nickname into an id and
 * the service's spelling, and LoadAvatar fetches the picture for that id. The caller hears of the
 * first step through onGotId, and of the end through onFound or onFailed.
 */
#include "shell/profile/RobloxLookup.h"

#include "core/backend/RemoteConfig.h"
#include "core/web/Web.h"
#include "platform/backend/Http.h"
#include "shell/profile/OutsideProfiles.h"

namespace {

constexpr auto kIdUrl = "https://api.roblox.com/users/get-by-username?username={nickname}";
constexpr auto kAvatarUrl =
    "https://thumbnails.roblox.com/v1/users/avatar-headshot?size=180x180&format=png&isCircular=true&userIds={id}";

/// A picture without the phrase is the service's stand-in for one that is blocked or not ready.
QString PictureToKeep(const QString& imageUrl) {
    // The suffix stays on the address that is returned, and so on the one stored in the user
    // record.
    const QString url = imageUrl + "#roblox";
    const QString phrase = RemoteConfig::GetString("RobloxAvatarCheckPhrase", "isCircular");
    return url.contains(phrase, Qt::CaseInsensitive) ? url : "resources://avatar";
}

void LoadAvatar(const RobloxLookup& lookup, const RobloxIdData& user) {
    const auto answered = [lookup, user](bool ok, const RobloxAvatarData& avatar, int code) {
        if (ok && !avatar.data.empty() && !avatar.data.front().imageUrl.isEmpty()) {
            return lookup.onFound({user.Id, user.Username, PictureToKeep(avatar.data.front().imageUrl)});
        }
        const auto error =
            std::ranges::find_if(avatar.errors, [](const auto& each) { return !each.message.isEmpty(); });
        // The first error that has a message is reported. With none the message stays empty, which
        // the profile popup reads as no answer unless the code is 429.
        lookup.onFailed({code, error == avatar.errors.end() ? QString() : error->message, true});
    };
    const QString url = RemoteConfig::GetString("RobloxAvatarURL", kAvatarUrl).replace("{id}", UrlEncoded(user.Id));
    Web::LoadJSON<RobloxAvatarData>(url, RobloxRefreshInterval(), {Web::instance, answered});
}

}  // namespace

qint64 RobloxRefreshInterval() {
    return RemoteConfig::GetLong("RobloxDataRefreshInterval", 86400);
}

void RobloxLookup::Send() const {
    // The lookup is copied into the callback, and from there into LoadAvatar's, because callers
    // send a temporary that is gone before the answer arrives.
    const auto answered = [lookup = *this](bool ok, const RobloxIdData& user, int code) {
        // A request can succeed and still name no user, so an empty id or name is a failure too,
        // with the service's message passed on.
        if (!ok || user.Id.isEmpty() || user.Username.isEmpty()) return lookup.onFailed({code, user.errorMessage});
        lookup.onGotId();
        LoadAvatar(lookup, user);
    };
    const QString url =
        RemoteConfig::GetString("RobloxNicknameToIdURL", kIdUrl).replace("{nickname}", UrlEncoded(nickname));
    Web::LoadJSON<RobloxIdData>(url, RobloxRefreshInterval(), {Web::instance, answered});
}
