#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/BugReporter.h"

/// Leaves each report in "bug-reports" in the data folder, as a JSON file and a picture.
class FileBugReporter : public Component, public BugReporter {
public:
    void Submit(const BugReport& report, Callback<bool> done) override;
};
