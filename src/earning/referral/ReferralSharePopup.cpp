#include "earning/referral/ReferralSharePopup.h"

#include "earning/referral/Referral.h"

void ReferralSharePopup::Setup(const std::vector<InviteChannel>& channels, Action closeCallback) {
    if (!instance) return;
    std::vector<ShareChannelTile> tiles;
    for (const InviteChannel& channel : channels) tiles.push_back({channel.iconUrl, channel.name, channel.id});
    instance->m_ListContent.Set(std::move(tiles));
    instance->m_CloseCallback = std::move(closeCallback);
    instance->Open();
}

void ReferralSharePopup::ChannelButton(const QString& channelID) {
    Referral::Send(channelID);
}

void ReferralSharePopup::Update() {
    if (!IsOpened()) std::exchange(m_CloseCallback, {})();
}
