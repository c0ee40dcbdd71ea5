#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/IncomingLinks.h"

/// Stands in for the delivery of invite links. A link's payload is the query of its address.
class SandboxLinks : public Component, public IncomingLinks {
public:
    /// `startLink` is the link that has opened the app, if one has.
    explicit SandboxLinks(QString startLink) : m_StartLink(std::move(startLink)) {}

    void Open(const QString& link) const;
    void SetReferralDataListener(Callback<const LinkParams&> listener) override;

private:
    QString m_StartLink;
    Callback<const LinkParams&> m_Listener;
};
