/*
 * Puts the invite service behind calls for the signed-in user, logs its failures and reports each
 * send to analytics. Init passes on the user's id, and Reset forgets their link. The link and the
 * channel list are kept after the first success, and later requests are answered from there.
 */
#include "earning/referral/Referral.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "platform/Settings.h"

namespace {

/// Logs the error, and then runs `then`.
InviteSdk::Failure Logged(const char* request, InviteSdk::Failure then = {}) {
    // `request` is kept as a bare pointer until the answer comes, so it has to outlive the call,
    // as a string literal does.
    return {Referral::instance, [request, then](const InviteSdk::Error& error) {
                qWarning().noquote() << "[Referral]" << request << "failed:" << error.message;
                then(error);
            }};
}

// The configured list both filters and orders: with "b", "a" configured, the channels a, c, b
// become b, a. Without the config the result is an empty list, which differs from the nullopt that
// stands for a failed request.
std::vector<InviteChannel> AllowedChannels(std::vector<InviteChannel> channels) {
    const auto configured = RemoteConfig::GetObject<QStringList>("ReferralEnabledChannels");
    const QStringList allowed = configured ? *configured : QStringList();
    const auto position = [&](const InviteChannel& channel) { return allowed.indexOf(channel.id); };
    std::erase_if(channels, [&](const InviteChannel& channel) { return position(channel) < 0; });
    std::ranges::sort(channels, {}, position);
    return channels;
}

}  // namespace

void Referral::OnStart() {
    for (const char* channel : {"facebookmessenger", "facebook"}) InviteSdk::Get().RegisterChannelPlugin(channel);
}

void Referral::Init() {
    const auto started = [] {
        qInfo() << "[Referral] Initialized";
        UserNode::UserManaged* user = SessionManager::GetUserManaged();
        // The user may be gone by the time the service answers.
        if (!user) return;
        user->getSocialId = InviteSdk::Get().CurrentUserId();
        SessionManager::SaveUserNode();
    };
    InviteSdk::Get().Init({"firebase", SessionManager::GetUserID(), Settings::Get().inviteAccessToken},
                          {instance, started}, Logged("Init"));
}

void Referral::Reset() {
    // Cleared at once and not in the answer, so that GetUrl cannot hand out the former user's link
    // while the reset is under way. The channels are kept, as they do not depend on the user.
    Get().m_ReferralURL.clear();
    InviteSdk::Get().Reset({instance, [] { qInfo() << "[Referral] Reset"; }}, Logged("Reset"));
}

void Referral::GetUrl(Callback<const QString&> callback) {
    if (!Get().m_ReferralURL.isEmpty()) return callback(Get().m_ReferralURL);
    // If another user has signed in before the link arrives, it belongs to the former one: it is
    // neither stored nor passed on.
    const auto created = [callback, owner = SessionManager::GetUserID()](const QString& url) {
        if (owner != SessionManager::GetUserID()) return;
        Get().m_ReferralURL = url;
        callback(url);
    };
    InviteSdk::Get().CreateLink({}, {instance, created}, Logged("GetUrl"));
}

void Referral::Send(const QString& channel, Callback<bool> callback) {
    // A cancelled send and a failed one both answer false, and only the analytics event tells them
    // apart. The lambdas copy the channel and the callback, because the outcome can come after
    // Send has returned.
    const auto ended = [=](bool sent, const char* event) {
        qInfo().noquote() << "[Referral] Invite through" << channel << (sent ? "sent" : "cancelled");
        callback(sent);
        Analytics::Report(event, {{"channel", channel}});
    };
    const auto failed = [=](const InviteSdk::Error& error) {
        callback(false);
        Analytics::Report("referralChannelSendError", {{"channel", channel}, {"errorCode", error.code}});
    };
    Analytics::Report("referralChannelSendStarted", {{"channel", channel}});
    InviteSdk::Get().Send(channel, {instance, [ended] { ended(true, "referralChannelSendSuccess"); }},
                          {instance, [ended] { ended(false, "referralChannelSendCancelled"); }},
                          Logged("Send", {instance, failed}));
}

void Referral::GetAvailableChannels(Callback<const Channels&> callback) {
    // A stored list answers inside the call. It was filtered when it arrived, so a later change in
    // remote config does not alter it.
    if (Get().m_AvailableChannels) return callback(Get().m_AvailableChannels);
    const auto listed = [callback](const std::vector<InviteChannel>& channels) {
        qInfo() << "[Referral] Available channels:" << channels.size();
        Get().m_AvailableChannels = AllowedChannels(channels);
        callback(Get().m_AvailableChannels);
    };
    // A failure is not stored, and the next call asks the service again.
    const auto failed = [callback](const InviteSdk::Error&) { callback(std::nullopt); };
    InviteSdk::Get().GetAvailableChannels({instance, listed}, Logged("GetAvailableChannels", {instance, failed}));
}
