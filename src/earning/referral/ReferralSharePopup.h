#pragma once

#include "platform/runtime/ListModel.h"
#include "platform/sdk/InviteSdk.h"
#include "shell/navigation/PopupController.h"

struct ShareChannelTile {
    QString logoUrl;
    QString label;
    QString channelID;
};
BOOST_DESCRIBE_STRUCT(ShareChannelTile, (), (logoUrl, label, channelID))

/// The channels through which an invite can be sent.
class ReferralSharePopup : public PopupController, public Singleton<ReferralSharePopup> {
    VIEW_MODEL
    LIST(RowList<ShareChannelTile>, channels, m_ListContent)

public:
    /// `closeCallback` runs in the frame after the popup has been closed.
    static void Setup(const std::vector<InviteChannel>& channels, Action closeCallback);

    Q_INVOKABLE static void ChannelButton(const QString& channelID);

protected:
    void Update() override;

private:
    Action m_CloseCallback;
};
