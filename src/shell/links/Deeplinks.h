#pragma once

#include <optional>

#include "platform/runtime/Component.h"
#include "platform/sdk/IncomingLinks.h"

/// Runs what an invite link, a tapped notification or a push message asks for.
class Deeplinks : public Component, public Singleton<Deeplinks> {
public:
    /// The source of payloads that came with an invite link, which anyone can write.
    static constexpr auto kInviteSource = "Deeplinks";

    /// Returns at once: the action waits until the app is ready.
    static void HandleParams(const LinkParams& params, const QString& source);
    /// The last payload of this run; null before the first.
    static const LinkParams* GetParams();
    /// Whether the main scene runs, with no spinner over it.
    static bool IsAppReady();

protected:
    void OnStart() override;

private:
    Routine Handle(LinkParams params, QString source);
    Routine OpenPromotedOffer(LinkParams params, QString source);

    std::optional<LinkParams> m_LinkParams;
};
