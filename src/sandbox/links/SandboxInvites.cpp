/*
 * Remembers the inviter of an opened link in the local settings, reports it when a user is set,
 * builds links that carry the current user's id, and runs the share sheet. Init, CreateLink,
 * GetAvailableChannels and Send reply through Answer, which waits a moment and then checks for a
 * user and a connection. A filled m_UserId is what counts as signed in: Init sets it and Reset
 * clears it.
 */
#include "sandbox/links/SandboxInvites.h"

#include "core/util/Crypto.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Scenes.h"
#include "platform/backend/Http.h"
#include "platform/device/Device.h"
#include "platform/device/LocalSettings.h"
#include "sandbox/SandboxNetwork.h"

namespace {

constexpr auto kLinkKey = "invitedBy";
constexpr auto kInviterSetting = "SandboxInvitedBy";
constexpr double kAnswerSeconds = 0.3;

}  // namespace

// A link without the key leaves an earlier inviter in place; one with it replaces the earlier one.
void SandboxInvites::NoteLink(const LinkParams& params) {
    if (const QString* inviter = params.find(kLinkKey)) LocalSettings::SetString(kInviterSetting, *inviter);
}

void SandboxInvites::Init(const Identity& identity, Action success, Failure failure) {
    // Set before the two calls below, since both the delayed check and the report read it.
    m_UserId = identity.userId;
    Answer(success, failure);
    ReportInvite();
}

void SandboxInvites::ReportInvite() {
    const QString inviter = LocalSettings::GetString(kInviterSetting);
    if (inviter.isEmpty()) return;
    // Cleared before the report goes out, so a further Init finds nothing and does not report the
    // same inviter again.
    LocalSettings::SetString(kInviterSetting, {});
    SendSandboxPostback(
        "invites",
        JsonObject({{"uid", m_UserId}, {"referrer", inviter}, {"packageId", PackageId(Utils::GetAppVariant())}}), {});
}

void SandboxInvites::Reset(Action success, Failure) {
    m_UserId.clear();
    success();
}

QString SandboxInvites::CurrentUserId() const {
    // A shortened hash: the same user gets the same id each time, and it is not the id that Init
    // was given.
    return IsInitialized() ? Utils::SHA256(m_UserId).left(18) : QString();
}

void SandboxInvites::Answer(std::function<void()> success, Failure failure) {
    // The lambda holds copies, as it outlives this call. Both checks run after the delay, so a
    // Reset in between leads to failure 1. The user is checked first: without a user and offline,
    // the code is 1 and not 2.
    const auto answer = [=, this] {
        if (!IsInitialized()) return failure({1, "Nobody is signed in"});
        Device::Get().IsOnline() ? success() : failure({2, "There is no connection"});
    };
    Utils::DelayedTask(kAnswerSeconds, {this, answer});
}

QString SandboxInvites::LinkWith(LinkParams params) const {
    // Replaces an inviter that the caller may have put in; `params` is a copy, so the caller's own
    // map stays as it was. For user "u7" and no other parameters the query is "invitedBy=u7".
    params[kLinkKey] = m_UserId;
    QStringList query;
    for (const auto& [key, value] : params) query << UrlEncoded(key) + '=' + UrlEncoded(value);
    return ServerUrl("/sandbox/files/community/invite.html?" + query.join('&'));
}

void SandboxInvites::CreateLink(const LinkParams& params, Callback<const QString&> success, Failure failure) {
    Answer([=, this] { success(LinkWith(params)); }, failure);
}

std::vector<InviteChannel> SandboxInvites::Channels() const {
    std::vector<InviteChannel> channels{
        {"email", "Email", "mail"},
        {"facebook", "Facebook", "users"},
        {"facebookmessenger", "Messenger", "bolt"},
        {"facebookstories", "Facebook Stories", "play"},
        {"instagram", "Instagram", "heart"},
        {"instagramstories", "Instagram Stories", "video"},
        {"nativeshare", "More", "more"},
        {"sms", "SMS", "message"},
        {"viber", "Viber", "sound"},
        {"whatsapp", "WhatsApp", "phone"},
    };
    // These two are listed only after RegisterChannelPlugin was called with their id. Send
    // searches the same list, so it refuses them as well until then.
    std::erase_if(channels, [this](const InviteChannel& each) {
        return (each.id == "facebook" || each.id == "facebookmessenger") && !m_Plugins.contains(each.id);
    });
    for (InviteChannel& each : channels) each.iconUrl.prepend("resources://icons/");
    return channels;
}

void SandboxInvites::GetAvailableChannels(Callback<const std::vector<InviteChannel>&> success, Failure failure) {
    Answer([=, this] { success(Channels()); }, failure);
}

void SandboxInvites::Send(const QString& channelId, Action success, Action cancelled, Failure failure) {
    const auto open = [=, this] {
        const auto channels = Channels();
        const auto chosen = std::ranges::find(channels, channelId, &InviteChannel::id);
        if (chosen == channels.end()) return failure({3, "There is no such channel"});
        // One sheet at a time: a second Send is answered as cancelled, and the open sheet keeps
        // its link and callbacks.
        if (IsActive()) return cancelled();
        m_Channel = channelId == "nativeshare" ? "the share sheet" : chosen->name;
        m_Link = LinkWith({});
        m_Sent = success;
        m_Cancelled = cancelled;
        SetActive(true);
    };
    Answer(open, failure);
}

void SandboxInvites::SendButton() {
    Device::Get().SetClipboard(m_Link);
    SetActive(false);
    m_Sent();
}

void SandboxInvites::CancelButton() {
    SetActive(false);
    m_Cancelled();
}

bool SandboxInvites::OnBackKey() {
    CancelButton();
    return true;
}
