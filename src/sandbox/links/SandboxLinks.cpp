/*
 * Turns a link's query into a payload, notes the inviter in it and hands it to the listener; the
 * start link waits until a listener is set.
 */
#include "sandbox/links/SandboxLinks.h"

#include <QUrl>
#include <QUrlQuery>

#include "sandbox/links/SandboxInvites.h"

void SandboxLinks::Open(const QString& link) const {
    LinkParams params;
    for (const auto& [key, value] : QUrlQuery(QUrl(link)).queryItems(QUrl::FullyDecoded)) params[key] = value;
    SandboxInvites::NoteLink(params);
    m_Listener(params);
}

void SandboxLinks::SetReferralDataListener(Callback<const LinkParams&> listener) {
    m_Listener = std::move(listener);
    // Emptied as it is opened, so a listener set later does not get the start link again.
    if (!m_StartLink.isEmpty()) Open(std::exchange(m_StartLink, {}));
}
