#pragma once

#include <QString>

#include "platform/runtime/Singleton.h"

class CrashReporter : public Singleton<CrashReporter> {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(const QString& id) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
    /// A line that goes along with the next report.
    virtual void Log(const QString& message) = 0;
    /// Reports a failure that the app survived.
    virtual void LogException(const QString& message) = 0;
};
