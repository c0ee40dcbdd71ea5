/*
 * Defines a bug report and the interface that submits it, which answers through a callback with a
 * success flag.
 */
#pragma once

#include <QImage>
#include <QString>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

struct BugReport {
    QString email;
    QString description;
    QImage screenshot;
};

/// Takes the problems that users report.
class BugReporter : public Singleton<BugReporter> {
public:
    virtual ~BugReporter() = default;

    virtual void Submit(const BugReport& report, Callback<bool /*success*/> done) = 0;
};
