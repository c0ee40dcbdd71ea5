#pragma once

#include <memory>

#include "platform/runtime/Component.h"

/// Stands in for the analytics services, attribution and the crash reporter. Each writes one JSON object per line to a
/// file of its own in the data folder's "reports": events, social, platform, referral, attribution and crashes.jsonl.
class SandboxReporting : public Component {
public:
    /// `conversionData` is what attribution will say about this install.
    explicit SandboxReporting(QString conversionData = R"({"af_status":"Organic"})");
    ~SandboxReporting() override;

private:
    struct Services;
    std::unique_ptr<Services> m_Services;
};
